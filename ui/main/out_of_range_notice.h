// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main/spoken_notice.h"

namespace zimrol {

// What a screen reader hears when the box being typed in is marked out of
// range: a notice that appears with the mark's text.
class OutOfRangeNotice : public SpokenNotice {
  Q_OBJECT

 public:
  using SpokenNotice::SpokenNotice;
};

}  // namespace zimrol
