// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/widgets/option_ring_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/legible_colour.h"

namespace zimrol {
namespace {

// The share of the pen in the best-covered pixels of Fusion's antialiased
// one-pixel circle at its sizes (90% at 14 pixels across): the rest is what
// lies beneath, Fusion's own ring over the window.
constexpr double kPenShare = 0.9;

// Fusion's colour for the ring, moved as far as the ring as drawn over
// Fusion's needs to stand out as a mark does.
QColor RingPen(const QColor& fusion, const QColor& window) {
  const QColor beneath = Mix(window, fusion, kPenShare);
  return LegibleOn(fusion, window, kMarkContrast,
                   [&beneath](const QColor& tried) { return Mix(beneath, tried, kPenShare); });
}

// The colours Fusion gives the ring: the window's darkened, or, with the
// focus come by the keyboard, the highlight's.
QColor FusionRing(const QStyleOption& option) {
  const QPalette& palette = option.palette;
  const bool keyboard_focus =
      option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
  if (!keyboard_focus) return palette.window().color().darker(150);
  QColor highlight = palette.highlight().color().darker(125);
  if (highlight.value() > 160) highlight.setHsl(highlight.hue(), highlight.saturation(), 160);
  return highlight;
}

}  // namespace

OptionRingStyle::OptionRingStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
      fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
  setParent(parent);
}

void OptionRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element != PE_IndicatorRadioButton || !fusion_) return;
  // Fusion's circle, where Fusion puts it.
  const QRect& rect = option->rect;
  const QPointF centre = rect.center() + QPoint(1, 1);
  const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(RingPen(FusionRing(*option), option->palette.window().color())));
  painter->drawEllipse(centre, radius, radius);
  painter->restore();
}

}  // namespace zimrol
