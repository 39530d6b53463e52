// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "ui/design.h"

namespace zimrol::about_layout {

// The About window as it was designed, in twips from the top-left corner
// of its client area. The design's control names are the widgets'
// objectNames.

inline constexpr int kClientWidth = ToPixels(4755);   // 317
inline constexpr int kClientHeight = ToPixels(3330);  // 222

// Picture1 shows the owner's icon at this size and takes the icon's size.
inline constexpr Rect kPicture1 = {180, 240, 540, 540};
inline constexpr int kIconSize = 32;
// Label1 keeps its width and takes the height of its wrapped text.
inline constexpr Rect kLabel1 = {960, 240, 2910, 540};
// Fixed boxes: what wraps below them is cut off.
inline constexpr Rect kLabel4 = {960, 840, 2895, 195};
inline constexpr Rect kLabel3 = {960, 1140, 2895, 195};
inline constexpr Rect kLabel2 = {960, 1440, 555, 255};
// These two take the size of their text, keeping their top-left corner.
inline constexpr Rect kLabelMailTo = {1560, 1440, 1095, 195};
inline constexpr Rect kLabelMemory = {960, 2160, 3675, 195};
inline constexpr Rect kCommand1 = {3180, 2880, 1455, 315};

// Line1 and Line2, both from (960, 1920) to (4620, 1920). Line1 is the
// shadow, two pixels thick; Line2 the highlight, one pixel thick, over it.
inline constexpr int kLineLeft = 960;
inline constexpr int kLineRight = 4620;
inline constexpr int kLineY = 1920;
inline constexpr int kShadowThickness = 2;
inline constexpr int kHighlightThickness = 1;

inline constexpr double kTitlePointSize = 9.75;

inline constexpr std::string_view kMailLabel = "E-mail:";
inline constexpr std::string_view kMailTip = "Отправить сообщение";
inline constexpr std::string_view kPictureName = "Значок программы";  // what a screen reader calls Picture1
inline constexpr std::string_view kOkCaption = "ОК";  // Cyrillic О and К

}  // namespace zimrol::about_layout
