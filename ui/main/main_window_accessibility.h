// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of the main window beyond Qt's defaults:
// the window is a frame named by its caption (Qt's default for a plain
// top-level widget is a nameless filler), and the value boxes are texts
// whose whole value is read, the value labels static texts named by their
// whole value, and the spoken notices (the out-of-range mark, a copy, the
// conversions on Enter) notifications. The window installs it as it is
// made; a second install replaces the first.
namespace zimrol {

void InstallMainWindowAccessibility();

}  // namespace zimrol
