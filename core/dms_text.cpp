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
  // or after them; at least one digit. Nothing is copied until the whole
  // text has been read.
  struct Number {
    std::string_view text;
    bool has_point = false;
  };
  std::optional<Number> TakeNumber(bool point_allowed) {
    Number number;
    bool digit = false;
    std::size_t i = 0;
    for (; i < text_.size(); ++i) {
      const char c = text_[i];
      if (IsDigit(c)) {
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

// A number as its box takes it: a comma as ".".
std::string Dotted(std::string_view number) {
  std::string text(number);
  if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

using Number = Rest::Number;

}  // namespace

std::optional<DmsText> ReadDmsText(std::string_view text) {
  Rest rest(text);

  rest.SkipBlanks();
  const std::optional<std::string_view> sign = rest.Take(kSigns);
  const std::optional<Number> degrees = rest.TakeNumber(false);
  if (!degrees || !rest.Take(kDegreeMarks)) return std::nullopt;

  rest.SkipBlanks();
  const std::optional<Number> minutes = rest.TakeNumber(true);
  if (!minutes || !rest.Take(kMinuteMarks)) return std::nullopt;

  rest.SkipBlanks();
  std::optional<Number> seconds;
  if (!rest.empty()) {
    // Seconds follow: the minutes were not the last part, so no point.
    if (minutes->has_point) return std::nullopt;
    seconds = rest.TakeNumber(true);
    if (!seconds || !rest.Take(kSecondMarks)) return std::nullopt;
    rest.SkipBlanks();
    if (!rest.empty()) return std::nullopt;
  }
  return DmsText{.negative = sign.has_value() && *sign != "+",
                 .degrees = std::string(degrees->text),
                 .minutes = Dotted(minutes->text),
                 .seconds = seconds ? Dotted(seconds->text) : std::string()};
}

}  // namespace zimrol
