// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/hidden_modal_closer.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zimrol {
namespace {

// Openbox changes the windows of a group one by one, within milliseconds.
constexpr int kSettleMilliseconds = 300;

// Shown, not minimised, and mapped on the screen.
bool InSight(const QWidget& widget) {
  const QWindow* window = widget.windowHandle();
  return widget.isVisible() && !widget.isMinimized() && window != nullptr && window->isExposed();
}

}  // namespace

HiddenModalCloser::HiddenModalCloser(QDialog& dialog, QWidget* owner)
    : QObject(&dialog), dialog_(dialog), owner_(owner != nullptr ? owner->window() : nullptr) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, [this] { Judge(); });
  Watch(&dialog_);
  if (owner_ != nullptr) Watch(owner_);
}

void HiddenModalCloser::Watch(QObject* object) { object->installEventFilter(this); }

bool HiddenModalCloser::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // The native window exists now: its mapping shows as exposure.
      if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->windowHandle() != nullptr)
        Watch(widget->windowHandle());
      break;
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::Hide:
      if (dialog_.isVisible()) settle_.start();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void HiddenModalCloser::Judge() {
  if (!dialog_.isVisible() || InSight(dialog_)) return;
  if (owner_ != nullptr && !InSight(*owner_)) return;  // gone together; back together
  dialog_.reject();
}

}  // namespace zimrol
