// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks that keep a value from looking valid when it is not, as the
// window draws them and tells them to a screen reader, on a light and on a
// dark palette: the labels an overflow left stale, and a box whose text was
// read only in part. Which labels and boxes are marked is the logic's test.

#include <QApplication>
#include <QImage>
#include <QtTest>

#include "tests/main/window_fixture.h"
#include "ui/legible_colour.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

using zimrol::Place;
using zimrol::testing::AccessibleDescription;
using zimrol::testing::AccessibleName;
using zimrol::testing::PasteOver;

namespace {

// The palettes the marks must be seen on: Qt's own light one, and the one
// Qt's GTK3 theme gives under Adwaita's dark variant.
QPalette Palette(const QString& name) {
  QPalette palette = QApplication::palette();
  if (name == QLatin1String("dark")) {
    palette.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x82, 0x82, 0x82));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
  }
  return palette;
}

}  // namespace

class ValueMarksTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void theStaleLabelsAreGreyAndSaySo_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
  }
  // 41 nines in the radian box: no float holds them, and every label keeps
  // the figure of the last number that could be held.
  void theStaleLabelsAreGreyAndSaySo() {
    QFETCH(QString, palette);
    window->setPalette(Palette(palette));
    zimrol::ValueBox* box = window->box(Place::Radians);
    const zimrol::ValueLabel* degrees = window->label(Place::Degrees);
    const QColor normal = degrees->palette().color(QPalette::WindowText);
    const QColor disabled = degrees->palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor window_colour = degrees->palette().color(QPalette::Window);
    QTest::keyClicks(box, QString(41, QLatin1Char('9')));
    QCOMPARE(degrees->value(), QStringLiteral("57295780000000000000000000000000000000.0°"));

    for (const Place place : {Place::Degrees, Place::WholeDegrees, Place::Minutes, Place::Seconds, Place::Grads}) {
      zimrol::ValueLabel* label = window->label(place);
      const QColor stale = label->palette().color(QPalette::WindowText);
      QVERIFY2(stale != normal, qPrintable(label->objectName()));
      QVERIFY2(zimrol::ContrastRatio(stale, window_colour) >= 3.0, qPrintable(stale.name()));
      // The disabled text colour, moved no further than legibility needs.
      QVERIFY(stale.red() == stale.green() && stale.green() == stale.blue());
      if (zimrol::ContrastRatio(disabled, window_colour) >= 3.0) QCOMPARE(stale, disabled);
      QVERIFY2(AccessibleDescription(label).endsWith(QStringLiteral(", устарело")),
               qPrintable(AccessibleDescription(label)));
      QCOMPARE(AccessibleName(label), label->value() + QStringLiteral(", устарело"));  // flat review reads the name
    }
    // Where Am I reads the box's description: each value said stale once,
    // the degrees-minutes-seconds row one value.
    QCOMPARE(AccessibleDescription(box).count(QStringLiteral("устарело")), 3);
    QVERIFY2(AccessibleDescription(box).startsWith(degrees->value() + QStringLiteral(", устарело, ")),
             qPrintable(AccessibleDescription(box)));

    QTest::keyClick(box, Qt::Key_Backspace);  // 1e40: still beyond
    QVERIFY(AccessibleDescription(window->label(Place::Grads)).endsWith(QStringLiteral("устарело")));
    for (int i = 0; i < 4; ++i) QTest::keyClick(box, Qt::Key_Backspace);  // 1e36 converts
    for (const Place place : {Place::Degrees, Place::Grads}) {
      QCOMPARE(window->label(place)->palette().color(QPalette::WindowText), normal);
    }
    QCOMPARE(AccessibleDescription(window->label(Place::Degrees)), QStringLiteral("Градусы"));
    QCOMPARE(AccessibleName(window->label(Place::Degrees)), window->label(Place::Degrees)->value());
  }

  void aTextReadInPartIsFramedAndSaysWhatWasRead_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
  }
  void aTextReadInPartIsFramedAndSaysWhatWasRead() {
    QFETCH(QString, palette);
    window->setPalette(Palette(palette));
    zimrol::ValueBox* box = window->box(Place::Radians);
    const QPalette colours = box->palette();
    const QImage plain = box->grab().toImage();
    PasteOver(box, QStringLiteral("1,5,"));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("57.29578°"));  // the value read, as before
    QCOMPARE(box->toolTip(), QStringLiteral("Прочитано: 1"));
    QCOMPARE(AccessibleName(box), QStringLiteral("Радианы, Прочитано: 1"));

    // An amber frame, apart from the out-of-range red, seen on the box's
    // base and on the window round it.
    const QImage marked = box->grab().toImage();
    const QColor frame = marked.pixelColor(1, marked.height() / 2);
    QVERIFY2(frame != plain.pixelColor(1, plain.height() / 2), qPrintable(frame.name()));
    QCOMPARE(marked.pixelColor(0, marked.height() / 2), frame);
    QCOMPARE(marked.pixelColor(marked.width() / 2, marked.height() - 1), frame);
    QVERIFY2(frame.hsvHue() >= 35 && frame.hsvHue() <= 55, qPrintable(frame.name()));
    QVERIFY2(zimrol::ContrastRatio(frame, colours.color(QPalette::Base)) >= 3.0, qPrintable(frame.name()));
    QVERIFY2(zimrol::ContrastRatio(frame, colours.color(QPalette::Window)) >= 3.0, qPrintable(frame.name()));

    PasteOver(box, QStringLiteral("15"));
    QVERIFY(box->toolTip().isEmpty());
    QCOMPARE(AccessibleName(box), QStringLiteral("Радианы"));
    const QImage unmarked = box->grab().toImage();
    QCOMPARE(unmarked.pixelColor(1, unmarked.height() / 2), plain.pixelColor(1, plain.height() / 2));
  }

  // Out of range and read in part at once: both marks, both said.
  void bothMarksAreToldTogether() {
    zimrol::ValueBox* box = window->box(Place::Radians);
    PasteOver(box, QStringLiteral("1") + QString(39, QLatin1Char('0')) + QStringLiteral(" rad"));
    QCOMPARE(box->toolTip(), QStringLiteral("Число вне допустимого диапазона. Прочитано: 10000000000000000000…"));
    QCOMPARE(AccessibleName(box), QStringLiteral("Радианы, ") + box->toolTip());
    PasteOver(box, QStringLiteral("1 rad"));
    QCOMPARE(box->toolTip(), QStringLiteral("Прочитано: 1"));
  }
};

QTEST_MAIN(ValueMarksTest)
#include "value_marks_test.moc"
