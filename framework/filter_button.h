#pragma once
// CFilterButton: a column-header button of a table editor, drawn pushed
// while its column has an active display filter. The mark is m_bPushed; it
// reaches a drawing backend as the button window's check state (an
// owner-drawn push button that is checked is drawn pushed), so every backend
// shows it the same way.
#include "uikit/controls.h"

class CFilterButton : public CButton {
 public:
  CFilterButton() = default;
  ~CFilterButton() override;

  // The button becomes owner-drawn (its style's low byte with the owner-draw
  // type), redrawn at once: its face then shows the filter mark.
  void MakeOwnerDraw();
  // Sets the mark (the kind's header marking) and repaints the button.
  void SetPushed(bool pushed);
  bool IsPushed() const { return m_bPushed; }

 private:
  bool m_bPushed = false;
};
