// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The core benchmarks' bodies: Google Benchmark's loops time them
// (core_bench) and the instruction count gate counts them
// (bench/instructions). Each Run() is one iteration.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

#include "bench/key_rows.h"
#include "core/angle_state.h"
#include "core/format_value.h"
#include "core/number_patterns.h"
#include "core/unit.h"
#include "core/value_place.h"

namespace zimrol::bench {

// Radian figures of every-day angles, fractions and whole numbers alike.
inline constexpr std::array<float, 8> kValues = {1.0f,        0.7853982f, 3.1415927f, 57.29578f,
                                                 0.01745329f, 123.456f,   0.5f,       6.2831855f};

// The floor: std::to_chars of a float at 7 significant digits into a buffer.
class ToCharsFloor {
 public:
  void Run() {
    const float value = kValues[i_++ % kValues.size()];
    auto result =
        std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), value, std::chars_format::scientific, 6);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  }

 private:
  std::array<char, 32> buffer_{};
  std::size_t i_ = 0;
};

// One value rendered under the radian label's pattern into a new string.
class FormatValueRun {
 public:
  void Run() {
    std::string text = FormatValue(kValues[i_++ % kValues.size()], kRadiansPattern);
    benchmark::DoNotOptimize(text.data());
  }

 private:
  std::size_t i_ = 0;
};

// A row's key (key_rows.h) as the core sees it: the box's new text and
// its Change, with every label the recalculation writes. Run() is the key
// measured, Undo() the other key, which gives the row's text before it
// again.
class CoreKeys {
 public:
  explicit CoreKeys(const KeyRow& row) : place_(row.place), before_(TextBefore(row)), after_(TextAfter(row)) {
    Change(before_);
  }
  void Run() { Change(after_); }
  void Undo() { Change(before_); }

 private:
  void Change(const std::string& text) {
    angle_.set_text(place_, text);
    Recalc result = angle_.Change(place_);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(angle_.TakeWrittenLabels());
  }

  AngleState angle_{"."};
  Place place_;
  std::string before_;
  std::string after_;
};

}  // namespace zimrol::bench
