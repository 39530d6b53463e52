// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zimrol {

// Shows a widget that a screen reader may have met while it was hidden.
// Qt 6.4 says only "showing" when a widget is shown, never "visible", and
// an AT-SPI client keeps the states it read of a hidden widget: the widget
// then stays "showing but not visible", which Orca's flat review passes
// over. So while assistive technology listens, the widget is shown as a
// fresh accessible object, whose states the client has yet to read: the old
// one is removed from its parent, the new one added. Otherwise, for a
// widget already visible, and for hiding, this is setVisible.
void SetVisibleAfresh(QWidget& widget, bool visible);

}  // namespace zimrol
