// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

namespace zimrol {

class ValueLabel;

// Marks a value label as stale, its figure not computed from the boxes
// current texts, or as current again. Stale, its text takes the palette's
// disabled text colour, made legible on the window (StaleTextColour), and
// its accessible description, the unit's name, goes on with kStaleNote, and
// so does its accessible name, the value, which is what Orca's flat review
// reads. The text itself stays: it is what a copy of the unit gives.
void MarkLabelStale(ValueLabel& label, bool stale, const QString& unit);

}  // namespace zimrol
