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

// The ring's line, a pixel and a half of the design wide where Fusion's is
// one: antialiased, a one-pixel circle covers few of the pixels it touches
// nearly whole, and the rest stand out 3:1 from the window only in a colour
// near black or white, or not at all.
constexpr double kPenWidth = 1.5;
// The share of a pixel that the wider line covers in most of the pixels it
// touches, at 14 pixels across and at twice that: the colour is chosen for
// a pixel covered so far to stand out, and so those covered further.
constexpr double kCoveredShare = 0.75;

// Fusion's colour for the ring, moved as far as the line needs for a pixel
// it covers in part to stand out as a mark does, over the window outside
// the ring or the base inside it, whichever is the harder.
QColor RingPen(const QColor& fusion, const QColor& window, const QColor& base) {
  return LegibleOn(fusion, window, kMarkContrast, [&window, &base](const QColor& tried) {
    const QColor outside = Mix(window, tried, kCoveredShare);
    const QColor inside = Mix(base, tried, kCoveredShare);
    return ContrastRatio(outside, window) < ContrastRatio(inside, window) ? outside : inside;
  });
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
  // Fusion's circle, where Fusion puts it, and the line's outer edge on
  // Fusion's: the ring keeps its size, and grows inwards.
  const QRect& rect = option->rect;
  const QPointF centre = rect.center() + QPoint(1, 1);
  const qreal fusion_radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
  const qreal radius = fusion_radius + 0.5 - kPenWidth / 2;
  const QPalette& palette = option->palette;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(RingPen(FusionRing(*option), palette.window().color(), palette.base().color()), kPenWidth));
  painter->drawEllipse(centre, radius, radius);
  painter->restore();
}

}  // namespace zimrol
