// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadDmsText on arbitrary bytes, the text a paste can bring.
//
// Each input is read twice: by the parser, straight from the fuzzer's
// buffer (so that a read past its end is caught), and by a second reading
// of the grammar of our own, a regular expression. Both must agree on
// whether the text is a whole angle and on its parts. A parsed angle's
// parts must be what its boxes can take (digits, one "." in the last part
// only), and they must come back the same when they are written again with
// every mark, blank, sign and decimal sign that the grammar allows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "core/dms_text.h"

// The reference's own comparisons are not traced: only the parser's
// branches should steer the fuzzer.
#define ZIMROL_NOT_COVERED __attribute__((no_sanitize("coverage")))

namespace {

using zimrol::DmsText;
using zimrol::ReadDmsText;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "MISMATCH: %s, for the %zu bytes \"%.*s\"\n", what, text.size(), static_cast<int>(text.size()),
               text.data());
  std::abort();
}

void Check(bool holds, const char* what, std::string_view text) {
  if (!holds) Fail(what, text);
}

// The grammar written out once more, in UTF-8 bytes.
const std::regex& Grammar() {
  static const std::regex grammar = [] {
    const std::string blanks = "(?:[ \\t\\n\\r]|\xc2\xa0|\xe2\x80\xaf)*";
    const std::string last_number = "([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)";
    const std::string degree_mark = "(?:\xc2\xb0|\xc2\xba)";
    const std::string minute_mark = "(?:'|\xe2\x80\xb2|\xe2\x80\x99|\xc2\xb4)";
    const std::string second_mark = "(?:''|\"|\xe2\x80\xb3|\xe2\x80\x9d|\xe2\x80\x99\xe2\x80\x99|\xc2\xb4\xc2\xb4)";
    return std::regex("^" + blanks + "(-|\\+|\xe2\x88\x92)?([0-9]+)" + degree_mark + blanks + "(?:([0-9]+)" +
                      minute_mark + blanks + last_number + second_mark + "|" + last_number + minute_mark + ")" +
                      blanks + "$");
  }();
  return grammar;
}

ZIMROL_NOT_COVERED std::string Dotted(std::string number) {
  for (char& c : number) c = c == ',' ? '.' : c;
  return number;
}

ZIMROL_NOT_COVERED std::optional<DmsText> ReadByGrammar(std::string_view text) {
  std::cmatch found;
  if (!std::regex_match(text.data(), text.data() + text.size(), found, Grammar())) return std::nullopt;
  DmsText angle;
  angle.negative = found[1].matched && found[1].str() != "+";
  angle.degrees = found[2].str();
  if (found[3].matched) {
    angle.minutes = found[3].str();
    angle.seconds = Dotted(found[4].str());
  } else {
    angle.minutes = Dotted(found[5].str());
  }
  return angle;
}

// Digits, and where a point may stand one "." at most, and a digit.
ZIMROL_NOT_COVERED bool IsNumber(std::string_view part, bool point_allowed) {
  int points = 0;
  int digits = 0;
  for (const char c : part) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= (point_allowed ? 1 : 0);
}

// The parts written again, in every way the grammar allows.
ZIMROL_NOT_COVERED void CheckRewritten(const DmsText& angle, std::string_view text) {
  constexpr std::array<std::string_view, 2> degree_marks = {"\u00b0", "\u00ba"};
  constexpr std::array<std::string_view, 4> minute_marks = {"'", "\u2032", "\u2019", "\u00b4"};
  constexpr std::array<std::string_view, 6> second_marks = {"''",     "\"",           "\u2033",
                                                            "\u201d", "\u2019\u2019", "\u00b4\u00b4"};
  constexpr std::array<std::string_view, 3> blanks = {"", " ", "\u00a0\t"};
  const std::array<std::string_view, 2> signs =
      angle.negative ? std::array<std::string_view, 2>{"-", "\u2212"} : std::array<std::string_view, 2>{"", "+"};
  const bool with_seconds = !angle.seconds.empty();
  for (const std::string_view sign : signs) {
    for (const std::string_view degree : degree_marks) {
      for (const std::string_view minute : minute_marks) {
        for (const std::string_view second : second_marks) {
          for (const std::string_view blank : blanks) {
            for (const char point : {'.', ','}) {
              std::string last = with_seconds ? angle.seconds : angle.minutes;
              for (char& c : last) c = c == '.' ? point : c;
              std::string written = std::string(blank) + std::string(sign) + angle.degrees + std::string(degree) +
                                    std::string(blank) + (with_seconds ? angle.minutes : last) + std::string(minute);
              if (with_seconds) written += std::string(blank) + last + std::string(second);
              written += blank;
              const std::optional<DmsText> again = ReadDmsText(written);
              if (!again || !(*again == angle)) {
                std::fprintf(stderr, "rewritten as \"%s\"\n", written.c_str());
                Fail("the parts written again read otherwise", text);
              }
            }
          }
          if (!with_seconds) break;  // the second marks are not written
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<DmsText> angle = ReadDmsText(text);
  const std::optional<DmsText> expected = ReadByGrammar(text);
  Check(angle.has_value() == expected.has_value(), angle ? "read an angle the grammar refuses" : "refused an angle",
        text);
  if (!angle) return 0;
  Check(*angle == *expected, "read other parts than the grammar's", text);
  const bool with_seconds = !angle->seconds.empty();
  Check(IsNumber(angle->degrees, false), "the degrees are not digits", text);
  Check(IsNumber(angle->minutes, !with_seconds), "the minutes are not a number of the row", text);
  Check(!with_seconds || IsNumber(angle->seconds, true), "the seconds are not a number", text);
  CheckRewritten(*angle, text);
  return 0;
}
