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

// What an outline needs against its surroundings to be seen (WCAG 2.1).
constexpr double kNonTextContrast = 3.0;

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
  return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                          channel(from.blueF(), to.blueF()));
}

// The share of the pen in the best-covered pixels of Fusion's antialiased
// one-pixel circle at its sizes (90% at 14 pixels across): the rest is what
// lies beneath, Fusion's own ring over the window.
constexpr double kPenShare = 0.9;

// Fusion's colour for the ring, moved towards black or white, whichever
// stands out more on the window, by the least step with which the ring as
// drawn over Fusion's reaches the non-text contrast.
QColor RingPen(const QColor& fusion, const QColor& window) {
  const QColor far =
      ContrastRatio(Qt::black, window) > ContrastRatio(Qt::white, window) ? QColor(Qt::black) : QColor(Qt::white);
  const QColor beneath = Mix(window, fusion, kPenShare);
  constexpr int kSteps = 64;
  for (int step = 0; step < kSteps; ++step) {
    const QColor tried = Mix(fusion, far, static_cast<double>(step) / kSteps);
    if (ContrastRatio(Mix(beneath, tried, kPenShare), window) >= kNonTextContrast) return tried;
  }
  return far;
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
