#pragma once

#include <array>
#include <string_view>

#include "core/angle_state.h"
#include "core/unit_index.h"

namespace zimrol::layout {

// The main window as it was designed, in twips; 15 twips are one pixel at
// 96 dots per inch, and Qt scales those pixels on denser screens.
struct Rect {
  int left;
  int top;
  int width;
  int height;
};

inline constexpr int kTwipsPerPixel = 15;

constexpr Rect ToPixels(Rect twips) {
  return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
          twips.height / kTwipsPerPixel};
}

inline constexpr int kClientWidth = 3645 / kTwipsPerPixel;   // 243
inline constexpr int kClientHeight = 1590 / kTwipsPerPixel;  // 106

// Option1(0..3).
inline constexpr std::array<Rect, kUnitCount> kOptions = {{
    {60, 120, 1635, 255},
    {60, 480, 1635, 255},
    {60, 840, 1635, 255},
    {60, 1200, 1635, 255},
}};
inline constexpr std::array<std::string_view, kUnitCount> kOptionCaptions = {
    "Радиан", "Градус", "Градус/мин/сек", "Град"};

// Text1(0..3), Text3(2), Text4(2); each label lies exactly over its box.
inline constexpr std::array<Rect, kBoxCount> kBoxes = {{
    {1800, 120, 1755, 285},
    {1800, 480, 1755, 285},
    {1800, 840, 555, 285},
    {1800, 1200, 1755, 285},
    {2400, 840, 555, 285},
    {3000, 840, 555, 285},
}};

// What a screen reader says for a box and for the label over it.
inline constexpr std::array<std::string_view, kBoxCount> kValueNames = {
    "Радианы", "Градусы", "Градусы (целые)", "Грады", "Минуты", "Секунды"};

// Tab reaches the boxes and the selected option button in this order.
enum class Stop { Box, Option };
struct TabStop {
  Stop kind;
  int index;  // a Box or a UnitIndex
};
inline constexpr std::array<TabStop, 10> kTabOrder = {{
    {Stop::Box, static_cast<int>(Box::Text1_0)},
    {Stop::Box, static_cast<int>(Box::Text1_1)},
    {Stop::Box, static_cast<int>(Box::Text1_2)},
    {Stop::Box, static_cast<int>(Box::Text3_2)},
    {Stop::Box, static_cast<int>(Box::Text4_2)},
    {Stop::Option, Radian},
    {Stop::Option, Degree},
    {Stop::Option, DegMinSec},
    {Stop::Option, Grad},
    {Stop::Box, static_cast<int>(Box::Text1_3)},
}};

// Design font of every control. It is absent on Linux; Liberation Sans has
// the closest widths, and the default sans face stands in for it.
inline constexpr std::string_view kFontFamily = "Liberation Sans";
inline constexpr double kFontPointSize = 8.25;

// The pop-up menu of a unit: the first item is its default.
inline constexpr std::string_view kMenuCopy = "Копировать";
inline constexpr std::string_view kMenuAbout = "О Программе...";

inline constexpr std::string_view kOutOfRangeTip = "Число вне допустимого диапазона";

}  // namespace zimrol::layout
