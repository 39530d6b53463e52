// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/angle_state.h"
#include "core/unit.h"

namespace zimrol {

// The clipboard text of a unit, rendered from the stored angle alone:
// "57.29578°", "1.0 рад" (always with the unit word), "63.66198 град", or for
// degrees-minutes-seconds the magnitudes of dms joined as "12° 30' 0''", a
// fraction typed in the degrees or minutes carried into the parts below
// (CopiedDmsParts), with a leading "-" when the degrees are below zero (-0.0
// is not). The separator is used as it is: AngleState's never is a comma.
std::string CopyValueText(const Angle& angle, Unit unit, std::string_view decimal_separator);

// What assistive technology is told of a copy: "Скопировано: " and the text,
// and where the figure copied is stale, ", устарело" (kStaleNote) after it,
// as its label's name says.
std::string CopiedAnnouncement(std::string_view copied, bool stale);

}  // namespace zimrol
