// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's pop-up menu through real mouse events on its window:
// an item is chosen by the left button (or the keyboard) alone. A right or
// middle click on an item, or the release of the right drag that opened
// the menu, chooses nothing and leaves the menu open.

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <string>

#include "tests/main/window_fixture.h"
#include "tests/support/recording_clipboard.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"

using zimrol::Place;

namespace {

enum class Item { Copy, About };

}  // namespace

Q_DECLARE_METATYPE(Item)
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

  static QPoint ItemCentre(const QMenu* menu, Item item) {
    const QList<QAction*> actions = menu->actions();  // Копировать, a separator, О Программе...
    return menu->actionGeometry(item == Item::Copy ? actions.front() : actions.back()).center();
  }

  zimrol::testing::RecordingClipboard clipboard;
  int abouts = 0;
};

QTEST_MAIN(PopupMenuTest)
#include "popup_menu_test.moc"
