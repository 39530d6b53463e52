// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window as Qt's accessibility layer hands it to a screen reader.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <string>
#include <vector>

#include "platform/mail_link.h"
#include "platform/physical_memory.h"
#include "tests/support/this_release.h"
#include "ui/about/form_about.h"
#include "ui/legible_colour.h"

using zimrol::FormAbout;
using zimrol::testing::ThisRelease;

namespace {

// Builds the About window from fixed facts, a fixed memory size and a mail link that only records,
// then checks the roles, names, descriptions, relations and actions that QAccessible reports. Qt
// Test calls init before each test function and data row and cleanup after it, so each starts with
// a new window and an empty list of opened addresses. The colour test builds a second window of
// its own, because it needs another palette at construction.
class FixedMemory final : public zimrol::PhysicalMemory {
 public:
  double TotalKilobytes() override { return 24680652.0; }
};

class RecordedMail final : public zimrol::MailLink {
 public:
  // Copies the address, since the view need not outlive the call.
  void Open(std::string_view address) override { opened.emplace_back(address); }
  std::vector<std::string> opened;
};

}  // namespace

class AboutAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    about = new FormAbout(nullptr, ThisRelease(), memory, mail);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
  }
  void cleanup() {
    delete about;
    mail.opened.clear();
  }

  // Read when the window opens: every text, the one-word ones too.
  void theDialogIsDescribedByEveryTextInReadingOrder() {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("О программе Зимрол"));
    QCOMPARE(dialog->text(QAccessible::Description),
             QStringLiteral("Зимрол. Zimrol.exe  Версия 1.1.1. © 2026 Zimrol developers. E-mail: zimrol@example.org. "
                            "Доступная физическая память: 24680652 КБ"));
    // A screen reader reads the description only when no label stands alone.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "LabelMemory"}) {
      QAccessibleInterface* label = QAccessible::queryAccessibleInterface(about->findChild<QLabel*>(name));
      const auto labelled = label->relations(QAccessible::Labelled);
      QVERIFY2(labelled.size() == 1 && labelled.front().first->object() == about, name);
    }
  }

  // Read group by group, the shown figure would be three numbers; the
  // window shows it grouped all the same.
  void theMemoryFigureIsNamedAsOneNumber() {
    auto* memory = about->findChild<QLabel*>("LabelMemory");
    QCOMPARE(memory->text(), QStringLiteral("Доступная физическая память:  24 680 652 КБ"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(memory);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Доступная физическая память: 24680652 КБ"));
  }

  // Pure blue on a light window; on a dark one a link colour that can be read.
  void theAddressIsLegibleOnLightAndDarkWindows_data() {
    // The column names and types must match the QFETCH calls below, which look them up by name.
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("pure_blue");
    QTest::newRow("light") << QColor(239, 239, 239) << true;
    QTest::newRow("Adwaita dark") << QColor(50, 50, 50) << false;
  }
  void theAddressIsLegibleOnLightAndDarkWindows() {
    QFETCH(QColor, window);
    QFETCH(bool, pure_blue);
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Link, QColor(48, 140, 198));
    // The palette is application-wide, so it is set only while the window is constructed. It is
    // put back before the first check, because a failed check returns at once and would leave it
    // to the later tests.
    QApplication::setPalette(palette);
    FormAbout themed(nullptr, ThisRelease(), memory, mail);
    QApplication::setPalette(before);
    const QColor text = themed.findChild<QLabel*>("LabelMailTo")->palette().color(QPalette::WindowText);
    // Compares two truths: the light row demands exactly pure blue, the dark row any other colour,
    // and the contrast check then decides whether that colour will do.
    QCOMPARE(text == QColor(0, 0, 255), pure_blue);
    QVERIFY2(zimrol::ContrastRatio(text, window) >= zimrol::kLegibleContrast, qPrintable(text.name()));
  }

  void theFirstFocusHasAName() {
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(about->findChild<QLabel*>("Picture1"));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Значок программы"));
  }

  // The link stays out of the Tab order, so its action opens it in place.
  void theAddressIsALinkWhoseActionOpensItWithoutTheFocus() {
    QLabel* address = about->findChild<QLabel*>("LabelMailTo");
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(address);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("zimrol@example.org"));
    QCOMPARE(link->text(QAccessible::Description), QStringLiteral("Отправить сообщение"));
    QAccessibleActionInterface* actions = link->actionInterface();
    // Stops here on null, as the next lines call through the pointer.
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Remembered before the action, so that the check below shows the focus did not move, wherever
    // it was.
    QWidget* focused = about->focusWidget();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(mail.opened, std::vector<std::string>{"zimrol@example.org"});
    QCOMPARE(about->focusWidget(), focused);
    QVERIFY(about->isVisible());
  }

 private:
  FixedMemory memory;
  RecordedMail mail;
  FormAbout* about = nullptr;
};

// Supplies main() with the QApplication that widgets need; the moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(AboutAccessibilityTest)
#include "about_accessibility_test.moc"
