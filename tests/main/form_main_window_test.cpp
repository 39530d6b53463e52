// The main window through real key and mouse events on its widgets.

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "platform/system_clipboard.h"
#include "ui/main/form_main_window.h"
#include "ui/main/value_box.h"
#include "ui/main/window_layout.h"

using zimrol::Box;
using zimrol::Label;

namespace {

// Whether a widget has its window's focus, active window or not: without a
// window manager the window need not become active.
bool HasFocus(const QWidget* widget) { return widget->window()->focusWidget() == widget; }

// Types characters beyond Latin-1 too, which QTest::keyClicks refuses.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class FormMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QApplication::clipboard()->clear();
    window = std::make_unique<FormMainWindow>(clipboard, ".");
    window->Load();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Without a window manager nothing activates the window; focus events,
    // and so Tab's way over the option buttons, need an active one.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  void cleanup() { window.reset(); }

  void isAFixedTopmostWindowCaptionedZimrol() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Зимрол"));
    QCOMPARE(window->size(), QSize(243, 106));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QTRY_VERIFY(!window->windowIcon().isNull());  // set once the first frame is drawn
    const QIcon icon = window->windowIcon();
    for (const int size : {16, 32}) QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
  }

  void startsInTheRadianBox() {
    QVERIFY(window->option(zimrol::Radian)->isChecked());
    QVERIFY(window->box(Box::Text1_0)->isVisible());
    QVERIFY(HasFocus(window->box(Box::Text1_0)));
    QVERIFY(!window->label(Label::Label1_0)->isVisible());
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("0.0°"));
    QCOMPARE(window->label(Label::Label1_3)->text(), QStringLiteral("0.0 град"));
  }

  void typingOneRadianShowsTheOtherUnits() {
    QTest::keyClicks(window->box(Box::Text1_0), "1");
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("57.29578°"));
    QCOMPARE(window->label(Label::Label1_2)->text(), QStringLiteral("57°"));
    QCOMPARE(window->label(Label::Label3_2)->text(), QStringLiteral("17'"));
    QCOMPARE(window->label(Label::Label4_2)->text(), QStringLiteral("45''"));
    QCOMPARE(window->label(Label::Label1_3)->text(), QStringLiteral("63.66198 град"));
  }

  void lettersChangeNothing() {
    QLineEdit* box = window->box(Box::Text1_0);
    QTest::keyClicks(box, "1");
    TypeText(box, QStringLiteral("бe Ж+/"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("57.29578°"));
  }

  void commaBecomesAPointWhereTyped() {
    QLineEdit* box = window->box(Box::Text1_0);
    QTest::keyClicks(box, "12");
    box->setCursorPosition(1);
    QTest::keyClicks(box, ",");
    QCOMPARE(box->text(), QStringLiteral("1.2"));
  }

  void minusSignsTheWholeTextAndPutsTheCaretAtTheEnd() {
    QLineEdit* box = window->box(Box::Text1_0);
    QTest::keyClicks(box, "12");
    box->setSelection(1, 1);  // "2" selected
    QTest::keyClick(box, Qt::Key_Minus, Qt::NoModifier);
    QCOMPARE(box->text(), QStringLiteral("-12"));
    QCOMPARE(box->cursorPosition(), 3);
    QVERIFY(!box->hasSelectedText());
    QTest::keyClick(box, Qt::Key_Minus);
    QCOMPARE(box->text(), QStringLiteral("-12"));
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("-687.5494°"));
  }

  void editingKeysKeepTheirEffect() {
    QLineEdit* box = window->box(Box::Text1_0);
    QTest::keyClicks(box, "123");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("23"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("2"));
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("114.5916°"));
  }

  void pasteIsNotFiltered() {
    QLineEdit* box = window->box(Box::Text1_0);
    QApplication::clipboard()->setText(QStringLiteral("1e5x"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("1e5x"));
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("57.29578°"));
  }

  void overflowIsSurvivedAndMarked() {
    QLineEdit* box = window->box(Box::Text1_0);
    const QColor normal = box->palette().color(QPalette::Text);
    QTest::keyClicks(box, QStringLiteral("1") + QString(39, QLatin1Char('0')));
    QCOMPARE(box->text().size(), 40);
    QVERIFY(box->palette().color(QPalette::Text) != normal);
    QCOMPARE(box->toolTip(), QStringLiteral("Число вне допустимого диапазона"));
    QCOMPARE(window->label(Label::Label1_1)->text(), QStringLiteral("57295780000000000000000000000000000000.0°"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);  // back to 10^36, which converts
    QCOMPARE(box->palette().color(QPalette::Text), normal);
    QVERIFY(box->toolTip().isEmpty());
  }

  void optionButtonsSwitchTheRowShown() {
    QTest::mouseClick(window->option(zimrol::DegMinSec), Qt::LeftButton);
    QVERIFY(window->option(zimrol::DegMinSec)->isChecked());
    for (const Box box : {Box::Text1_2, Box::Text3_2, Box::Text4_2}) QVERIFY(window->box(box)->isVisible());
    QVERIFY(!window->box(Box::Text1_0)->isVisible());
    QVERIFY(HasFocus(window->box(Box::Text1_2)));
    QVERIFY(!window->label(Label::Label3_2)->isVisible());
    QVERIFY(window->label(Label::Label1_0)->isVisible());
    QCOMPARE(window->label(Label::Label1_0)->text(), QStringLiteral("0.0"));

    // Tab runs from the degrees to the minutes to the seconds box.
    QTest::keyClick(window->box(Box::Text1_2), Qt::Key_Tab);
    QVERIFY(HasFocus(window->box(Box::Text3_2)));
    QTest::keyClick(window->box(Box::Text3_2), Qt::Key_Tab);
    QVERIFY(HasFocus(window->box(Box::Text4_2)));

    QTest::keyClicks(window->box(Box::Text4_2), "-");  // signs the degrees box
    QCOMPARE(window->box(Box::Text1_2)->text(), QStringLiteral("-"));
    QVERIFY(HasFocus(window->box(Box::Text4_2)));
  }

  void tabReachesOnlyTheSelectedOptionButton() {
    QWidget* start = window->box(Box::Text1_0);
    QCOMPARE(window->focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), window->option(zimrol::Radian));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), start);
  }

  void arrowKeysOnTheOptionButtonsSwitchUnits() {
    window->option(zimrol::Radian)->setFocus();
    QTest::keyClick(window->option(zimrol::Radian), Qt::Key_Down);
    QVERIFY(window->option(zimrol::Degree)->isChecked());
    QVERIFY(window->box(Box::Text1_1)->isVisible());
    QVERIFY(HasFocus(window->box(Box::Text1_1)));
    window->option(zimrol::Degree)->setFocus();
    QTest::keyClick(window->option(zimrol::Degree), Qt::Key_Up);
    QTest::keyClick(window->option(zimrol::Radian), Qt::Key_Up);  // wraps round to the last
    QVERIFY(window->option(zimrol::Grad)->isChecked());
    QVERIFY(HasFocus(window->box(Box::Text1_3)));
  }

  void captionsFitTheirButtons() {
    const QFontInfo used(window->option(zimrol::Radian)->font());
    qInfo("controls use %s at %.2f pt", qPrintable(used.family()), used.pointSizeF());
    for (zimrol::UnitIndex i = zimrol::Radian; i <= zimrol::Grad; ++i) {
      QRadioButton* option = window->option(i);
      QVERIFY2(option->sizeHint().width() <= option->width(),
               qPrintable(option->text() + QStringLiteral(" needs %1 px").arg(option->sizeHint().width())));
      QVERIFY(option->sizeHint().height() <= option->height() + 2);
    }
  }

  void valuesHaveAccessibleNames() {
    for (int b = 0; b < zimrol::kBoxCount; ++b) {
      const auto id = static_cast<Box>(b);
      QVERIFY(!window->box(id)->accessibleName().isEmpty());
      QCOMPARE(window->label(static_cast<Label>(b))->accessibleName(), window->box(id)->accessibleName());
    }
    QCOMPARE(window->label(Label::Label1_3)->accessibleDescription(), QStringLiteral("0.0 град"));
  }

  void rightPressOpensTheCopyMenu() {
    QTest::keyClicks(window->box(Box::Text1_0), "1");
    QTimer::singleShot(0, this, [this] {
      QMenu* menu = window->popupMenu();
      QVERIFY(menu != nullptr);
      QCOMPARE(menu->defaultAction()->text(), QStringLiteral("Копировать"));
      QVERIFY(menu->defaultAction()->font().bold());
      menu->defaultAction()->trigger();
      menu->close();
    });
    QTest::mousePress(window->option(zimrol::Degree), Qt::RightButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("57.29578°"));
    QVERIFY(window->option(zimrol::Radian)->isChecked());  // a right press selects nothing
    QCOMPARE(window->logic().MenuIndex(), zimrol::Degree);
  }

  void leftPressOnALabelOpensNothing() {
    QTest::mousePress(window->label(Label::Label1_3), Qt::LeftButton);
    QVERIFY(window->popupMenu() == nullptr);
    QCOMPARE(window->logic().MenuIndex(), zimrol::Radian);
  }

 private:
  zimrol::SystemClipboard clipboard;
  std::unique_ptr<FormMainWindow> window;
};

QTEST_MAIN(FormMainWindowTest)
#include "form_main_window_test.moc"
