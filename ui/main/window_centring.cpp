// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/window_centring.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace zimrol {
namespace {

// Long enough for a window manager to decorate a new window; short enough
// that no user has dragged it yet.
constexpr int kDecorationMilliseconds = 2000;

}  // namespace

WindowCentring::WindowCentring(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
}

void WindowCentring::ShowCentred() {
  Centre();
  window_.show();
  watching_ = true;
  QTimer::singleShot(kDecorationMilliseconds, this, [this] { watching_ = false; });
}

void WindowCentring::Centre() {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QRect frame = window_.frameGeometry();
  frame.moveCenter(area.center());
  // A window larger than the area keeps its title bar on screen.
  frame.moveLeft(qMax(area.left(), frame.left()));
  frame.moveTop(qMax(area.top(), frame.top()));
  window_.move(frame.topLeft());  // a top-level window's move places its frame
}

bool WindowCentring::eventFilter(QObject* watched, QEvent* event) {
  // The window manager's decoration arrives as a move of the client area.
  if (watching_ && watched == &window_ && event->type() == QEvent::Move &&
      window_.frameGeometry().size() != window_.size()) {
    watching_ = false;
    Centre();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zimrol
