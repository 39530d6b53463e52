// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/accessibility/popup_focus_filter.h"

#include <QFocusEvent>
#include <QWidget>
#include <QWindow>

namespace zimrol {

// An event filter on the native window swallows focus-outs caused by pop-ups and passes on
// everything else. Install creates it as a child of the widget, which both ends its life and marks
// the widget as done.
PopupFocusFilter::PopupFocusFilter(QWidget* window) : QObject(window) {}

void PopupFocusFilter::Install(QWidget& window) {
  QWindow* handle = window.windowHandle();
  // There is no native window to filter before the widget has one, so a call made too early
  // installs nothing.
  if (handle == nullptr || window.findChild<PopupFocusFilter*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  handle->installEventFilter(new PopupFocusFilter(&window));
}

bool PopupFocusFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zimrol
