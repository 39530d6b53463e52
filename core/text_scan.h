// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zimrol {

// The tokens that texts from other programs and documents write around a
// number, in UTF-8: the signs (with U+2212, the typographic minus) and the
// blanks (with the no-break spaces).
inline constexpr std::array<std::string_view, 3> kSigns = {"-", "+", "\u2212"};
inline constexpr std::array<std::string_view, 6> kBlanks = {" ", "\t", "\n", "\r", "\u00a0", "\u202f"};

// A number as read from such a text: digits, and where a point may stand
// one "." or "," among them, before or after them; at least one digit.
struct ScannedNumber {
  std::string_view text;
  bool has_point = false;

  // As a box takes it: a comma as ".".
  std::string Dotted() const {
    std::string dotted(text);
    if (const std::size_t comma = dotted.find(','); comma != std::string::npos) dotted[comma] = '.';
    return dotted;
  }
};

// The part of a text not read yet. Every token it takes is a whole UTF-8
// sequence, so what remains always begins at a character. Nothing is
// copied until the caller has read all it wants.
class TextScan {
 public:
  explicit TextScan(std::string_view text) : text_(text) {}

  bool empty() const { return text_.empty(); }

  // The first of the tokens that the text begins with, taken; or nothing.
  // A token that begins a longer one must come after it.
  template <std::size_t N>
  std::optional<std::string_view> Take(const std::array<std::string_view, N>& tokens) {
    for (const std::string_view token : tokens) {
      if (text_.starts_with(token)) {
        text_.remove_prefix(token.size());
        return token;
      }
    }
    return std::nullopt;
  }

  void SkipBlanks() {
    while (Take(kBlanks)) {
    }
  }

  // Whether a sign that was taken makes the number negative.
  static bool Negative(std::optional<std::string_view> sign) { return sign.has_value() && *sign != "+"; }

  std::optional<ScannedNumber> TakeNumber(bool point_allowed) {
    ScannedNumber number;
    bool digit = false;
    std::size_t i = 0;
    for (; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c >= '0' && c <= '9') {
        digit = true;
      } else if ((c == '.' || c == ',') && point_allowed && !number.has_point) {
        number.has_point = true;
      } else {
        break;
      }
    }
    if (!digit) return std::nullopt;
    number.text = text_.substr(0, i);
    text_.remove_prefix(i);
    return number;
  }

 private:
  std::string_view text_;
};

}  // namespace zimrol
