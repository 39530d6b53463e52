// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatValue against a second rendering written apart from the core's.
//
// The reference expands the value into its exact decimal digits (a binary
// number m * 2^e is m * 5^-e / 10^-e, computed in base 10^9 limbs), rounds
// them to 7 (float) or 15 (double) significant digits, ties to even, and
// checks those digits against the C library's "%.6e" / "%.14e". It then
// lays the digits out as a fixed-point text, rounds that half away from
// zero at the pattern's fraction length by carrying through the characters,
// and walks the pattern to place them. Apart from the exact comparison, the
// output must also fit the pattern's shape as a grammar: an optional "-",
// the literals where they stand, digits only at positions, the separator
// once where the pattern has its point.
//
// Input layout (missing bytes read as zero):
//   byte 0   bits 0-1: 0 float bits, 1 float = int24 * 2^-k,
//                      2 double bits, 3 double = int48 * 2^-k;
//            bits 2-7: below 44 one of the program's patterns (a float
//                      pattern, or "### ### ##0" for a double), else a
//                      pattern spelled by the bytes after the value
//   byte 1   bits 0-1: separator ".", ",", U+066B or arbitrary;
//            bits 2-7 (mod 5): length of an arbitrary separator
//   then     the value: 4 or 8 bytes of bits, or 3 or 6 bytes of a signed
//            integer and one byte k (mod 64); the scaled integers are exact
//            and reach ties of both roundings, which bit patterns rarely do
//   then     the separator's bytes, if arbitrary
//   then     up to 24 pattern bytes, each: b % 4 = 0 '0', 1 '#', 2 '.',
//            3 by (b >> 2) % 16 a literal (digits among them), or eight
//            '0' (14) or eight '#' (15)

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/format_value.h"
#include "core/number_pattern.h"
#include "core/number_patterns.h"

// The loops of the exact expansion and of the shape check tell libFuzzer
// nothing about the core, and tracing their comparisons took most of the
// time of an exec, so they are left out of the coverage instrumentation.
#define ZIMROL_NOT_COVERED __attribute__((no_sanitize("coverage")))

namespace {

using zimrol::NumberPattern;

constexpr NumberPattern kFloatPatterns[] = {
    zimrol::kDegreesPattern,     zimrol::kRadiansPattern,
    zimrol::kBareRadiansPattern, zimrol::kGradsPattern,
    zimrol::kDmsDegreesPattern,  zimrol::kDmsNegativeDegreesPattern,
    zimrol::kDmsMinutesPattern,  zimrol::kDmsSecondsPattern,
    zimrol::kCopyDegreesPattern, zimrol::kCopyNegativeDegreesPattern,
    zimrol::kCopyMinutesPattern,
};
constexpr unsigned kPresetSelectors = 44;  // of 64: the program's own patterns most of the time
constexpr std::size_t kMaxPatternBytes = 24;

// Arrays of their exact size, so that a read past a separator's end is
// caught like one past the pattern's.
constexpr char kDot[1] = {'.'};
constexpr char kComma[1] = {','};
constexpr char kArabicSeparator[2] = {'\xd9', '\xab'};  // U+066B

// Literals of spelled patterns: marks, signs, bytes of UTF-8 letters, and
// digits, which must stay literals. The two selectors past them spell eight
// positions at once, so that the fuzzer reaches patterns with forty or more
// fraction digits, the only ones that show the digits of the tiniest floats.
constexpr char kLiterals[14] = {' ', '-', '+', '\'', ',', 'x', '9', '5', '1', 'e', '\xc2', '\xb0', '\xd0', '\xb3'};
constexpr std::size_t kRunLength = 8;

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::uint64_t Bytes(int count) {  // little-endian
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint64_t{Byte()} << (8 * i);
    return value;
  }
};

// ---- Exact decimal expansion ----------------------------------------------

constexpr std::uint32_t kLimbBase = 1'000'000'000;
constexpr int kMaxLimbs = 100;  // 5^1074 * 2^53 has 767 digits
constexpr int kMaxExactDigits = 900;

// The exact value as digits[0..count) with no leading zero; digits[0] has
// the weight 10^exponent. count == 0 for zero.
struct ExactDecimal {
  char digits[kMaxExactDigits];
  int count;
  int exponent;
};

struct Limbs {
  std::uint32_t limb[kMaxLimbs];  // least significant first
  int size = 0;

  ZIMROL_NOT_COVERED void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t product = std::uint64_t{limb[i]} * factor + carry;
      limb[i] = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      if (size == kMaxLimbs) std::abort();
      limb[size++] = static_cast<std::uint32_t>(carry % kLimbBase);
      carry /= kLimbBase;
    }
  }
};

// mantissa * 2^binary_exponent, exactly.
ZIMROL_NOT_COVERED void Expand(std::uint64_t mantissa, int binary_exponent, ExactDecimal& out) {
  Limbs n;
  for (; mantissa != 0; mantissa /= kLimbBase) n.limb[n.size++] = static_cast<std::uint32_t>(mantissa % kLimbBase);
  out.count = 0;
  out.exponent = 0;
  if (n.size == 0) return;
  int fraction_digits = 0;
  if (binary_exponent >= 0) {
    for (int left = binary_exponent; left > 0; left -= 29) n.MultiplyBy(std::uint32_t{1} << std::min(left, 29));
  } else {
    // m * 2^-k = m * 5^k / 10^k
    fraction_digits = -binary_exponent;
    for (int left = fraction_digits; left > 0; left -= 13) {
      std::uint32_t power = 1;
      for (int i = 0; i < std::min(left, 13); ++i) power *= 5;
      n.MultiplyBy(power);
    }
  }
  char text[16];
  int length = std::snprintf(text, sizeof text, "%u", n.limb[n.size - 1]);
  std::memcpy(out.digits, text, static_cast<std::size_t>(length));
  for (int i = n.size - 2; i >= 0; --i) {
    std::snprintf(text, sizeof text, "%09u", n.limb[i]);
    std::memcpy(out.digits + length, text, 9);
    length += 9;
  }
  out.count = length;
  out.exponent = length - fraction_digits - 1;
}

// ---- First rounding: significant digits, ties to even ----------------------

struct Significant {
  char digits[16];  // exactly `significant` of them, trailing zeros kept
  int exponent;     // weight of digits[0]
  bool zero;
};

Significant RoundSignificant(const ExactDecimal& exact, int significant) {
  Significant s{};
  s.zero = exact.count == 0;
  if (s.zero) return s;
  s.exponent = exact.exponent;
  for (int i = 0; i < significant; ++i) s.digits[i] = i < exact.count ? exact.digits[i] : '0';
  if (exact.count <= significant) return s;
  const char first_dropped = exact.digits[significant];
  bool beyond = false;
  for (int i = significant + 1; i < exact.count && !beyond; ++i) beyond = exact.digits[i] != '0';
  const bool odd = (s.digits[significant - 1] - '0') % 2 == 1;
  if (first_dropped > '5' || (first_dropped == '5' && (beyond || odd))) {
    int i = significant - 1;
    for (; i >= 0 && s.digits[i] == '9'; --i) s.digits[i] = '0';
    if (i >= 0) {
      ++s.digits[i];
    } else {
      s.digits[0] = '1';  // the rest are zeros already
      ++s.exponent;
    }
  }
  return s;
}

// The same digits as the C library prints them; a difference is a fault of
// this reference, not of the core.
bool AgreesWithPrintf(const Significant& s, double magnitude, int significant) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  if (s.zero) return magnitude == 0.0;
  if (text[0] != s.digits[0] || std::memcmp(text + 2, s.digits + 1, static_cast<std::size_t>(significant - 1)) != 0) {
    return false;
  }
  return std::atoi(text + significant + 2) == s.exponent;  // past "d.", the digits and the 'e'
}

// ---- Second rounding: fraction digits, half away from zero ------------------

std::string g_whole;     // integer digits, no leading zero; empty when the integer part is zero
std::string g_fraction;  // exactly the pattern's fraction digit count

void RoundToFraction(const Significant& s, int significant, int fraction_digits) {
  // The number as a fixed-point text "W.F" (W may be "0").
  static std::string fixed;
  fixed.clear();
  if (s.zero) {
    fixed = "0.";
  } else if (s.exponent < 0) {
    fixed.append("0.");
    fixed.append(static_cast<std::size_t>(-s.exponent - 1), '0');
    fixed.append(s.digits, static_cast<std::size_t>(significant));
  } else if (s.exponent + 1 >= significant) {
    fixed.append(s.digits, static_cast<std::size_t>(significant));
    fixed.append(static_cast<std::size_t>(s.exponent + 1 - significant), '0');
    fixed.push_back('.');
  } else {
    fixed.append(s.digits, static_cast<std::size_t>(s.exponent + 1));
    fixed.push_back('.');
    fixed.append(s.digits + s.exponent + 1, static_cast<std::size_t>(significant - s.exponent - 1));
  }
  const std::size_t point = fixed.find('.');
  const auto wanted = static_cast<std::size_t>(fraction_digits);
  const std::size_t have = fixed.size() - point - 1;
  if (have > wanted) {
    const bool up = fixed[point + 1 + wanted] >= '5';
    fixed.resize(point + 1 + wanted);
    if (up) {  // add one unit of the last kept place, carrying leftwards over the point
      std::size_t i = fixed.size();
      bool carry = true;
      while (carry && i > 0) {
        --i;
        if (fixed[i] == '.') continue;
        if (fixed[i] == '9') {
          fixed[i] = '0';
        } else {
          ++fixed[i];
          carry = false;
        }
      }
      if (carry) fixed.insert(fixed.begin(), '1');
    }
  } else {
    fixed.append(wanted - have, '0');
  }
  const std::size_t new_point = fixed.find('.');
  const std::size_t first_nonzero = fixed.find_first_not_of('0');
  g_whole.assign(fixed, std::min(first_nonzero, new_point), new_point - std::min(first_nonzero, new_point));
  g_fraction.assign(fixed, new_point + 1);
}

// ---- Placing the digits -----------------------------------------------------

constexpr bool IsPosition(char c) { return c == '0' || c == '#'; }

void Render(bool negative, std::string_view pattern, std::string_view separator, std::string& out) {
  out.clear();
  const bool zero = g_whole.empty() && g_fraction.find_first_not_of('0') == std::string::npos;
  if (negative && !zero) out.push_back('-');

  const std::size_t point = pattern.find('.');
  const std::string_view integer = pattern.substr(0, point);
  const auto positions = static_cast<std::size_t>(std::count_if(integer.begin(), integer.end(), IsPosition));
  const std::size_t first = integer.find_first_of("0#");
  const std::size_t last = integer.find_last_of("0#");
  const std::size_t in_front = g_whole.size() > positions ? g_whole.size() - positions : 0;

  // The position k-th from the left holds the digit of weight 10^(positions-1-k).
  std::size_t k = 0;
  bool digit_on_left = false;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    const char c = integer[i];
    if (IsPosition(c)) {
      if (k == 0 && in_front > 0) {
        out.append(g_whole, 0, in_front);
        digit_on_left = true;
      }
      const std::size_t weight = positions - 1 - k;
      if (weight < g_whole.size()) {
        out.push_back(g_whole[g_whole.size() - 1 - weight]);
        digit_on_left = true;
      } else if (c == '0') {
        out.push_back('0');
        digit_on_left = true;
      }
      ++k;
    } else if (i < first || i > last || digit_on_left) {
      out.push_back(c);  // before or after all positions, or with a digit on its left
    }
  }
  if (positions == 0) out.append(g_whole);  // nowhere else to go

  if (point == std::string_view::npos) return;
  out.append(separator);
  const std::size_t last_nonzero = g_fraction.find_last_not_of('0');
  std::size_t j = 0;
  for (const char c : pattern.substr(point + 1)) {
    if (!IsPosition(c)) {
      out.push_back(c);
      continue;
    }
    if (c == '0' || (last_nonzero != std::string::npos && j <= last_nonzero)) out.push_back(g_fraction[j]);
    ++j;
  }
}

// ---- The shape of any rendering under a pattern ----------------------------

constexpr std::size_t kMaxOutput = 1024;
bool g_reach[kMaxOutput + 1];
bool g_next[kMaxOutput + 1];

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reachable output offsets after one more element of the shape.
ZIMROL_NOT_COVERED void StepLiteral(std::string_view out, std::string_view literal, bool optional) {
  for (std::size_t i = 0; i <= out.size(); ++i) {
    g_next[i] = optional && g_reach[i];
  }
  for (std::size_t i = 0; i + literal.size() <= out.size(); ++i) {
    if (g_reach[i] && out.substr(i, literal.size()) == literal) g_next[i + literal.size()] = true;
  }
  std::copy(g_next, g_next + out.size() + 1, g_reach);
}

// One position: at least `at_least` digits (0 or 1) and at most one, or
// any number for the leftmost integer position. An unbounded run can end
// anywhere in the digits after the earliest offset reached before them, so
// one sweep finds every end.
ZIMROL_NOT_COVERED void StepDigits(std::string_view out, std::size_t at_least, bool unbounded) {
  if (!unbounded) {
    for (std::size_t i = 0; i <= out.size(); ++i) {
      g_next[i] = (at_least == 0 && g_reach[i]) || (i > 0 && g_reach[i - 1] && IsDigit(out[i - 1]));
    }
  } else {
    bool open = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= out.size(); ++i) {
      if (g_reach[i] && !open) {
        open = true;
        start = i;
      }
      g_next[i] = open && i - start >= at_least;
      if (i == out.size() || !IsDigit(out[i])) open = false;
    }
  }
  std::copy(g_next, g_next + out.size() + 1, g_reach);
}

ZIMROL_NOT_COVERED bool FitsShape(std::string_view out, std::string_view pattern, std::string_view separator) {
  if (out.size() > kMaxOutput) return false;
  std::fill(g_reach, g_reach + out.size() + 1, false);
  g_reach[0] = true;
  StepLiteral(out, "-", true);

  const std::size_t point = pattern.find('.');
  const std::string_view integer = pattern.substr(0, point);
  const std::size_t first = integer.find_first_of("0#");
  const std::size_t last = integer.find_last_of("0#");
  for (std::size_t i = 0; i < integer.size(); ++i) {
    const char c = integer[i];
    if (IsPosition(c)) {
      // The leftmost position also carries the digits in front of it.
      StepDigits(out, c == '0' ? 1 : 0, i == first);
    } else {
      StepLiteral(out, integer.substr(i, 1), first != std::string_view::npos && i > first && i < last);
    }
  }
  if (first == std::string_view::npos) StepDigits(out, 0, true);
  if (point != std::string_view::npos) {
    StepLiteral(out, separator, false);
    const std::string_view fraction = pattern.substr(point + 1);
    for (std::size_t i = 0; i < fraction.size(); ++i) {
      if (IsPosition(fraction[i])) {
        StepDigits(out, fraction[i] == '0' ? 1 : 0, false);
      } else {
        StepLiteral(out, fraction.substr(i, 1), false);
      }
    }
  }
  return g_reach[out.size()];
}

// ---- Reporting --------------------------------------------------------------

void PrintQuoted(const char* label, std::string_view text) {
  std::fprintf(stderr, "  %s \"", label);
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", u);
    }
  }
  std::fprintf(stderr, "\"\n");
}

struct Case {
  bool is_double;
  double value;  // the float widened, exactly
  std::string_view pattern;
  std::string_view separator;
};

[[noreturn]] void Fail(const char* what, const Case& c, std::string_view got, std::string_view expected) {
  std::fprintf(stderr, "\n%s\n", what);
  if (c.is_double) {
    std::fprintf(stderr, "  double %a (bits 0x%016llx) %.17g\n", c.value,
                 static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(c.value)), c.value);
  } else {
    const auto single = static_cast<float>(c.value);
    std::fprintf(stderr, "  float %a (bits 0x%08x) %.9g\n", c.value, std::bit_cast<std::uint32_t>(single), c.value);
  }
  PrintQuoted("pattern", c.pattern);
  PrintQuoted("separator", c.separator);
  PrintQuoted("FormatValue gave", got);
  PrintQuoted("expected", expected);
  std::abort();
}

std::string g_expected;

void Check(const Case& c, const NumberPattern& pattern, const std::string& got) {
  if (!std::isfinite(c.value)) {
    if (!got.empty()) Fail("MISMATCH: a non-finite value rendered as text", c, got, "");
    return;
  }
  // The magnitude's bits as m * 2^e.
  std::uint64_t mantissa = 0;
  int binary_exponent = 0;
  if (c.is_double) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(c.value));
    const auto biased = static_cast<int>(bits >> 52);
    mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= std::uint64_t{1} << 52;
    binary_exponent = (biased != 0 ? biased : 1) - 1075;
  } else {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(std::fabs(static_cast<float>(c.value)));
    const auto biased = static_cast<int>(bits >> 23);
    mantissa = bits & 0x7fffffu;
    if (biased != 0) mantissa |= 0x800000u;
    binary_exponent = (biased != 0 ? biased : 1) - 150;
  }
  static ExactDecimal exact;
  Expand(mantissa, binary_exponent, exact);
  const int significant = c.is_double ? 15 : 7;
  const Significant s = RoundSignificant(exact, significant);
  if (!AgreesWithPrintf(s, std::fabs(c.value), significant)) {
    Fail("REFERENCE FAULT (fuzz target, not the core): significant digits differ from printf", c, got, "");
  }
  RoundToFraction(s, significant, pattern.fraction_slots());
  Render(std::signbit(c.value), c.pattern, c.separator, g_expected);

  if (!FitsShape(g_expected, c.pattern, c.separator)) {
    Fail("REFERENCE FAULT (fuzz target, not the core): the reference does not fit the pattern", c, got, g_expected);
  }
  if (!FitsShape(got, c.pattern, c.separator)) Fail("MISMATCH: the text does not fit the pattern", c, got, g_expected);
  if (got != g_expected) Fail("MISMATCH: the text differs from the reference", c, got, g_expected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");  // printf's "%e" with "." whatever the environment says
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  const std::uint8_t head = in.Byte();
  const unsigned kind = head & 3u;
  const unsigned pattern_selector = head >> 2;
  const std::uint8_t separator_selector = in.Byte();

  Case c{};
  c.is_double = kind >= 2;
  float single = 0.0f;
  switch (kind) {
    case 0: single = std::bit_cast<float>(static_cast<std::uint32_t>(in.Bytes(4))); break;
    case 1: {
      const auto integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Bytes(3)) << 8) >> 8;
      single = std::ldexp(static_cast<float>(integer), -(in.Byte() % 64));
      break;
    }
    case 2: c.value = std::bit_cast<double>(in.Bytes(8)); break;
    default: {
      const auto integer = static_cast<std::int64_t>(in.Bytes(6) << 16) >> 16;
      c.value = std::ldexp(static_cast<double>(integer), -(in.Byte() % 64));
      break;
    }
  }
  if (!c.is_double) c.value = static_cast<double>(single);

  std::unique_ptr<char[]> separator_bytes;
  switch (separator_selector & 3u) {
    case 0: c.separator = std::string_view(kDot, 1); break;
    case 1: c.separator = std::string_view(kComma, 1); break;
    case 2: c.separator = std::string_view(kArabicSeparator, 2); break;
    default: {
      const std::size_t length = (separator_selector >> 2) % 5u;
      separator_bytes.reset(new char[length]);
      for (std::size_t i = 0; i < length; ++i) separator_bytes[i] = static_cast<char>(in.Byte());
      c.separator = std::string_view(separator_bytes.get(), length);
    }
  }

  std::unique_ptr<char[]> pattern_bytes;
  NumberPattern pattern = c.is_double ? zimrol::kMemoryPattern : kFloatPatterns[pattern_selector % 11];
  if (pattern_selector >= kPresetSelectors) {
    char spelled[kMaxPatternBytes * kRunLength];
    std::size_t length = 0;
    for (std::size_t i = 0; i < kMaxPatternBytes && in.size > 0; ++i) {
      const std::uint8_t b = in.Byte();
      const unsigned literal = (b >> 2) % 16u;
      if (b % 4 < 3) {
        spelled[length++] = b % 4 == 0 ? '0' : b % 4 == 1 ? '#' : '.';
      } else if (literal < std::size(kLiterals)) {
        spelled[length++] = kLiterals[literal];
      } else {
        std::memset(spelled + length, literal == 14 ? '0' : '#', kRunLength);
        length += kRunLength;
      }
    }
    // The pattern lives in a block of its exact size, so a read past its end is caught.
    pattern_bytes.reset(new char[length]);
    std::memcpy(pattern_bytes.get(), spelled, length);
    pattern = NumberPattern(std::string_view(pattern_bytes.get(), length));
  }
  c.pattern = pattern.text();

  if (c.is_double) {
    Check(c, pattern, zimrol::FormatValue(c.value, pattern, c.separator));
  } else {
    Check(c, pattern, zimrol::FormatValue(single, pattern, c.separator));
  }
  return 0;
}
