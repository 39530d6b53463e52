// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dms_text.h"

#include <array>

namespace zimrol {

namespace {

// The marks and blanks in UTF-8. A one-character mark that begins a longer
// one comes after it: "''" before "'".
constexpr std::array<std::string_view, 3> kSigns = {"-", "+", "\u2212"};
constexpr std::array<std::string_view, 2> kDegreeMarks = {"\u00b0", "\u00ba"};
constexpr std::array<std::string_view, 2> kMinuteMarks = {"'", "\u2032"};
constexpr std::array<std::string_view, 3> kSecondMarks = {"''", "\"", "\u2033"};
constexpr std::array<std::string_view, 6> kBlanks = {" ", "\t", "\n", "\r", "\u00a0", "\u202f"};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text not read yet. Every token it takes is a whole UTF-8 sequence, so
// what remains always begins at a character.
class Rest {
 public:
  explicit Rest(std::string_view text) : text_(text) {}

  bool empty() const { return text_.empty(); }

  // The first of the tokens that the text begins with, taken; or nothing.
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

  // Digits, and where a point may stand one "." or "," among them, before
  // or after them; at least one digit. A comma comes back as ".".
  std::optional<std::string> TakeNumber(bool point_allowed) {
    bool digit = false;
    std::size_t point = std::string_view::npos;
    std::size_t i = 0;
    for (; i < text_.size(); ++i) {
      const char c = text_[i];
      if (IsDigit(c)) {
        digit = true;
      } else if ((c == '.' || c == ',') && point_allowed && point == std::string_view::npos) {
        point = i;
      } else {
        break;
      }
    }
    if (!digit) return std::nullopt;
    std::string number(text_.substr(0, i));
    if (point != std::string_view::npos) number[point] = '.';
    text_.remove_prefix(i);
    return number;
  }

 private:
  std::string_view text_;
};

}  // namespace

std::optional<DmsText> ReadDmsText(std::string_view text) {
  Rest rest(text);
  DmsText angle;

  rest.SkipBlanks();
  if (const std::optional<std::string_view> sign = rest.Take(kSigns)) angle.negative = *sign != "+";
  std::optional<std::string> degrees = rest.TakeNumber(false);
  if (!degrees || !rest.Take(kDegreeMarks)) return std::nullopt;
  angle.degrees = std::move(*degrees);

  rest.SkipBlanks();
  std::optional<std::string> minutes = rest.TakeNumber(true);
  if (!minutes || !rest.Take(kMinuteMarks)) return std::nullopt;
  angle.minutes = std::move(*minutes);

  rest.SkipBlanks();
  if (!rest.empty()) {
    // Seconds follow: the minutes were not the last part, so no point.
    if (angle.minutes.find('.') != std::string::npos) return std::nullopt;
    std::optional<std::string> seconds = rest.TakeNumber(true);
    if (!seconds || !rest.Take(kSecondMarks)) return std::nullopt;
    angle.seconds = std::move(*seconds);
    rest.SkipBlanks();
    if (!rest.empty()) return std::nullopt;
  }
  return angle;
}

}  // namespace zimrol
