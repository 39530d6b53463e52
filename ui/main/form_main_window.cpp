#include "ui/main/form_main_window.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "platform/app_metadata.h"
#include "ui/design.h"
#include "ui/main/value_box.h"
#include "ui/main/window_layout.h"

namespace {

using zimrol::Box;
using zimrol::Label;
using zimrol::UnitIndex;

using zimrol::FromUtf8;
using zimrol::PixelRect;

// The title bar and the task list pick from these; the desktop's menu and
// docks take the installed icons instead.
QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/icons/zimrol-%1.png").arg(size), QSize(size, size));
  return icon;
}

// The MouseDown code of a button: 1 left, 2 right, 4 middle, 0 any other.
int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return zimrol::kLeftButton;
    case Qt::RightButton: return zimrol::kRightButton;
    case Qt::MiddleButton: return zimrol::kMiddleButton;
    default: return 0;
  }
}

constexpr char kUnitProperty[] = "zimrolUnit";

}  // namespace

FormMainWindow::FormMainWindow(zimrol::Clipboard& clipboard, std::string decimal_separator, AboutOpener open_about)
    : QWidget(nullptr, zimrol::MainWindowFlags()),
      logic_(*this, clipboard, std::move(decimal_separator)),
      open_about_(std::move(open_about)) {
  setWindowTitle(FromUtf8(zimrol::metadata::kTitle));
  setFixedSize(zimrol::layout::kClientWidth, zimrol::layout::kClientHeight);
  setFont(zimrol::DesignFont(zimrol::layout::kFontPointSize));
  BuildControls();
  SetTabOrder();
}

FormMainWindow::~FormMainWindow() = default;

void FormMainWindow::BuildControls() {
  namespace layout = zimrol::layout;
  for (UnitIndex i = zimrol::Radian; i <= zimrol::Grad; ++i) {
    auto* option = new QRadioButton(FromUtf8(layout::kOptionCaptions[static_cast<std::size_t>(i)]), this);
    option->setGeometry(PixelRect(layout::kOptions[static_cast<std::size_t>(i)]));
    option->setProperty(kUnitProperty, i);
    option->installEventFilter(this);
    connect(option, &QRadioButton::clicked, this, [this, i] { logic_.Option1Click(i); });
    options_[static_cast<std::size_t>(i)] = option;
  }
  options_[zimrol::Radian]->setChecked(true);

  for (int b = 0; b < zimrol::kBoxCount; ++b) {
    const auto id = static_cast<Box>(b);
    const QRect rect = PixelRect(layout::kBoxes[static_cast<std::size_t>(b)]);
    const QString name = FromUtf8(layout::kValueNames[static_cast<std::size_t>(b)]);
    // Label3(2) and Label4(2) belong to the degrees-minutes-seconds row.
    const UnitIndex unit = b < zimrol::kUnitCount ? static_cast<UnitIndex>(b) : zimrol::DegMinSec;

    auto* box = new ValueBox(this);
    box->setGeometry(rect);
    box->setAccessibleName(name);
    box->setKeyHandler([this, id](zimrol::KeyAscii& code) { logic_.KeyPress(id, code); });
    connect(box, &QLineEdit::textChanged, this, [this, id](const QString& text) { logic_.Change(id, text.toStdString()); });
    box->setVisible(id == Box::Text1_0);
    boxes_[static_cast<std::size_t>(b)] = box;

    auto* label = new QLabel(this);
    label->setGeometry(rect);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(2);
    label->setAccessibleName(name);
    label->setProperty(kUnitProperty, unit);
    label->installEventFilter(this);
    label->setVisible(id != Box::Text1_0);
    labels_[static_cast<std::size_t>(b)] = label;
  }
}

void FormMainWindow::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const zimrol::layout::TabStop& stop : zimrol::layout::kTabOrder) {
    QWidget* next = stop.kind == zimrol::layout::Stop::Box ? static_cast<QWidget*>(boxes_[static_cast<std::size_t>(stop.index)])
                                                          : options_[static_cast<std::size_t>(stop.index)];
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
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
  const QVariant unit = watched->property(kUnitProperty);
  if (!unit.isValid()) return QWidget::eventFilter(watched, event);
  const auto index = static_cast<UnitIndex>(unit.toInt());

  if (event->type() == QEvent::MouseButtonPress) {
    const int button = ButtonCode(static_cast<QMouseEvent*>(event)->button());
    logic_.MouseDown(index, button);
    // A right press opens the menu and never selects an option button.
    return button == zimrol::kRightButton;
  }
  if (event->type() == QEvent::KeyPress && watched == options_[static_cast<std::size_t>(index)]) {
    // An arrow key selects the neighbouring unit. Qt would give the focus
    // to that option button after its Click; the unit selection gives it to
    // the unit's box, and that is where it must stay.
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
    if (key == Qt::Key_Up || key == Qt::Key_Left) step = zimrol::kUnitCount - 1;
    if (step == 0) return false;
    const auto next = static_cast<UnitIndex>((index + step) % zimrol::kUnitCount);
    options_[static_cast<std::size_t>(next)]->setChecked(true);
    logic_.Option1Click(next);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FormMainWindow::ShowTopmost() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed = geometry();
    placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());
  }
  show();
}

bool FormMainWindow::OptionValue(UnitIndex index) const {
  return zimrol::IsUnit(index) && options_[static_cast<std::size_t>(index)]->isChecked();
}

void FormMainWindow::SetBoxText(Box box, std::string_view text) {
  this->box(box)->setText(FromUtf8(text));  // textChanged runs the Change logic before this returns
}

void FormMainWindow::SetBoxVisible(Box box, bool visible) { this->box(box)->setVisible(visible); }

bool FormMainWindow::BoxVisible(Box box) const { return !this->box(box)->isHidden(); }

void FormMainWindow::FocusBox(Box box) { this->box(box)->setFocus(Qt::OtherFocusReason); }

void FormMainWindow::PutCaretAtEnd(Box box) {
  ValueBox* edit = this->box(box);
  edit->deselect();
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

void FormMainWindow::MarkOutOfRange(Box box, bool marked) {
  ValueBox* edit = this->box(box);
  if (marked) {
    QPalette red = edit->palette();
    red.setColor(QPalette::Text, Qt::red);
    edit->setPalette(red);
  } else {
    edit->setPalette(QPalette());  // the window's own again
  }
  const QString tip = marked ? FromUtf8(zimrol::layout::kOutOfRangeTip) : QString();
  edit->setToolTip(tip);
  edit->setAccessibleDescription(tip);
}

void FormMainWindow::SetLabelText(Label label, std::string_view text) {
  QLabel* shown = this->label(label);
  const QString value = FromUtf8(text);
  shown->setText(value);
  shown->setAccessibleDescription(value);
}

void FormMainWindow::SetLabelVisible(Label label, bool visible) { this->label(label)->setVisible(visible); }

void FormMainWindow::ShowPopupMenu() {
  if (menu_ == nullptr) {
    menu_ = new QMenu(this);
    QAction* copy = menu_->addAction(FromUtf8(zimrol::layout::kMenuCopy));
    QFont bold = copy->font();
    bold.setBold(true);
    copy->setFont(bold);
    menu_->setDefaultAction(copy);
    menu_->addSeparator();
    QAction* about = menu_->addAction(FromUtf8(zimrol::layout::kMenuAbout));
    connect(copy, &QAction::triggered, this, [this] { logic_.MnuEditCopyClick(); });
    connect(about, &QAction::triggered, this, [this] { logic_.MnuEditAboutClick(); });
  }
  menu_->exec(QCursor::pos());
}

void FormMainWindow::ShowAbout() {
  if (open_about_) open_about_(this);
}
