// The views of the standard controls: buttons (push, owner-drawn, check,
// radio, group box), static texts, label controls, edits and numeric edits,
// list boxes and combo boxes, and the frames and rectangles of statics
// without text. The grid's view is in grid_view.cpp.
//
// Sections: the base | buttons | texts | edits | lists | the factory.
#include "control_views.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "application_cache.h"
#include "dialog_widget.h"
#include "fonts.h"
#include "grid_view.h"
#include "qt_backend.h"
#include "text.h"
#include "uikit/input.h"
#include "uikit/label.h"
#include "uikit/messages.h"
#include "uikit/styles.h"
#include "uikit/vel_edit.h"
#include "vel_validator.h"

namespace uikit::qt {

// ---------------------------------------------------------------- the base

QString CaptionText(const Window& control) {
  QString text = FromCp932(control.text());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

QString WithoutMnemonics(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;  // "&x" -> "x", "&&" -> "&"
    plain += text[i];
  }
  return plain;
}

bool DrawnPushed(const Window& button) { return button.check() == BST_CHECKED; }

ControlView::ControlView(Window& window, DialogWidget& dialog)
    : m_window(&window), m_dialog(&dialog), m_builtStyle(window.style()) {}

ControlView::~ControlView() = default;

QRect ControlView::Placement() const { return dialog().Anchored(window(), dialog().metrics().Rect(window().rect())); }

bool ControlView::NeedsRebuild(DWORD) const { return false; }

void ControlView::ApplyAll() {
  DialogWidget::ApplyingScope applying(dialog());
  widget()->setGeometry(Placement());
  widget()->setEnabled(window().enabled());
  ApplyText();
  ApplyCheck();
  ApplyItems();
  ApplySelection();
  widget()->setVisible(window().visible());
}

void ControlView::Apply(WindowChange what) {
  DialogWidget::ApplyingScope applying(dialog());
  switch (what) {
    case WindowChange::Shown:
    case WindowChange::Hidden: widget()->setVisible(window().visible()); break;
    case WindowChange::Enabled: widget()->setEnabled(window().enabled()); break;
    case WindowChange::Text: ApplyText(); break;
    case WindowChange::Check: ApplyCheck(); break;
    case WindowChange::Items:
      ApplyItems();
      ApplySelection();
      break;
    case WindowChange::Selection: ApplySelection(); break;
    case WindowChange::Redraw: ApplyRedraw(); break;
    case WindowChange::Invalidated: ApplyInvalidated(); break;
    case WindowChange::Moved: widget()->setGeometry(Placement()); break;
    case WindowChange::Style: ApplyText(); break;
    default: break;
  }
}

namespace {

Qt::FocusPolicy FocusPolicyOf(const Window& control) {
  return (control.style() & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

// A right click on a control asks the dialog for its context menu, which
// opens where the click was.
void ReportRightClicks(ControlView& view, QWidget* widget) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, &view, [&view, widget](const QPoint& at) {
    QtBackend* backend = QtBackend::Instance();
    if (backend) backend->SetPopupPoint(widget->mapToGlobal(at));
    view.dialog().Deliver([&view] { input::RightClick(view.window()); });
    if (backend) backend->SetPopupPoint(std::nullopt);
  });
}

// ---------------------------------------------------------------- buttons

enum class ButtonKind { Push, OwnerDrawn, Check, Radio, Group };

ButtonKind ButtonKindOf(DWORD style) {
  switch (style & BS_TYPEMASK) {
    case BS_OWNERDRAW: return ButtonKind::OwnerDrawn;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return ButtonKind::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ButtonKind::Radio;
    case BS_GROUPBOX: return ButtonKind::Group;
    default: return ButtonKind::Push;
  }
}

// An owner-drawn button: the frame of a push button, pushed while its column
// is filtered (DrawnPushed) or while it is held down, and its caption centred
// line by line, as the editors' header buttons draw themselves.
class OwnerDrawnButton final : public QPushButton {
 public:
  OwnerDrawnButton(const Window& window, QWidget* parent) : QPushButton(parent), m_window(&window) {}
  void Forget() { m_window = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool pushed = isDown() || (m_window && DrawnPushed(*m_window));
    if (pushed) {
      option.state |= QStyle::State_Sunken | QStyle::State_On;
      option.state &= ~QStyle::State_Raised;
    }
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QRect area = rect();
    if (pushed) area.translate(1, 1);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(4, 4, -4, -4);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }

 private:
  const Window* m_window;
};

// A group box as dialogs draw one: the frame's top line runs through the
// middle of the caption, which stands over it near the left; the frame takes
// no room above that (a control placed just under the caption stays clear).
class GroupFrame final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    // An etched line: dark, and light one pixel inside.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (caption.isEmpty()) return;
    const int indent = metrics.averageCharWidth() + 2;
    const QRect band(indent, 0, metrics.horizontalAdvance(WithoutMnemonics(caption)) + 4, metrics.height());
    painter.fillRect(band, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(band, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
  }
};

class ButtonView final : public ControlView {
 public:
  ButtonView(Window& window, DialogWidget& dialog) : ControlView(window, dialog), m_kind(ButtonKindOf(window.style())) {
    switch (m_kind) {
      case ButtonKind::Push: {
        auto* button = new QPushButton(&dialog);
        button->setAutoDefault(false);  // the model says which button Enter presses (DialogWidget)
        m_button = button;
        break;
      }
      case ButtonKind::OwnerDrawn: m_button = new OwnerDrawnButton(window, &dialog); break;
      case ButtonKind::Check: m_button = new QCheckBox(&dialog); break;
      case ButtonKind::Radio: {
        auto* radio = new QRadioButton(&dialog);
        radio->setAutoExclusive(false);  // the model keeps its group
        m_button = radio;
        break;
      }
      case ButtonKind::Group: m_group = new GroupFrame(&dialog); break;
    }
    if (m_group) {
      m_group->setFocusPolicy(Qt::NoFocus);
      m_group->setAttribute(Qt::WA_TransparentForMouseEvents);
      return;
    }
    m_button->setFocusPolicy(FocusPolicyOf(window));
    if (m_kind == ButtonKind::Check || m_kind == ButtonKind::Radio) m_button->setCheckable(true);
    connect(m_button, &QAbstractButton::clicked, this, [this] {
      QPointer<ButtonView> alive(this);
      this->dialog().Deliver([this] { input::Click(this->window()); });
      // Qt turned the box over itself; the model says whether it stays so.
      if (alive) Apply(WindowChange::Check);
    });
    ReportRightClicks(*this, m_button);
  }
  ~ButtonView() override {
    if (auto* drawn = dynamic_cast<OwnerDrawnButton*>(m_button)) drawn->Forget();
    delete widget();
  }

  QWidget* widget() const override { return m_group ? static_cast<QWidget*>(m_group) : m_button; }
  bool NeedsRebuild(DWORD) const override { return ButtonKindOf(window().style()) != m_kind; }
  void SetDefaultLook(bool on) override {
    auto* push = qobject_cast<QPushButton*>(m_button);
    if (push && (m_kind == ButtonKind::Push || m_kind == ButtonKind::OwnerDrawn) && push->isDefault() != on)
      push->setDefault(on);
  }
  bool IsFrame() const override { return m_group != nullptr; }

  // A check box or radio button whose caption its rectangle cannot hold gets
  // the room it needs beside it, as texts do (TextView).
  QRect Placement() const override {
    const QRect room = ControlView::Placement();
    if (m_kind != ButtonKind::Check && m_kind != ButtonKind::Radio) return room;
    const int width = m_button->sizeHint().width();
    return width > room.width() ? dialog().Widened(*this, room, width, Qt::AlignLeft) : room;
  }
  QRect Footprint() const override { return ControlView::Placement(); }

 protected:
  void ApplyText() override {
    if (m_group) {
      m_group->setTitle(CaptionText(window()));
      return;
    }
    QString caption = CaptionText(window());
    // A push button's caption is one line unless its style makes it
    // multi-line; an owner-drawn one breaks its lines itself, as it draws.
    if (m_kind == ButtonKind::Push && !(window().style() & BS_MULTILINE)) caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_button->setText(caption);
    if (m_kind == ButtonKind::Check || m_kind == ButtonKind::Radio) m_button->setGeometry(Placement());
  }
  void ApplyCheck() override {
    if (m_kind == ButtonKind::Check || m_kind == ButtonKind::Radio)
      m_button->setChecked(window().check() == BST_CHECKED);
    else if (m_kind == ButtonKind::OwnerDrawn)
      m_button->update();
  }

 private:
  ButtonKind m_kind;
  QAbstractButton* m_button = nullptr;
  QGroupBox* m_group = nullptr;
};

// ---------------------------------------------------------------- texts

Qt::Alignment StaticAlignment(DWORD style) {
  switch (style & 0x3) {
    case SS_CENTER: return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
  }
}

// The width a caption needs in a font (and a room), measured once per
// process: the same captions come back each time an editor opens, and laying
// one out is a good part of building its dialog.
struct MeasuredCaption {
  QFont font;
  QString text;
  QSize room;
  bool operator==(const MeasuredCaption& other) const {
    return room == other.room && text == other.text && font == other.font;
  }
};

size_t qHash(const MeasuredCaption& caption, size_t seed = 0) {
  return qHashMulti(seed, caption.font, caption.text, caption.room.width(), caption.room.height());
}

template <typename Measure>
int MeasuredOnce(const QFont& font, const QString& text, const QSize& room, Measure measure) {
  auto& widths = ApplicationCache<QHash<MeasuredCaption, int>>();
  MeasuredCaption caption{font, text, room};
  const auto found = widths.constFind(caption);
  if (found != widths.cend()) return *found;
  const int width = measure();
  widths.insert(std::move(caption), width);
  return width;
}

// A text of the template (a static text, a label control). The stand-in font
// may draw a caption a little wider than the template's font did: a caption
// that its rectangle cannot hold is given the room it needs beside it, where
// no other control stands, rather than being cut.
class TextView : public ControlView {
 public:
  TextView(Window& window, DialogWidget& dialog) : ControlView(window, dialog), m_label(new QLabel(&dialog)) {
    m_label->setAlignment(StaticAlignment(window.style()));
    if (window.style() & WS_BORDER) {  // a thin line around the text
      m_label->setFrameShape(QFrame::Box);
      m_label->setFrameShadow(QFrame::Plain);
      m_label->setLineWidth(1);
    }
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
  }
  ~TextView() override { delete m_label; }
  QWidget* widget() const override { return m_label; }

  QRect Footprint() const override { return ControlView::Placement(); }
  QRect Placement() const override {
    const QRect room = ControlView::Placement();
    const int width = NeededWidth(room);
    return width > room.width() ? dialog().Widened(*this, room, width, m_label->alignment()) : room;
  }

 protected:
  // The width the caption needs, or no more than room's when room holds it.
  virtual int NeededWidth(const QRect& room) const = 0;
  void Place() { m_label->setGeometry(Placement()); }

  QLabel* m_label;
};

// A static text: its caption wrapped at the control's width, as static texts
// wrap; "&x" underlines x and moves the focus to the next control.
class StaticView final : public TextView {
 public:
  StaticView(Window& window, DialogWidget& dialog) : TextView(window, dialog) {
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
  }
  bool WantsBuddy() const override { return WithoutMnemonics(CaptionText(window())) != CaptionText(window()); }
  void SetBuddy(QWidget* buddy) override {
    m_label->setBuddy(buddy);
    ApplyText();
  }

 protected:
  int NeededWidth(const QRect& room) const override {
    const QString shown = WithoutMnemonics(CaptionText(window()));
    return MeasuredOnce(m_label->font(), shown, room.size(), [&] {
      const QFontMetrics metrics(m_label->font());
      const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, shown);
      if (wrapped.width() <= room.width() && wrapped.height() <= room.height()) return room.width();
      int widest = 0;  // one line per line of the caption
      for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
      return widest + 1;
    });
  }
  void ApplyText() override {
    const QString caption = CaptionText(window());
    m_label->setText(m_label->buddy() ? caption : WithoutMnemonics(caption));
    Place();
  }
};

// The label control: its fixed caption, each "{^...}" raised as an exponent.
class LabelView final : public TextView {
 public:
  LabelView(Window& window, DialogWidget& dialog) : TextView(window, dialog) { m_label->setTextFormat(Qt::RichText); }

 protected:
  int NeededWidth(const QRect&) const override {
    const QString html = Html();
    return MeasuredOnce(m_label->font(), html, QSize(), [&] {
      QTextDocument document;
      document.setDefaultFont(m_label->font());
      document.setDocumentMargin(0);
      document.setHtml(html);
      return int(std::ceil(document.idealWidth())) + 1;
    });
  }
  void ApplyText() override {
    m_label->setText(Html());
    Place();
  }

 private:
  QString Html() const {
    QString html;
    for (const LabelRun& run : SplitLabelCaption(window().text())) {
      QString part = FromCp932(run.text).toHtmlEscaped();
      html += run.superscript ? QStringLiteral("<sup>") + part + QStringLiteral("</sup>") : part;
    }
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QStringLiteral("<span style=\"white-space:pre\">") + html + QStringLiteral("</span>");
  }
};

// A static without text: a black frame (its inside shows what lies under
// it), or a grey rectangle, with a border when its style has one. It lies
// under the texts it frames and takes no input.
class StaticFrame final : public QWidget {
 public:
  StaticFrame(DWORD style, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    if ((m_style & SS_TYPEMASK) == SS_GRAYRECT) {
      painter.fillRect(rect(), palette().color(QPalette::Mid));
      if (!(m_style & WS_BORDER)) return;
      painter.setPen(palette().color(QPalette::Dark));
    } else {
      painter.setPen(Qt::black);
    }
    painter.drawRect(edge);
  }

 private:
  DWORD m_style;
};

class FrameView final : public ControlView {
 public:
  FrameView(Window& window, DialogWidget& dialog)
      : ControlView(window, dialog), m_frame(new StaticFrame(window.style(), &dialog)) {}
  ~FrameView() override { delete m_frame; }
  QWidget* widget() const override { return m_frame; }
  bool IsFrame() const override { return true; }

 private:
  StaticFrame* m_frame;
};

bool IsStaticFrame(const Window& control) {
  const DWORD type = control.style() & SS_TYPEMASK;
  return control.kind() == ControlKind::Static && (type == SS_GRAYRECT || type == SS_BLACKFRAME);
}

// ---------------------------------------------------------------- edits

// A plain edit takes whatever code page 932 can hold.
class Cp932Validator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override { return FitsCp932(input) ? Acceptable : Invalid; }
};

// An edit or a numeric edit. Each keystroke reaches the model at once, as
// typing over the field: a numeric edit keeps every character the user types
// (its rule folds full-width digits), so the widget always shows the model's
// text. Its change event comes when the user moves on, with the value typed;
// a text it refuses is then marked with a red frame and a tip that says why,
// and refused again, with a message, when the dialog reads it.
class EditView final : public ControlView {
 public:
  EditView(Window& window, DialogWidget& dialog) : ControlView(window, dialog), m_edit(new QLineEdit(&dialog)) {
    m_edit->setFocusPolicy(FocusPolicyOf(window));
    if (const VelEditProperties* rules = window.editProperties()) {
      m_numeric = true;
      m_edit->setValidator(new VelValidator(*rules, [this] { return this->dialog().Applying(); }, m_edit));
      if (rules->dataType != VelDataType::String) m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
      m_edit->setValidator(new Cp932Validator(m_edit));
    }
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
      const std::string typed = ToCp932(text);
      this->dialog().Deliver(
          [this, typed] {
            if (m_numeric)
              input::TypeKeys(this->window(), typed);
            else
              input::TypeText(this->window(), typed);
          },
          this);
    });
    m_edit->installEventFilter(this);
    ReportRightClicks(*this, m_edit);
  }
  ~EditView() override { delete m_edit; }
  QWidget* widget() const override { return m_edit; }

  void Apply(WindowChange what) override {
    if (what == WindowChange::Refusal) {
      ApplyRefusal();
    } else if (what == WindowChange::SelectAll) {
      // Also when the focus comes back: a message box that was in front
      // takes the selection with it when it leaves.
      m_edit->selectAll();
      m_selectOnFocus = true;
    } else {
      ControlView::Apply(what);
    }
  }

  void Settle() override {
    if (m_numeric) {
      input::LeaveEdit(window());
      return;
    }
    const std::string shown = ToCp932(m_edit->text());
    if (shown != window().text()) input::TypeText(window(), shown);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Leaving the field settles it: its change event, or its refusal mark.
    if (watched == m_edit && event->type() == QEvent::FocusOut) dialog().Deliver([] {});
    if (watched == m_edit && event->type() == QEvent::FocusIn && m_selectOnFocus) {
      m_selectOnFocus = false;
      QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->selectAll(); });
    }
    return false;
  }
  void ApplyText() override {
    if (ToCp932(m_edit->text()) == window().text()) return;  // the user's own typing: the cursor stays
    m_edit->setText(FromCp932(window().text()));
  }

 private:
  void ApplyRefusal() {
    const bool refused = !window().refusal().empty();
    m_edit->setStyleSheet(refused ? QStringLiteral("QLineEdit { border: 1px solid #d00000; }") : QString());
    m_edit->setToolTip(refused ? FromCp932(window().refusal()) : QString());
  }

  QLineEdit* m_edit;
  bool m_numeric = false;
  bool m_selectOnFocus = false;
};

// ---------------------------------------------------------------- lists

// The items a list or combo widget shows, kept beside it. A program fills
// its lists item by item (the pattern combo takes 50 names after emptying
// itself), so an items change that only appended adds just the new items;
// rebuilding the widget at every item would make a fill quadratic.
class ShownItems {
 public:
  // Brings the widget to `items`: clear() empties it, add(text) appends one item.
  template <class Clear, class Add>
  void Update(const std::vector<std::string>& items, Clear clear, Add add) {
    const bool appended =
        items.size() >= m_items.size() && std::equal(m_items.begin(), m_items.end(), items.begin());
    if (!appended) {
      clear();
      m_items.clear();
    }
    for (std::size_t i = m_items.size(); i < items.size(); ++i) {
      add(FromCp932(items[i]));
      m_items.push_back(items[i]);
    }
  }

 private:
  std::vector<std::string> m_items;
};

// A list widget whose type-to-find is the model's (input::TypeToFind): the
// keys typed in quick succession, or an input method's text, make one search.
class SearchingList final : public QListWidget {
 public:
  SearchingList(std::function<void(const QString&)> search, QWidget* parent)
      : QListWidget(parent), m_search(std::move(search)) {
    setAttribute(Qt::WA_InputMethodEnabled);  // full-width digits typed through an input method
  }
  void keyboardSearch(const QString& text) override {
    if (text.isEmpty()) return;
    if (!m_since.isValid() || m_since.elapsed() > QApplication::keyboardInputInterval()) m_typed.clear();
    m_typed += text;
    m_since.restart();
    m_search(m_typed);
  }

 private:
  std::function<void(const QString&)> m_search;
  QString m_typed;
  QElapsedTimer m_since;
};

class ListView final : public ControlView {
 public:
  ListView(Window& window, DialogWidget& dialog)
      : ControlView(window, dialog), m_list(new SearchingList([this](const QString& typed) { Search(typed); }, &dialog)) {
    m_list->setFocusPolicy(FocusPolicyOf(window));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row < 0 || row == this->window().selection()) return;
      QPointer<ListView> alive(this);
      this->dialog().Deliver([this, row] { input::SelectItem(this->window(), row); });
      if (alive) Apply(WindowChange::Selection);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      const int row = m_list->row(item);
      if (row >= 0) this->dialog().Deliver([this, row] { input::DoubleClickItem(this->window(), row); });
    });
    ReportRightClicks(*this, m_list);
  }
  ~ListView() override { delete m_list; }
  QWidget* widget() const override { return m_list; }

  void Search(const QString& typed) {
    QPointer<ListView> alive(this);
    const std::string text = ToCp932(typed);
    dialog().Deliver([this, text] { input::TypeToFind(window(), text); });
    if (alive) Apply(WindowChange::Selection);
  }

 protected:
  void ApplyItems() override {
    m_shown.Update(
        window().items(), [this] { m_list->clear(); }, [this](const QString& text) { m_list->addItem(text); });
  }
  void ApplySelection() override {
    const int selection = window().selection();
    m_list->setCurrentRow(selection);
    if (selection < 0)
      m_list->clearSelection();
    else
      m_list->scrollToItem(m_list->item(selection));
  }

 private:
  QListWidget* m_list;
  ShownItems m_shown;
};

// A drop-down list. The template's height is the open list's; the closed box
// is as high as its font needs.
class ComboView final : public ControlView {
 public:
  ComboView(Window& window, DialogWidget& dialog) : ControlView(window, dialog), m_combo(new QComboBox(&dialog)) {
    m_combo->setFocusPolicy(FocusPolicyOf(window));
    m_combo->setEditable(false);
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
      QPointer<ComboView> alive(this);
      this->dialog().Deliver([this, index] { input::SelectItem(this->window(), index); });
      if (alive) Apply(WindowChange::Selection);
    });
    ReportRightClicks(*this, m_combo);
  }
  ~ComboView() override { delete m_combo; }
  QWidget* widget() const override { return m_combo; }

  QRect Placement() const override {
    const QRect dropped = ControlView::Placement();
    const int closed = std::min(dropped.height(), m_combo->sizeHint().height());
    return QRect(dropped.topLeft(), QSize(dropped.width(), closed));
  }

 protected:
  void ApplyItems() override {
    m_shown.Update(
        window().items(), [this] { m_combo->clear(); }, [this](const QString& text) { m_combo->addItem(text); });
    const QRect dropped = ControlView::Placement();
    const int item = QFontMetrics(m_combo->font()).height() + 4;
    m_combo->setMaxVisibleItems(std::max(1, (dropped.height() - Placement().height()) / item));
  }
  void ApplySelection() override { m_combo->setCurrentIndex(window().selection()); }

 private:
  QComboBox* m_combo;
  ShownItems m_shown;
};

}  // namespace

// ---------------------------------------------------------------- the factory

namespace {

std::unique_ptr<ControlView> MakeView(Window& control, DialogWidget& dialog) {
  if (IsStaticFrame(control)) return std::make_unique<FrameView>(control, dialog);
  switch (control.kind()) {
    case ControlKind::Button: return std::make_unique<ButtonView>(control, dialog);
    case ControlKind::Static: return std::make_unique<StaticView>(control, dialog);
    case ControlKind::Label: return std::make_unique<LabelView>(control, dialog);
    case ControlKind::Edit:
    case ControlKind::NumericEdit: return std::make_unique<EditView>(control, dialog);
    case ControlKind::ListBox: return std::make_unique<ListView>(control, dialog);
    case ControlKind::ComboBox: return std::make_unique<ComboView>(control, dialog);
    case ControlKind::Grid: return MakeGridView(control, dialog);
    case ControlKind::Dialog: break;
  }
  return std::make_unique<StaticView>(control, dialog);  // a kind no template uses
}

}  // namespace

std::unique_ptr<ControlView> MakeControlView(Window& control, DialogWidget& dialog) {
  std::unique_ptr<ControlView> view = MakeView(control, dialog);
  // A control with a font of its own (the pipe editor's unit labels), mapped as the dialogs' fonts are.
  if (const ControlTemplate* entry = control.controlTemplate(); entry && entry->font)
    view->widget()->setFont(MetricsFor(*entry->font).font);
  return view;
}

}  // namespace uikit::qt
