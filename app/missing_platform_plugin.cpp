// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/missing_platform_plugin.h"

#include <algorithm>
#include <cstddef>

namespace zimrol {
namespace {

// The quoted name after the start of a message, or empty.
std::string_view NameAfter(std::string_view message, std::string_view start) {
  if (message.substr(0, start.size()) != start) return {};
  message.remove_prefix(start.size());
  return message.substr(0, message.find('"'));
}

// "a"; "a" or "b"; "a", "b" or "c", with " or " the last joint.
std::string Joined(const std::vector<std::string_view>& names, std::string_view last_joint, std::string_view quote) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? last_joint : ", ";
    text += quote;
    text += names[i];
    text += quote;
  }
  return text;
}

// "Available platform plugins are: minimal, xcb." in alphabetical order,
// or none where Qt has none and so leaves the line out.
std::vector<std::string_view> Available(std::string_view fatal) {
  constexpr std::string_view kStart = "Available platform plugins are: ";
  const std::size_t found = fatal.find(kStart);
  if (found == std::string_view::npos) return {};
  std::string_view list = fatal.substr(found + kStart.size());
  list = list.substr(0, list.find('\n'));
  if (!list.empty() && list.back() == '.') list.remove_suffix(1);
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const std::size_t comma = list.find(", ");
    names.push_back(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 2);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string MissingPlatformPluginReason(const std::vector<std::string>& plugin_messages, std::string_view fatal) {
  std::vector<std::string_view> missing;
  std::vector<std::string_view> failed;  // found, and could not start
  for (const std::string& message : plugin_messages) {
    if (const auto name = NameAfter(message, "Could not find the Qt platform plugin \""); !name.empty())
      missing.push_back(name);
    if (const auto name = NameAfter(message, "Could not load the Qt platform plugin \""); !name.empty())
      failed.push_back(name);
  }
  if (missing.empty()) return {};
  std::string reason = "Qt has no platform plugin named " + Joined(missing, " or ", "\"");
  if (!failed.empty())
    reason += ", and its " + Joined(failed, " and ", "\"") + (failed.size() == 1 ? " plugin" : " plugins") +
              " could not start";
  const std::vector<std::string_view> available = Available(fatal);
  reason += available.empty() ? " (it has none)" : " (it has " + Joined(available, ", ", "") + ")";
  return reason;
}

}  // namespace zimrol
