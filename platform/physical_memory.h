// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zimrol {

// The machine's physical memory.
class PhysicalMemory {
 public:
  virtual ~PhysicalMemory() = default;
  // The total physical memory in kilobytes (1024 bytes), fraction kept; not
  // the part of it that is free. Asked afresh at every call.
  virtual double TotalKilobytes() = 0;
};

}  // namespace zimrol
