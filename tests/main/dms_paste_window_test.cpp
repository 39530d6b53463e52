// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A degrees-minutes-seconds text pasted into its row through every way a
// text enters a box: Ctrl+V, Shift+Insert, a middle click, a drop, the box's
// own menu. Run under the C, Russian and German locales: the labels show the
// same texts under each.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "platform/decimal_separator.h"
#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

using zimrol::HasWindowFocus;
using zimrol::Place;

namespace {

enum class Act { CtrlV, ShiftInsert, MiddleClick, Drop, EditMenu };

// Each way, by the name its rows carry.
struct NamedAct {
  Act act;
  const char* name;
};
constexpr NamedAct kActs[] = {{Act::CtrlV, "Ctrl+V"},
                              {Act::ShiftInsert, "Shift+Insert"},
                              {Act::MiddleClick, "middle click"},
                              {Act::Drop, "drop"},
                              {Act::EditMenu, "edit menu"}};

constexpr Place kRow[] = {Place::WholeDegrees, Place::Minutes, Place::Seconds};

}  // namespace

Q_DECLARE_METATYPE(Act)

class DmsPasteWindowTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  // The locale the test was started under is the one in force, and its
  // separator is the window's.
  void initTestCase() {
    const QString name = QLocale().name();
    QVERIFY2(name == QStringLiteral("C") || name == QStringLiteral("ru_RU") || name == QStringLiteral("de_DE"),
             qPrintable(QStringLiteral("started under the locale %1").arg(name)));
    QCOMPARE(zimrol::LocaleDecimalSeparator(), name == QStringLiteral("C") ? "." : ",");
  }
  void init() { OpenWindow(zimrol::LocaleDecimalSeparator()); }
  void cleanup() {
    CloseWindow();
    QApplication::clipboard()->clear();
  }

  void aCopyPastedBackShowsTheAngleCopied_data() { AddActs(); }
  void aCopyPastedBackShowsTheAngleCopied() {
    QFETCH(Act, act);
    if (!Supported(act)) QSKIP("this platform has no selection to paste");
    QTest::keyClicks(window->box(Place::Radians), "1");
    const QString copied = CopyDegreesMinutesSeconds();
    QCOMPARE(copied, QStringLiteral("57° 17' 45''"));
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);

    Enter(act, Place::WholeDegrees, copied);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(RowTexts(), (QStringList{"57", "17", "45"}));
    QVERIFY(HasWindowFocus(window->box(Place::WholeDegrees)));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("57.29583°"));
    const QStringList shown = Labels();
    TypeRow({"57", "17", "45"});
    QCOMPARE(Labels(), shown);
  }

  // Each form fills the three boxes, whichever of them it is pasted into;
  // every row's boxes held other texts before.
  void theFormsOthersWriteFillTheRow_data() {
    QTest::addColumn<Act>("act");
    QTest::addColumn<Place>("into");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("degrees");
    const struct {
      const char* text;
      QStringList parts;
      const char* degrees;
    } forms[] = {
        {"57° 17' 45''", {"57", "17", "45"}, "57.29583°"},
        {"57°17'45\"", {"57", "17", "45"}, "57.29583°"},
        {"57° 17′ 45″", {"57", "17", "45"}, "57.29583°"},
        {"-10°30'15,5\"", {"-10", "30", "15.5"}, "-10.50431°"},
        // As a word processor turns "'" and "\"" into quotes, and with the
        // acute accent some keyboards give.
        {"45°30’15”", {"45", "30", "15"}, "45.50417°"},
        {"\u221245° 30’ 15’’", {"-45", "30", "15"}, "-45.50417°"},
        {"45°30´15´´", {"45", "30", "15"}, "45.50417°"},
    };
    int into = 0;
    for (const auto& form : forms) {
      for (const auto& a : kActs) {
        const Place place = kRow[into++ % 3];
        QTest::addRow("%s, %s into box %d", form.text, a.name, static_cast<int>(place))
            << a.act << place << QString::fromUtf8(form.text) << form.parts << QString::fromUtf8(form.degrees);
      }
    }
  }
  void theFormsOthersWriteFillTheRow() {
    QFETCH(Act, act);
    QFETCH(Place, into);
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QFETCH(QString, degrees);
    if (!Supported(act)) QSKIP("this platform has no selection to paste");
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    TypeRow({"1", "2", "3"});
    Enter(act, into, text);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(RowTexts(), parts);
    QCOMPARE(window->label(Place::Degrees)->text(), degrees);
  }

  // Anything else goes in where the caret is, as a paste always does, and
  // is read as it stands; so does an angle pasted into another unit's box.
  void otherTextsPasteAsTheyStand_data() {
    QTest::addColumn<Act>("act");
    QTest::addColumn<zimrol::Unit>("chosen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("label");  // the degrees label, the radians one for degrees typed
    // clang-format off
    QTest::newRow("one part") << Act::CtrlV << zimrol::Unit::DegMinSec << "57.5" << "1257.5" << "1257.5°";
    QTest::newRow("one part with its mark, by the menu")
        << Act::EditMenu << zimrol::Unit::DegMinSec << "57°" << "1257°" << "1257.0°";
    QTest::newRow("numbers without marks, dropped")
        << Act::Drop << zimrol::Unit::DegMinSec << "10 30 15" << "1210 30 15" << "1210.0°";
    QTest::newRow("an angle into the degrees box")
        << Act::ShiftInsert << zimrol::Unit::Degree << "57° 17' 45''" << "1257° 17' 45''" << "21.93879 рад";
    QTest::newRow("an angle into the radian box")
        << Act::MiddleClick << zimrol::Unit::Radian << "57° 17' 45''" << "1257° 17' 45''" << "72020.8°";
    // clang-format on
  }
  void otherTextsPasteAsTheyStand() {
    QFETCH(Act, act);
    QFETCH(zimrol::Unit, chosen);
    QFETCH(QString, text);
    QFETCH(QString, held);
    QFETCH(QString, label);
    if (!Supported(act)) QSKIP("this platform has no selection to paste");
    QTest::mouseClick(window->option(chosen), Qt::LeftButton);
    zimrol::ValueBox* box = window->box(zimrol::PlaceOf(chosen));
    QTest::keyClicks(box, "12");
    Enter(act, zimrol::PlaceOf(chosen), text, /*caret_at_end=*/true);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(box->text(), held);
    QCOMPARE(window->label(chosen == zimrol::Unit::Degree ? Place::Radians : Place::Degrees)->text(), label);
    if (chosen == zimrol::Unit::DegMinSec) {
      QVERIFY(window->box(Place::Minutes)->text().isEmpty());
      QVERIFY(window->box(Place::Seconds)->text().isEmpty());
    }
  }

  // One undo takes back the whole angle pasted, in whichever box of the row
  // it is asked for, by the keys or by the box's own menu; redo brings the
  // angle back; and the labels follow.
  void oneUndoTakesBackTheAnglePasted_data() {
    QTest::addColumn<Place>("undo_in");
    QTest::addColumn<Place>("redo_in");
    QTest::addColumn<bool>("by_menu");
    for (const bool by_menu : {false, true}) {
      for (int i = 0; i < 3; ++i) {
        QTest::addRow("in box %d, %s", static_cast<int>(kRow[i]), by_menu ? "by the menu" : "by the keys")
            << kRow[i] << kRow[(i + 1) % 3] << by_menu;
      }
    }
  }
  void oneUndoTakesBackTheAnglePasted() {
    QFETCH(Place, undo_in);
    QFETCH(Place, redo_in);
    QFETCH(bool, by_menu);
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    TypeRow({"1", "2", "3"});
    QTest::keyClicks(window->box(Place::Seconds), "0");  // a box that the angle leaves as it is
    Enter(Act::CtrlV, Place::Minutes, QStringLiteral("-10° 30' 30''"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(RowTexts(), (QStringList{"-10", "30", "30"}));
    QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("-10.50833°"));
    for (int round = 0; round < 2; ++round) {
      Step(QKeySequence::Undo, undo_in, by_menu);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(RowTexts(), (QStringList{"1", "2", "30"}));
      QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("1.041667°"));
      Step(QKeySequence::Redo, redo_in, by_menu);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(RowTexts(), (QStringList{"-10", "30", "30"}));
      QCOMPARE(window->label(Place::Degrees)->text(), QStringLiteral("-10.50833°"));
    }
  }

  // Two angles pasted one after the other: each undo takes back one.
  void eachUndoTakesBackOneAngle() {
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    TypeRow({"1", "2", "3"});
    Enter(Act::CtrlV, Place::WholeDegrees, QStringLiteral("10° 20' 30''"));
    Enter(Act::EditMenu, Place::Seconds, QStringLiteral("10° 40′"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(RowTexts(), (QStringList{"10", "40", ""}));
    Step(QKeySequence::Undo, Place::Minutes, false);
    QCOMPARE(RowTexts(), (QStringList{"10", "20", "30"}));
    Step(QKeySequence::Undo, Place::Seconds, true);
    QCOMPARE(RowTexts(), (QStringList{"1", "2", "3"}));
    Step(QKeySequence::Redo, Place::WholeDegrees, false);
    QCOMPARE(RowTexts(), (QStringList{"10", "20", "30"}));
  }

  // After the paste an edit in a box is that box's own, and so is undo
  // from then on: it takes back the edit, then the box's part alone. A
  // box that the angle left empty takes the edit as a step of its own too.
  void undoAfterAnEditIsTheBoxsOwn_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<Place>("then_undo_in");
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QString>("degrees");  // the degrees label then
    QTest::newRow("a part filled") << QStringLiteral("10° 30' 15''") << QStringList{"10", "30", "15"}
                                   << Place::WholeDegrees << QStringList{"1", "30", "15"}
                                   << QStringLiteral("1.504167°");
    QTest::newRow("a part emptied") << QStringLiteral("10° 40′") << QStringList{"10", "40", ""} << Place::Seconds
                                    << QStringList{"10", "40", "3"} << QStringLiteral("10.6675°");
  }
  void undoAfterAnEditIsTheBoxsOwn() {
    QFETCH(QString, pasted);
    QFETCH(QStringList, filled);
    QFETCH(Place, then_undo_in);
    QFETCH(QStringList, undone);
    QFETCH(QString, degrees);
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    TypeRow({"1", "2", "3"});
    Enter(Act::CtrlV, Place::WholeDegrees, pasted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(RowTexts(), filled);
    QTest::keyClicks(window->box(Place::Seconds), "7");
    QCOMPARE(RowTexts(), (QStringList{filled[0], filled[1], filled[2] + "7"}));
    Step(QKeySequence::Undo, Place::Seconds, false);
    QCOMPARE(RowTexts(), filled);
    Step(QKeySequence::Undo, then_undo_in, false);
    QCOMPARE(RowTexts(), undone);
    QCOMPARE(window->label(Place::Degrees)->text(), degrees);
  }

  // A paste into a box that the removal of its selection has just emptied
  // is an edit of its own, though QLineEdit joins what is inserted next to
  // such a removal: one undo gives back the empty box, the next the text
  // removed.
  void aPasteIntoABoxJustEmptiedIsAnEditOfItsOwn_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<Place>("into");
    QTest::addColumn<QStringList>("filled");
    QTest::newRow("a number") << QStringLiteral("0,5") << Place::Minutes << QStringList{"1", "0.5", "3"};
    QTest::newRow("an angle") << QStringLiteral("10° 20' 30''") << Place::WholeDegrees << QStringList{"10", "20", "30"};
  }
  void aPasteIntoABoxJustEmptiedIsAnEditOfItsOwn() {
    QFETCH(QString, pasted);
    QFETCH(Place, into);
    QFETCH(QStringList, filled);
    QTest::mouseClick(window->option(zimrol::Unit::DegMinSec), Qt::LeftButton);
    TypeRow({"1", "2", "3"});
    zimrol::ValueBox* minutes = window->box(Place::Minutes);
    minutes->selectAll();
    QTest::keyClick(minutes, Qt::Key_Backspace);
    Enter(Act::CtrlV, into, pasted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(RowTexts(), filled);
    QTest::keySequence(minutes, QKeySequence::Undo);
    QCOMPARE(RowTexts(), (QStringList{"1", "", "3"}));
    QTest::keySequence(minutes, QKeySequence::Undo);
    QCOMPARE(RowTexts(), (QStringList{"1", "2", "3"}));
  }

  // A number written with a decimal comma, as Russian and German documents
  // write it, or with a word processor's minus, goes into any box as the
  // same number with a point, by every way a text is pasted or dropped, as
  // one edit that one undo takes back. Any other text goes in as it stands.
  void aNumberWithADecimalCommaIsPastedWithAPoint_data() {
    QTest::addColumn<Act>("act");
    QTest::addColumn<zimrol::Unit>("chosen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("label");  // the degrees label, the radians one for degrees typed
    const struct {
      zimrol::Unit unit;
      const char* text;
      const char* held;
      const char* label;
    } cases[] = {
        {zimrol::Unit::Radian, "0,5", "0.5", "28.64789°"},
        {zimrol::Unit::Degree, "\u22125", "-5", "-0.08726646 рад"},
        {zimrol::Unit::Grad, " +12,25\n", "12.25", "11.025°"},
        {zimrol::Unit::DegMinSec, "\u22120,5", "-0.5", "-0.5°"},
        {zimrol::Unit::Radian, "1,000,000", "1,000,000", "57.29578°"},
        {zimrol::Unit::Radian, "1 000,5", "1 000,5", "57.29578°"},
    };
    for (const auto& c : cases) {
      for (const auto& a : kActs) {
        QTest::addRow("%s, %s", c.text, a.name)
            << a.act << c.unit << QString::fromUtf8(c.text) << QString::fromUtf8(c.held) << QString::fromUtf8(c.label);
      }
    }
  }
  void aNumberWithADecimalCommaIsPastedWithAPoint() {
    QFETCH(Act, act);
    QFETCH(zimrol::Unit, chosen);
    QFETCH(QString, text);
    QFETCH(QString, held);
    QFETCH(QString, label);
    if (!Supported(act)) QSKIP("this platform has no selection to paste");
    QTest::mouseClick(window->option(chosen), Qt::LeftButton);
    const Place place = zimrol::PlaceOf(chosen);
    zimrol::ValueBox* box = window->box(place);
    // Over a text that the paste replaces, or where the middle button or a
    // drop puts it: into an empty box, which Enter would otherwise empty
    // first by an edit of its own.
    const bool into_empty = act == Act::MiddleClick || act == Act::Drop;
    const QString before = into_empty ? QString() : QStringLiteral("12");
    QTest::keyClicks(box, before);
    Enter(act, place, text, /*caret_at_end=*/into_empty);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(box->text(), held);
    QCOMPARE(window->label(chosen == zimrol::Unit::Degree ? Place::Radians : Place::Degrees)->text(), label);
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->text(), before);
    QTest::keySequence(box, QKeySequence::Redo);
    QCOMPARE(box->text(), held);
    if (act != Act::CtrlV) return;
    // What is typed next is an edit of its own, as after any paste.
    QTest::keyClicks(box, "7");
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->text(), held);
  }

 private:
  static bool Supported(Act act) { return act != Act::MiddleClick || QApplication::clipboard()->supportsSelection(); }

  static void AddActs() {
    QTest::addColumn<Act>("act");
    for (const NamedAct& a : kActs) QTest::newRow(a.name) << a.act;
  }

  // "Копировать" in the menu of the degrees-minutes-seconds label.
  QString CopyDegreesMinutesSeconds() {
    QTimer::singleShot(0, this, [this] {
      QMenu* menu = window->popup_menu();
      QVERIFY(menu != nullptr);
      menu->defaultAction()->trigger();
      menu->close();
    });
    QTest::mousePress(window->label(Place::Minutes), Qt::RightButton);
    QTest::mouseRelease(window->label(Place::Minutes), Qt::RightButton);
    return QApplication::clipboard()->text();
  }

  // Brings text into a box by one of the ways a text is pasted or dropped,
  // over its whole text or, where asked, at the end of it.
  void Enter(Act act, Place place, const QString& text, bool caret_at_end = false) {
    zimrol::ValueBox* box = window->box(place);
    QApplication::clipboard()->setText(text);
    const QPoint end(box->width() - 4, box->height() / 2);  // past the text: the caret goes to its end
    if (caret_at_end) {
      box->setFocus();
      box->end(false);
    } else {
      box->selectAll();
    }
    switch (act) {
      case Act::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
      case Act::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
      case Act::MiddleClick: {
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QApplication::clipboard()->setText(QStringLiteral("not this one"));
        // A middle press puts the caret where it is pressed; to be sure of
        // replacing the whole text, the text is cleared first.
        if (!caret_at_end) QTest::keyClick(box, Qt::Key_Delete);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, end);
        break;
      }
      case Act::Drop: {
        if (!caret_at_end) QTest::keyClick(box, Qt::Key_Delete);
        QMimeData dragged;
        dragged.setText(text);
        QDragEnterEvent entered(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &entered);
        QVERIFY(entered.isAccepted());
        QDragMoveEvent moved(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &moved);
        QDropEvent dropped(QPointF(end), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
        QVERIFY(dropped.isAccepted());
        break;
      }
      case Act::EditMenu: ChooseInBoxMenu(box, end, QLineEdit::tr("&Paste")); break;
    }
  }

  // Undo or redo in a box, by the keys or by the box's own menu.
  void Step(QKeySequence::StandardKey step, Place place, bool by_menu) {
    zimrol::ValueBox* box = window->box(place);
    if (!by_menu) {
      QTest::keySequence(box, step);
      return;
    }
    const QPoint inside(box->width() / 2, box->height() / 2);
    ChooseInBoxMenu(box, inside, step == QKeySequence::Undo ? QLineEdit::tr("&Undo") : QLineEdit::tr("&Redo"));
  }

  // Opens a box's own menu at a point of it and clicks the item whose
  // caption begins with the one given, which must be enabled.
  static void ChooseInBoxMenu(zimrol::ValueBox* box, QPoint at, const QString& caption) {
    QContextMenuEvent opened(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &opened);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* item = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(caption)) item = action;
    }
    QVERIFY(item != nullptr);
    QVERIFY2(item->isEnabled(), qPrintable(caption + QStringLiteral(" is not enabled")));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  // Clears the row and types its three parts, key by key.
  void TypeRow(const QStringList& parts) {
    for (int i = 0; i < 3; ++i) {
      zimrol::ValueBox* box = window->box(kRow[i]);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClicks(box, parts[i]);
      QCOMPARE(box->text(), parts[i]);
    }
  }

  QStringList RowTexts() const {
    QStringList texts;
    for (const Place place : kRow) texts << window->box(place)->text();
    return texts;
  }

  QStringList Labels() const {
    return {window->label(Place::Radians)->text(), window->label(Place::Degrees)->text(),
            window->label(Place::Grads)->text()};
  }
};

QTEST_MAIN(DmsPasteWindowTest)
#include "dms_paste_window_test.moc"
