// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/partly_read_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include "platform/utf8.h"
#include "ui/legible_colour.h"
#include "ui/main/main_layout.h"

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

QString BoxMarksTip(bool out_of_range, std::string_view partly_read) {
  QString tip;
  if (out_of_range) tip = FromUtf8(main_layout::kOutOfRangeTip);
  if (!partly_read.empty()) {
    if (!tip.isEmpty()) tip += QStringLiteral(". ");
    tip += FromUtf8(main_layout::kPartlyReadTip) + FromUtf8(partly_read);
  }
  return tip;
}

}  // namespace zimrol
