// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zimrol {

// The mark of a box whose text was read only in part: an amber frame round
// the box (PartlyReadColour), apart from the out-of-range mark's red text,
// so that a box can show both. Painted over the box, in its paint event.
void PaintPartlyReadFrame(QWidget& box);

}  // namespace zimrol
