// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window through real key and mouse events, over a real main window.

#include "ui/about/form_about.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/app_metadata.h"
#include "platform/desktop_mail_link.h"
#include "platform/physical_memory.h"
#include "platform/utf8.h"
#include "tests/main/window_fixture.h"
#include "tests/support/this_release.h"
#include "ui/about/about_opener.h"
#include "ui/main/form_main_window.h"

using zimrol::FormAbout;
using zimrol::FromUtf8;
using zimrol::testing::ThisRelease;

namespace {

// A machine whose memory grows by a step, 1 GiB unless set, at every query.
class GrowingMemory final : public zimrol::PhysicalMemory {
 public:
  double TotalKilobytes() override { return step * ++queries; }
  double step = 1048576.0;
  int queries = 0;
};

QLabel* Child(const QWidget* parent, const char* name) { return parent->findChild<QLabel*>(QLatin1String(name)); }

QPushButton* Ok(const QWidget* about) { return about->findChild<QPushButton*>(QStringLiteral("Command1")); }

// The About window that is showing, modal or not, so that a test can close
// it in any case and never waits for a dialog left open.
FormAbout* OpenDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* about = qobject_cast<FormAbout*>(widget); about != nullptr && about->isVisible()) return about;
  return nullptr;
}

}  // namespace

// Takes the mailto links that the desktop would get, so that no mail program
// is ever started.
class MailCatcher : public QObject {
  Q_OBJECT

 public slots:
  void open(const QUrl& url) { urls.append(url); }

 public:
  QList<QUrl> urls;
};

class FormAboutTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    OpenWindow(".", zimrol::MakeAboutOpener(memory, mail));
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(!window->windowIcon().isNull());  // it comes after the first frame
  }
  void cleanup() {
    about.reset();
    CloseWindow();
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    catcher.urls.clear();
    memory = GrowingMemory();
  }

  void menuItemOpensItModallyOverTheMainWindow() {
    bool inspected = false;
    QPointer<FormAbout> opened;
    QTimer::singleShot(0, this, [&] {
      QMenu* menu = window->popup_menu();
      QVERIFY(menu != nullptr);
      QTimer::singleShot(0, this, [&] {
        opened = OpenDialog();
        if (opened == nullptr) return;
        InspectOpened(opened);
        inspected = true;
        QTest::mouseClick(Ok(opened), Qt::LeftButton);
      });
      menu->setActiveAction(menu->actions().last());
      const QString item = menu->activeAction()->text();
      if (item != QStringLiteral("О Программе...")) menu->close();  // rather than wait for it
      QCOMPARE(item, QStringLiteral("О Программе..."));
      QTest::keyClick(menu, Qt::Key_Return);  // runs the opener, which returns once the dialog is closed
    });
    QTest::mousePress(window->option(zimrol::Unit::Grad), Qt::RightButton);
    QVERIFY(inspected);
    QVERIFY(opened.isNull());  // closing discarded it
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void everyOpeningQueriesTheMemoryAgain() {
    const std::function<void(QWidget*)> open = zimrol::MakeAboutOpener(memory, mail);
    QStringList versions;
    QStringList figures;
    for (int opening = 0; opening < 2; ++opening) {
      QTimer::singleShot(0, this, [&] {
        QWidget* shown = OpenDialog();
        if (shown == nullptr) return;
        versions.append(Child(shown, "Label4")->text());
        figures.append(Child(shown, "LabelMemory")->text());
        QTest::keyClick(shown, Qt::Key_Escape);
      });
      open(window.get());
    }
    QCOMPARE(memory.queries, 2);
    QCOMPARE(figures, QStringList({QStringLiteral("Доступная физическая память:  1 048 576 КБ"),
                                   QStringLiteral("Доступная физическая память:  2 097 152 КБ")}));
    // The running executable's name: this test program here, "Zimrol" in the application.
    const QString version = QStringLiteral("about_window_tests.exe  Версия 1.1.1");
    QCOMPARE(versions, QStringList({version, version}));
  }

  void isAFixedTopmostDialogWithoutTitleBarButtons() {
    Show(ThisRelease());
    QCOMPARE(about->size(), QSize(317, 222));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // else the desktop adds its usual buttons
    for (const Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
      QVERIFY(!flags.testFlag(button));
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QVERIFY(qAbs(about->geometry().center().x() - window->geometry().center().x()) <= 1);
    QVERIFY(qAbs(about->geometry().center().y() - window->geometry().center().y()) <= 1);
    // The owner's icon at 32 px, and the picture box of its size.
    const QLabel* picture = Child(about.get(), "Picture1");
    QCOMPARE(picture->size(), QSize(32, 32));
    QCOMPARE(picture->pixmap().toImage(), window->windowIcon().pixmap(32).toImage());
  }

  void controlsStandWhereDesigned() {
    Show(ThisRelease());
    struct Place {
      const char* name;
      QRect rect;  // in pixels; width 0 where the control takes the width of its text
    };
    const Place places[] = {
        {"Picture1", {12, 16, 32, 32}},
        {"Label4", {64, 56, 193, 13}},
        {"Label3", {64, 76, 193, 13}},
        {"Label2", {64, 96, 37, 17}},
        {"LabelMailTo", {104, 96, 0, 0}},
        {"LabelMemory", {64, 144, 0, 0}},
        {"Command1", {212, 192, 97, 21}},
        // Two rows of shadow from x 64 to 308, the lower one under the highlight.
        {"Line1", {64, 127, 244, 2}},
        {"Line2", {64, 128, 244, 1}},
    };
    for (const Place& place : places) {
      const QWidget* control = about->findChild<QWidget*>(QLatin1String(place.name));
      QVERIFY2(control != nullptr, place.name);
      const QRect expected = place.rect.isEmpty() ? QRect(place.rect.topLeft(), control->sizeHint()) : place.rect;
      QVERIFY2(control->geometry() == expected, place.name);
    }
    const QWidget* line1 = about->findChild<QWidget*>(QStringLiteral("Line1"));
    const QWidget* line2 = about->findChild<QWidget*>(QStringLiteral("Line2"));
    QVERIFY(about->children().indexOf(line2) > about->children().indexOf(line1));  // drawn over it
  }

  void titleWrapsAndGrowsDownwardsOtherBoxesKeepTheirSize_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("one line") << QStringLiteral("Зимрол") << false;
    QTest::newRow("several lines") << QStringLiteral(
                                          "Зимрол: преобразователь углов между радианами, градусами и градами")
                                   << true;
  }
  void titleWrapsAndGrowsDownwardsOtherBoxesKeepTheirSize() {
    QFETCH(QString, title);
    QFETCH(bool, wraps);
    zimrol::AboutFacts facts = ThisRelease();
    facts.title = title.toStdString();
    facts.executable_name = "zimrol-with-a-name-much-too-long-for-its-box";
    Show(facts);
    const QLabel* label = Child(about.get(), "Label1");
    QCOMPARE(label->text(), title);
    QCOMPARE(label->geometry().topLeft(), QPoint(64, 16));
    QCOMPARE(label->width(), 194);
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, title);
    QVERIFY(needed.width() <= label->width());
    QCOMPARE(needed.height() > metrics.height(), wraps);
    QCOMPARE(label->height(), needed.height());  // grown, or shrunk from its designed 36 px
    // The long version line wraps inside its fixed box and shows its first line.
    const QLabel* version = Child(about.get(), "Label4");
    QCOMPARE(version->size(), QSize(193, 13));
    QVERIFY(version->wordWrap());
    QCOMPARE(version->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }

  void captionsFitTheirBoxes() {
    memory.step = 1073741824.0;  // 1 TiB, wider than any machine this runs on
    Show(ThisRelease());
    QCOMPARE(QFontInfo(about->font()).family(), QStringLiteral("Liberation Sans"));
    const QFontInfo title(Child(about.get(), "Label1")->font());
    qInfo("controls %.2f pt, title %.2f pt bold %d", QFontInfo(about->font()).pointSizeF(), title.pointSizeF(),
          title.bold());
    QVERIFY(title.bold());
    for (const char* name : {"Label4", "Label3", "Label2"}) {
      const QLabel* label = Child(about.get(), name);
      const QFontMetrics metrics(label->font());
      const QSize needed(metrics.horizontalAdvance(label->text()), metrics.height());
      QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
               qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                              .arg(QLatin1String(name), label->text())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(label->width())
                              .arg(label->height())));
    }
    // The labels that take the size of their text stay inside the window.
    for (const char* name : {"LabelMailTo", "LabelMemory"}) {
      const QLabel* label = Child(about.get(), name);
      QVERIFY2(label->geometry().right() < about->width(),
               qPrintable(QStringLiteral("%1 ends at x %2").arg(QLatin1String(name)).arg(label->geometry().right())));
    }
    const QPushButton* ok = Ok(about.get());
    QCOMPARE(ok->text(), QStringLiteral("\u041E\u041A"));  // Cyrillic, not the Latin "OK"
    QStyleOptionButton option;
    option.initFrom(ok);
    option.text = ok->text();
    const QRect inside = ok->style()->subElementRect(QStyle::SE_PushButtonContents, &option, ok);
    QVERIFY(inside.contains(QRect(inside.topLeft(), ok->fontMetrics().size(Qt::TextSingleLine, ok->text()))));
  }

  // Tab goes round the picture, the button and the mail link; Shift+Tab the
  // other way. The link's stop is ours: the design kept it out.
  void focusStartsOnThePictureAndFollowsTheDesignedOrder() {
    Show(ThisRelease());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
    QStringList forwards;
    QStringList backwards;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forwards.append(QApplication::focusWidget()->objectName());
    }
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      backwards.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forwards, QStringList({"Command1", "LabelMailTo", "Picture1"}));
    QCOMPARE(backwards, QStringList({"LabelMailTo", "Command1", "Picture1"}));

    // The whole chain, labels included, in the designed order.
    const QStringList order = {"Label1",   "Label3", "Picture1",    "Label4",
                               "Command1", "Label2", "LabelMailTo", "LabelMemory"};
    QStringList chain;
    QWidget* widget = Child(about.get(), "Label1");
    do {
      if (order.contains(widget->objectName())) chain.append(widget->objectName());
      widget = widget->nextInFocusChain();
    } while (chain.size() < order.size() && widget != Child(about.get(), "Label1"));
    QCOMPARE(chain, order);
  }

  // The labels that take the focus draw a mark while they have it, as the
  // button does: the same label looks different with and without it.
  void focusedLabelsShowAMark_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("the picture") << QStringLiteral("Picture1");
    QTest::newRow("the mail link") << QStringLiteral("LabelMailTo");
  }
  void focusedLabelsShowAMark() {
    QFETCH(QString, name);
    Show(ThisRelease());
    QLabel* label = Child(about.get(), name.toLatin1().constData());
    label->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), label);
    const QImage focused = label->grab().toImage();
    Ok(about.get())->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Ok(about.get()));
    const QImage unfocused = label->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    QVERIFY(focused != unfocused);
  }

  // On the focused link, Enter and Space open the mail as a left press
  // does, and the window stays; Esc still closes it.
  void keysOnTheFocusedLink_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
  }
  void keysOnTheFocusedLink() {
    QFETCH(int, key);
    QFETCH(int, held);
    QFETCH(bool, opens);
    Show(ThisRelease());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QLabel* link = Child(about.get(), "LabelMailTo");
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(held));
    QStringList urls;
    for (const QUrl& url : catcher.urls) urls.append(url.toString());
    QCOMPARE(urls, opens ? QStringList{QStringLiteral("mailto:zimrol@example.org")} : QStringList{});
    QCOMPARE(about->isVisible(), opens);
    if (opens) QCOMPARE(QApplication::focusWidget(), link);
  }

  void enterAndEscCloseWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    for (const char* focus : {"Picture1", "Command1"}) {
      QTest::addRow("Return on %s", focus) << QString::fromLatin1(focus) << int(Qt::Key_Return);
      QTest::addRow("keypad Enter on %s", focus) << QString::fromLatin1(focus) << int(Qt::Key_Enter);
      QTest::addRow("Esc on %s", focus) << QString::fromLatin1(focus) << int(Qt::Key_Escape);
    }
  }
  void enterAndEscCloseWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    Show(ThisRelease());
    QWidget* target = about->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QVERIFY(!about->isVisible());
  }

  void linkActsOnTheLeftPressOnly_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("left") << int(Qt::LeftButton) << QStringList{QStringLiteral("mailto:zimrol@example.org")};
    QTest::newRow("right") << int(Qt::RightButton) << QStringList{};
    QTest::newRow("middle") << int(Qt::MiddleButton) << QStringList{};
  }
  void linkActsOnTheLeftPressOnly() {
    QFETCH(int, button);
    QFETCH(QStringList, opened);
    Show(ThisRelease());
    QLabel* link = Child(about.get(), "LabelMailTo");
    QCOMPARE(link->text(), QStringLiteral("zimrol@example.org"));
    QTest::mousePress(link, static_cast<Qt::MouseButton>(button));  // the press alone, no release
    QStringList urls;
    for (const QUrl& url : catcher.urls) urls.append(url.toString());
    QCOMPARE(urls, opened);
    QVERIFY(about->isVisible());
    QTest::mouseRelease(link, static_cast<Qt::MouseButton>(button));
    QCOMPARE(catcher.urls.size(), opened.size());
  }

  void mailLinkKeepsTheAddressWhole_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << QStringLiteral("zimrol@example.org");
    QTest::newRow("Cyrillic") << QStringLiteral("почта@пример.рф");
    // A "?" or "#" must not turn the rest into headers or a fragment.
    QTest::newRow("query-like") << QStringLiteral("zimrol@example.org?cc=other@example.org");
    QTest::newRow("fragment-like") << QStringLiteral("zim#rol@example.org");
    QTest::newRow("percent and blank") << QStringLiteral("zim%20 rol@example.org");
  }
  void mailLinkKeepsTheAddressWhole() {
    QFETCH(QString, address);
    mail.Open(address.toStdString());
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl& url = catcher.urls.front();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), address);
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    // What the handler is started with, read back as a URL, is the same address.
    QCOMPARE(QUrl::fromEncoded(url.toEncoded()).path(), address);
  }

 private:
  void Show(const zimrol::AboutFacts& facts) {
    about = std::make_unique<FormAbout>(window.get(), facts, memory, mail);
    about->show();
    // qWaitForWindowActive can return while the owner is still active.
    QTRY_COMPARE(QApplication::activeWindow(), about.get());
  }

  // Checks the dialog that the menu item opened, while it is open.
  void InspectOpened(FormAbout* opened) {
    QCOMPARE(opened->parentWidget(), window.get());
    QCOMPARE(QApplication::activeModalWidget(), opened);
    QCOMPARE(opened->windowTitle(), QStringLiteral("О программе Зимрол"));
    QCOMPARE(Child(opened, "Label1")->text(), QStringLiteral("Зимрол"));
    QCOMPARE(Child(opened, "Label3")->text(), FromUtf8(zimrol::metadata::kCopyright));
    QCOMPARE(Child(opened, "LabelMailTo")->text(), FromUtf8(zimrol::metadata::kContactAddress));

    // The main window takes no mouse input: a right press opens no menu,
    // a left click selects no unit.
    // Should a menu open all the same, this closes it, so that the test
    // fails instead of waiting for it.
    bool menu_opened = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&menu_opened] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        menu_opened = true;
        popup->close();
      }
    });
    closer.start(0);
    QWindow* handle = window->windowHandle();
    for (const zimrol::Unit unit : {zimrol::Unit::Grad, zimrol::Unit::Degree}) {
      const QRadioButton* option = window->option(unit);
      const QPoint at = option->mapTo(window.get(), option->rect().center());
      QTest::mousePress(handle, Qt::RightButton, {}, at);
      QTest::mouseRelease(handle, Qt::RightButton, {}, at);
      QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    }
    QTest::qWait(20);
    QVERIFY(!menu_opened);
    QVERIFY(window->option(zimrol::Unit::Radian)->isChecked());
    QCOMPARE(window->logic().menu_unit(), zimrol::Unit::Grad);  // from the press that opened the menu
  }

  GrowingMemory memory;
  zimrol::DesktopMailLink mail;
  MailCatcher catcher;
  std::unique_ptr<FormAbout> about;
};

QTEST_MAIN(FormAboutTest)
#include "form_about_test.moc"
