// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a keyboard user and a copying user meet it, through
// real events: where Tab and the arrows go, what a press leaves alone, the
// keys that never type, the menu from the keyboard, the copy shortcuts, and
// the texts that the labels show and the boxes take after overflows, long
// pastes and undo.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

using zimrol::HasWindowFocus;
using zimrol::Place;
using zimrol::Unit;
using zimrol::testing::Keys;

namespace {

// Acts on every pop-up menu that opens while it lives, counting them.
class MenuHandler final : public QObject {
 public:
  explicit MenuHandler(std::function<void(QMenu*)> act) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) {
        ready_ = true;  // the next menu shown is a new opening
        return;
      }
      if (!ready_) return;
      ready_ = false;
      ++opened;
      act_(menu);
    });
    poll_.start(5);
  }
  int opened = 0;

 private:
  std::function<void(QMenu*)> act_;
  QTimer poll_;
  bool ready_ = true;
};

void ChooseCopy(QMenu* menu) {
  menu->defaultAction()->trigger();
  menu->close();
}

// The key presses a widget is sent: each key's code on the X server and the
// text it types under the layout in force.
class KeyRecorder final : public QObject {
 public:
  explicit KeyRecorder(QWidget* watched) { watched->installEventFilter(this); }
  QList<quint32> codes;
  QStringList texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      codes << key->nativeScanCode();
      texts << key->text();
    }
    return QObject::eventFilter(watched, event);
  }
};

// Runs a program of the desktop (setxkbmap, xdotool) on the test's display.
bool Run(const QString& program, const QStringList& arguments) { return QProcess::execute(program, arguments) == 0; }

// Gives the X server its Latin layout back, whatever the test left.
struct LatinLayoutAfterwards {
  ~LatinLayoutAfterwards() { Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}); }
};

}  // namespace

class KeyboardAndCopyTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  // Tab and Shift+Tab reach the selected option button alone, and an arrow
  // steps from it to the next unit round the four, wherever the last focus
  // on an option button was.
  void everyUnitIsReachableFromTheKeyboard_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QList<Unit>>("units");
    const QList<Unit> down = {Unit::Degree, Unit::DegMinSec, Unit::Grad, Unit::Radian};
    const QList<Unit> up = {Unit::Grad, Unit::DegMinSec, Unit::Degree, Unit::Radian};
    QTest::newRow("Down") << int(Qt::Key_Down) << down;
    QTest::newRow("Right") << int(Qt::Key_Right) << down;
    QTest::newRow("Up") << int(Qt::Key_Up) << up;
    QTest::newRow("Left") << int(Qt::Key_Left) << up;
  }
  void everyUnitIsReachableFromTheKeyboard() {
    QFETCH(int, arrow);
    QFETCH(QList<Unit>, units);
    Unit selected = Unit::Radian;
    bool backwards = false;
    for (const Unit unit : units) {
      QWidget* reached = TabToAnOptionButton(backwards);
      QCOMPARE(reached, window->option(selected));
      QTest::keyClick(reached, static_cast<Qt::Key>(arrow));
      selected = unit;
      QVERIFY(window->option(selected)->isChecked());
      QVERIFY(HasWindowFocus(window->box(zimrol::PlaceOf(selected))));
      backwards = !backwards;
    }
  }

  // A right press opens the menu and moves nothing: the next key still goes
  // to the box typed into, and Tab still reaches the selected button.
  void rightPressesLeaveTheFocusAlone_data() {
    QTest::addColumn<QString>("target");
    for (const char* name : {"Option1_0", "Option1_1", "Option1_2", "Option1_3", "Label1_1", "Label1_2", "Label3_2",
                             "Label4_2", "Label1_3"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void rightPressesLeaveTheFocusAlone() {
    QFETCH(QString, target);
    QWidget* pressed = window->findChild<QWidget*>(target);
    QVERIFY(pressed != nullptr && pressed->isVisible());
    zimrol::ValueBox* box = window->box(Place::Radians);
    QTest::keyClicks(box, "1");
    MenuHandler menus(ChooseCopy);
    QTest::mousePress(pressed, Qt::RightButton);
    QTest::mouseRelease(pressed, Qt::RightButton);
    QCOMPARE(menus.opened, 1);
    QVERIFY(HasWindowFocus(box));
    QTest::keyClicks(window->focusWidget(), "2");
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(TabToAnOptionButton(false), window->option(zimrol::Unit::Radian));
  }

  // Characters typed with Alt, Meta or Super held never reach a box; the
  // box's Ctrl shortcuts still work (pasting and undo have their tests).
  void modifiedCharactersNeverType_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("held");
    QTest::newRow("Alt+a") << "a" << int(Qt::AltModifier);
    QTest::newRow("Alt+comma") << "," << int(Qt::AltModifier);
    QTest::newRow("Alt+minus") << "-" << int(Qt::AltModifier);
    QTest::newRow("Alt+digit") << "5" << int(Qt::AltModifier);
    QTest::newRow("Alt+Cyrillic") << "к" << int(Qt::AltModifier);
    QTest::newRow("Super+x") << "x" << int(Qt::MetaModifier);
    QTest::newRow("Ctrl+Alt+a") << "a" << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Ctrl+digit") << "1" << int(Qt::ControlModifier);
  }
  void modifiedCharactersNeverType() {
    QFETCH(QString, text);
    QFETCH(int, held);
    zimrol::ValueBox* box = window->box(Place::Radians);
    QTestEventList keys = Keys().Type("1").Type(text.toUtf8().constData(), Qt::KeyboardModifiers(held)).Type("2");
    keys.simulate(box);
    QCOMPARE(box->text(), QStringLiteral("12"));
  }

  // Under the Russian layout the keys that carry "." and "," on a Latin
  // keyboard type "ю" and "б", and with Caps Lock on "Ю" and "Б": each gives
  // the point. Pressed by their key codes on a real X server, under the
  // layout that setxkbmap loads, as a user's keyboard sends them.
  void theRussianLayoutsKeysOfThePointAndCommaTypeAPoint() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("a real X server's keyboard is needed");
    const LatinLayoutAfterwards restore;
    zimrol::ValueBox* box = window->box(Place::Radians);
    KeyRecorder keys(box);
    // Types keys by their names or codes, and gives back what they typed.
    const auto press = [&keys](const QStringList& names) {
      keys.codes.clear();
      keys.texts.clear();
      if (!Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names)) return QStringList{"(xdotool)"};
      (void)QTest::qWaitFor([&] { return keys.texts.size() == names.size(); });  // compared by the caller
      return keys.texts;
    };
    const auto clear = [box] {
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
    };
    // The keys' codes, from what they type under the Latin layout.
    QVERIFY(Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}));
    QCOMPARE(press({"period", "comma"}), (QStringList{".", ","}));
    const QString point_key = QString::number(keys.codes[0]);
    const QString comma_key = QString::number(keys.codes[1]);
    clear();

    QVERIFY(Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("ru")}));
    QCOMPARE(press({"4", "5", point_key, "5"}), (QStringList{"4", "5", "ю", "5"}));
    QCOMPARE(box->text(), QStringLiteral("45.5"));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("2606.958°"));
    clear();
    QCOMPARE(press({"1", comma_key, "5"}), (QStringList{"1", "б", "5"}));
    QCOMPARE(box->text(), QStringLiteral("1.5"));
    clear();
    QCOMPARE(press({"Caps_Lock", "2", point_key, "5", "Caps_Lock"}), (QStringList{"", "2", "Ю", "5", ""}));
    QCOMPARE(box->text(), QStringLiteral("2.5"));
  }

  // Menu and Shift+F10 on an option button open the menu below the button,
  // "Копировать" active, so that Enter copies that button's unit.
  void contextMenuKeysOpenTheMenuAtTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("held");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
  }
  void contextMenuKeysOpenTheMenuAtTheButton() {
    QFETCH(int, key);
    QFETCH(int, held);
    QTest::keyClicks(window->box(Place::Radians), "1");
    QWidget* button = TabToAnOptionButton(false);
    QCOMPARE(button, window->option(zimrol::Unit::Radian));
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    QPoint opened_at;
    QAction* active = nullptr;
    MenuHandler menus([&](QMenu* menu) {
      opened_at = menu->geometry().topLeft();
      active = menu->activeAction();
      QTest::keyClick(menu, Qt::Key_Return);
      menu->close();  // in case Enter chose nothing
    });
    QTest::keyClick(button, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(held));
    QTest::qWait(50);  // a second opening would come now
    QCOMPARE(menus.opened, 1);
    QVERIFY(active != nullptr);
    QCOMPARE(active->text(), QStringLiteral("Копировать"));
    QVERIFY2((opened_at - below).manhattanLength() <= 8,
             qPrintable(QStringLiteral("menu at %1,%2, button bottom at %3,%4")
                            .arg(opened_at.x())
                            .arg(opened_at.y())
                            .arg(below.x())
                            .arg(below.y())));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1.0 рад"));
  }

  // Ctrl+1 to Ctrl+4 copy the units in the option buttons' order, from a
  // box and from the selected option button, in every unit: the text that
  // the unit's "Копировать" copies, which a shown label shows. The digits
  // of the keypad count as the same keys.
  void copyShortcutsCopyEveryUnitFromAnywhere_data() {
    QTest::addColumn<Unit>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("from_button");
    const char* typed[] = {"1", "-12.5", "10", "100"};
    for (const Unit unit : zimrol::kUnits) {
      for (const bool from_button : {false, true}) {
        QTest::addRow("unit %zu, from the %s", zimrol::IndexOf(unit), from_button ? "option button" : "box")
            << unit << QString::fromLatin1(typed[zimrol::IndexOf(unit)]) << from_button;
      }
    }
  }
  void copyShortcutsCopyEveryUnitFromAnywhere() {
    QFETCH(Unit, selected);
    QFETCH(QString, typed);
    QFETCH(bool, from_button);
    QRadioButton* button = window->option(selected);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));  // on its circle
    QTest::keyClicks(window->box(zimrol::PlaceOf(selected)), typed);
    if (selected == zimrol::Unit::DegMinSec) QTest::keyClicks(window->box(Place::Seconds), "36");
    QWidget* focused = from_button ? TabToAnOptionButton(false) : window->focusWidget();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->objectName(), from_button ? window->option(selected)->objectName()
                                                : window->box(zimrol::PlaceOf(selected))->objectName());
    const QString text_before = window->box(zimrol::PlaceOf(selected))->text();
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (const Unit copied : zimrol::kUnits) {
      const Qt::Key digit = digits[zimrol::IndexOf(copied)];
      for (const Qt::KeyboardModifiers held :
           {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::KeypadModifier}) {
        QApplication::clipboard()->clear();
        QTest::keyClick(focused, digit, held);
        const QString shortcut_copy = QApplication::clipboard()->text();
        QVERIFY2(!shortcut_copy.isEmpty(), qPrintable(QStringLiteral("Ctrl+%1 copied nothing").arg(QChar(digit))));
        QCOMPARE(shortcut_copy, MenuCopy(copied));
        if (copied != selected) QCOMPARE(shortcut_copy, ShownCopy(copied));
      }
      QVERIFY(HasWindowFocus(focused));
      QCOMPARE(window->box(zimrol::PlaceOf(selected))->text(), text_before);
    }
  }

  // Degrees, minutes and seconds typed, the copy is the angle held: a
  // fraction of the degrees or the minutes goes into the parts below, by
  // Ctrl+3 as by the menu.
  void aDegreesMinutesSecondsCopyIsTheAngleTyped_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("copy");
    QTest::newRow("a fraction of the minutes") << QStringList{"123", "45.5", ""} << "123° 45' 30''";
    QTest::newRow("a fraction of the degrees") << QStringList{"0.5", "0", "0"} << "0° 30' 0''";
    QTest::newRow("negative, below one degree") << QStringList{"-0.25", "", ""} << "-0° 15' 0''";
    QTest::newRow("whole parts as typed") << QStringList{"0", "90", "75"} << "0° 90' 75''";
  }
  void aDegreesMinutesSecondsCopyIsTheAngleTyped() {
    QFETCH(QStringList, typed);
    QFETCH(QString, copy);
    QTest::mouseClick(window->option(Unit::DegMinSec), Qt::LeftButton);
    const Place row[] = {Place::WholeDegrees, Place::Minutes, Place::Seconds};
    for (int i = 0; i < 3; ++i) QTest::keyClicks(window->box(row[i]), typed[i]);
    QApplication::clipboard()->clear();
    QTest::keyClick(window->focusWidget(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copy);
    QCOMPARE(MenuCopy(Unit::DegMinSec), copy);
  }

  // The menu shows its unit's shortcut beside "Копировать", whose text
  // stays as it is.
  void theMenuShowsItsUnitsShortcut() {
    for (const Unit unit : zimrol::kUnits) {
      QString text;
      QKeySequence shown;
      bool visible = false;
      MenuHandler menus([&](QMenu* menu) {
        text = menu->defaultAction()->text();
        shown = menu->defaultAction()->shortcut();
        visible = menu->defaultAction()->isShortcutVisibleInContextMenu();
        menu->close();
      });
      QTest::mousePress(window->option(unit), Qt::RightButton);
      QCOMPARE(menus.opened, 1);
      QCOMPARE(text, QStringLiteral("Копировать"));
      QCOMPARE(shown, QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + zimrol::IndexOf(unit))));
      QVERIFY(visible);
    }
  }

  // 2e37 rad is held but its degrees are not. The degrees label, hidden
  // while degrees are typed, comes back with the value that degrees copy.
  void aLabelShownAfterAnOverflowCopiesWhatItShows() {
    QTest::keyClicks(window->box(Place::Radians), QStringLiteral("2") + QString(37, QLatin1Char('0')));
    QTest::mouseClick(window->option(zimrol::Unit::Degree), Qt::LeftButton);
    QTest::mouseClick(window->option(zimrol::Unit::Radian), Qt::LeftButton);
    QLabel* degrees = window->label(Place::Degrees);
    MenuHandler menus(ChooseCopy);
    QTest::mousePress(degrees, Qt::RightButton);
    QCOMPARE(QApplication::clipboard()->text(), degrees->text());
    QCOMPARE(degrees->text(), QStringLiteral("0.0°"));
  }

  // Degrees 3.4e38 (the grads overflow), minutes 1e38 (the sum does), then
  // degrees 3: the row converts, and no box of it stays marked.
  void aRowThatConvertsLosesEveryMark() {
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    Paste(Place::WholeDegrees, QStringLiteral("34") + QString(37, QLatin1Char('0')));
    Paste(Place::Minutes, QStringLiteral("1") + QString(38, QLatin1Char('0')));
    QVERIFY(!window->box(Place::Minutes)->toolTip().isEmpty());
    const QColor normal = window->box(Place::Seconds)->palette().color(QPalette::Text);
    Paste(Place::WholeDegrees, QStringLiteral("3"));
    for (const Place place : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
      QVERIFY(window->box(place)->toolTip().isEmpty());
      QCOMPARE(window->box(place)->palette().color(QPalette::Text), normal);
    }
  }

  void aLongPasteIsTakenWhole() {
    Paste(Place::Radians, QString(40000, QLatin1Char('0')) + QLatin1Char('5'));
    QCOMPARE(window->box(Place::Radians)->text().size(), 40001);
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("286.4789°"));
  }

  // The sign is an edit of its own: Ctrl+Z in the box that took it takes it
  // back, and the labels follow.
  void undoTakesBackTheSign_data() {
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<Place>("typed_in");  // the box the minus is typed into
    QTest::addColumn<QString>("degrees");
    QTest::newRow("in the radian box") << Unit::Radian << Place::Radians << "687.5494°";
    QTest::newRow("from the minutes box") << Unit::DegMinSec << Place::Minutes << "12.0°";
  }
  void undoTakesBackTheSign() {
    QFETCH(Unit, unit);
    QFETCH(Place, typed_in);
    QFETCH(QString, degrees);
    const Place signed_place = zimrol::PlaceOf(unit);
    QTest::mouseClick(window->option(unit), Qt::LeftButton);
    zimrol::ValueBox* box = window->box(signed_place);
    QTest::keyClicks(box, "12");
    QTest::keyClicks(window->box(typed_in), "-");
    QCOMPARE(box->text(), QStringLiteral("-12"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(window->label(Place::Degrees)->text(), degrees);
  }

  // With the whole text selected, by Ctrl+A or by Tab into the box, the
  // minus starts a new number; Ctrl+Z takes it back as one edit.
  void minusOverAWholeSelectionStartsANewNumber_data() {
    QTest::addColumn<bool>("tab_in");
    QTest::newRow("Ctrl+A") << false;
    QTest::newRow("Tab into the box") << true;
  }
  void minusOverAWholeSelectionStartsANewNumber() {
    QFETCH(bool, tab_in);
    zimrol::ValueBox* box = window->box(Place::Radians);
    QTest::keyClicks(box, "12");
    if (tab_in) {
      QCOMPARE(TabToAnOptionButton(false), window->option(zimrol::Unit::Radian));
      QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
      QVERIFY(HasWindowFocus(box));
    } else {
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    QCOMPARE(box->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(box, "-");
    QCOMPARE(box->text(), QStringLiteral("-"));
    QCOMPARE(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("687.5494°"));

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "-7");
    QCOMPARE(box->text(), QStringLiteral("-7"));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("-401.0705°"));
  }

 private:
  // Presses Tab (or Shift+Tab) from the focus until an option button has it.
  QWidget* TabToAnOptionButton(bool backwards) {
    for (int i = 0; i < 16; ++i) {
      QTest::keyClick(window->focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      if (qobject_cast<QRadioButton*>(window->focusWidget()) != nullptr) return window->focusWidget();
    }
    return nullptr;
  }

  // What a unit's "Копировать" copies, chosen with the mouse.
  QString MenuCopy(Unit unit) {
    QApplication::clipboard()->clear();
    MenuHandler menus(ChooseCopy);
    QTest::mousePress(window->option(unit), Qt::RightButton);
    if (menus.opened != 1) return QStringLiteral("(no menu)");
    // A shortcut reaches an active window only, and here the menu may have
    // kept the activation.
    if (!zimrol::testing::ActiveAgain(*window)) return QStringLiteral("(window inactive after the menu)");
    return QApplication::clipboard()->text();
  }

  // The copy text of a unit as its shown labels give it.
  QString ShownCopy(Unit unit) const {
    switch (unit) {
      case zimrol::Unit::Radian: {
        const QString shown = window->label(Place::Radians)->text();
        return shown.endsWith(QStringLiteral(" рад")) ? shown : shown + QStringLiteral(" рад");
      }
      case zimrol::Unit::Degree: return window->label(Place::Degrees)->text();
      case zimrol::Unit::DegMinSec:
        return window->label(Place::WholeDegrees)->text() + QLatin1Char(' ') + window->label(Place::Minutes)->text() +
               QLatin1Char(' ') + window->label(Place::Seconds)->text();
      case zimrol::Unit::Grad: break;
    }
    return window->label(Place::Grads)->text();
  }

  // Replaces a box's text through the clipboard and Ctrl+V.
  void Paste(Place place, const QString& text) {
    zimrol::ValueBox* box = window->box(place);
    zimrol::testing::PasteOver(box, text);
    QCOMPARE(box->text(), text);
  }
};

QTEST_MAIN(KeyboardAndCopyTest)
#include "keyboard_and_copy_test.moc"
