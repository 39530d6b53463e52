// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace zimrol {

// Keeps a window from being announced as activated when a pop-up menu of
// its own opens. The menu grabs the keyboard, and on X11 the grab moves the
// window system's focus to it: Qt hands the window a focus-out for it, on
// which it tells the accessibility layer that the window's active state
// changed, though Qt keeps the window active under its pop-up. AT-SPI reads
// the state as it is, active, and says that the window was activated, and
// a screen reader names the window as if the menu had closed. The filter
// drops that focus-out, on which nothing else in Qt's widgets acts (the
// focused control hears of the pop-up from Qt's pop-up handling). The
// focus-in as the menu closes, when the keyboard comes back, passes.
class PopupFocusFilter : public QObject {
  Q_OBJECT

 public:
  // Filters a shown top-level widget's window, once, for the widget's life.
  static void Install(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit PopupFocusFilter(QWidget* window);
};

}  // namespace zimrol
