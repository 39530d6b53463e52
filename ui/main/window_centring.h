// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace zimrol {

// Centres a top-level window by its frame, title bar included, on the
// available area of its screen. The frame is known only once the window
// manager has decorated the shown window, so ShowCentred places the window
// by its client area (right where there is no window manager) and, when
// the frame turns up within the first moments, moves it once by the frame.
// A move of the user's after that is left alone.
class WindowCentring : public QObject {
  Q_OBJECT

 public:
  // Watches window for its first moments after ShowCentred; a child of it.
  explicit WindowCentring(QWidget& window);

  void ShowCentred();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Centre();

  QWidget& window_;
  bool watching_ = false;
};

}  // namespace zimrol
