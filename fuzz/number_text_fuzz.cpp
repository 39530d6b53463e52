// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadNumber and ToSingle on arbitrary bytes.
//
// ReadNumber is checked bit for bit, the sign of zero included, against a
// reading of our own: a scanner that picks out the sign and the digit run
// by the same rules, then the C library's strtod of that run, which rounds
// correctly however many digits there are and already gives an infinity
// past the double range and zero (or the nearest subnormal) below it.
// ToSingle is checked against the midpoints between floats, which doubles
// hold exactly, so no rounding of ours can hide an error.
//
// The input takes one of three forms, told apart by its first byte:
//   0x00  eight bytes of a double follow. The double goes to ToSingle with
//         its two neighbours (NaNs, infinities, the overflow threshold,
//         subnormals). Its exact decimal expansion, that of the midpoint
//         to its neighbour further from zero, and texts a hair past and
//         short of that midpoint go to ReadNumber, whose answers are then
//         known without any reference: the double itself, the even one of
//         the two, the far one and the near one. That reaches the hardest
//         roundings, ties decided hundreds of digits in, which random
//         digits almost never hit.
//   0x01  pairs (byte, count) follow, spelling a text of runs: long digit
//         runs, thousands of zeros before a 1 and the overflow to infinity
//         cost the fuzzer a few bytes. A count below 0x80 means count + 1
//         copies, a larger one (count - 0x7f) * 128.
//   else  the bytes are the text itself, unterminated, so that a read past
//         its end is caught by AddressSanitizer.
// A text that starts with 0x00 or 0x01 reads as zero, so the plain form
// loses nothing by giving those bytes a meaning.

#include <bit>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "core/number_text.h"

// The reference scanner compares the same bytes the core does, and tracing
// those comparisons twice over texts of thousands of bytes took much of
// the time of an exec; only the core's are traced.
#define ZIMROL_NOT_COVERED __attribute__((no_sanitize("coverage")))

namespace {

constexpr std::size_t kMaxRunText = std::size_t{1} << 17;

// The digit run handed to strtod, and the decimal texts of the bits form.
char g_digits[kMaxRunText + 1];
char g_exact[4096];

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

void PrintText(std::string_view text) {
  std::fprintf(stderr, "  text (%zu bytes): \"", text.size());
  const std::size_t shown = text.size() < 300 ? text.size() : 300;
  for (std::size_t i = 0; i < shown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", c);
    }
  }
  std::fprintf(stderr, "%s\"\n", shown < text.size() ? "..." : "");
}

[[noreturn]] void FailRead(const char* what, std::string_view text, double got, double expected) {
  std::fprintf(stderr, "\nMISMATCH in ReadNumber: %s\n", what);
  PrintText(text);
  std::fprintf(stderr, "  ReadNumber gave %a (bits 0x%016llx), expected %a (bits 0x%016llx)\n", got,
               static_cast<unsigned long long>(Bits(got)), expected, static_cast<unsigned long long>(Bits(expected)));
  std::abort();
}

[[noreturn]] void FailSingle(const char* what, double value, std::optional<float> got) {
  std::fprintf(stderr, "\nMISMATCH in ToSingle: %s\n", what);
  std::fprintf(stderr, "  value %a (bits 0x%016llx)\n", value, static_cast<unsigned long long>(Bits(value)));
  if (got) {
    std::fprintf(stderr, "  ToSingle gave %a (bits 0x%08x)\n", static_cast<double>(*got),
                 std::bit_cast<std::uint32_t>(*got));
  } else {
    std::fprintf(stderr, "  ToSingle gave nothing\n");
  }
  std::abort();
}

[[noreturn]] void FailReference(const char* what, std::string_view text) {
  std::fprintf(stderr, "\nREFERENCE FAULT (fuzz target, not the core): %s\n", what);
  PrintText(text);
  std::abort();
}

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The reading the contract describes, written out step by step.
ZIMROL_NOT_COVERED double ReferenceRead(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  const std::size_t start = i;
  std::size_t digit_count = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsAsciiDigit(text[i])) {
      ++digit_count;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digit_count == 0) return 0.0;  // positive whatever sign stood there

  const std::size_t length = i - start;
  if (length > kMaxRunText) FailReference("digit run longer than the reference buffer", text);
  std::memcpy(g_digits, text.data() + start, length);
  g_digits[length] = '\0';
  char* end = nullptr;
  errno = 0;
  const double magnitude = std::strtod(g_digits, &end);
  if (end != g_digits + length) FailReference("strtod stopped inside the digit run", text);
  if (std::signbit(magnitude) || std::isnan(magnitude)) FailReference("strtod gave a negative or NaN", text);
  // A range error comes with an infinity or a result at most DBL_MIN: the
  // exact value may lie below DBL_MIN and still round up to it.
  if (errno == ERANGE && !std::isinf(magnitude) && magnitude > std::numeric_limits<double>::min()) {
    FailReference("strtod reported a range error for a normal double", text);
  }
  return negative ? -magnitude : magnitude;
}

// ToSingle refuses exactly the values that would round to an infinity, and
// NaN; anything else becomes the nearest float, ties to the even one.
void CheckToSingle(double value) {
  const std::optional<float> got = zimrol::ToSingle(value);
  constexpr double kFirstOverflow = 0x1.ffffffp127;  // midway between FLT_MAX and 2^128
  if (std::isnan(value) || std::fabs(value) >= kFirstOverflow) {
    if (got) FailSingle("a value that rounds to infinity or is NaN was accepted", value, got);
    return;
  }
  if (!got) FailSingle("a value with a finite nearest float was refused", value, got);
  const float single = *got;
  if (!std::isfinite(single)) FailSingle("the float is not finite", value, got);
  if (std::signbit(single) != std::signbit(value)) FailSingle("the sign was lost", value, got);

  // The neighbours of the float, with 2^128 standing for the one beyond
  // FLT_MAX. Each sum below has at most 26 significant bits, so it and its
  // half are exact in double precision.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float down = std::nextafter(single, -kInf);
  const float up = std::nextafter(single, kInf);
  const double down_d = std::isinf(down) ? -0x1p128 : static_cast<double>(down);
  const double up_d = std::isinf(up) ? 0x1p128 : static_cast<double>(up);
  const double self = static_cast<double>(single);
  const double low_mid = (down_d + self) / 2;
  const double high_mid = (self + up_d) / 2;
  if (value < low_mid || value > high_mid) FailSingle("a nearer float exists", value, got);
  if ((value == low_mid || value == high_mid) && (std::bit_cast<std::uint32_t>(single) & 1u) != 0) {
    FailSingle("a tie went to the odd float", value, got);
  }
}

void CheckRead(std::string_view text) {
  const double got = zimrol::ReadNumber(text);
  if (std::isnan(got)) FailRead("the result is NaN", text, got, ReferenceRead(text));
  const double expected = ReferenceRead(text);
  if (Bits(got) != Bits(expected)) FailRead("differs from the reference reading", text, got, expected);
  CheckToSingle(got);
}

// ReadNumber of a text whose value is known in advance, and the reference
// reading of the same text: a fault in either shows here.
void CheckKnown(const char* what, std::string_view text, double known) {
  const double reference = ReferenceRead(text);
  if (Bits(reference) != Bits(known)) FailReference(what, text);
  const double got = zimrol::ReadNumber(text);
  if (Bits(got) != Bits(known)) FailRead(what, text, got, known);
  CheckToSingle(got);
}

void CheckBits(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < 8 ? size : 8);
  const double value = std::bit_cast<double>(bits);
  CheckToSingle(value);
  CheckToSingle(std::nextafter(value, -std::numeric_limits<double>::infinity()));
  CheckToSingle(std::nextafter(value, std::numeric_limits<double>::infinity()));
  if (!std::isfinite(value)) return;

  // 1100 fraction digits hold any double and any midpoint of two doubles
  // exactly (2^-1075 has 1075), and an 80-bit long double holds the
  // midpoint itself, so the texts below are exact expansions.
  int length = std::snprintf(g_exact, sizeof g_exact, "%.1100Lf", static_cast<long double>(value));
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof g_exact) FailReference("snprintf", {});
  CheckKnown("the exact expansion of a double", std::string_view(g_exact, static_cast<std::size_t>(length)), value);

  // The neighbour one step further from zero; beyond DBL_MAX that is 2^1024,
  // where the reading overflows.
  const double away = std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value));
  const long double away_exact =
      std::isinf(away) ? std::copysign(0x1p1024L, static_cast<long double>(value)) : static_cast<long double>(away);
  const long double midpoint = (static_cast<long double>(value) + away_exact) / 2;
  if (midpoint == static_cast<long double>(value) || midpoint == away_exact) {
    FailReference("long double cannot hold the midpoint", {});
  }
  length = std::snprintf(g_exact, sizeof g_exact, "%.1100Lf", midpoint);
  if (length <= 0 || static_cast<std::size_t>(length) + 3 >= sizeof g_exact) FailReference("snprintf", {});
  // A tie goes to the even significand; DBL_MAX is odd, so past it to infinity.
  const double even = (Bits(value) & 1u) == 0 ? value : away;
  CheckKnown("the midpoint of two doubles, a tie", std::string_view(g_exact, static_cast<std::size_t>(length)), even);

  // A digit past the midpoint's last one decides for the far neighbour; one
  // unit less in its last digit, followed by nines, for the near one.
  auto end = static_cast<std::size_t>(length);
  while (g_exact[end - 1] == '0') --end;  // stops at the point at the latest
  g_exact[end] = '1';
  CheckKnown("just past the midpoint of two doubles", std::string_view(g_exact, end + 1), away);
  if (g_exact[end - 1] != '.') {
    --g_exact[end - 1];
    g_exact[end] = '9';
    g_exact[end + 1] = '9';
    CheckKnown("just short of the midpoint of two doubles", std::string_view(g_exact, end + 2), value);
  }
}

void CheckRuns(const std::uint8_t* data, std::size_t size) {
  std::size_t length = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const std::size_t count = data[i + 1] < 0x80 ? data[i + 1] + 1u : (data[i + 1] - 0x7fu) * 128u;
    length += count;
    if (length > kMaxRunText) return;  // keeps every exec bounded
  }
  // Exactly the text's size, so a read past its end is caught.
  const std::unique_ptr<char[]> text(new char[length]);
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const std::size_t count = data[i + 1] < 0x80 ? data[i + 1] + 1u : (data[i + 1] - 0x7fu) * 128u;
    std::memset(text.get() + at, data[i], count);
    at += count;
  }
  CheckRead(std::string_view(text.get(), length));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");  // strtod and printf with "." whatever the environment says
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] == 0x00) {
    CheckBits(data + 1, size - 1);
  } else if (size > 0 && data[0] == 0x01) {
    CheckRuns(data + 1, size - 1);
  } else {
    CheckRead(std::string_view(reinterpret_cast<const char*>(data), size));
  }
  return 0;
}
