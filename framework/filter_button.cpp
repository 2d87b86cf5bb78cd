// The column-header button of the table editors and its filter mark.
#include "filter_button.h"

#include "uikit/styles.h"

CFilterButton::~CFilterButton() = default;

void CFilterButton::MakeOwnerDraw() { SetButtonStyle((GetStyle() & 0xFF) | BS_OWNERDRAW, TRUE); }

void CFilterButton::SetPushed(bool pushed) {
  m_bPushed = pushed;
  SetCheck(pushed ? BST_CHECKED : BST_UNCHECKED);
  Invalidate(TRUE);
}
