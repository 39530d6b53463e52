// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_memory.h"

#include <sys/sysinfo.h>

#include <limits>

namespace zimrol {

double KilobytesOf(std::uint64_t units, std::uint64_t unit_bytes) {
  constexpr std::uint64_t kMaxBytes = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t bytes = unit_bytes != 0 && units > kMaxBytes / unit_bytes ? kMaxBytes : units * unit_bytes;
  return static_cast<double>(bytes) / 1024.0;
}

double SystemMemory::TotalKilobytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0.0;
  // totalram counts units of mem_unit bytes: 1, unless memory and swap in
  // bytes would overflow an unsigned long (32-bit systems with 4 GiB or
  // more), and then the page size.
  return KilobytesOf(info.totalram, info.mem_unit);
}

}  // namespace zimrol
