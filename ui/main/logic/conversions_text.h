// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/angle_state.h"
#include "core/unit.h"
#include "core/value_place.h"

namespace zimrol {

// What the labels of the units other than the input unit show, in the
// option buttons' order, joined by ", ": "57.29578°, 57° 17' 45'', 63.66198
// град" while radians are typed. The degrees-minutes-seconds row is its
// three labels with a blank between them; the radians beside it show no
// unit word, as on screen. A unit with a stale label is followed by
// ", устарело" (kStaleNote), once, as its label's name is: "57.29578°,
// устарело, 57° 17' 45'', устарело, 63.66198 град".
std::string ConversionsText(const AngleState& state, Unit input_unit, PlaceSet stale);

}  // namespace zimrol
