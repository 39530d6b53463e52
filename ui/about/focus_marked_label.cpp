// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/focus_marked_label.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zimrol {

FocusMarkedLabel::FocusMarkedLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

void FocusMarkedLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect mark;
  mark.initFrom(this);
  // Styles such as Fusion mark only a focus that the keyboard moved; this
  // one also has the focus as the window opens, and is marked then too.
  mark.state |= QStyle::State_KeyboardFocusChange;
  mark.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}

}  // namespace zimrol
