// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

namespace zimrol {

// Asks the X11 window manager for a title bar without buttons over a window
// that can be moved and nothing else: not closed, minimised, maximised or
// resized from the frame (the Motif hints, _MOTIF_WM_HINTS, which window
// managers still read: KWin, Mutter and Xfwm take the buttons from the
// functions, others from the decorations, so both are given). Qt's own hint
// for a title bar without buttons lists the functions and leaves the
// decorations to the window manager. The keyboard and the window's own
// buttons still close it, and so does a window manager that keeps its
// close button and sends a close request regardless, as Openbox does.
//
// Does nothing off X11. Call it once the native window exists and before
// it is mapped (a widget's showEvent); Qt writes the hints anew whenever
// the window's flags change.
void AskForButtonlessTitleBar(QWindow& window);

}  // namespace zimrol
