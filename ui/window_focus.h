// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zimrol {

// Whether a widget has its window's focus, the window active or not:
// QWidget::hasFocus asks for an active window too, and without a window
// manager nothing need activate one.
inline bool HasWindowFocus(const QWidget* widget) { return widget->window()->focusWidget() == widget; }

}  // namespace zimrol
