// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/angle_state.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "tests/core/exact.h"

namespace zimrol {
namespace {

using exact::Bits;

// Types text into the boxes of an AngleState, then checks the angle it holds bit for bit, the
// label texts it renders and the result it reports. A test stores a text, calls Change for that
// place and reads the Recalc value. TakeWrittenLabels hands over the set of labels written since
// it was last called and empties it, so a test that checks one step must first take what earlier
// steps wrote. The overflow tests share a fixture that starts from one radian, which gives every
// field and label a known old value.
PlaceSet SetOf(std::initializer_list<Place> places) {
  PlaceSet set;
  for (const Place place : places) set.set(IndexOf(place));
  return set;
}

// Storing the text changes no angle by itself; the recalculation runs in Change, which reads the
// box of the given place.
Recalc Type(AngleState& state, Place place, std::string_view text) {
  state.set_text(place, text);
  return state.Change(place);
}

// Compares bit patterns, so an expected 0 rejects -0.0. The checks are EXPECT and not ASSERT, so
// one run reports each field that differs.
void ExpectAngle(const Angle& actual, const Angle& expected) {
  EXPECT_EQ(Bits(actual.radians), Bits(expected.radians)) << "radians " << actual.radians;
  EXPECT_EQ(Bits(actual.degrees), Bits(expected.degrees)) << "degrees " << actual.degrees;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Bits(actual.dms[i]), Bits(expected.dms[i])) << "dms[" << i << "] " << actual.dms[i];
  }
  EXPECT_EQ(Bits(actual.grads), Bits(expected.grads)) << "grads " << actual.grads;
}

// Labels in the order of kPlaces (radians, degrees, whole degrees, grads,
// minutes, seconds); nullptr where the recalculation must not write.
using Labels = std::array<const char*, kPlaceCount>;

// A nullptr entry demands an empty label as well as an unwritten one. That holds only for a state
// that has had no earlier recalculation, because a label that is not written keeps its last text.
void ExpectLabels(const AngleState& state, PlaceSet written, const Labels& expected) {
  for (const Place place : kPlaces) {
    const std::size_t i = IndexOf(place);
    SCOPED_TRACE(::testing::Message() << "label " << i);
    if (expected[i] == nullptr) {
      EXPECT_FALSE(written.test(i));
      EXPECT_EQ(state.label(place), "");
    } else {
      EXPECT_TRUE(written.test(i));
      EXPECT_EQ(state.label(place), expected[i]);
    }
  }
}

struct ConversionCase {
  const char* name;
  Unit unit;
  // Boxes left out of the initializer are null pointers, so only the first entry may be read for
  // the other units.
  std::array<const char*, 3> typed;  // the unit's box; for Unit::DegMinSec its three boxes
  Angle angle;
  Labels labels;
};

// In the degree-minute-second cases the three parts are stored as typed, while the sign of the
// total follows a minus at the very start of the degrees text. "-", "30", "0" stores 0, 30, 0 and
// still gives -0.5 degrees, and " -5" stores -5 but gives +5. Minutes and seconds add to the
// magnitude: -10 with 30 is -(10 + 30/60) = -10.5, and -10.5 / 0.9 = -11.66667 grads.
TEST(AngleState, ConvertsWhatIsTyped) {
  // clang-format off
  const ConversionCase cases[] = {
      {"one radian", Unit::Radian, {"1"},
       {1.0f, 57.295780181884765625f, {57, 17, 45}, 63.66197967529296875f},
       {nullptr, "57.29578°", "57°", "63.66198 град", "17'", "45''"}},
      {"180 degrees", Unit::Degree, {"180"},
       {3.1415927410125732421875f, 180.0f, {180, 0, 0}, 200.0f},
       {"3.141593 рад", nullptr, "180°", "200.0 град", "0'", "0''"}},
      {"one degree", Unit::Degree, {"1"},
       {0.01745329238474369049072265625f, 1.0f, {1, 0, 0}, 1.111111164093017578125f},
       {"0.01745329 рад", nullptr, "1°", "1.111111 град", "0'", "0''"}},
      {"100 grads", Unit::Grad, {"100"},
       {1.57079637050628662109375f, 90.0f, {90, 0, 0}, 100.0f},
       {"1.570796 рад", "90.0°", "90°", nullptr, "0'", "0''"}},
      {"one grad", Unit::Grad, {"1"},
       {0.015707962214946746826171875f, 0.89999997615814208984375f, {0, 54, 0}, 1.0f},
       {"0.01570796 рад", "0.9°", "0°", nullptr, "54'", "0''"}},  // 53' 59.9999'' carries
      {"empty radian box", Unit::Radian, {""},
       {0.0f, 0.0f, {0, 0, 0}, 0.0f},
       {nullptr, "0.0°", "0°", "0.0 град", "0'", "0''"}},
      {"second point ends the number", Unit::Radian, {"0.5."},
       {0.5f, 28.6478900909423828125f, {28, 38, 52}, 31.830989837646484375f},
       {nullptr, "28.64789°", "28°", "31.83099 град", "38'", "52''"}},
      {"negative dms", Unit::DegMinSec, {"-10", "30", "0"},
       {-0.1832595765590667724609375f, -10.5f, {-10, 30, 0}, -11.66666698455810546875f},
       {"-0.1832596", "-10.5°", nullptr, "-11.66667 град", nullptr, nullptr}},
      {"lone minus with minutes", Unit::DegMinSec, {"-", "30", "0"},
       {-0.008726646192371845245361328125f, -0.5f, {0, 30, 0}, -0.5555555820465087890625f},
       {"-0.00872665", "-0.5°", nullptr, "-0.5555556 град", nullptr, nullptr}},
      {"lone minus alone is a negative zero", Unit::DegMinSec, {"-", "0", "0"},
       {-0.0f, -0.0f, {0, 0, 0}, -0.0f},
       {"0.0", "0.0°", nullptr, "0.0 град", nullptr, nullptr}},
      {"minutes are not carried", Unit::DegMinSec, {"0", "90", "0"},
       {0.02617993950843811035156250f, 1.5f, {0, 90, 0}, 1.66666662693023681640625f},
       {"0.02617994", "1.5°", nullptr, "1.666667 град", nullptr, nullptr}},
      {"pasted negative minutes count by magnitude", Unit::DegMinSec, {"10", "-30", "0"},
       {0.1832595765590667724609375f, 10.5f, {10, -30, 0}, 11.66666698455810546875f},
       {"0.1832596", "10.5°", nullptr, "11.66667 град", nullptr, nullptr}},
      {"sign after a blank is no negative entry", Unit::DegMinSec, {" -5", "", ""},
       {0.08726646006107330322265625f, 5.0f, {-5, 0, 0}, 5.5555553436279296875f},
       {"0.08726646", "5.0°", nullptr, "5.555555 град", nullptr, nullptr}},
      {"seconds divide by 60 twice", Unit::DegMinSec, {"0", "0", "1"},
       {0x1.455a5cp-18f, 0x1.234568p-12f, {0, 0, 1}, 0x1.43a274p-12f},
       {"0.00000485", "0.00027778°", nullptr, "0.00030864 град", nullptr, nullptr}},
      {"tiny grads give subnormals", Unit::Grad, {"0.000000000000000000000000000000000000012"},
       {0x1.06b98p-132f, 0x1.d66804p-127f, {0, 0, 0}, 1.2e-38f},
       {"0.0 рад", "0.0°", "0°", nullptr, "0'", "0''"}},
  };
  // clang-format on
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps parts and labels of the case before out of this one.
    AngleState state;
    PlaceSet written;
    if (c.unit == Unit::DegMinSec) {
      state.set_text(Place::WholeDegrees, c.typed[0]);
      state.set_text(Place::Minutes, c.typed[1]);
      state.set_text(Place::Seconds, c.typed[2]);
      // Each Change stores its own part only, so the angle is complete after the third. The
      // written sets are joined because each call to TakeWrittenLabels empties the set.
      for (const Place place : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
        ASSERT_EQ(state.Change(place), Recalc::Done);
        written |= state.TakeWrittenLabels();
      }
    } else {
      ASSERT_EQ(Type(state, PlaceOf(c.unit), c.typed[0]), Recalc::Done);
      written = state.TakeWrittenLabels();
    }
    ExpectAngle(state.angle(), c.angle);
    ExpectLabels(state, written, c.labels);
  }
}

// The result reads as lead times ten to the power of zeros: Digits("54", 35) is 5.4e36.
std::string Digits(std::string_view lead, std::size_t zeros) { return std::string(lead) + std::string(zeros, '0'); }

// The largest float is about 3.4028e38. 5e36 radians are 5e36 * 200 / pi = 3.1831e38 grads, which
// still fits, so all five labels other than the typed one are written.
TEST(AngleState, RadiansJustBelowTheGradsLimitConvertFully) {
  AngleState state;
  ASSERT_EQ(Type(state, Place::Radians, Digits("5", 36)), Recalc::Done);
  EXPECT_EQ(state.TakeWrittenLabels().count(), 5u);
  EXPECT_EQ(state.label(Place::Grads), "318309900000000000000000000000000000000.0 град");
}

// A recalculation that overflows stops at that step: what was shown before
// keeps its new text, the failed field and everything after keep the old.
class OverflowTest : public ::testing::Test {
 protected:
  // One radian gives 57.29578 degrees, 57° 17' 45'' and 63.66198 grads as the old values. Taking
  // the written labels here leaves the set empty, so each test sees only its own writes.
  void SetUp() override {
    ASSERT_EQ(Type(state, Place::Radians, "1"), Recalc::Done);
    before = state.angle();
    state.TakeWrittenLabels();
  }
  AngleState state;
  Angle before;
};

TEST_F(OverflowTest, RadiansFailAtGradsAfterDegreesAndTheBreakdownAreShown) {
  // 5.4e36 radians are about 3.094e38 degrees, which fits a float, but about 3.438e38 grads, which
  // does not.
  EXPECT_EQ(Type(state, Place::Radians, Digits("54", 35)), Recalc::Overflow);
  EXPECT_EQ(Bits(state.angle().radians), Bits(5.4e36f));
  EXPECT_EQ(Bits(state.angle().degrees), Bits(0x1.d1877ap127f));
  EXPECT_EQ(Bits(state.angle().grads), Bits(before.grads));
  EXPECT_EQ(state.TakeWrittenLabels(), SetOf({Place::Degrees, Place::WholeDegrees, Place::Minutes, Place::Seconds}));
  EXPECT_EQ(state.label(Place::Degrees), "309397200000000000000000000000000000000.0°");
  EXPECT_EQ(state.label(Place::Grads), "63.66198 град");
}

TEST_F(OverflowTest, RadiansFailAtDegreesBeforeAnyDisplayChanges) {
  // 6e36 radians are about 3.438e38 degrees, so the first conversion already overflows. The typed
  // radians are stored all the same, and only the derived values keep the old angle.
  EXPECT_EQ(Type(state, Place::Radians, Digits("6", 36)), Recalc::Overflow);
  EXPECT_EQ(Bits(state.angle().radians), Bits(6e36f));
  EXPECT_EQ(Bits(state.angle().degrees), Bits(before.degrees));
  EXPECT_EQ(state.angle().dms, before.dms);
  EXPECT_TRUE(state.TakeWrittenLabels().none());
  EXPECT_EQ(state.label(Place::Degrees), "57.29578°");
}

TEST_F(OverflowTest, ATypedNumberBeyondTheFloatRangeStoresNothing) {
  for (const Place place : kPlaces) {
    SCOPED_TRACE(static_cast<int>(place));
    // 1e39 is beyond a float but within a double. The result differs from Overflow because the
    // typed number itself does not fit, so not even its own field changes, and the same baseline
    // serves every place in the loop.
    EXPECT_EQ(Type(state, place, Digits("1", 39)), Recalc::NumberOutOfRange);
    EXPECT_EQ(Type(state, place, std::string(400, '7')), Recalc::NumberOutOfRange);  // beyond double too
    ExpectAngle(state.angle(), before);
    EXPECT_TRUE(state.TakeWrittenLabels().none());
  }
}

TEST_F(OverflowTest, DegreesMinutesSecondsFailWhenTheirSumLeavesTheRange) {
  // 3.4e38 degrees fit a float, their grads do not.
  state.set_text(Place::WholeDegrees, Digits("34", 37));
  ASSERT_EQ(state.Change(Place::WholeDegrees), Recalc::Overflow);
  // Radians and degrees come before grads when the parts are the source. 3.4e38 degrees are about
  // 5.9e36 radians, which fits, while 3.4e38 / 0.9 is about 3.8e38 grads.
  EXPECT_EQ(state.TakeWrittenLabels(), SetOf({Place::Radians, Place::Degrees}));
  EXPECT_EQ(Bits(state.angle().grads), Bits(before.grads));
  const Angle shown = state.angle();
  // 1e38 minutes are about 1.67e36 degrees. Added to the 3.4e38 already stored they make about
  // 3.417e38, past the largest float, so this one fails at the degrees and writes no label.
  EXPECT_EQ(Type(state, Place::Minutes, Digits("1", 38)), Recalc::Overflow);
  EXPECT_EQ(Bits(state.angle().dms[1]), Bits(1e38f));  // the minutes were stored
  EXPECT_EQ(Bits(state.angle().degrees), Bits(shown.degrees));
  EXPECT_TRUE(state.TakeWrittenLabels().none());
}

TEST(AngleState, SwitchingToDegMinSecRecalculatesFromEachBoxInTurn) {
  AngleState state;
  ASSERT_EQ(Type(state, Place::Degrees, "12.5"), Recalc::Done);  // dms = 12, 30, 0
  // All three texts are in place before the first Change, yet each call takes only its own box and
  // uses the stored numbers for the other parts. The totals are 1 + 30/60 = 1.5, then 1 + 6/60 =
  // 1.1, then 1.1 + 36/3600 = 1.11.
  state.set_text(Place::WholeDegrees, "1");
  state.set_text(Place::Minutes, "6");
  state.set_text(Place::Seconds, "36");
  ASSERT_EQ(state.Change(Place::WholeDegrees), Recalc::Done);  // 1° with the old 30' 0''
  EXPECT_EQ(state.angle().degrees, 1.5f);
  ASSERT_EQ(state.Change(Place::Minutes), Recalc::Done);  // 1° 6' 0''
  EXPECT_EQ(state.angle().degrees, 1.1f);
  ASSERT_EQ(state.Change(Place::Seconds), Recalc::Done);  // 1° 6' 36''
  EXPECT_EQ(state.angle().degrees, 1.11f);
}

TEST(AngleState, LabelsCarryAPointUnderADecimalCommaLocale) {
  // The constructor takes the decimal separator. A comma is replaced by a point in the labels,
  // whereas the other separator tried below is written unchanged.
  AngleState comma(",");
  ASSERT_EQ(Type(comma, Place::Radians, "1"), Recalc::Done);
  EXPECT_EQ(comma.label(Place::Degrees), "57.29578°");
  EXPECT_EQ(comma.label(Place::Grads), "63.66198 град");

  const std::string arabic = "\xd9\xab";  // U+066B stays what it is
  AngleState other(arabic);
  ASSERT_EQ(Type(other, Place::Degrees, "1"), Recalc::Done);
  EXPECT_EQ(other.label(Place::Radians), "0" + arabic + "01745329 рад");
}

TEST(AngleState, DegreesOfAnAngleBetweenMinusOneAndZeroShowTheSign) {
  AngleState state;
  ASSERT_EQ(Type(state, Place::Degrees, "-.5"), Recalc::Done);
  // The whole part of -0.5 has magnitude 0, so the minus has to come from the angle. Minutes and
  // seconds are shown without a sign.
  EXPECT_EQ(state.label(Place::WholeDegrees), "-0°");
  EXPECT_EQ(state.label(Place::Minutes), "30'");
  ASSERT_EQ(Type(state, Place::Degrees, "-0.9999"), Recalc::Done);
  EXPECT_EQ(state.label(Place::WholeDegrees), "-1°");
  EXPECT_EQ(state.label(Place::Minutes), "0'");
  EXPECT_EQ(state.label(Place::Seconds), "0''");
}

// A label is rendered again only when what it renders changed: its value,
// or its pattern for the same value.
TEST(AngleState, ALabelFollowsItsPatternAsWellAsItsValue) {
  AngleState state;
  ASSERT_EQ(Type(state, Place::Degrees, "180"), Recalc::Done);
  EXPECT_EQ(state.label(Place::Radians), "3.141593 рад");
  // The minutes and seconds are still 0 from the 180 degrees before, so the angle is the same and
  // only the pattern of the radians label differs.
  ASSERT_EQ(Type(state, Place::WholeDegrees, "180"), Recalc::Done);  // the same radians, without the unit
  EXPECT_EQ(state.label(Place::Radians), "3.141593");
  ASSERT_EQ(Type(state, Place::Degrees, "180"), Recalc::Done);
  EXPECT_EQ(state.label(Place::Radians), "3.141593 рад");

  ASSERT_EQ(Type(state, Place::Degrees, "-0.5"), Recalc::Done);
  EXPECT_EQ(state.label(Place::WholeDegrees), "-0°");
  ASSERT_EQ(Type(state, Place::Degrees, "0.5"), Recalc::Done);  // the same magnitude, 0, without the sign
  EXPECT_EQ(state.label(Place::WholeDegrees), "0°");
}

// A recalculation that leaves the values alone still writes every label.
TEST(AngleState, ALabelOfAnUnchangedValueIsStillWritten) {
  AngleState state;
  ASSERT_EQ(Type(state, Place::Radians, "1"), Recalc::Done);
  const PlaceSet first = state.TakeWrittenLabels();
  // "1.0" is another text for the same number. The set was emptied just before, so it can equal
  // the first one only if every label is marked as written again.
  ASSERT_EQ(Type(state, Place::Radians, "1.0"), Recalc::Done);
  EXPECT_EQ(state.TakeWrittenLabels(), first);
  EXPECT_EQ(state.label(Place::Degrees), "57.29578°");
}

}  // namespace
}  // namespace zimrol
