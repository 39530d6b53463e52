// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/angle_state.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/angle_constants.h"
#include "core/angle_conversions.h"
#include "core/format_value.h"
#include "core/number_patterns.h"
#include "core/number_text.h"

namespace zimrol {

namespace {

// Stores a result rounded to float; false, leaving the field alone, when it
// lies beyond the float range.
bool Store(float& field, double value) {
  const std::optional<float> single = ToSingle(value);
  if (!single) return false;
  field = *single;
  return true;
}

}  // namespace

// No pattern holds a comma, so a comma separator turned into a point once
// here gives the texts that rendering with the comma and then replacing it
// would give at every keystroke.
AngleState::AngleState(std::string_view decimal_separator)
    : decimal_separator_(CommaToDot(std::string(decimal_separator))) {}

const std::string& AngleState::label(Place place) const { return labels_[IndexOf(place)]; }

PlaceSet AngleState::TakeWrittenLabels() { return std::exchange(written_, PlaceSet{}); }

float& AngleState::FieldOf(Place place) {
  switch (place) {
    case Place::Radians: return angle_.radians;
    case Place::Degrees: return angle_.degrees;
    case Place::WholeDegrees: return angle_.dms[0];
    case Place::Minutes: return angle_.dms[1];
    case Place::Seconds: return angle_.dms[2];
    case Place::Grads: break;
  }
  return angle_.grads;
}

Recalc AngleState::Change(Place place) {
  if (!StoreNumber(place)) return Recalc::NumberOutOfRange;
  return ConvertFrom(UnitOf(place));
}

bool AngleState::StoreNumber(Place place) {
  const std::optional<float> single = ReadSingle(text(place));
  if (!single) return false;
  FieldOf(place) = *single;
  return true;
}

Recalc AngleState::ConvertFrom(Unit unit) {
  switch (unit) {
    case Unit::Radian: return ConvertFromRadians();
    case Unit::Degree: return ConvertFromDegrees();
    case Unit::DegMinSec: return ConvertFromDms();
    case Unit::Grad: break;
  }
  return ConvertFromGrads();
}

Recalc AngleState::ConvertFromRadians() {
  Angle& a = angle_;
  if (!Store(a.degrees, DegreesFromRadians(a.radians))) return Recalc::Overflow;
  Show(Place::Degrees, a.degrees, kDegreesPattern);
  a.dms = SplitDegMinSec(a.degrees);
  ShowDms();
  if (!Store(a.grads, GradsFromDegrees(a.degrees))) return Recalc::Overflow;
  Show(Place::Grads, a.grads, kGradsPattern);
  return Recalc::Done;
}

Recalc AngleState::ConvertFromDegrees() {
  Angle& a = angle_;
  if (!Store(a.radians, RadiansFromDegrees(a.degrees))) return Recalc::Overflow;
  ShowRadians(Unit::Degree);
  a.dms = SplitDegMinSec(a.degrees);
  ShowDms();
  if (!Store(a.grads, GradsFromDegrees(a.degrees))) return Recalc::Overflow;
  Show(Place::Grads, a.grads, kGradsPattern);
  return Recalc::Done;
}

Recalc AngleState::ConvertFromDms() {
  Angle& a = angle_;
  // The sign belongs to the degrees box's text, not to the numbers read:
  // "-" alone, or "-0" with minutes, is a negative angle.
  const bool negative = BeginsWithMinus(text(Place::WholeDegrees));
  const double magnitude = (std::fabs(a.dms[0]) + std::fabs(a.dms[1]) / kMinutesPerDegree) +
                           std::fabs(a.dms[2]) / kSecondsPerMinute / kMinutesPerDegree;
  if (!Store(a.degrees, negative ? -magnitude : magnitude)) return Recalc::Overflow;
  Show(Place::Degrees, a.degrees, kDegreesPattern);
  if (!Store(a.radians, RadiansFromDegrees(a.degrees))) return Recalc::Overflow;
  ShowRadians(Unit::DegMinSec);
  if (!Store(a.grads, GradsFromDegrees(a.degrees))) return Recalc::Overflow;
  Show(Place::Grads, a.grads, kGradsPattern);
  return Recalc::Done;
}

Recalc AngleState::ConvertFromGrads() {
  Angle& a = angle_;
  if (!Store(a.degrees, DegreesFromGrads(a.grads))) return Recalc::Overflow;
  Show(Place::Degrees, a.degrees, kDegreesPattern);
  if (!Store(a.radians, RadiansFromDegrees(a.degrees))) return Recalc::Overflow;
  ShowRadians(Unit::Grad);
  a.dms = SplitDegMinSec(a.degrees);
  ShowDms();
  return Recalc::Done;
}

void AngleState::ShowStoredValues(Unit input_unit) {
  Angle& a = angle_;
  if (input_unit != Unit::Radian) ShowRadians(input_unit);
  if (input_unit != Unit::Degree) Show(Place::Degrees, a.degrees, kDegreesPattern);
  // The row of a unit that is not typed into holds the breakdown of the
  // degrees, also when the parts were typed before.
  if (input_unit != Unit::DegMinSec) {
    a.dms = SplitDegMinSec(a.degrees);
    ShowDms();
  }
  if (input_unit != Unit::Grad) Show(Place::Grads, a.grads, kGradsPattern);
}

void AngleState::Show(Place place, float value, const NumberPattern& pattern) {
  FormatValueInto(labels_[IndexOf(place)], value, pattern, decimal_separator_);
  written_.set(IndexOf(place));
}

void AngleState::ShowRadians(Unit input_unit) {
  // Beside a degrees-minutes-seconds entry the radians take no unit word.
  Show(Place::Radians, angle_.radians, input_unit == Unit::DegMinSec ? kBareRadiansPattern : kRadiansPattern);
}

void AngleState::ShowDms() {
  const std::array<DmsPartText, 3> parts = DmsPartTexts(ShownDmsParts(angle_.degrees, angle_.dms), kDmsLabelPatterns);
  Show(Place::WholeDegrees, parts[0].magnitude, *parts[0].pattern);
  Show(Place::Minutes, parts[1].magnitude, *parts[1].pattern);
  Show(Place::Seconds, parts[2].magnitude, *parts[2].pattern);
}

}  // namespace zimrol
