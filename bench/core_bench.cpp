// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Digit generation and the conversion core. BM_ToCharsFloor is the floor:
// std::to_chars of a float at 7 significant digits into a buffer.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

#include "core/angle_state.h"
#include "core/format_value.h"
#include "core/number_patterns.h"

namespace zimrol {
namespace {

// Radian figures of every-day angles, fractions and whole numbers alike.
constexpr std::array<float, 8> kValues = {1.0f, 0.7853982f, 3.1415927f, 57.29578f,
                                          0.01745329f, 123.456f, 0.5f, 6.2831855f};

void BM_ToCharsFloor(benchmark::State& state) {
  std::array<char, 32> buffer{};
  std::size_t i = 0;
  for (auto _ : state) {
    const float value = kValues[i++ % kValues.size()];
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::scientific, 6);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ToCharsFloor);

void BM_FormatValue(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = FormatValue(kValues[i++ % kValues.size()], kRadiansPattern);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatValue);

// One Change of a unit's box after a typical keystroke, with every label the
// recalculation writes. Two texts alternate so every run really recomputes.
void BM_Keystroke(benchmark::State& state) {
  const auto unit = static_cast<UnitIndex>(state.range(0));
  AngleState angle(",");
  const Place place = PlaceOf(unit);
  const std::array<std::string, 2> texts = {"12.3456", "12.34567"};
  std::size_t i = 0;
  for (auto _ : state) {
    angle.set_text(place, texts[i++ & 1]);
    Recalc result = angle.Change(place);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(angle.TakeWrittenLabels());
  }
}
BENCHMARK(BM_Keystroke)->DenseRange(0, 3);

}  // namespace
}  // namespace zimrol

BENCHMARK_MAIN();
