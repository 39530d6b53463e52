// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a value label shows of a value, by the room it has.

#include "ui/main/widgets/value_label.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <QtTest>

#include "ui/design.h"
#include "ui/main/accessibility/main_window_accessibility.h"
#include "ui/main/form_main_window.h"
#include "ui/main/stale_label.h"

using zimrol::ValueLabel;

namespace {

// The label's width beyond its text's room: the sunken panel's two
// one-pixel sides and the indent, as a value label has them.
constexpr int kFrame = 1;
constexpr int kIndent = 2;

void StyleAsInTheWindow(ValueLabel& label) { label.setFont(zimrol::DesignFont(zimrol::kFontPointSize)); }

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget& widget, QEvent::Type type) : type_(type) { widget.installEventFilter(this); }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  int count_ = 0;
};

// What a widget paints of a region, the rest left magenta.
QImage Painted(QWidget& widget, const QRegion& region) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  widget.render(&image, QPoint(), region);
  return image;
}

}  // namespace

class ValueLabelTest : public QObject {
  Q_OBJECT

 private slots:
  // The labels' accessible interface, as the main window installs it.
  void initTestCase() { zimrol::InstallMainWindowAccessibility(zimrol::FormMainWindow::staticMetaObject); }

  void showsWhatFitsAndElidesTheRest_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("spare");  // pixels of room beyond the value's width
    QTest::addColumn<bool>("elided");
    QTest::newRow("short, with room to spare") << QStringLiteral("57°") << 20 << false;
    QTest::newRow("exactly fitting") << QStringLiteral("1234567°") << 0 << false;
    QTest::newRow("one pixel too wide") << QStringLiteral("1234567°") << -1 << true;
    QTest::newRow("very long") << QStringLiteral("5729578") + QString(31, QLatin1Char('0')) + QStringLiteral(".0°")
                               << -200 << true;
    QTest::newRow("empty") << QString() << 0 << false;
  }
  void showsWhatFitsAndElidesTheRest() {
    QFETCH(QString, value);
    QFETCH(int, spare);
    QFETCH(bool, elided);

    ValueLabel label(QStringLiteral("Градусы (целые)"), nullptr);
    StyleAsInTheWindow(label);
    const QFontMetrics metrics(label.font());
    const int width = metrics.horizontalAdvance(value) + spare;
    label.resize(width + 2 * kFrame + kIndent, 19);
    label.SetUtf8Value(value.toStdString());

    QCOMPARE(label.value(), value);
    QCOMPARE(label.elided(), elided);
    // Whatever is shown, a screen reader reads the whole value, with its unit.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), value);
    QCOMPARE(read->text(QAccessible::Description), QStringLiteral("Градусы (целые)"));
    if (elided) {
      QVERIFY2(label.text().endsWith(QChar(0x2026)), qPrintable(label.text()));
      QVERIFY(value.startsWith(label.text().chopped(1)));
      QVERIFY(metrics.horizontalAdvance(label.text()) <= width);
      QCOMPARE(label.toolTip(), value);
    } else {
      QCOMPARE(label.text(), value);
      QVERIFY(label.toolTip().isEmpty());
    }
  }

  void refitsWhenItsRoomChanges() {
    ValueLabel label(QStringLiteral("Секунды"), nullptr);
    StyleAsInTheWindow(label);
    const QString value = QStringLiteral("1234567°");
    const int fitting = QFontMetrics(label.font()).horizontalAdvance(value) + 2 * kFrame + kIndent;
    label.resize(fitting - 1, 19);
    label.SetUtf8Value(value.toStdString());
    QVERIFY(label.elided());
    label.show();  // a hidden widget hears of its new size only when shown
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.resize(fitting, 19);
    QVERIFY(!label.elided());
    QVERIFY(label.toolTip().isEmpty());
    QCOMPARE(label.text(), value);
  }

  // A value label paints itself, and must look just as a QLabel of its look
  // and text: whole, when only its contents are repainted (a new value),
  // and when a repaint takes in part of its panel.
  void paintsAsAPlainLabel_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("look");
    const QString long_value = QStringLiteral("5729578") + QString(31, QLatin1Char('0')) + QStringLiteral(".0°");
    QTest::newRow("a value that fits") << QStringLiteral("57.29578°") << QString();
    QTest::newRow("a value cut short") << long_value << QString();
    QTest::newRow("no value") << QString() << QString();
    QTest::newRow("stale") << QStringLiteral("63.66198 град") << QStringLiteral("stale");
    QTest::newRow("disabled") << QStringLiteral("1.0 рад") << QStringLiteral("disabled");
    QTest::newRow("under a style sheet") << QStringLiteral("17'") << QStringLiteral("style sheet");
  }
  void paintsAsAPlainLabel() {
    QFETCH(QString, value);
    QFETCH(QString, look);

    ValueLabel label(QStringLiteral("Градусы"), nullptr);
    StyleAsInTheWindow(label);
    label.resize(115, 19);
    label.SetUtf8Value(value.toStdString());
    QLabel plain;
    ValueLabel::SetLook(plain);
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(label.font());
    plain.resize(label.size());
    plain.setText(label.text());
    if (look == QStringLiteral("stale")) {
      zimrol::MarkLabelStale(label, true, QStringLiteral("Градусы"));
      plain.setPalette(label.palette());
    } else if (look == QStringLiteral("disabled")) {
      label.setEnabled(false);
      plain.setEnabled(false);
    } else if (look == QStringLiteral("style sheet")) {
      // A colour by state is given at each repaint, not held in the palette.
      const QString sheet = QStringLiteral("QLabel { border: 2px solid #0000a0; } QLabel:hover { color: #a00000; }");
      label.setStyleSheet(sheet);
      plain.setStyleSheet(sheet);
      label.setAttribute(Qt::WA_UnderMouse);
      plain.setAttribute(Qt::WA_UnderMouse);
    }

    const QRect whole = label.rect();
    const QRect contents = label.contentsRect();
    const QRect across_the_panel(0, 0, whole.width(), contents.top() + 3);
    QImage untouched(label.size(), QImage::Format_ARGB32_Premultiplied);
    untouched.fill(Qt::magenta);
    for (const QRect& repainted : {whole, contents, across_the_panel}) {
      const QImage expected = Painted(plain, repainted);
      QVERIFY(expected != untouched);
      QCOMPARE(Painted(label, repainted), expected);
    }
  }

  // A value changes at every keystroke; its tooltip only when the value
  // stops or starts fitting.
  void setsTheTooltipOnlyWhenItChanges() {
    ValueLabel label(QStringLiteral("Градусы"), nullptr);
    StyleAsInTheWindow(label);
    label.resize(40, 19);
    const EventCounter tooltip_changes(label, QEvent::ToolTipChange);
    label.SetUtf8Value("1°");
    label.SetUtf8Value("12°");
    QCOMPARE(tooltip_changes.count(), 0);
    label.SetUtf8Value("123456789012°");
    label.SetUtf8Value("123456789013°");
    QVERIFY(label.elided());
    QCOMPARE(label.toolTip(), QStringLiteral("123456789013°"));
    QCOMPARE(tooltip_changes.count(), 2);
    label.SetUtf8Value("12°");
    label.SetUtf8Value("12°");
    QVERIFY(label.toolTip().isEmpty());
    QCOMPARE(label.text(), QStringLiteral("12°"));
    QCOMPARE(tooltip_changes.count(), 3);
  }
};

QTEST_MAIN(ValueLabelTest)
#include "value_label_test.moc"
