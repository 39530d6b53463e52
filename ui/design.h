// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// From the windows' design to Qt: places and sizes in twips, the face that
// stands in for the design's font, and the main window's frame.

#include <QFont>
#include <QRect>
#include <string_view>

#include "platform/utf8.h"

namespace zimrol {

// A rectangle as the windows were designed, in twips; 15 twips are one pixel
// at 96 dots per inch, and Qt scales those pixels on denser screens.
struct Rect {
  int left;
  int top;
  int width;
  int height;
};

inline constexpr int kTwipsPerPixel = 15;

constexpr int ToPixels(int twips) { return twips / kTwipsPerPixel; }

// In device-independent pixels.
inline QRect PixelRect(Rect twips) {
  return {ToPixels(twips.left), ToPixels(twips.top), ToPixels(twips.width), ToPixels(twips.height)};
}

// The design font of every control is absent on Linux; Liberation Sans has
// the closest widths, and the default sans face stands in for it.
inline constexpr std::string_view kFontFamily = "Liberation Sans";
inline constexpr double kFontPointSize = 8.25;

inline QFont DesignFont(double points) {
  QFont font(FromUtf8(kFontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

// A fixed window with minimise and close buttons, above all others.
inline Qt::WindowFlags MainWindowFlags() {
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
}

}  // namespace zimrol
