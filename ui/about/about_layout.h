// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "ui/design.h"

namespace zimrol::about_layout {

// The About window as it was designed, in twips from the top-left corner
// of its client area. The design's control names stay as the widgets'
// objectNames, which tests and accessibility tools find them by.

inline constexpr int kClientWidth = ToPixels(4755);   // 317
inline constexpr int kClientHeight = ToPixels(3330);  // 222

struct ControlDesign {
  Rect rect;
  std::string_view object_name;
};

// The owner's icon, shown at this size; the control takes the icon's size.
inline constexpr ControlDesign kIcon = {{180, 240, 540, 540}, "Picture1"};
inline constexpr int kIconSize = 32;
// The title keeps its width and takes the height of its wrapped text.
inline constexpr ControlDesign kTitle = {{960, 240, 2910, 540}, "Label1"};
// Fixed boxes: what wraps below them is cut off.
inline constexpr ControlDesign kVersion = {{960, 840, 2895, 195}, "Label4"};
inline constexpr ControlDesign kCopyright = {{960, 1140, 2895, 195}, "Label3"};
inline constexpr ControlDesign kMailCaption = {{960, 1440, 555, 255}, "Label2"};
// These two take the size of their text, keeping their top-left corner.
inline constexpr ControlDesign kMailAddress = {{1560, 1440, 1095, 195}, "LabelMailTo"};
inline constexpr ControlDesign kMemory = {{960, 2160, 3675, 195}, "LabelMemory"};
inline constexpr ControlDesign kOk = {{3180, 2880, 1455, 315}, "Command1"};

// The separator, from (960, 1920) to (4620, 1920): an etched groove of two
// strips, the shadow two pixels thick and over it the highlight, one pixel.
inline constexpr int kLineLeft = 960;
inline constexpr int kLineRight = 4620;
inline constexpr int kLineY = 1920;
inline constexpr int kShadowThickness = 2;
inline constexpr int kHighlightThickness = 1;
inline constexpr std::string_view kShadowObjectName = "Line1";
inline constexpr std::string_view kHighlightObjectName = "Line2";

inline constexpr double kTitlePointSize = 9.75;

inline constexpr std::string_view kMailCaptionText = "E-mail:";
inline constexpr std::string_view kMailTip = "Отправить сообщение";
inline constexpr std::string_view kIconName = "Значок программы";  // what a screen reader calls the icon
inline constexpr std::string_view kOkCaption = "ОК";               // Cyrillic О and К

}  // namespace zimrol::about_layout
