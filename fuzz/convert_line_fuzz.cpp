// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A line of Zimrol --convert on arbitrary bytes. The first byte chooses
// --from and --to (none or a unit each), the rest is the line.
//
// A line is answered with text exactly when it converts, and only with its
// copies: no line break, four fields or the one asked for, the one being
// that field of the four. Each answered text converts back to itself, in
// its own unit, but for what the window does too with its seven digits:
// the copy of an angle less than half a second below zero, "-0° 0' 0''",
// reads as a negative zero, which copies without its sign; a number that
// is a power of ten, such as 10^28, can come back as the float nearest it,
// which lies below it and shows as 9999999 and zeros; and at the very top
// of the range a copy's last digit, rounded up, can lie beyond it. A unit
// written in the line counts whatever --from says; a blank line is one of
// blanks alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/convert/angle_converter.h"
#include "tests/support/tab_fields.h"

namespace {

using namespace zimrol;

[[noreturn]] void Fail(const char* what, std::string_view line) {
  std::fprintf(stderr, "invariant broken: %s, for the %zu bytes \"%.*s\"\n", what, line.size(),
               static_cast<int>(line.size()), line.data());
  std::abort();
}

void Check(bool holds, const char* what, std::string_view line) {
  if (!holds) Fail(what, line);
}

constexpr std::array<std::optional<Unit>, 5> kChoices = {std::nullopt, Unit::Radian, Unit::Degree, Unit::DegMinSec,
                                                         Unit::Grad};

// Blanks as a document writes them, told apart once more.
bool OnlyBlanks(std::string_view text) {
  constexpr std::array<std::string_view, 6> kBlanks = {" ", "\t", "\n", "\r", "\u00a0", "\u202f"};
  while (!text.empty()) {
    bool taken = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        taken = true;
        break;
      }
    }
    if (!taken) return false;
  }
  return true;
}

// The degrees' copy, "306254100000000000000000000000000000000.0°", of an
// angle at the top of the range: 3.06e38 or more, 39 digits before the
// point.
bool AtTheTop(const std::string& degrees) {
  const std::string_view digits = std::string_view(degrees).substr(degrees.starts_with('-') ? 1 : 0);
  const std::size_t point = digits.find('.');
  return point == 39 && digits.substr(0, 3) >= "306";
}

// The text's runs of digits and what stands between them.
std::vector<std::string_view> Runs(std::string_view text) {
  std::vector<std::string_view> runs;
  std::size_t begin = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (i == text.size() || digit(i) != digit(i - 1)) {
      runs.push_back(text.substr(begin, i - begin));
      begin = i;
    }
  }
  return runs;
}

// Whether `again` is `copy` with powers of ten of eight digits or more
// written as the 7 nines below them: "10000000000000000000000000000.0 рад"
// and "9999999000000000000000000000.0 рад".
bool PowersOfTenBelow(std::string_view copy, std::string_view again) {
  const std::vector<std::string_view> copy_runs = Runs(copy);
  const std::vector<std::string_view> again_runs = Runs(again);
  if (copy_runs.size() != again_runs.size()) return false;
  for (std::size_t i = 0; i < copy_runs.size(); ++i) {
    const std::string_view run = copy_runs[i];
    if (run == again_runs[i]) continue;
    const bool power_of_ten = run.size() >= 8 && run.front() == '1' && run.find_first_not_of('0', 1) == run.npos;
    if (!power_of_ten || again_runs[i] != "9999999" + std::string(run.size() - 8, '0')) return false;
  }
  return true;
}

void CheckConvertsBack(const std::string& copy, Unit unit, const std::string& degrees, std::string_view line) {
  LineConverter back(".", std::nullopt, unit);
  std::string again;
  const LineAnswer answer = back.Answer(copy, again);
  if (answer == LineAnswer::OutOfRange) {
    Check(AtTheTop(degrees), "a copy out of range below the top of the range", line);
    return;
  }
  Check(answer == LineAnswer::Converted, "a copy did not convert", line);
  if (copy == "-0° 0' 0''") {
    Check(again == "0° 0' 0''", "the signed zero of the seconds came back otherwise", line);
    return;
  }
  Check(again == copy || PowersOfTenBelow(copy, again), "a copy converted to another text", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::optional<Unit> from = kChoices[data[0] % kChoices.size()];
  const std::optional<Unit> to = kChoices[data[0] / kChoices.size() % kChoices.size()];
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

  std::string answer = "kept";
  const LineAnswer result = LineConverter(".", from, to).Answer(line, answer);
  Check((result == LineAnswer::Blank) == OnlyBlanks(line), "a blank line told wrongly", line);
  if (result != LineAnswer::Converted) {
    Check(answer == "kept", "wrote an answer to a line it did not convert", line);
    return 0;
  }
  Check(answer.starts_with("kept"), "wrote over what came before", line);
  answer.erase(0, 4);
  Check(answer.find('\n') == std::string::npos, "a line break in an answer", line);

  std::string all;
  Check(LineConverter(".", from, std::nullopt).Answer(line, all) == LineAnswer::Converted, "--to changed the reading",
        line);
  const std::vector<std::string> copies = testing::TabFields(all);
  Check(copies.size() == kUnits.size(), "not four fields", line);
  if (to) Check(answer == copies[IndexOf(*to)], "the unit asked for is not its field of the four", line);

  // A line read without --from reads the same with any.
  std::string without_from;
  if (from && LineConverter(".", std::nullopt, std::nullopt).Answer(line, without_from) == LineAnswer::Converted) {
    Check(without_from == all, "--from overrode the unit written in the line", line);
  }

  for (const Unit unit : kUnits) {
    CheckConvertsBack(copies[IndexOf(unit)], unit, copies[IndexOf(Unit::Degree)], line);
  }
  return 0;
}
