// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/legible_colour.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace zimrol {
namespace {

// Colours are compared by luminance: channels are made linear, weighted into one figure and set
// against each other as a ratio, and LegibleOn walks from the wanted colour towards black or white
// until that ratio suffices. The palette functions at the end keep no state, so a changed palette
// needs a new call.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter goes on top, so argument order does not matter; 0.05 keeps black from dividing by
  // zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
  return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                          channel(from.blueF(), to.blueF()));
}

QColor LegibleOn(const QColor& wanted, const QColor& background, double contrast,
                 const std::function<QColor(const QColor&)>& as_seen) {
  const QColor far = ContrastRatio(Qt::black, background) > ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                                 : QColor(Qt::white);
  constexpr int kSteps = 64;
  for (int step = 0; step < kSteps; ++step) {
    const QColor tried = Mix(wanted, far, static_cast<double>(step) / kSteps);
    if (ContrastRatio(as_seen ? as_seen(tried) : tried, background) >= contrast) return tried;
  }
  // The loop's last try is 63/64 of the way, so the end point itself is returned here, untested.
  return far;
}

QColor MailLinkColour(const QPalette& palette) {
  const QColor blue(0, 0, 255);
  const QColor background = palette.color(QPalette::Window);
  return ContrastRatio(blue, background) >= kLegibleContrast ? blue
                                                             : LegibleOn(palette.color(QPalette::Link), background);
}

// On a white base pure red has only about 4.0:1, so step 5 is taken, with red at 59/64 and about
// 4.6:1.
QColor OutOfRangeColour(const QPalette& palette) { return LegibleOn(QColor(255, 0, 0), palette.color(QPalette::Base)); }

QColor StaleTextColour(const QPalette& palette) {
  return LegibleOn(palette.color(QPalette::Disabled, QPalette::WindowText), palette.color(QPalette::Window),
                   kMarkContrast);
}

QColor PartlyReadColour(const QPalette& palette) {
  const QColor amber(255, 191, 0);
  const QColor on_base = LegibleOn(amber, palette.color(QPalette::Base), kMarkContrast);
  // Starts from the colour already fitted to the base: between two light backgrounds it can only
  // darken further, which keeps the first contrast.
  return LegibleOn(on_base, palette.color(QPalette::Window), kMarkContrast);
}

}  // namespace zimrol
