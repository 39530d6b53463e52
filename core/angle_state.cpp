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

AngleState::AngleState(std::string decimal_separator) : decimal_separator_(std::move(decimal_separator)) {}

const std::string& AngleState::label(Label which) const {
  switch (which) {
    case Label::Label1_2: return breakdown_.degrees_text;
    case Label::Label3_2: return breakdown_.minutes_text;
    case Label::Label4_2: return breakdown_.seconds_text;
    default: return labels_[Slot(which)];
  }
}

LabelSet AngleState::TakeWrittenLabels() { return std::exchange(written_, LabelSet{}); }

Recalc AngleState::ReadInto(float& field, Box box) {
  return Store(field, ReadNumber(text(box))) ? Recalc::Done : Recalc::Overflow;
}

Recalc AngleState::Text1Change(UnitIndex Index) {
  if (IsUnit(Index)) {
    float* const fields[kUnitCount] = {&angle_.Radians, &angle_.Degrees, &angle_.Dms[0], &angle_.Grads};
    if (ReadInto(*fields[Index], Text1(Index)) == Recalc::Overflow) return Recalc::Overflow;
  }
  return ConvertFrom(Index);
}

Recalc AngleState::Text3Change(UnitIndex Index) {
  if (Index == DegMinSec && ReadInto(angle_.Dms[1], Box::Text3_2) == Recalc::Overflow) return Recalc::Overflow;
  return ConvertFrom(Index);
}

Recalc AngleState::Text4Change(UnitIndex Index) {
  if (Index == DegMinSec && ReadInto(angle_.Dms[2], Box::Text4_2) == Recalc::Overflow) return Recalc::Overflow;
  return ConvertFrom(Index);
}

Recalc AngleState::ConvertFrom(UnitIndex Index) {
  switch (Index) {
    case Radian: return ConvertFromRadians();
    case Degree: return ConvertFromDegrees();
    case DegMinSec: return ConvertFromDms();
    case Grad: return ConvertFromGrads();
    default: return Recalc::Done;
  }
}

Recalc AngleState::ConvertFromRadians() {
  Angle& a = angle_;
  if (!Store(a.Degrees, DegreesFromRadians(a.Radians))) return Recalc::Overflow;
  Show(Label::Label1_1, a.Degrees, kDegreesPattern);
  ShowBreakdown();
  if (!Store(a.Grads, GradsFromDegrees(a.Degrees))) return Recalc::Overflow;
  Show(Label::Label1_3, a.Grads, kGradsPattern);
  return Recalc::Done;
}

Recalc AngleState::ConvertFromDegrees() {
  Angle& a = angle_;
  if (!Store(a.Radians, RadiansFromDegrees(a.Degrees))) return Recalc::Overflow;
  Show(Label::Label1_0, a.Radians, kRadiansPattern);
  ShowBreakdown();
  if (!Store(a.Grads, GradsFromDegrees(a.Degrees))) return Recalc::Overflow;
  Show(Label::Label1_3, a.Grads, kGradsPattern);
  return Recalc::Done;
}

Recalc AngleState::ConvertFromDms() {
  Angle& a = angle_;
  // The sign belongs to the degrees box's text, not to the numbers read:
  // "-" alone, or "-0" with minutes, is a negative angle.
  const bool negative = BeginsWithMinus(text(Box::Text1_2));
  const double magnitude = (std::fabs(a.Dms[0]) + std::fabs(a.Dms[1]) / kMinutesPerDegree) +
                           std::fabs(a.Dms[2]) / kSecondsPerMinute / kMinutesPerDegree;
  if (!Store(a.Degrees, negative ? -magnitude : magnitude)) return Recalc::Overflow;
  Show(Label::Label1_1, a.Degrees, kDegreesPattern);
  if (!Store(a.Radians, RadiansFromDegrees(a.Degrees))) return Recalc::Overflow;
  Show(Label::Label1_0, a.Radians, kBareRadiansPattern);
  if (!Store(a.Grads, GradsFromDegrees(a.Degrees))) return Recalc::Overflow;
  Show(Label::Label1_3, a.Grads, kGradsPattern);
  return Recalc::Done;
}

Recalc AngleState::ConvertFromGrads() {
  Angle& a = angle_;
  if (!Store(a.Degrees, DegreesFromGrads(a.Grads))) return Recalc::Overflow;
  Show(Label::Label1_1, a.Degrees, kDegreesPattern);
  if (!Store(a.Radians, RadiansFromDegrees(a.Degrees))) return Recalc::Overflow;
  Show(Label::Label1_0, a.Radians, kRadiansPattern);
  ShowBreakdown();
  return Recalc::Done;
}

void AngleState::Show(Label which, float value, const NumberPattern& pattern) {
  std::string& shown = labels_[Slot(which)];
  FormatValueInto(shown, value, pattern, decimal_separator_);
  CommaToDotInPlace(shown);
  written_.set(Slot(which));
}

void AngleState::ShowBreakdown() {
  ShowDegMinSec(angle_.Degrees, breakdown_);
  angle_.Dms = breakdown_.Dms;
  written_.set(Slot(Label::Label1_2)).set(Slot(Label::Label3_2)).set(Slot(Label::Label4_2));
}

}  // namespace zimrol
