// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace zimrol {

// The mark of a box whose text was read only in part: an amber frame round
// the box (PartlyReadColour), apart from the out-of-range mark's red text,
// so that a box can show both. Painted over the box, in its paint event.
void PaintPartlyReadFrame(QWidget& box);

// A box's tooltip, which its accessible name carries as well: the
// out-of-range mark's words, then what was read of a text read in part
// ("Прочитано: 1"); empty for a box without a mark.
QString BoxMarksTip(bool out_of_range, std::string_view partly_read);

}  // namespace zimrol
