// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include "core/unit.h"
#include "core/value_place.h"
#include "ui/design.h"

namespace zimrol::main_layout {

// The main window as it was designed, in twips from the top-left corner of
// its client area. The design's control names stay as the widgets'
// objectNames, which tests and accessibility tools find them by.

inline constexpr int kClientWidth = ToPixels(3645);   // 243
inline constexpr int kClientHeight = ToPixels(1590);  // 106

// A table below with an entry left out still compiles, the entry empty:
// the checks beside each table fail instead.
constexpr bool Drawn(Rect rect) { return ToPixels(rect.width) > 0 && ToPixels(rect.height) > 0; }

// The option buttons, by unit.
struct OptionDesign {
  Rect rect;
  std::string_view caption;
  std::string_view object_name;
};
inline constexpr std::array<OptionDesign, kUnitCount> kOptionDesigns = {{
    {{60, 120, 1635, 255}, "Радиан", "Option1_0"},
    {{60, 480, 1635, 255}, "Градус", "Option1_1"},
    {{60, 840, 1635, 255}, "Градус/мин/сек", "Option1_2"},
    {{60, 1200, 1635, 255}, "Град", "Option1_3"},
}};
static_assert(std::ranges::all_of(kOptionDesigns,
                                  [](const OptionDesign& design) {
                                    return Drawn(design.rect) && !design.caption.empty() && !design.object_name.empty();
                                  }),
              "every option button has a rectangle, a caption and a name");
constexpr const OptionDesign& DesignOf(Unit unit) { return kOptionDesigns[IndexOf(unit)]; }

// The value places, by Place: a text box and a label exactly over it.
struct PlaceDesign {
  Rect rect;
  std::string_view name;  // what a screen reader calls the box and the label
  std::string_view box_object_name;
  std::string_view label_object_name;
};
inline constexpr std::array<PlaceDesign, kPlaceCount> kPlaceDesigns = {{
    {{1800, 120, 1755, 285}, "Радианы", "Text1_0", "Label1_0"},
    {{1800, 480, 1755, 285}, "Градусы", "Text1_1", "Label1_1"},
    {{1800, 840, 555, 285}, "Градусы (целые)", "Text1_2", "Label1_2"},
    {{1800, 1200, 1755, 285}, "Грады", "Text1_3", "Label1_3"},
    {{2400, 840, 555, 285}, "Минуты", "Text3_2", "Label3_2"},
    {{3000, 840, 555, 285}, "Секунды", "Text4_2", "Label4_2"},
}};
static_assert(std::ranges::all_of(kPlaceDesigns,
                                  [](const PlaceDesign& design) {
                                    return Drawn(design.rect) && !design.name.empty() &&
                                           !design.box_object_name.empty() && !design.label_object_name.empty();
                                  }),
              "every value place has a rectangle, a name and its box's and label's names");
constexpr const PlaceDesign& DesignOf(Place place) { return kPlaceDesigns[IndexOf(place)]; }

// Tab reaches the boxes and the selected option button in this order: a
// place stands for its box, a unit for its option button.
using TabStop = std::variant<Place, Unit>;
inline constexpr std::array<TabStop, kPlaceCount + kUnitCount> kTabOrder = {
    Place::Radians, Place::Degrees, Place::WholeDegrees, Place::Minutes, Place::Seconds,
    Unit::Radian,   Unit::Degree,   Unit::DegMinSec,     Unit::Grad,     Place::Grads,
};
// A stop left out is the first place again.
static_assert(std::ranges::all_of(kPlaces,
                                  [](Place place) { return std::ranges::count(kTabOrder, TabStop(place)) == 1; }) &&
                  std::ranges::all_of(kUnits,
                                      [](Unit unit) { return std::ranges::count(kTabOrder, TabStop(unit)) == 1; }),
              "the tab order holds each place and each unit once");

// The pop-up menu of a unit: the first item is its default.
inline constexpr std::string_view kMenuCopy = "Копировать";
inline constexpr std::string_view kMenuAbout = "О Программе...";

inline constexpr std::string_view kOutOfRangeTip = "Число вне допустимого диапазона";
// Followed by the part of a box's text that was read, where it was not read whole.
inline constexpr std::string_view kPartlyReadTip = "Прочитано: ";

}  // namespace zimrol::main_layout
