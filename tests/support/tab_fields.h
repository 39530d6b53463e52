// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plain C++ with no test framework: the fuzzer takes it too.

#include <cstddef>
#include <string>
#include <vector>

namespace zimrol::testing {

// The fields of an answer line, split at its tabs: one more than the tabs,
// empty ones kept.
inline std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t begin = 0;;) {
    const std::size_t tab = line.find('\t', begin);
    fields.push_back(line.substr(begin, tab - begin));
    if (tab == std::string::npos) return fields;
    begin = tab + 1;
  }
}

}  // namespace zimrol::testing
