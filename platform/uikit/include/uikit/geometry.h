#pragma once
// Points and rectangles. Dialog templates place their controls in dialog
// units; uikit's windows keep those units, and screen positions are the same
// units counted from the screen's origin. A backend that draws scales them.
#include "uikit/types.h"

struct POINT {
  long x = 0;
  long y = 0;
};

struct RECT {
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
};

typedef POINT* LPPOINT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(long x_, long y_) {
    x = x_;
    y = y_;
  }
  CPoint(const POINT& p) : POINT(p) {}  // NOLINT: a POINT is a CPoint
  bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
  bool operator!=(const CPoint& other) const { return !(*this == other); }
};

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(long l, long t, long r, long b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  CRect(const RECT& r) : RECT(r) {}  // NOLINT: a RECT is a CRect
  long Width() const { return right - left; }
  long Height() const { return bottom - top; }
  bool PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void OffsetRect(long dx, long dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  operator LPRECT() { return this; }               // NOLINT: passed where a RECT* is asked
  operator LPCRECT() const { return this; }        // NOLINT
};

// The two 16-bit halves of a message argument, and points packed into one.
constexpr WORD LOWORD(std::uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) { return WPARAM((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
constexpr LPARAM MAKELPARAM(long low, long high) {
  return LPARAM((std::uintptr_t(low) & 0xFFFF) | ((std::uintptr_t(high) & 0xFFFF) << 16));
}
// Signed coordinates out of a packed point.
constexpr long GET_X_LPARAM(LPARAM v) { return long(std::int16_t(LOWORD(std::uintptr_t(v)))); }
constexpr long GET_Y_LPARAM(LPARAM v) { return long(std::int16_t(HIWORD(std::uintptr_t(v)))); }
