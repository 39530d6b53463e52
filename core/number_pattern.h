// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace zimrol {

// A number pattern such as "0.0####### рад", split once into its parts so
// that rendering does not parse it again. "0" and "#" are digit positions,
// the first "." separates the integer from the fraction section, every other
// character is a literal. Built at compile time for the program's patterns.
class NumberPattern {
 public:
  // A literal converts implicitly, so a pattern can be written in place.
  template <std::size_t N>
  constexpr NumberPattern(const char (&text)[N]) : NumberPattern(std::string_view(text, N - 1)) {}

  explicit constexpr NumberPattern(std::string_view text) : text_(text) {
    const auto point = text.find('.');
    has_point_ = point != std::string_view::npos;
    const std::string_view integer = text.substr(0, point);
    Split(integer, prefix_, integer_positions_, integer_suffix_);
    if (has_point_) {
      std::string_view fraction_prefix;
      Split(text.substr(point + 1), fraction_prefix, fraction_positions_, fraction_suffix_);
      fraction_positions_ = text.substr(point + 1, fraction_prefix.size() + fraction_positions_.size());
    }
    integer_slots_ = CountPositions(integer_positions_);
    fraction_slots_ = CountPositions(fraction_positions_);
  }

  static constexpr bool IsDigitPosition(char c) { return c == '0' || c == '#'; }

  constexpr std::string_view text() const { return text_; }
  // Literals before the first integer position.
  constexpr std::string_view prefix() const { return prefix_; }
  // First to last integer position, with the literals between them.
  constexpr std::string_view integer_positions() const { return integer_positions_; }
  // Literals after the last integer position, before the point.
  constexpr std::string_view integer_suffix() const { return integer_suffix_; }
  constexpr bool has_point() const { return has_point_; }
  // From the point to the last fraction position, literals included.
  constexpr std::string_view fraction_positions() const { return fraction_positions_; }
  // Literals after the last fraction position: a unit word, say.
  constexpr std::string_view fraction_suffix() const { return fraction_suffix_; }
  constexpr int integer_slots() const { return integer_slots_; }
  constexpr int fraction_slots() const { return fraction_slots_; }

 private:
  static constexpr int CountPositions(std::string_view section) {
    int count = 0;
    for (const char c : section) count += IsDigitPosition(c) ? 1 : 0;
    return count;
  }

  // Literals before the first digit position, the span of positions, and
  // the literals after the last.
  static constexpr void Split(std::string_view section, std::string_view& before, std::string_view& positions,
                              std::string_view& after) {
    std::size_t first = 0;
    while (first < section.size() && !IsDigitPosition(section[first])) ++first;
    std::size_t end = section.size();
    while (end > first && !IsDigitPosition(section[end - 1])) --end;
    before = section.substr(0, first);
    positions = section.substr(first, end - first);
    after = section.substr(end);
  }

  std::string_view text_;
  std::string_view prefix_;
  std::string_view integer_positions_;
  std::string_view integer_suffix_;
  std::string_view fraction_positions_;
  std::string_view fraction_suffix_;
  bool has_point_ = false;
  int integer_slots_ = 0;
  int fraction_slots_ = 0;
};

}  // namespace zimrol
