// The extended dialog template in memory, laid out as the dialog manager
// reads it: the header (version 1, signature 0xFFFF), no menu, the default
// class, the title and the font (DS_SETFONT); then each control aligned to
// a DWORD: its styles, place and id, its class (an atom for the system's
// own classes, a name for the others), its text and no creation data.
#include "native/dialog_template.h"

#include <commctrl.h>

#include "native/wide.h"

namespace uikit::win32::native {
namespace {

class TemplateWriter {
 public:
  void Word(WORD value) { m_words.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(WORD(c));
    Word(0);
  }
  void AlignDword() {
    if (m_words.size() % 2) Word(0);
  }
  std::vector<WORD> Take() { return std::move(m_words); }

 private:
  std::vector<WORD> m_words;
};

// Buttons, edits, statics, list boxes and combo boxes by their atoms.
constexpr WORD kButtonAtom = 0x0080, kEditAtom = 0x0081, kStaticAtom = 0x0082, kListBoxAtom = 0x0083,
               kComboBoxAtom = 0x0085;

constexpr DWORD kButtonTypeMask = 0xF;

}  // namespace

DWORD NativeStyle(const ControlPlan& control) {
  DWORD style = control.style | WS_CHILD;
  switch (control.cls) {
    case ControlClass::Button:
      // The model checks and clears its boxes and radio buttons: the
      // native ones do not turn themselves over.
      switch (style & kButtonTypeMask) {
        case BS_AUTOCHECKBOX: style = (style & ~kButtonTypeMask) | BS_CHECKBOX; break;
        case BS_AUTORADIOBUTTON: style = (style & ~kButtonTypeMask) | BS_RADIOBUTTON; break;
        default: break;
      }
      break;
    case ControlClass::Edit:
    case ControlClass::NumericEdit:
      style |= ES_AUTOHSCROLL;
      if (control.rightAligned) style |= ES_RIGHT;
      break;
    case ControlClass::Label: style = (style & ~SS_TYPEMASK) | SS_OWNERDRAW; break;
    case ControlClass::ListBox: style |= LBS_NOINTEGRALHEIGHT; break;
    case ControlClass::ComboBox: style |= WS_VSCROLL; break;
    case ControlClass::Grid: style |= LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER; break;
    case ControlClass::Static: break;
  }
  return style;
}

std::vector<WORD> BuildDialogTemplate(const DialogPlan& plan, bool modeless) {
  TemplateWriter out;
  // Centred, as the Qt backend places its dialogs: a template's position is
  // that of the platform it was drawn on, not of this screen.
  DWORD style = plan.style | DS_SETFONT | DS_CENTER;
  if (!modeless) style &= ~WS_VISIBLE;  // the dialog manager shows it when its run starts
  if (plan.growingGrid >= 0) style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature
  out.Dword(0);      // helpID
  out.Dword(0);      // exStyle
  out.Dword(style);
  out.Word(WORD(plan.controls.size()));
  out.Word(WORD(plan.x));
  out.Word(WORD(plan.y));
  out.Word(WORD(plan.cx));
  out.Word(WORD(plan.cy));
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(Wide(plan.title));
  out.Word(WORD(plan.font.pointSize));
  out.Word(FW_NORMAL);
  out.Word(MAKEWORD(FALSE, SHIFTJIS_CHARSET));  // italic, charset
  out.Text(Wide(plan.font.face));
  for (const ControlPlan& control : plan.controls) {
    out.AlignDword();
    out.Dword(0);  // helpID
    // An edit's or a list's border drawn sunken, as the dialog manager's 3D
    // look draws WS_BORDER: one frame, not a line around a sunken edge.
    DWORD style = NativeStyle(control), extended = 0;
    if ((control.cls == ControlClass::Edit || control.cls == ControlClass::NumericEdit ||
         control.cls == ControlClass::ListBox) &&
        (style & WS_BORDER)) {
      style &= ~WS_BORDER;
      extended = WS_EX_CLIENTEDGE;
    }
    out.Dword(extended);
    out.Dword(style);
    out.Word(WORD(control.x));
    out.Word(WORD(control.y));
    out.Word(WORD(control.cx));
    out.Word(WORD(control.cy));
    out.Dword(DWORD(control.id));
    switch (control.cls) {
      case ControlClass::Button:
        out.Word(0xFFFF);
        out.Word(kButtonAtom);
        break;
      case ControlClass::Edit:
      case ControlClass::NumericEdit:
        out.Word(0xFFFF);
        out.Word(kEditAtom);
        break;
      case ControlClass::Static:
      case ControlClass::Label:
        out.Word(0xFFFF);
        out.Word(kStaticAtom);
        break;
      case ControlClass::ListBox:
        out.Word(0xFFFF);
        out.Word(kListBoxAtom);
        break;
      case ControlClass::ComboBox:
        out.Word(0xFFFF);
        out.Word(kComboBoxAtom);
        break;
      case ControlClass::Grid: out.Text(WC_LISTVIEWW); break;
    }
    // A label's caption is drawn from the model (its marks), never shown raw.
    out.Text(control.cls == ControlClass::Label || control.cls == ControlClass::Grid ? std::wstring()
                                                                                     : Wide(control.text));
    out.Word(0);  // no creation data
  }
  return out.Take();
}

}  // namespace uikit::win32::native
