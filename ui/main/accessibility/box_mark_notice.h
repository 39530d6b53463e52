// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main/accessibility/spoken_notice.h"

namespace zimrol {

// What a screen reader hears when the box being typed in takes a mark, out
// of range or read only in part: a notice that appears with the mark's text.
class BoxMarkNotice : public SpokenNotice {
  Q_OBJECT

 public:
  using SpokenNotice::SpokenNotice;
};

}  // namespace zimrol
