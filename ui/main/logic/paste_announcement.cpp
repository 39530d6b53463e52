// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/paste_announcement.h"

#include "core/value_place.h"

namespace zimrol {

// Reads the boxes' texts from the state, not from the pasted text, so FillDmsRow must have stored
// the three parts there first.
std::string PastedAngleAnnouncement(const AngleState& state) {
  std::string announcement = "Вставлено: ";
  announcement += state.text(Place::WholeDegrees);
  announcement += "° ";
  announcement += state.text(Place::Minutes);
  announcement += '\'';
  const std::string& seconds = state.text(Place::Seconds);
  // Tests the text, not its value: seconds of "0" are still spoken, as in "10° 30' 0''".
  if (!seconds.empty()) {
    announcement += ' ';
    announcement += seconds;
    announcement += "''";
  }
  return announcement;
}

}  // namespace zimrol
