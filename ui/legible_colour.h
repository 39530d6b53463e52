// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <functional>

class QPalette;

namespace zimrol {

// Contrast as WCAG 2 measures it, from 1 (same luminance) to 21 (black on
// white); text needs 4.5 to be read comfortably.
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kLegibleContrast = 4.5;
// The least a mark may have: WCAG's for large text and for the parts of a
// control that show its state.
inline constexpr double kMarkContrast = 3.0;

// The colour share of the way from `from` to `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double share);

// wanted, moved towards black or white, whichever stands out more on
// background, by the least of 64 steps with which it reaches the contrast
// there; black or white when none does. For a colour that is seen blended
// with what lies beneath it, as_seen gives the blend of a colour tried.
QColor LegibleOn(const QColor& wanted, const QColor& background, double contrast = kLegibleContrast,
                 const std::function<QColor(const QColor&)>& as_seen = {});

// The mail link's colour: the design's pure blue where it is legible on the
// window's background, and otherwise, as on a dark theme, the palette's own
// link colour, lightened or darkened where that is not legible either
// (Adwaita dark's link reaches 3.5:1 on its window).
QColor MailLinkColour(const QPalette& palette);

// The out-of-range mark's text colour in a box: red, darkened on a light
// base or lightened on a dark one until it is legible there.
QColor OutOfRangeColour(const QPalette& palette);

// A stale label's text colour: the palette's disabled text colour, darkened
// or lightened until it reaches kMarkContrast on the window.
QColor StaleTextColour(const QPalette& palette);

// The frame of a box whose text was read only in part: amber, darkened or
// lightened until it reaches kMarkContrast on the box's base, then on the
// window around it; a palette whose base and window are both light, or
// both dark, as every desktop theme's are, gets both.
QColor PartlyReadColour(const QPalette& palette);

}  // namespace zimrol
