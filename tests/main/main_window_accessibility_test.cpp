// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as Qt's accessibility layer hands it to a screen reader.

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "ui/legible_colour.h"
#include "ui/main/accessibility/box_mark_notice.h"
#include "ui/main/accessibility/spoken_notice.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

using zimrol::BoxMarkNotice;
using zimrol::Place;
using zimrol::SpokenNotice;
using zimrol::ValueBox;

class MainWindowAccessibilityTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void theWindowIsAFrameNamedByItsCaption() {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Зимрол"));
  }

  // Orca stops reading a text at the end of the attribute run it is given:
  // an empty run lost the last character of every value.
  void aBoxIsOneRunOfTextToItsLastCharacter_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The text typed is 123.5, five characters. Offsets 0 and 4 lie in the same run from 0 up to,
    // but not including, 5; offset 5 is behind the last character and gets the empty run 5 to 5.
    QTest::newRow("first character") << 0 << 0 << 5;
    QTest::newRow("last character") << 4 << 0 << 5;
    QTest::newRow("past the end") << 5 << 5 << 5;
  }
  void aBoxIsOneRunOfTextToItsLastCharacter() {
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    ValueBox* box = window->box(Place::Radians);
    QTest::keyClicks(box, "123.5");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(text->role(), QAccessible::EditableText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Радианы"));
    QVERIFY(text->state().editable);
    QVERIFY(text->state().focused);
    QAccessibleTextInterface* runs = text->textInterface();
    QVERIFY(runs != nullptr);
    QCOMPARE(runs->text(0, runs->characterCount()), QStringLiteral("123.5"));
    QCOMPARE(runs->cursorPosition(), 5);
    // No valid offset is -1, so a call that leaves these untouched fails the comparison.
    int run_start = -1;
    int run_end = -1;
    runs->attributes(offset, &run_start, &run_end);
    QCOMPARE(run_start, start);
    QCOMPARE(run_end, end);
  }

  void aLabelIsNamedByItsValueAndDescribedByItsUnit() {
    QTest::keyClicks(window->box(Place::Radians), "1");
    QAccessibleInterface* degrees = QAccessible::queryAccessibleInterface(window->label(Place::Degrees));
    QCOMPARE(degrees->role(), QAccessible::StaticText);
    QCOMPARE(degrees->text(QAccessible::Name), QStringLiteral("57.29578°"));
    QCOMPARE(degrees->text(QAccessible::Description), QStringLiteral("Градусы"));
  }

  // Where Am I reads a box's description: the other units as shown, in
  // the option buttons' order. A hidden box has none.
  void eachShownBoxIsDescribedByTheOtherUnits() {
    QTest::keyClicks(window->box(Place::Radians), "1");
    QCOMPARE(Description(Place::Radians), QStringLiteral("57.29578°, 57° 17' 45'', 63.66198 град"));
    QCOMPARE(Description(Place::Degrees), QString());
    QRadioButton* dms = window->option(zimrol::Unit::DegMinSec);
    QTest::mouseClick(dms, Qt::LeftButton, {}, QPoint(4, dms->height() / 2));
    QTest::keyClicks(window->box(Place::WholeDegrees), "1");
    for (const Place place : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
      QCOMPARE(Description(place), QStringLiteral("0.01745329, 1.0°, 1.111111 град"));
    }
    QCOMPARE(Description(Place::Radians), QString());
  }

  // A copy and Enter are told as notifications that nothing on screen
  // shows; the focus and the box stay as they were.
  void copiesAndEnterAreAnnounced_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("said");
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << QStringLiteral("Скопировано: 57.29578°");
    QTest::newRow("Ctrl+4") << int(Qt::Key_4) << int(Qt::ControlModifier)
                            << QStringLiteral("Скопировано: 63.66198 град");
    QTest::newRow("Ctrl+1, the unit typed")
        << int(Qt::Key_1) << int(Qt::ControlModifier) << QStringLiteral("Скопировано: 1.0 рад");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier)
                            << QStringLiteral("57.29578°, 57° 17' 45'', 63.66198 град");
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << QStringLiteral("57.29578°, 57° 17' 45'', 63.66198 град");
  }
  void copiesAndEnterAreAnnounced() {
    QFETCH(int, key);
    QFETCH(int, held);
    QFETCH(QString, said);
    ValueBox* box = window->box(Place::Radians);
    QTest::keyClicks(box, "1");
    QTest::keyClick(box, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(held));
    const QList<SpokenNotice*> shown = ShownNotices();
    QCOMPARE(shown.size(), 1);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(shown.front());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), said);
    QVERIFY(shown.front()->geometry().isEmpty());
    QVERIFY(zimrol::HasWindowFocus(box));
    QCOMPARE(box->text(), QStringLiteral("1"));
  }

  // A copy chosen in the menu is told once the menu has closed, after the
  // focus, which a screen reader hears of again then: what comes next cuts
  // short what it is saying.
  void aMenuCopyIsAnnouncedOnceTheMenuHasClosed() {
    QTest::keyClicks(window->box(Place::Radians), "1");
    bool said_in_the_menu = true;
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      menu->defaultAction()->trigger();
      said_in_the_menu = !ShownNotices().isEmpty();
      menu->close();
    });
    QTest::mousePress(window->option(zimrol::Unit::Grad), Qt::RightButton);
    QVERIFY(!said_in_the_menu);
    const QList<SpokenNotice*> shown = ShownNotices();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front()->accessibleName(), QStringLiteral("Скопировано: 63.66198 град"));
  }

  // The mark is heard as it appears in the box being typed in, and it
  // stays in the box's name while it lasts.
  // The red of the mark is read on the box's own base, light or dark.
  void theOutOfRangeMarkIsLegibleOnLightAndDarkBoxes_data() {
    QTest::addColumn<QColor>("base");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("Adwaita dark") << QColor(45, 45, 45);
  }
  void theOutOfRangeMarkIsLegibleOnLightAndDarkBoxes() {
    QFETCH(QColor, base);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Base, base);
    // Set before the overflow, so that the mark is coloured with this base in place. The box
    // inherits it from the window, and must still have it once the mark has changed the box's own
    // palette.
    window->setPalette(palette);
    ValueBox* box = window->box(Place::Radians);
    QTest::keyClicks(box, QStringLiteral("1") + QString(39, QLatin1Char('0')));
    const QColor mark = box->palette().color(QPalette::Text);
    QCOMPARE(box->palette().color(QPalette::Base), base);
    QVERIFY2(zimrol::ContrastRatio(mark, base) >= zimrol::kLegibleContrast, qPrintable(mark.name()));
    // Contrast alone would also accept plain white or black text; this keeps the mark red. A grey
    // of 180, 180, 180 fails, since 180 is not above 360.
    QVERIFY(mark.red() > 2 * mark.green());
  }

  void theOutOfRangeMarkIsAnnounced() {
    ValueBox* box = window->box(Place::Radians);
    QTest::keyClicks(box, QStringLiteral("1") + QString(39, QLatin1Char('0')));
    auto* notice = window->findChild<BoxMarkNotice*>();
    QVERIFY(notice != nullptr);
    QVERIFY(notice->isVisible());
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(announced->role(), QAccessible::Notification);
    QCOMPARE(announced->text(QAccessible::Name), QStringLiteral("Число вне допустимого диапазона"));
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
             QStringLiteral("Радианы, Число вне допустимого диапазона"));
    QVERIFY(notice->geometry().isEmpty());  // nothing of it is seen

    box->clear();
    QVERIFY(!notice->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("Радианы"));
  }

 private:
  QString Description(Place place) const { return zimrol::testing::AccessibleDescription(window->box(place)); }

  QList<SpokenNotice*> ShownNotices() const {
    QList<SpokenNotice*> shown;
    for (SpokenNotice* notice : window->findChildren<SpokenNotice*>())
      if (notice->isVisible()) shown.append(notice);
    return shown;
  }
};

QTEST_MAIN(MainWindowAccessibilityTest)
#include "main_window_accessibility_test.moc"
