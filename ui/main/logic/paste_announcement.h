// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/angle_state.h"

namespace zimrol {

// What assistive technology is told once a whole angle pasted into the
// degrees-minutes-seconds row has filled its three boxes: "Вставлено: " and
// what the boxes hold, each text as it stands (sign, fraction, a number
// beyond the range and all) followed by its mark, as the row's labels show
// the parts: "57° 17' 45''", "-10° 30' 15.5''". Empty seconds, an angle
// given to the minutes, are left out: "57° 17.5'".
std::string PastedAngleAnnouncement(const AngleState& state);

}  // namespace zimrol
