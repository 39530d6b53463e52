// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>

// Floating-point results of this program are exact: tests compare bit
// patterns, so that -0.0 differs from 0.0 and no tolerance hides a last bit.
namespace zimrol::exact {

constexpr std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
constexpr std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace zimrol::exact
