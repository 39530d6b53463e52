// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's pop-up menu through real mouse events on its window:
// an item is chosen by the left button (or the keyboard) alone. A right or
// middle click on an item, or the release of the right drag that opened
// the menu, chooses nothing and leaves the menu open. And what a screen
// reader is told of the window while the menu is open: nothing.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <string>

#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "tests/support/recording_clipboard.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

using zimrol::Place;

namespace {

enum class Item { Copy, About };

// How the menu is opened.
enum class Opening { RightPressOnLabel, RightPressOnButton, MenuKey, ShiftF10 };

// What Qt tells the accessibility layer of the main window while a
// recorder lives: the changes of its "active" state, which AT-SPI passes on
// as the window activated or deactivated, and the focus moving to a
// control. Qt tells it only while assistive technology listens.
class AccessibilityRecorder {
 public:
  explicit AccessibilityRecorder(const QWidget* window) {
    window_ = window;
    activations_ = 0;
    focused_.clear();
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~AccessibilityRecorder() { QAccessible::installUpdateHandler(previous_); }
  AccessibilityRecorder(const AccessibilityRecorder&) = delete;
  AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

  int activations() const { return activations_; }
  // The controls of the window the focus was told to be on, in turn.
  const QList<const QObject*>& focused() const { return focused_; }

 private:
  static void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::StateChanged && event->object() == window_ &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) {
      ++activations_;
    }
    if (event->type() == QAccessible::Focus && event->object() != nullptr && event->object()->isWidgetType() &&
        static_cast<const QWidget*>(event->object())->window() == window_) {
      focused_.append(event->object());
    }
  }

  static inline const QWidget* window_ = nullptr;
  static inline int activations_ = 0;
  static inline QList<const QObject*> focused_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(Item)
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Qt::MouseButton)

class PopupMenuTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    OpenWindow(clipboard, ".", [this](QWidget*) { ++abouts; });
    if (QTest::currentTestFailed()) return;
    QTest::keyClicks(window->box(Place::Radians), "1");
  }
  void cleanup() {
    CloseWindow();
    clipboard = zimrol::testing::RecordingClipboard();
    abouts = 0;
  }

  void onlyTheLeftButtonChoosesAnItem_data() {
    QTest::addColumn<Item>("item");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("left on Копировать") << Item::Copy << Qt::LeftButton << true;
    QTest::newRow("right on Копировать") << Item::Copy << Qt::RightButton << false;
    QTest::newRow("middle on Копировать") << Item::Copy << Qt::MiddleButton << false;
    QTest::newRow("left on О Программе") << Item::About << Qt::LeftButton << true;
    QTest::newRow("right on О Программе") << Item::About << Qt::RightButton << false;
    QTest::newRow("middle on О Программе") << Item::About << Qt::MiddleButton << false;
  }
  void onlyTheLeftButtonChoosesAnItem() {
    QFETCH(Item, item);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, chosen);
    bool open_after = false;
    WithTheMenu([&](QMenu* menu) {
      const QPoint at = ItemCentre(menu, item);
      QTest::mouseMove(menu->windowHandle(), at);
      QTest::mouseClick(menu->windowHandle(), button, Qt::NoModifier, at);
      QTest::qWait(50);
      open_after = menu->isVisible();
    });
    QCOMPARE(open_after, !chosen);
    QCOMPARE(clipboard.writes, chosen && item == Item::Copy ? 1 : 0);
    if (chosen && item == Item::Copy) QCOMPARE(clipboard.text, std::string("57.29578°"));
    QCOMPARE(abouts, chosen && item == Item::About ? 1 : 0);
  }

  // The right press on a unit opens the menu where the pointer is; the
  // button held and let go over an item is no choice.
  void aRightDragEndsOnAnItemWithoutChoosingIt() {
    bool open_after = false;
    WithTheMenu([&](QMenu* menu) {
      const QPoint at = ItemCentre(menu, Item::Copy);
      QTest::mouseMove(menu->windowHandle(), at);
      QTest::mouseRelease(menu->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
      QTest::qWait(50);
      open_after = menu->isVisible();
    });
    QVERIFY(open_after);
    QCOMPARE(clipboard.writes, 0);
  }

  // The menu takes the keyboard: on X11 the window system's focus goes to
  // it, and Qt told the window's change of state, though the window stays
  // the active one; a screen reader then said the window's name as if the
  // menu had closed. Nothing is told of the window while the menu is open,
  // and once it has closed, the focus, which stayed where it was, once.
  void theWindowIsNotToldActivatedWhileTheMenuIsOpen_data() {
    QTest::addColumn<Opening>("opening");
    QTest::newRow("right press on a label") << Opening::RightPressOnLabel;
    QTest::newRow("right press on an option button") << Opening::RightPressOnButton;
    QTest::newRow("Menu on an option button") << Opening::MenuKey;
    QTest::newRow("Shift+F10 on an option button") << Opening::ShiftF10;
  }
  void theWindowIsNotToldActivatedWhileTheMenuIsOpen() {
    if (!AssistiveTechnologyListens()) QSKIP("no assistive technology listens: Qt tells it nothing");
    QFETCH(Opening, opening);
    QRadioButton* button = window->option(zimrol::Unit::Radian);
    const bool by_key = opening == Opening::MenuKey || opening == Opening::ShiftF10;
    if (by_key) {
      QTest::keyClick(window->box(Place::Radians), Qt::Key_Tab);
      QVERIFY(button->hasFocus());
    }
    QWidget* focus = QApplication::focusWidget();
    const AccessibilityRecorder recorder(window.get());
    bool menu_focused = false;
    int activations_while_open = -1;
    QTimer::singleShot(0, this, [&] {
      QMenu* menu = window->popup_menu();
      if (menu == nullptr || !QTest::qWaitForWindowExposed(menu)) return;
      // Where the window system gives the menu the focus, the window is
      // told of it as Qt hears of that.
      menu_focused = QTest::qWaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); });
      QTest::qWait(50);
      activations_while_open = recorder.activations();
      menu->close();
    });
    switch (opening) {
      case Opening::RightPressOnLabel: QTest::mousePress(window->label(Place::Degrees), Qt::RightButton); break;
      case Opening::RightPressOnButton: QTest::mousePress(button, Qt::RightButton); break;
      case Opening::MenuKey: QTest::keyClick(button, Qt::Key_Menu); break;
      case Opening::ShiftF10: QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier); break;
    }
    QVERIFY2(menu_focused, "the menu never had the window system's focus");
    QCOMPARE(activations_while_open, 0);
    QVERIFY(zimrol::testing::ActiveAgain(*window));
    QTest::qWait(50);
    QCOMPARE(recorder.focused(), QList<const QObject*>{focus});
  }

  // After a right click that chose nothing, the left button still chooses.
  void theLeftButtonChoosesAfterARightClick() {
    WithTheMenu([&](QMenu* menu) {
      const QPoint at = ItemCentre(menu, Item::Copy);
      QTest::mouseClick(menu->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
      QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QCOMPARE(clipboard.writes, 1);
    QCOMPARE(clipboard.text, std::string("57.29578°"));
  }

 private:
  // Opens the degrees' menu by a right press, as a user does, and acts on
  // it once it is shown; whatever is left open afterwards is closed, so
  // that the press returns.
  void WithTheMenu(const std::function<void(QMenu*)>& act) {
    QTimer::singleShot(0, this, [this, act] {
      QMenu* menu = window->popup_menu();
      if (menu == nullptr || !QTest::qWaitForWindowExposed(menu)) {
        QFAIL("the menu did not open");
        return;
      }
      act(menu);
      if (menu->isVisible()) menu->close();
    });
    QTest::mousePress(window->option(zimrol::Unit::Degree), Qt::RightButton);
  }

  // Whether the accessibility layer is active, as it is where the
  // accessibility bus says assistive technology is wanted; Qt hears that at
  // start, asked once.
  static bool AssistiveTechnologyListens() {
    static const bool listens = QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000);
    return listens;
  }

  static QPoint ItemCentre(const QMenu* menu, Item item) {
    const QList<QAction*> actions = menu->actions();  // Копировать, a separator, О Программе...
    return menu->actionGeometry(item == Item::Copy ? actions.front() : actions.back()).center();
  }

  zimrol::testing::RecordingClipboard clipboard;
  int abouts = 0;
};

QTEST_MAIN(PopupMenuTest)
#include "popup_menu_test.moc"
