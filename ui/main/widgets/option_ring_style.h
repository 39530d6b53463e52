// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace zimrol {

// The application's style for the option buttons, with an indicator whose
// ring stands out 3:1 from the window (the non-text contrast of WCAG 2.1):
// Fusion, Qt's own style and the one it takes under GTK's theme too, draws
// the ring in the window's colour darkened by a third, 2.1:1 on its light
// grey and 1.2:1 on a dark window, where an option not chosen all but
// vanishes, and its antialiased one-pixel line is fainter still. Fusion's
// ring is drawn over, half as wide again and grown inwards, in its own
// colour moved towards black or white as far as the line's pixels need;
// other styles draw their rings their own way, which this leaves alone.
class OptionRingStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // A fresh copy of the application's style, which the buttons take
  // instead of it; parent owns this.
  explicit OptionRingStyle(QObject* parent);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  bool fusion_;
};

}  // namespace zimrol
