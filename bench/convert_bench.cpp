// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of --convert answered, without its input and output: the text
// read, the angle recalculated as a keystroke in its unit recalculates it
// (core_bench's BM_CoreKey), and the copy of degrees (--to deg) or of
// all four units written. Argument: the line's unit, 0 to 3.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "app/convert/angle_converter.h"

namespace zimrol {
namespace {

// Two lines of each unit, alternating so that every run recalculates.
constexpr std::array<std::array<const char*, 2>, kUnitCount> kLines = {{
    {"0.7853982 рад", "1.570796 рад"},
    {"123.7583°", "57.29578°"},
    {"123°45'30\"", "57° 17' 45''"},
    {"137.5093 град", "63.66198 град"},
}};

void Answer(benchmark::State& state, std::optional<Unit> to) {
  const auto& lines = kLines[static_cast<std::size_t>(state.range(0))];
  LineConverter converter(",", std::nullopt, to);
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    benchmark::DoNotOptimize(converter.Answer(lines[i++ & 1], out));
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_ConvertLineToDegrees(benchmark::State& state) { Answer(state, Unit::Degree); }
BENCHMARK(BM_ConvertLineToDegrees)->DenseRange(0, 3);

void BM_ConvertLineToAllUnits(benchmark::State& state) { Answer(state, std::nullopt); }
BENCHMARK(BM_ConvertLineToAllUnits)->DenseRange(0, 3);

}  // namespace
}  // namespace zimrol

BENCHMARK_MAIN();
