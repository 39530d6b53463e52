// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window through real key and mouse events on its widgets. The
// conversions themselves are the core's and the logic's tests; here one
// label stands for all of them, to show that events reach the logic and its
// texts reach the widgets.

#include "ui/main/form_main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

using zimrol::HasWindowFocus;
using zimrol::Place;
using zimrol::testing::AccessibleName;
using zimrol::testing::Keys;

// Sends key and mouse events to single widgets of the main window and then reads the effect from
// others: a box's text, a label's value, the focus, the clipboard or the logic's menu unit. Qt
// Test calls init() and cleanup() around each test function and each data row, so the window is
// opened and closed every time and the tests don't depend on their order. The window pointer comes
// from the fixture. Widgets are looked up by Unit for the option buttons and by Place for the
// boxes and labels, where a box and a label share each place and take turns being visible.
class FormMainWindowTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void isAFixedTopmostWindowCaptionedZimrol() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Зимрол"));
    QCOMPARE(window->size(), QSize(243, 106));
    // A window whose minimum and maximum sizes are equal cannot be resized, which is how the fixed
    // size is checked.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QTRY_VERIFY(!window->windowIcon().isNull());  // set once the first frame is drawn
    const QIcon icon = window->windowIcon();
    for (const int size : {16, 32}) QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
    // QIcon may scale a larger image down, so a 32 pixel image alone would satisfy the loop above.
    // The available sizes show that both images are really held.
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
  }

  void controlsCarryTheirDesignNames() {
    QCOMPARE(window->option(zimrol::Unit::DegMinSec)->objectName(), QStringLiteral("Option1_2"));
    QCOMPARE(window->box(Place::Minutes)->objectName(), QStringLiteral("Text3_2"));
    QCOMPARE(window->label(Place::Seconds)->objectName(), QStringLiteral("Label4_2"));
    // The same link taken the other way: a search by object name has to end at the very label that
    // label() returns.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1_3")), window->label(Place::Grads));
  }

  void startsInTheRadianBox() {
    QVERIFY(window->option(zimrol::Unit::Radian)->isChecked());
    QVERIFY(window->box(Place::Radians)->isVisible());
    QVERIFY(HasWindowFocus(window->box(Place::Radians)));
    QVERIFY(!window->label(Place::Radians)->isVisible());
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("0.0°"));
  }

  // What a row of keys leaves in the radian box, where the caret then
  // stands, and the degrees that the logic worked out from it.
  void keysInTheRadianBox_data() {
    // The values streamed into each row follow the order of these columns, and QFETCH below finds
    // them by name and type.
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("degrees");

    QTest::newRow("a digit converts") << QTestEventList(Keys().Type("1")) << "1" << 1 << "57.29578°";
    QTest::newRow("letters, blanks, signs and Enter are dropped")
        << QTestEventList(Keys().Type("1").Type("жe Ж+/").Press(Qt::Key_Return)) << "1" << 1 << "57.29578°";
    QTest::newRow("a key that types two digits at once is dropped")
        << QTestEventList(Keys().Type("1").TypeByOneKey("23")) << "1" << 1 << "57.29578°";
    // Left puts the caret between 1 and 2, so the comma gives "1.2" with the caret after the point
    // at 2, and 1.2 rad is 68.75494°.
    QTest::newRow("a comma becomes a point where typed")
        << QTestEventList(Keys().Type("12").Press(Qt::Key_Left).Type(",")) << "1.2" << 2 << "68.75494°";
    // The second point stays in the text but ends the number: ".45.5" is read as 0.45, and 0.45
    // rad is 25.7831°.
    QTest::newRow("so do the Russian layout's keys of the Latin point and comma")
        << QTestEventList(Keys().Type("45ю5").Press(Qt::Key_Home).Type("б")) << ".45.5" << 1 << "25.7831°";
    QTest::newRow("with Caps Lock too") << QTestEventList(Keys().Type("4Ю5")) << "4.5" << 3 << "257.831°";
    // Shift+Left selects only the "2". The minus does not replace this partial selection but goes
    // in front of the whole text, leaving "-12" with the caret at 3.
    QTest::newRow("minus signs the whole text, caret to the end, selection gone")
        << QTestEventList(Keys().Type("12").Press(Qt::Key_Left, Qt::ShiftModifier).Type("-")) << "-12" << 3
        << "-687.5494°";
    // Home has moved the caret to 0 before the second minus, so a caret sent to the end again
    // would show up as 2.
    QTest::newRow("a second minus changes nothing, not even the caret")
        << QTestEventList(Keys().Type("-5").Press(Qt::Key_Home).Type("-")) << "-5" << 0 << "-286.4789°";
    // "123" loses its first digit to Delete and its last to Backspace, which leaves "2", and 2 rad
    // is 114.5916°.
    QTest::newRow("Home, Delete, End and Backspace edit as usual")
        << QTestEventList(
               Keys().Type("123").Press(Qt::Key_Home).Press(Qt::Key_Delete).Press(Qt::Key_End).Press(Qt::Key_Backspace))
        << "2" << 1 << "114.5916°";
  }
  void keysInTheRadianBox() {
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, degrees);
    zimrol::ValueBox* box = window->box(Place::Radians);
    keys.simulate(box);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), caret);
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(window->label(Place::Degrees)->text(), degrees);
  }

  // The key filter drops typed letters, but a paste keeps them in the box. The conversion then
  // reads only the leading 1: the "e5" does not count as an exponent, or the degrees would be
  // 100000 times larger.
  void pasteIsNotFiltered() {
    QLineEdit* box = window->box(Place::Radians);
    QApplication::clipboard()->setText(QStringLiteral("1e5x"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("1e5x"));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("57.29578°"));
  }

  void overflowIsSurvivedAndMarked() {
    QLineEdit* box = window->box(Place::Radians);
    // Taken before anything is typed, so that the mark is compared with the palette in use and not
    // with a fixed colour.
    const QColor normal = box->palette().color(QPalette::Text);
    QTest::keyClicks(box, QStringLiteral("1") + QString(39, QLatin1Char('0')));
    QCOMPARE(box->text().size(), 40);
    QVERIFY(box->palette().color(QPalette::Text) != normal);
    QCOMPARE(box->toolTip(), QStringLiteral("Число вне допустимого диапазона"));
    // Far too wide for its label: cut visibly, read whole.
    zimrol::ValueLabel* degrees = window->label(Place::Degrees);
    // The digits arrive one by one, and the label keeps the last value that converted, that of
    // 10^36 rad. Already 10^37 rad would be about 5.7e38 degrees, more than the 3.4e38 or so that
    // a single-precision number can hold.
    QCOMPARE(degrees->value(), QStringLiteral("57295780000000000000000000000000000000.0°"));
    QVERIFY(degrees->elided());
    QCOMPARE(degrees->toolTip(), degrees->value());
    QCOMPARE(AccessibleName(degrees), degrees->value() + QStringLiteral(", устарело"));  // stale, beside the mark
    for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);  // back to 10^36, which converts
    QCOMPARE(box->palette().color(QPalette::Text), normal);
    QVERIFY(box->toolTip().isEmpty());
  }

  void optionButtonsSwitchTheRowShown() {
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    QVERIFY(window->option(zimrol::Unit::DegMinSec)->isChecked());
    for (const Place place : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
      QVERIFY(window->box(place)->isVisible());
      QVERIFY(!window->label(place)->isVisible());
    }
    QVERIFY(!window->box(Place::Radians)->isVisible());
    QVERIFY(HasWindowFocus(window->box(Place::WholeDegrees)));
    QVERIFY(window->label(Place::Radians)->isVisible());

    // Tab runs from the degrees to the minutes to the seconds box.
    QTest::keyClick(window->box(Place::WholeDegrees), Qt::Key_Tab);
    QVERIFY(HasWindowFocus(window->box(Place::Minutes)));
    QTest::keyClick(window->box(Place::Minutes), Qt::Key_Tab);
    QVERIFY(HasWindowFocus(window->box(Place::Seconds)));

    // The degrees box is still empty, so it gets a lone minus. The focus has to stay in the
    // seconds box for typing to go on there.
    QTest::keyClicks(window->box(Place::Seconds), "-");  // signs the degrees box
    QCOMPARE(window->box(Place::WholeDegrees)->text(), QStringLiteral("-"));
    QVERIFY(HasWindowFocus(window->box(Place::Seconds)));
  }

  void tabReachesOnlyTheSelectedOptionButton() {
    QWidget* start = window->box(Place::Radians);
    // focusWidget() is the window's own record of its focus child and holds even while the window
    // is inactive. Two Tabs close the circle, so a stop at another option button would fail the
    // test.
    QCOMPARE(window->focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), window->option(zimrol::Unit::Radian));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), start);
  }

  void arrowKeysOnTheOptionButtonsSwitchUnits() {
    window->option(zimrol::Unit::Radian)->setFocus();
    QTest::keyClick(window->option(zimrol::Unit::Radian), Qt::Key_Down);
    QVERIFY(window->option(zimrol::Unit::Degree)->isChecked());
    QVERIFY(window->box(Place::Degrees)->isVisible());
    QVERIFY(HasWindowFocus(window->box(Place::Degrees)));
    // Down has moved the focus into the degree box, so it must be put back on the button before
    // the next arrow.
    window->option(zimrol::Unit::Degree)->setFocus();
    QTest::keyClick(window->option(zimrol::Unit::Degree), Qt::Key_Up);
    QTest::keyClick(window->option(zimrol::Unit::Radian), Qt::Key_Up);  // wraps round to the last
    QVERIFY(window->option(zimrol::Unit::Grad)->isChecked());
    QVERIFY(HasWindowFocus(window->box(Place::Grads)));
  }

  void captionsFitTheirButtons() {
    // QFontInfo describes the font actually in use, which can differ from the one requested. Since
    // the fit depends on it, it is logged.
    const QFontInfo used(window->option(zimrol::Unit::Radian)->font());
    qInfo("controls use %s at %.2f pt", qPrintable(used.family()), used.pointSizeF());
    for (const zimrol::Unit i : zimrol::kUnits) {
      QRadioButton* option = window->option(i);
      QVERIFY2(option->sizeHint().width() <= option->width(),
               qPrintable(option->text() + QStringLiteral(" needs %1 px").arg(option->sizeHint().width())));
      // The height may fall short of the hint by up to two pixels; the width above gets no such
      // allowance.
      QVERIFY(option->sizeHint().height() <= option->height() + 2);
    }
  }

  // A screen reader reads a label by its name: the value it shows, with the
  // unit, which also names the box beneath it, as its description.
  void valuesHaveAccessibleNames() {
    for (const Place place : zimrol::kPlaces) {
      QVERIFY(!window->box(place)->accessibleName().isEmpty());
      QCOMPARE(window->label(place)->accessibleDescription(), window->box(place)->accessibleName());
    }
    QCOMPARE(AccessibleName(window->label(Place::Grads)), QStringLiteral("0.0 град"));
    QTest::keyClicks(window->box(Place::Radians), "1");
    QCOMPARE(AccessibleName(window->label(Place::Degrees)), QStringLiteral("57.29578°"));
    // 1 rad is 57° 17' 44.8'', and the seconds are shown rounded.
    QCOMPARE(AccessibleName(window->label(Place::Seconds)), QStringLiteral("45''"));
  }

  // The whole degrees of a large angle do not fit their 37 pixels.
  void aWholeDegreesValueTooWideIsCutVisibly() {
    QTest::mouseClick(window->option(zimrol::Unit::Degree), Qt::LeftButton);
    QTest::keyClicks(window->box(Place::Degrees), "1234567");
    const zimrol::ValueLabel* whole = window->label(Place::WholeDegrees);
    QCOMPARE(whole->value(), QStringLiteral("1234567°"));
    QVERIFY(whole->elided());
    QCOMPARE(whole->toolTip(), QStringLiteral("1234567°"));
    // A whole number of degrees leaves nothing for the minutes, so their label stays uncut while
    // its neighbour is elided.
    QVERIFY(!window->label(Place::Minutes)->elided());
  }

  void rightPressOpensTheCopyMenu() {
    QTest::keyClicks(window->box(Place::Radians), "1");
    // Queued before the press, because the clipboard is read as soon as mousePress returns: the
    // lambda has to run while the menu is open, choose the copy and close it.
    QTimer::singleShot(0, this, [this] {
      QMenu* menu = window->popup_menu();
      QVERIFY(menu != nullptr);
      QCOMPARE(menu->defaultAction()->text(), QStringLiteral("Копировать"));
      QVERIFY(menu->defaultAction()->font().bold());
      menu->defaultAction()->trigger();
      menu->close();
    });
    QTest::mousePress(window->option(zimrol::Unit::Degree), Qt::RightButton);
    // The copy is in degrees, the unit of the button pressed, although radians are still selected
    // and typed.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("57.29578°"));
    QVERIFY(window->option(zimrol::Unit::Radian)->isChecked());  // a right press selects nothing
    QCOMPARE(window->logic().menu_unit(), zimrol::Unit::Degree);
  }

  void leftPressOnALabelOpensNothing() {
    QTest::mousePress(window->label(Place::Grads), Qt::LeftButton);
    QVERIFY(window->popup_menu() == nullptr);
    // Still Radian and not Grad, so a left press does not make the label's unit the menu's unit.
    QCOMPARE(window->logic().menu_unit(), zimrol::Unit::Radian);
  }
};

// Supplies main(), which creates the application object and runs the private slots. The moc file
// is included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(FormMainWindowTest)
#include "form_main_window_test.moc"
