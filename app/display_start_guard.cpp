// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_start_guard.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "app/missing_platform_plugin.h"

namespace zimrol {
namespace {

// The handler has no context argument; only one guard is alive at a time.
std::vector<DisplayStartGuard::HeldMessage>* held = nullptr;

// Qt's warnings on the way to its fatal message ("could not connect to
// display", "could not load the Qt platform plugin") would only bury our
// line, so they wait until the start has succeeded.
void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // A platform asked for by a name Qt has no plugin for is named as such.
    std::vector<std::string> plugin_messages;
    for (const DisplayStartGuard::HeldMessage& each : *held)
      if (each.category == "qt.qpa.plugin") plugin_messages.push_back(each.text.toStdString());
    const std::string missing = MissingPlatformPluginReason(plugin_messages, message.toStdString());
    if (!missing.empty())
      std::fprintf(stderr, "Zimrol: %s\n", missing.c_str());
    else
      std::fputs(NoDisplayLine("Qt could not connect to the window system").c_str(), stderr);
    std::_Exit(1);
  }
  held->push_back({type, QByteArray(context.category), message});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard() {
  held = &held_;
  previous_ = qInstallMessageHandler(HoldOrExit);
}

DisplayStartGuard::~DisplayStartGuard() { Release(); }

void DisplayStartGuard::Release() {
  if (released_) return;
  released_ = true;
  qInstallMessageHandler(previous_);
  held = nullptr;
  for (const HeldMessage& message : held_) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previous_(message.type, context, message.text);
  }
  held_.clear();
}

}  // namespace zimrol
