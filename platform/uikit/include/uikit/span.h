#pragma once
// Span: a view of a constant array, so that resource tables (dialog
// templates, menus, version strings) can be plain constant data with their
// lengths taken from the arrays themselves.
#include <cstddef>

namespace uikit {

template <class T>
class Span {
 public:
  constexpr Span() = default;
  constexpr Span(const T* data, std::size_t size) : m_data(data), m_size(size) {}
  template <std::size_t N>
  constexpr Span(const T (&array)[N]) : m_data(array), m_size(N) {}  // NOLINT: arrays convert implicitly

  constexpr const T* begin() const { return m_data; }
  constexpr const T* end() const { return m_data + m_size; }
  constexpr std::size_t size() const { return m_size; }
  constexpr bool empty() const { return m_size == 0; }
  constexpr const T& operator[](std::size_t i) const { return m_data[i]; }

 private:
  const T* m_data = nullptr;
  std::size_t m_size = 0;
};

}  // namespace uikit
