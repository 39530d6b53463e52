// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/widgets/text_width_bound.h"

#include <QString>

namespace zimrol {

TextWidthBound::TextWidthBound(const QFont& font) : metrics_(font) { latin1_.fill(-1.0f); }

float TextWidthBound::Measure(char16_t character) const {
  return static_cast<float>(metrics_.horizontalAdvance(QChar(character)));
}

float TextWidthBound::OtherAdvance(char16_t character) {
  // A value holds few characters beyond Latin-1: a unit word's letters, a
  // locale's separator.
  for (const auto& [known, advance] : others_) {
    if (known == character) return advance;
  }
  const float advance = Measure(character);
  others_.emplace_back(character, advance);
  return advance;
}

bool TextWidthBound::SurelyFits(const QString& text, int width) {
  float sum = 0.5f * static_cast<float>(text.size());
  for (const QChar character : text) {
    if (character.isSurrogate()) return false;
    sum += Advance(character.unicode());
  }
  return sum + sum / 8.0f <= static_cast<float>(width);
}

}  // namespace zimrol
