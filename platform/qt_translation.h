// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace zimrol {

// Qt's own texts in Russian, like the rest of the interface: the text
// boxes' edit menu above all. Without Debian's qt6-translations-l10n they
// stay in English.
void InstallRussianQtTexts(QCoreApplication& application);

}  // namespace zimrol
