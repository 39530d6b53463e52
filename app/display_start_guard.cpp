// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_start_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zimrol {
namespace {

// The handler has no context argument; only one guard is alive at a time.
const std::string* line = nullptr;
std::vector<DisplayStartGuard::HeldMessage>* held = nullptr;

// Qt's warnings on the way to its fatal message ("could not connect to
// display", "could not load the Qt platform plugin") would only bury our
// line, so they wait until the start has succeeded.
void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fputs(line->c_str(), stderr);
    std::_Exit(1);
  }
  held->push_back({type, QByteArray(context.category), message});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard(std::string line_to_print) : line_(std::move(line_to_print)) {
  line = &line_;
  held = &held_;
  previous_ = qInstallMessageHandler(HoldOrExit);
}

DisplayStartGuard::~DisplayStartGuard() { Release(); }

void DisplayStartGuard::Release() {
  if (released_) return;
  released_ = true;
  qInstallMessageHandler(previous_);
  line = nullptr;
  held = nullptr;
  for (const HeldMessage& message : held_) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previous_(message.type, context, message.text);
  }
  held_.clear();
}

}  // namespace zimrol
