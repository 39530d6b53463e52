// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/widgets/partly_read_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include "ui/legible_colour.h"

namespace zimrol {

void PaintPartlyReadFrame(QWidget& box) {
  QPainter painter(&box);
  QPen pen(PartlyReadColour(box.palette()), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // A 2-pixel pen on the box's outermost two pixels: over its own frame,
  // never over the text.
  painter.drawRect(QRectF(box.rect()).adjusted(1, 1, -1, -1));
}

}  // namespace zimrol
