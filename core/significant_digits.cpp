#include "core/significant_digits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zimrol {

namespace {

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang both have it

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr std::uint64_t kSevenDigitsMin = 1'000'000;
constexpr std::uint64_t kSevenDigitsEnd = 10'000'000;

constexpr Wide Pow10(int n) {
  Wide p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The generators below fill the caller's Decimal in place: it is returned
// without a copy, which would stall on the digits just written byte by byte.

void FromInteger(std::uint64_t whole, Decimal& decimal) {
  if (whole == 0) return;
  const auto written = std::to_chars(decimal.digits.data(), decimal.digits.data() + decimal.digits.size(), whole);
  decimal.count = static_cast<int>(written.ptr - decimal.digits.data());
  decimal.exponent = decimal.count - 1;
  decimal.DropTrailingZeros();
}

// Reads the digits off to_chars' scientific form "d.ddd...e+XX".
template <class Number>
void FromToChars(Number magnitude, int significant, Decimal& decimal) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::scientific, significant - 1);
  decimal.digits[0] = text[0];
  std::memcpy(decimal.digits.data() + 1, text.data() + 2, static_cast<std::size_t>(significant - 1));
  decimal.count = text[0] == '0' ? 0 : significant;
  const char* exponent = text.data() + significant + 2;  // past "d.", the digits and the 'e'
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, written.ptr, decimal.exponent);
  decimal.DropTrailingZeros();
}

// `count` decimal digits of value, the last one at out[count - 1].
void WriteDigits(char* out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
}

// mantissa * 2^binary_exponent * 10^decimal_shift, truncated, and whether
// the part cut off is below, at or above one half.
struct Scaled {
  std::uint64_t truncated;
  int half_order;  // -1 below a half, 0 exactly a half, 1 above
};

Scaled Scale(std::uint32_t mantissa, int binary_exponent, int decimal_shift) {
  Wide numerator = mantissa;
  if (decimal_shift >= 0) numerator *= Pow10(decimal_shift);
  if (binary_exponent >= 0) numerator <<= binary_exponent;
  const int shift = binary_exponent < 0 ? -binary_exponent : 0;
  Wide quotient = 0;
  Wide denominator = 0;
  if (decimal_shift >= 0) {  // most angles: only a power of two divides
    quotient = numerator >> shift;
    denominator = Wide{1} << shift;
  } else {
    denominator = Pow10(-decimal_shift) << shift;
    quotient = numerator / denominator;
  }
  const Wide twice_rest = (numerator - quotient * denominator) << 1;
  const int order = twice_rest < denominator ? -1 : twice_rest == denominator ? 0 : 1;
  return {static_cast<std::uint64_t>(quotient), order};
}

// Seven digits of a normal float by exact integer arithmetic.
void FromExactScaling(float magnitude, Decimal& decimal) {
  // A normal float is mantissa * 2^exponent with a 24-bit mantissa.
  const auto bits = std::bit_cast<std::uint32_t>(magnitude);
  const std::uint32_t mantissa = (bits & 0x7fffffu) | 0x800000u;
  const int exponent = static_cast<int>(bits >> 23) - 150;

  // floor(log10(magnitude)) is this estimate or one more: log10(2) is
  // about 78913 / 2^18, and the value lies in [2^(exponent+23), 2^(exponent+24)).
  int decimal_exponent = ((exponent + 23) * 78913) >> 18;
  Scaled scaled = Scale(mantissa, exponent, kFloatDigits - 1 - decimal_exponent);
  while (scaled.truncated >= kSevenDigitsEnd || scaled.truncated < kSevenDigitsMin) {
    decimal_exponent += scaled.truncated >= kSevenDigitsEnd ? 1 : -1;
    scaled = Scale(mantissa, exponent, kFloatDigits - 1 - decimal_exponent);
  }
  auto digits = static_cast<std::uint32_t>(scaled.truncated);
  if (scaled.half_order > 0 || (scaled.half_order == 0 && (digits & 1) != 0)) ++digits;
  if (digits == kSevenDigitsEnd) {  // 9999999.5 and up became 10000000
    digits = static_cast<std::uint32_t>(kSevenDigitsMin);
    ++decimal_exponent;
  }
  // Two halves, so that the divisions do not wait on one another.
  WriteDigits(decimal.digits.data(), digits / 10000, 3);
  WriteDigits(decimal.digits.data() + 3, digits % 10000, 4);
  decimal.count = kFloatDigits;
  decimal.exponent = decimal_exponent;
  decimal.DropTrailingZeros();
}

}  // namespace

Decimal SignificantDigits(float magnitude) {
  Decimal decimal;
  if (magnitude < 1e7f && magnitude == std::trunc(magnitude)) {
    // Whole numbers of up to seven digits are their own rounding.
    FromInteger(static_cast<std::uint64_t>(magnitude), decimal);
  } else if (magnitude < 1e-12f) {
    // Here the exact scaling would not fit 128 bits; such angles are rare
    // and render as zero under every pattern of this program.
    FromToChars(magnitude, kFloatDigits, decimal);
  } else {
    FromExactScaling(magnitude, decimal);
  }
  return decimal;
}

Decimal SignificantDigits(double magnitude) {
  Decimal decimal;
  if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
    FromInteger(static_cast<std::uint64_t>(magnitude), decimal);
  } else {
    FromToChars(magnitude, kDoubleDigits, decimal);
  }
  return decimal;
}

}  // namespace zimrol
