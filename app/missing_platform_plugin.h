// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zimrol {

// Why Qt could start no platform, where the cause is a name it has no
// plugin for (QT_QPA_PLATFORM=bogus, -platform bogus): a few English words
// naming it and the plugins Qt has, read from what Qt 6 says on its way to
// giving up. plugin_messages are the texts of its "qt.qpa.plugin" messages
// ("Could not find the Qt platform plugin "bogus" in """), fatal the text
// of its last one, which lists the plugins it has. Empty where Qt found
// every plugin asked for, or where Qt's words are not these: the failure is
// then another one.
std::string MissingPlatformPluginReason(const std::vector<std::string>& plugin_messages, std::string_view fatal);

}  // namespace zimrol
