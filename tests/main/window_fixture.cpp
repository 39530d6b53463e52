// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/main/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QtTest>
#include <utility>

#include "tests/main/window_events.h"

namespace zimrol::testing {

void WindowFixture::OpenWindow(std::string_view decimal_separator, FormMainWindow::AboutOpener open_about) {
  // The clipboard outlasts each test's window, so text pasted by one test would otherwise still be
  // there in the next.
  QApplication::clipboard()->clear();
  OpenWindow(system_clipboard, decimal_separator, std::move(open_about));
}

void WindowFixture::OpenWindow(Clipboard& own, std::string_view decimal_separator,
                               FormMainWindow::AboutOpener open_about) {
  // A window still held is destroyed only once the new one is built, so without CloseWindow()
  // between them the two overlap.
  window = std::make_unique<FormMainWindow>(own, decimal_separator, std::move(open_about));
  window->Load();
  // A failure returns from this function only; the caller runs on.
  QVERIFY(BecameActive(*window));
}

void PasteOver(QWidget* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  // Without the selection the paste would go in at the cursor, beside the old text.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QString AccessibleName(QWidget* widget) {
  // Qt's accessibility cache owns the interface, so nothing is deleted here.
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString AccessibleDescription(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace zimrol::testing
