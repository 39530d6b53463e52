// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/physical_memory.h"

namespace zimrol {

// The total that the kernel reports through sysinfo(2): usable RAM, which is
// the installed memory less what the firmware and the kernel keep for
// themselves. Reports 0 should the call ever fail.
class SystemMemory final : public PhysicalMemory {
 public:
  double TotalKilobytes() override;
};

// units x unit_bytes bytes in kilobytes, the product taken in 64 bits and
// saturated at the largest 64-bit count rather than wrapped.
double KilobytesOf(std::uint64_t units, std::uint64_t unit_bytes);

}  // namespace zimrol
