// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetricsF>
#include <array>
#include <utility>
#include <vector>

class QFont;
class QString;

namespace zimrol {

// Whether a text surely fits a width in a font, told without shaping it:
// from the advances of its characters, each measured once and then kept.
// Shaping a value only brings its characters closer (kerning pulls "11"
// together) or rounds each advance to a pixel, so the advances summed, with
// half a pixel for each character's rounding and an eighth more for a font
// that kerns these characters apart, are never less than the width that
// QFontMetrics::horizontalAdvance reports. The values of this window are far
// narrower than their labels, so the bound decides nearly always.
class TextWidthBound {
 public:
  explicit TextWidthBound(const QFont& font);

  // True when the text is at most `width` pixels wide; false when it may be
  // wider, which only shaping tells, and for a text with characters beyond
  // the Basic Multilingual Plane, whose advances are not kept.
  bool SurelyFits(const QString& text, int width);

 private:
  float Advance(char16_t character) {
    if (character >= latin1_.size()) return OtherAdvance(character);
    float& advance = latin1_[character];
    if (advance < 0.0f) advance = Measure(character);
    return advance;
  }
  float OtherAdvance(char16_t character);
  float Measure(char16_t character) const;

  QFontMetricsF metrics_;
  std::array<float, 256> latin1_;  // negative until measured
  std::vector<std::pair<char16_t, float>> others_;
};

}  // namespace zimrol
