// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/accessibility/spoken_notice.h"

namespace zimrol {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void SpokenNotice::Announce(const QString& text) {
  hide();  // shown again, it is heard again
  setAccessibleName(text);
  show();
}

}  // namespace zimrol
