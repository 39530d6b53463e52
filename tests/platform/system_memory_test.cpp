// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using zimrol::KilobytesOf;

TEST(KilobytesOfTest, KeepsTheWholeFigure) {
  constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
  struct Row {
    const char* name;
    std::uint64_t units;
    std::uint64_t unit_bytes;
    double kilobytes;
  };
  const Row rows[] = {
      {"nothing", 0, 1, 0.0},
      // 3 GiB and 24 GiB lie beyond a signed 32-bit byte count.
      {"3 GiB in bytes", 3 * kGiB, 1, 3145728.0},
      {"24 GiB in bytes", 24 * kGiB, 1, 25165824.0},
      {"6 GiB in pages", 6 * kGiB / 4096, 4096, 6291456.0},
      {"fraction kept", 1023, 1, 0.9990234375},
      // 2^62 x 8 would wrap to 0; it saturates at 2^64 - 1 bytes, 2^54 kB as a double.
      {"overflow saturates", std::uint64_t{1} << 62, 8, 18014398509481984.0},
      {"no unit size", 5, 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KilobytesOf(row.units, row.unit_bytes), row.kilobytes);
  }
}

// MemTotal of /proc/meminfo, in kB.
std::optional<std::uint64_t> MemTotal() {
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t value = 0;
    std::string unit;
    if (fields >> key >> value >> unit && key == "MemTotal:" && unit == "kB") return value;
  }
  return std::nullopt;
}

TEST(SystemMemoryTest, AgreesWithMemTotal) {
  // Both come from the kernel's count of usable pages: MemTotal gives it in
  // kB, sysinfo in units of mem_unit bytes. So they agree to the kilobyte,
  // without a fraction; only memory hotplug or a balloon driver changing the
  // count between the reads can part them, hence a reading of the file on
  // either side of the query. (A container that rewrites /proc/meminfo to its
  // memory limit would part them too.)
  const std::optional<std::uint64_t> before = MemTotal();
  zimrol::SystemMemory memory;
  const double kilobytes = memory.TotalKilobytes();
  const std::optional<std::uint64_t> after = MemTotal();
  ASSERT_TRUE(before && after) << "no MemTotal in /proc/meminfo";
  EXPECT_TRUE(kilobytes == static_cast<double>(*before) || kilobytes == static_cast<double>(*after))
      << "sysinfo " << kilobytes << " kB, MemTotal " << *before << " and " << *after << " kB";
}

}  // namespace
