// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dms_breakdown.h"
#include "core/number_pattern.h"
#include "core/value_place.h"

namespace zimrol {

// The angle of the main window in its four units, kept in step with what is
// typed. A change of a place's text runs its Change logic: the number is
// read into the unit's field and ConvertFrom recomputes the other units, in
// a fixed order, writing their label texts. Texts here are plain strings;
// the window copies them to and from its widgets.

// The stored angle. Every field is a finite float; they start at zero.
struct Angle {
  float radians = 0.0f;
  float degrees = 0.0f;
  std::array<float, 3> dms{};  // degrees, minutes, seconds
  float grads = 0.0f;
};

// How a recalculation ended. On NumberOutOfRange the place's own number
// lies beyond the float range: its field kept its old value and nothing
// ran. On Overflow the field that could not hold a converted result kept
// its old value, labels written before it keep their new texts, and
// nothing after it ran.
enum class Recalc : std::uint8_t { Done, NumberOutOfRange, Overflow };

class AngleState {
 public:
  // The locale's decimal separator, shown where a pattern has a point. A
  // comma is shown as a point, so that values read the same under every
  // locale that writes either; any other separator is shown as it is.
  explicit AngleState(std::string_view decimal_separator = ".");

  const Angle& angle() const { return angle_; }
  // The separator as the labels show it: never a comma.
  const std::string& decimal_separator() const { return decimal_separator_; }
  const std::string& text(Place place) const { return texts_[IndexOf(place)]; }
  const std::string& label(Place place) const;

  // Records a place's new text; runs nothing. Its Change follows.
  void set_text(Place place, std::string_view text) { texts_[IndexOf(place)].assign(text); }

  // The Change logic of a place: stores the number of its text in its
  // field (the whole degrees, minutes and seconds each in theirs), then
  // recalculates every other unit from the place's unit.
  [[nodiscard]] Recalc Change(Place place);
  // The two steps of a Change apart, for a row whose boxes change together:
  // stores the number of a place's text in its field (false, the field
  // kept, when it cannot be held), and recalculates every other unit from
  // a unit's fields as they are stored.
  [[nodiscard]] bool StoreNumber(Place place);
  [[nodiscard]] Recalc ConvertFrom(Unit unit);

  // Writes the labels of every unit but the input unit from the values
  // stored now, as a recalculation from the input unit writes them, the
  // dms fields split from the degrees again unless they are typed into.
  // After a recalculation that stopped at an overflow, a label that the
  // unit selection shows again may still hold a text of older values.
  void ShowStoredValues(Unit input_unit);

  // The labels written since the last call.
  PlaceSet TakeWrittenLabels();

 private:
  [[nodiscard]] Recalc ConvertFromRadians();
  [[nodiscard]] Recalc ConvertFromDegrees();
  [[nodiscard]] Recalc ConvertFromDms();
  [[nodiscard]] Recalc ConvertFromGrads();

  float& FieldOf(Place place);
  // Writes a label, its text rendered into the storage it has.
  void Show(Place place, float value, const NumberPattern& pattern);
  // Writes the radians' label, as it is shown while input_unit is typed.
  void ShowRadians(Unit input_unit);
  // Writes the labels of the degrees-minutes-seconds row from the dms
  // fields, under the sign of the degrees.
  void ShowDms();

  std::string decimal_separator_;
  Angle angle_;
  std::array<std::string, kPlaceCount> texts_;
  std::array<std::string, kPlaceCount> labels_;
  PlaceSet written_;
};

}  // namespace zimrol
