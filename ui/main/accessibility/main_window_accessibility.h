// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct QMetaObject;

namespace zimrol {

// What a screen reader is told of the main window beyond Qt's defaults:
// the window is a frame named by its caption (Qt's default for a plain
// top-level widget is a nameless filler), and the value boxes are texts
// whose whole value is read, the value labels static texts named by their
// whole value, and the spoken notices (a box's mark, a copy, the
// conversions on Enter) notifications. The window installs it as it is
// made, naming its own class; a second install replaces the first.
void InstallMainWindowAccessibility(const QMetaObject& window_class);

}  // namespace zimrol
