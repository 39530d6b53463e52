// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/about/about_texts.h"

namespace zimrol::testing {

// The facts of a release as the About window is given them, fixed here so
// that its texts do not move with the project's version.
inline AboutFacts ThisRelease() {
  return {"Зимрол", "Zimrol", 1, 1, 1, "© 2026 Zimrol developers", "zimrol@example.org"};
}

}  // namespace zimrol::testing
