// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/form_main_window.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <optional>
#include <variant>

#include "platform/app_metadata.h"
#include "platform/utf8.h"
#include "ui/design.h"
#include "ui/legible_colour.h"
#include "ui/main/accessibility/box_mark_notice.h"
#include "ui/main/accessibility/main_window_accessibility.h"
#include "ui/main/accessibility/popup_focus_filter.h"
#include "ui/main/accessibility/shown_afresh.h"
#include "ui/main/accessibility/spoken_notice.h"
#include "ui/main/logic/copy_shortcuts.h"
#include "ui/main/main_layout.h"
#include "ui/main/stale_label.h"
#include "ui/main/widgets/left_button_menu.h"
#include "ui/main/widgets/option_ring_style.h"
#include "ui/main/widgets/partly_read_frame.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"
#include "ui/main/window_centring.h"
#include "ui/window_focus.h"

namespace zimrol {

namespace {

// The title bar and the task list pick from these; the desktop's menu and
// docks take the installed icons instead.
QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48})
    icon.addFile(QStringLiteral(":/icons/zimrol-%1.png").arg(size), QSize(size, size));
  return icon;
}

QKeySequence CopyShortcutOf(Unit unit) {
  return QKeySequence(FromUtf8(kCopyShortcuts[IndexOf(unit)]), QKeySequence::PortableText);
}

std::optional<ArrowKey> ArrowOf(int key) {
  switch (key) {
    case Qt::Key_Up: return ArrowKey::Up;
    case Qt::Key_Down: return ArrowKey::Down;
    case Qt::Key_Left: return ArrowKey::Left;
    case Qt::Key_Right: return ArrowKey::Right;
    default: return std::nullopt;
  }
}

// A box's tooltip, which its accessible name carries as well: the
// out-of-range mark's words, then what was read of a text read in part
// ("Прочитано: 1"); empty for a box without a mark.
QString BoxMarksTip(bool out_of_range, std::string_view partly_read) {
  QString tip;
  if (out_of_range) tip = FromUtf8(main_layout::kOutOfRangeTip);
  if (!partly_read.empty()) {
    if (!tip.isEmpty()) tip += QStringLiteral(". ");
    tip += FromUtf8(main_layout::kPartlyReadTip) + FromUtf8(partly_read);
  }
  return tip;
}

}  // namespace

FormMainWindow::FormMainWindow(Clipboard& clipboard, std::string_view decimal_separator, AboutOpener open_about)
    : QWidget(nullptr, MainWindowFlags()),
      logic_(*this, clipboard, decimal_separator),
      open_about_(std::move(open_about)) {
  InstallMainWindowAccessibility(staticMetaObject);
  setWindowTitle(FromUtf8(metadata::kTitle));
  setFixedSize(main_layout::kClientWidth, main_layout::kClientHeight);
  setFont(DesignFont(kFontPointSize));
  BuildControls();
  SetTabOrder();
  AddCopyShortcuts();
}

FormMainWindow::~FormMainWindow() = default;

void FormMainWindow::BuildControls() {
  // Built as the logic starts: its unit checked, that row's boxes shown.
  const Unit start = logic_.selected_unit();
  auto* ring_style = new OptionRingStyle(this);  // an option not chosen stays visible on any window
  for (const Unit unit : kUnits) {
    const main_layout::OptionDesign& design = main_layout::DesignOf(unit);
    auto* option = new QRadioButton(FromUtf8(design.caption), this);
    option->setStyle(ring_style);
    option->setObjectName(FromUtf8(design.object_name));
    option->setGeometry(PixelRect(design.rect));
    // No press gives an option button the focus: a left click selects its
    // unit, which focuses the unit's box, and a right press only opens the
    // menu. Tab reaches the selected button alone (CheckOption).
    option->setFocusPolicy(Qt::NoFocus);
    option->installEventFilter(this);
    connect(option, &QRadioButton::clicked, this, [this, unit] { logic_.SelectUnit(unit); });
    options_[IndexOf(unit)] = option;
  }
  CheckOption(start);

  for (const Place place : kPlaces) {
    const main_layout::PlaceDesign& design = main_layout::DesignOf(place);
    const QRect rect = PixelRect(design.rect);
    const QString name = FromUtf8(design.name);

    auto* box = new ValueBox(this);
    box->setObjectName(FromUtf8(design.box_object_name));
    box->setGeometry(rect);
    box->setAccessibleName(name);
    box->SetKeyHandler([this, place](char32_t typed) { return logic_.KeyTyped(place, typed); });
    // Only the shown row's boxes: the others' conversions would be stale.
    box->SetDescriber(
        [this, place] { return UnitOf(place) == logic_.selected_unit() ? FromUtf8(logic_.Conversions()) : QString(); });
    box->SetPasteHandler([this, place](const QString& text) { return logic_.TextPasted(place, text.toStdString()); });
    box->SetEditStepHandler([this, place](EditStep step, bool make) {
      return make ? logic_.EditStepAsked(place, step) : logic_.TakesEditStep(place, step);
    });
    connect(box, &QLineEdit::textChanged, this,
            [this, place](const QString& text) { logic_.TextEdited(place, text.toStdString()); });
    const bool typed_in = RowOf(start).test(IndexOf(place));
    box->setVisible(typed_in);
    boxes_[IndexOf(place)] = box;

    auto* label = new ValueLabel(name, this);
    label->setObjectName(FromUtf8(design.label_object_name));
    label->setGeometry(rect);
    // A label of a fixed size asks its parent for no new layout at every text.
    label->setFixedSize(rect.size());
    label->installEventFilter(this);
    label->setVisible(!typed_in);
    labels_[IndexOf(place)] = label;
  }
}

void FormMainWindow::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const main_layout::TabStop& stop : main_layout::kTabOrder) {
    QWidget* next = std::holds_alternative<Place>(stop) ? static_cast<QWidget*>(box(std::get<Place>(stop)))
                                                        : option(std::get<Unit>(stop));
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  }
}

void FormMainWindow::AddCopyShortcuts() {
  // Whichever control has the focus: the boxes take no Ctrl+digit.
  for (const Unit unit : kUnits) {
    auto* shortcut = new QShortcut(CopyShortcutOf(unit), this);
    connect(shortcut, &QShortcut::activated, this, [this, unit] { logic_.CopyByShortcut(unit); });
  }
}

void FormMainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (icon_set_) return;
  icon_set_ = true;
  // Reading the icon loads Qt's image format plugins: some milliseconds
  // that the first frame does not need, so it comes once that is drawn.
  QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
}

bool FormMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Every event of a label or an option button comes through here; only
  // these three are looked at further.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::ContextMenu && type != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }
  const std::optional<Unit> control_unit = UnitOfControl(watched);
  if (!control_unit) return QWidget::eventFilter(watched, event);
  const Unit unit = *control_unit;

  if (type == QEvent::MouseButtonPress) {
    const MouseButton button =
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Other;
    logic_.PressOnUnit(unit, button);
    // A right press opens the menu and never selects an option button.
    return button == MouseButton::Right;
  }
  if (watched != option(unit)) return QWidget::eventFilter(watched, event);
  if (type == QEvent::ContextMenu) {
    // Qt makes one of the Menu key where no key handler took it.
    if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) return false;
    logic_.MenuKeyOnUnit(unit);
    return true;
  }
  if (type == QEvent::KeyPress) return OptionKeyPress(unit, *static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

std::optional<Unit> FormMainWindow::UnitOfControl(const QObject* control) const {
  for (const Unit unit : kUnits) {
    if (control == option(unit)) return unit;
  }
  for (const Place place : kPlaces) {
    if (control == label(place)) return UnitOf(place);
  }
  return std::nullopt;
}

bool FormMainWindow::OptionKeyPress(Unit unit, const QKeyEvent& event) {
  const int key = event.key();
  const bool shift_f10 = key == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
  if (key == Qt::Key_Menu || shift_f10) {
    logic_.MenuKeyOnUnit(unit);
    return true;
  }
  // Qt would move the check to the next option button and give it the
  // focus; the unit selection gives the focus to the unit's box instead,
  // and there it stays.
  const std::optional<ArrowKey> arrow = ArrowOf(key);
  if (!arrow) return false;
  logic_.ArrowKeyOnUnit(unit, *arrow);
  return true;
}

void FormMainWindow::ShowCentred() {
  if (centring_ == nullptr) centring_ = new WindowCentring(*this);
  centring_->ShowCentred();
  PopupFocusFilter::Install(*this);  // on the window that showing made
}

void FormMainWindow::CheckOption(Unit unit) {
  for (QRadioButton* each : options_) each->setFocusPolicy(Qt::NoFocus);
  option(unit)->setChecked(true);
  option(unit)->setFocusPolicy(Qt::TabFocus);
}

void FormMainWindow::PutSignInFront(Place place) {
  // The logic runs its Change itself. An insertion, unlike setText, keeps
  // the box's undo history and can itself be undone.
  ValueBox* edit = box(place);
  const QSignalBlocker quiet(edit);
  const int caret = edit->cursorPosition();
  edit->setCursorPosition(0);
  edit->insert(QStringLiteral("-"));
  edit->setCursorPosition(caret + 1);
}

void FormMainWindow::ReplaceBoxText(Place place, std::string_view text) {
  // Selected and replaced by an insertion, as a paste over a selection is:
  // one step of the box's own undo.
  ValueBox* edit = box(place);
  const QSignalBlocker quiet(edit);
  edit->selectAll();
  edit->InsertAsOneEdit(FromUtf8(text));
}

std::string FormMainWindow::StepBoxEdit(Place place, EditStep step) {
  ValueBox* edit = box(place);
  const QSignalBlocker quiet(edit);
  edit->StepOwnEdit(step);
  return edit->text().toStdString();
}

void FormMainWindow::SetBoxVisible(Place place, bool visible) { SetVisibleAfresh(*box(place), visible); }

void FormMainWindow::FocusBox(Place place) { box(place)->setFocus(Qt::OtherFocusReason); }

void FormMainWindow::PutCaretAtEnd(Place place) {
  ValueBox* edit = box(place);
  edit->deselect();
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

void FormMainWindow::MarkOutOfRange(Place place, bool marked) {
  ValueBox* edit = box(place);
  if (marked) {
    QPalette red = edit->palette();
    red.setColor(QPalette::Text, OutOfRangeColour(red));
    edit->setPalette(red);
  } else {
    edit->setPalette(QPalette());  // the window's own again
  }
  const QString tip = marked ? FromUtf8(main_layout::kOutOfRangeTip) : QString();
  edit->setToolTip(BoxMarksTip(marked, logic_.partly_read(place)));
  // The mark is part of the box's accessible name: say that it changed.
  QAccessibleEvent renamed(edit, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  if (notice_ == nullptr) notice_ = new BoxMarkNotice(this);
  if (marked && HasWindowFocus(edit)) notice_->Announce(tip);
  if (!marked) notice_->Withdraw();
}

void FormMainWindow::MarkPartlyRead(Place place, bool marked, std::string_view read) {
  ValueBox* edit = box(place);
  edit->SetPartlyReadMark(marked);
  edit->setToolTip(BoxMarksTip(logic_.out_of_range(place), read));
  // Carried by the box's name, as the out-of-range mark is.
  QAccessibleEvent renamed(edit, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  if (!marked || !HasWindowFocus(edit) || !QAccessible::isActive()) return;
  if (notice_ == nullptr) notice_ = new BoxMarkNotice(this);
  notice_->Announce(BoxMarksTip(false, read));
}

bool FormMainWindow::WholeTextSelected(Place place) const {
  const ValueBox* edit = box(place);
  return edit->hasSelectedText() && edit->selectionLength() == edit->text().size();
}

void FormMainWindow::ReplaceWithSign(Place place) {
  // An insertion over the selection, which the box can undo as it undoes
  // any character typed over one.
  ValueBox* edit = box(place);
  const QSignalBlocker quiet(edit);
  edit->selectAll();
  edit->insert(QStringLiteral("-"));
}

void FormMainWindow::SetLabelText(Place place, std::string_view text) { label(place)->SetUtf8Value(text); }

void FormMainWindow::SetLabelVisible(Place place, bool visible) { SetVisibleAfresh(*label(place), visible); }

void FormMainWindow::ConversionsChanged() {
  // The boxes describe themselves when asked (ValueBox::SetDescriber); a
  // screen reader that has asked is told to ask again.
  if (!QAccessible::isActive()) return;
  for (const Place place : kPlaces) {
    if (UnitOf(place) != logic_.selected_unit() || !box(place)->TakeDescribed()) continue;
    QAccessibleEvent changed(box(place), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void FormMainWindow::Announce(std::string_view message) {
  // A screen reader cuts short what it is saying for what comes next: a
  // copy from the menu is confirmed after the focus has been told again.
  held_announcement_ = FromUtf8(message);
  if (!menu_open_) SayHeldAnnouncement();
}

void FormMainWindow::SayHeldAnnouncement() {
  if (held_announcement_.isEmpty()) return;
  if (announcer_ == nullptr) announcer_ = new SpokenNotice(this);
  announcer_->Announce(held_announcement_);
  held_announcement_.clear();
}

void FormMainWindow::AnnounceFocus() {
  QWidget* focused = focusWidget();
  if (focused == nullptr || !QAccessible::isActive()) return;
  QAccessibleEvent focus(focused, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void FormMainWindow::MarkStale(Place place, bool stale) {
  MarkLabelStale(*label(place), stale, FromUtf8(main_layout::DesignOf(place).name));
}

void FormMainWindow::ShowPopupMenu(MenuOpening opening) {
  if (menu_ == nullptr) {
    menu_ = new LeftButtonMenu(this);
    QAction* copy = menu_->addAction(FromUtf8(main_layout::kMenuCopy));
    // The copy shortcut of the menu's unit is shown beside the item; the
    // window's own shortcuts do the copying. An item of a menu attached to
    // nothing answers no shortcut, so the two never clash.
    copy->setShortcutVisibleInContextMenu(true);
    QFont bold = copy->font();
    bold.setBold(true);
    copy->setFont(bold);
    menu_->setDefaultAction(copy);
    menu_->addSeparator();
    QAction* about = menu_->addAction(FromUtf8(main_layout::kMenuAbout));
    connect(copy, &QAction::triggered, this, [this] { logic_.CopyMenuValue(); });
    connect(about, &QAction::triggered, this, [this] { logic_.OpenAbout(); });
  }
  menu_->defaultAction()->setShortcut(CopyShortcutOf(logic_.menu_unit()));
  menu_open_ = true;
  if (opening == MenuOpening::AtPointer) {
    menu_->exec(QCursor::pos());
  } else {
    // From the keyboard: below the button, its first item active once
    // shown, so that Enter copies at once and the arrows move from there.
    const QRadioButton* button = option(logic_.menu_unit());
    QTimer::singleShot(0, menu_, [menu = menu_] { menu->setActiveAction(menu->defaultAction()); });
    menu_->exec(button->mapToGlobal(QPoint(0, button->height())));
  }
  menu_open_ = false;
  // The focus never left its control, so Qt says nothing of it as the menu
  // closes; a screen reader heard last of the menu and the window.
  AnnounceFocus();
  SayHeldAnnouncement();
}

void FormMainWindow::ShowAbout() {
  if (open_about_) open_about_(this);
}

}  // namespace zimrol
