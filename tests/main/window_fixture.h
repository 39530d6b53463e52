// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/system_clipboard.h"
#include "ui/main/form_main_window.h"

namespace zimrol::testing {

// What the window suites share: the main window as the program opens it,
// made anew for every test. A suite derives from this beside QObject, opens
// the window in init() and closes it in cleanup(); a window that never
// becomes active fails the test, which QtTest then does not run.
class WindowFixture {
 protected:
  // Loaded, shown and active over the system clipboard, emptied first.
  void OpenWindow(std::string_view decimal_separator = ".", FormMainWindow::AboutOpener open_about = {});
  // The same over a clipboard of the test's own, which outlives the window.
  void OpenWindow(Clipboard& own, std::string_view decimal_separator, FormMainWindow::AboutOpener open_about);
  void CloseWindow() { window.reset(); }

  SystemClipboard system_clipboard;
  std::unique_ptr<FormMainWindow> window;
};

// Replaces a box's whole text by a paste from the system clipboard, as
// Ctrl+A and Ctrl+V do.
void PasteOver(QWidget* box, const QString& text);

// What a screen reader is given for a widget: its name and its description.
QString AccessibleName(QWidget* widget);
QString AccessibleDescription(QWidget* widget);

}  // namespace zimrol::testing
