#pragma once
// Message maps: a small static table per window class (message, notification
// or event number, control id, handler), chained to the base class's table.
// A handler is any member function of the class; the table entries carry a
// generated thunk that calls it with the message's arguments unpacked, so no
// member pointer is ever cast.
//
//   class CPattranList : public CDialog {
//     ...
//     DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CPattranList, CDialog)
//     ON_WM_SHOWWINDOW()
//     ON_BN_CLICKED(6010, &CPattranList::ChangeSelected)
//   END_MESSAGE_MAP()
#include <type_traits>

#include "uikit/api.h"
#include "uikit/geometry.h"
#include "uikit/messages.h"
#include "uikit/types.h"

class CWnd;

namespace uikit {

using MessageThunk = LRESULT (*)(CWnd* target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
  UINT message = 0;  // 0 ends the table
  UINT code = 0;     // WM_COMMAND: the notification; WM_CONTROL_EVENT: the event number
  int id = 0;        // WM_COMMAND, WM_CONTROL_EVENT: the control or command id
  MessageThunk thunk = nullptr;
};

struct MessageMap {
  const MessageMap* (*base)();  // the base class's table; null at the root
  const MessageMapEntry* entries;
};

// The arguments of a control event (the grid's double click: column, row).
struct EventArgs {
  long values[2] = {0, 0};
};

// The handler in the tables of `target` and its bases for the message; the
// first match wins, the class's own entries before its base's. Null: none.
UIKIT_API const MessageMapEntry* FindHandler(const MessageMap* map, UINT message, UINT code, int id);

namespace detail {
template <class F>
struct Member;
template <class C, class R, class... A>
struct Member<R (C::*)(A...)> {
  using Class = C;
  static constexpr std::size_t arity = sizeof...(A);
};
template <auto F>
typename Member<decltype(F)>::Class* Self(CWnd* target) {
  return static_cast<typename Member<decltype(F)>::Class*>(target);
}

template <auto F>
LRESULT CommandThunk(CWnd* target, WPARAM, LPARAM) {
  (Self<F>(target)->*F)();
  return 0;
}
template <auto F>
LRESULT ShowWindowThunk(CWnd* target, WPARAM wParam, LPARAM lParam) {
  (Self<F>(target)->*F)(wParam != 0 ? TRUE : FALSE, UINT(lParam));
  return 0;
}
template <auto F>
LRESULT ContextMenuThunk(CWnd* target, WPARAM wParam, LPARAM lParam);  // defined in wnd.h
template <auto F>
LRESULT EventThunk(CWnd* target, WPARAM, LPARAM lParam) {
  const EventArgs* args = reinterpret_cast<const EventArgs*>(lParam);
  constexpr std::size_t arity = Member<decltype(F)>::arity;
  if constexpr (arity == 0) {
    (Self<F>(target)->*F)();
  } else if constexpr (arity == 1) {
    (Self<F>(target)->*F)(nullptr);  // the event's interface pointer, which no handler uses
  } else {
    static_assert(arity == 2, "an event handler takes nothing, an interface pointer, or (long, long)");
    (Self<F>(target)->*F)(args ? args->values[0] : 0, args ? args->values[1] : 0);
  }
  return 0;
}
}  // namespace detail

template <auto F>
constexpr MessageMapEntry MapCommand(UINT code, int id) {
  return {WM_COMMAND, code, id, &detail::CommandThunk<F>};
}
template <auto F>
constexpr MessageMapEntry MapMessage(UINT message) {
  return {message, 0, 0, &detail::CommandThunk<F>};
}
template <auto F>
constexpr MessageMapEntry MapShowWindow() {
  return {WM_SHOWWINDOW, 0, 0, &detail::ShowWindowThunk<F>};
}
template <auto F>
constexpr MessageMapEntry MapContextMenu() {
  return {WM_CONTEXTMENU, 0, 0, &detail::ContextMenuThunk<F>};
}
template <auto F>
constexpr MessageMapEntry MapEvent(int id, UINT event) {
  return {WM_CONTROL_EVENT, event, id, &detail::EventThunk<F>};
}

}  // namespace uikit

#define DECLARE_MESSAGE_MAP()                                    \
 protected:                                                      \
  static const ::uikit::MessageMap* GetThisMessageMap();         \
  const ::uikit::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                             \
  const ::uikit::MessageMap* theClass::GetThisMessageMap() {               \
    using ThisClass = theClass;                                            \
    using TheBaseClass = baseClass;                                        \
    static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "chained to a base class"); \
    static const ::uikit::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                              \
  ::uikit::MessageMapEntry{}};                                                         \
  static const ::uikit::MessageMap map{&TheBaseClass::GetThisMessageMap, entries};     \
  return &map;                                                                         \
  }

// Commands and notifications of controls.
#define ON_COMMAND(id, memberFxn) ::uikit::MapCommand<memberFxn>(0, id),
#define ON_BN_CLICKED(id, memberFxn) ::uikit::MapCommand<memberFxn>(BN_CLICKED, id),
#define ON_LBN_SELCHANGE(id, memberFxn) ::uikit::MapCommand<memberFxn>(LBN_SELCHANGE, id),
#define ON_LBN_DBLCLK(id, memberFxn) ::uikit::MapCommand<memberFxn>(LBN_DBLCLK, id),
#define ON_CBN_SELCHANGE(id, memberFxn) ::uikit::MapCommand<memberFxn>(CBN_SELCHANGE, id),
#define ON_EN_CHANGE(id, memberFxn) ::uikit::MapCommand<memberFxn>(EN_CHANGE, id),
// Window messages, to the handler of the usual name.
#define ON_WM_SHOWWINDOW() ::uikit::MapShowWindow<&ThisClass::OnShowWindow>(),
#define ON_WM_CONTEXTMENU() ::uikit::MapContextMenu<&ThisClass::OnContextMenu>(),
#define ON_WM_CLOSE() ::uikit::MapMessage<&ThisClass::OnClose>(WM_CLOSE),
// Events of hosted controls (the grid's double click is event 11, the
// numeric edit's change event 1).
#define ON_EVENT(id, event, memberFxn) ::uikit::MapEvent<memberFxn>(id, event),
