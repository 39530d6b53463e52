#include "core/angle_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/core/exact.h"

namespace zimrol {
namespace {

using exact::Bits;

constexpr std::array<Label, kLabelCount> kLabels = {Label::Label1_0, Label::Label1_1, Label::Label1_2,
                                                     Label::Label1_3, Label::Label3_2, Label::Label4_2};

// Runs the Change logic of a box, as the window does after its text changed.
Recalc Change(AngleState& state, Box box) {
  switch (box) {
    case Box::Text3_2: return state.Text3Change(DegMinSec);
    case Box::Text4_2: return state.Text4Change(DegMinSec);
    default: return state.Text1Change(static_cast<UnitIndex>(box));
  }
}

Recalc Type(AngleState& state, Box box, std::string_view text) {
  state.set_text(box, text);
  return Change(state, box);
}

void ExpectAngle(const Angle& actual, const Angle& expected) {
  EXPECT_EQ(Bits(actual.Radians), Bits(expected.Radians)) << "Radians " << actual.Radians;
  EXPECT_EQ(Bits(actual.Degrees), Bits(expected.Degrees)) << "Degrees " << actual.Degrees;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Bits(actual.Dms[i]), Bits(expected.Dms[i])) << "Dms(" << i << ") " << actual.Dms[i];
  }
  EXPECT_EQ(Bits(actual.Grads), Bits(expected.Grads)) << "Grads " << actual.Grads;
}

// Labels in the order Label1(0..3), Label3(2), Label4(2); nullptr where the
// recalculation must not write.
using Labels = std::array<const char*, kLabelCount>;

void ExpectLabels(const AngleState& state, LabelSet written, const Labels& expected) {
  for (std::size_t i = 0; i < kLabelCount; ++i) {
    SCOPED_TRACE(::testing::Message() << "label " << i);
    if (expected[i] == nullptr) {
      EXPECT_FALSE(written.test(i));
      EXPECT_EQ(state.label(kLabels[i]), "");
    } else {
      EXPECT_TRUE(written.test(i));
      EXPECT_EQ(state.label(kLabels[i]), expected[i]);
    }
  }
}

struct ConversionCase {
  const char* name;
  UnitIndex unit;
  std::array<const char*, 3> typed;  // the unit's box; for DegMinSec its three boxes
  Angle angle;
  Labels labels;
};

TEST(AngleState, ConvertsWhatIsTyped) {
  const ConversionCase cases[] = {
      {"one radian", Radian, {"1"},
       {1.0f, 57.295780181884765625f, {57, 17, 45}, 63.66197967529296875f},
       {nullptr, "57.29578°", "57°", "63.66198 град", "17'", "45''"}},
      {"180 degrees", Degree, {"180"},
       {3.1415927410125732421875f, 180.0f, {180, 0, 0}, 200.0f},
       {"3.141593 рад", nullptr, "180°", "200.0 град", "0'", "0''"}},
      {"one degree", Degree, {"1"},
       {0.01745329238474369049072265625f, 1.0f, {1, 0, 0}, 1.111111164093017578125f},
       {"0.01745329 рад", nullptr, "1°", "1.111111 град", "0'", "0''"}},
      {"100 grads", Grad, {"100"},
       {1.57079637050628662109375f, 90.0f, {90, 0, 0}, 100.0f},
       {"1.570796 рад", "90.0°", "90°", nullptr, "0'", "0''"}},
      {"one grad", Grad, {"1"},
       {0.015707962214946746826171875f, 0.89999997615814208984375f, {0, 54, 0}, 1.0f},
       {"0.01570796 рад", "0.9°", "0°", nullptr, "54'", "0''"}},  // 53' 59.9999'' carries
      {"empty radian box", Radian, {""},
       {0.0f, 0.0f, {0, 0, 0}, 0.0f},
       {nullptr, "0.0°", "0°", "0.0 град", "0'", "0''"}},
      {"second point ends the number", Radian, {"0.5."},
       {0.5f, 28.6478900909423828125f, {28, 38, 52}, 31.830989837646484375f},
       {nullptr, "28.64789°", "28°", "31.83099 град", "38'", "52''"}},
      {"negative dms", DegMinSec, {"-10", "30", "0"},
       {-0.1832595765590667724609375f, -10.5f, {-10, 30, 0}, -11.66666698455810546875f},
       {"-0.1832596", "-10.5°", nullptr, "-11.66667 град", nullptr, nullptr}},
      {"lone minus with minutes", DegMinSec, {"-", "30", "0"},
       {-0.008726646192371845245361328125f, -0.5f, {0, 30, 0}, -0.5555555820465087890625f},
       {"-0.00872665", "-0.5°", nullptr, "-0.5555556 град", nullptr, nullptr}},
      {"lone minus alone is a negative zero", DegMinSec, {"-", "0", "0"},
       {-0.0f, -0.0f, {0, 0, 0}, -0.0f},
       {"0.0", "0.0°", nullptr, "0.0 град", nullptr, nullptr}},
      {"minutes are not carried", DegMinSec, {"0", "90", "0"},
       {0.02617993950843811035156250f, 1.5f, {0, 90, 0}, 1.66666662693023681640625f},
       {"0.02617994", "1.5°", nullptr, "1.666667 град", nullptr, nullptr}},
      {"pasted negative minutes count by magnitude", DegMinSec, {"10", "-30", "0"},
       {0.1832595765590667724609375f, 10.5f, {10, -30, 0}, 11.66666698455810546875f},
       {"0.1832596", "10.5°", nullptr, "11.66667 град", nullptr, nullptr}},
      {"sign after a blank is no negative entry", DegMinSec, {" -5", "", ""},
       {0.08726646006107330322265625f, 5.0f, {-5, 0, 0}, 5.5555553436279296875f},
       {"0.08726646", "5.0°", nullptr, "5.555555 град", nullptr, nullptr}},
      {"seconds divide by 60 twice", DegMinSec, {"0", "0", "1"},
       {0x1.455a5cp-18f, 0x1.234568p-12f, {0, 0, 1}, 0x1.43a274p-12f},
       {"0.00000485", "0.00027778°", nullptr, "0.00030864 град", nullptr, nullptr}},
      {"tiny grads give subnormals", Grad, {"0.000000000000000000000000000000000000012"},
       {0x1.06b98p-132f, 0x1.d66804p-127f, {0, 0, 0}, 1.2e-38f},
       {"0.0 рад", "0.0°", "0°", nullptr, "0'", "0''"}},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    AngleState state;
    LabelSet written;
    if (c.unit == DegMinSec) {
      state.set_text(Box::Text1_2, c.typed[0]);
      state.set_text(Box::Text3_2, c.typed[1]);
      state.set_text(Box::Text4_2, c.typed[2]);
      for (const Box box : {Box::Text1_2, Box::Text3_2, Box::Text4_2}) {
        ASSERT_EQ(Change(state, box), Recalc::Done);
        written |= state.TakeWrittenLabels();
      }
    } else {
      ASSERT_EQ(Type(state, Text1(c.unit), c.typed[0]), Recalc::Done);
      written = state.TakeWrittenLabels();
    }
    ExpectAngle(state.angle(), c.angle);
    ExpectLabels(state, written, c.labels);
  }
}

std::string Digits(std::string_view lead, std::size_t zeros) { return std::string(lead) + std::string(zeros, '0'); }

TEST(AngleState, RadiansJustBelowTheGradsLimitConvertFully) {
  AngleState state;
  ASSERT_EQ(Type(state, Box::Text1_0, Digits("5", 36)), Recalc::Done);
  EXPECT_EQ(state.TakeWrittenLabels().count(), 5u);
  EXPECT_EQ(state.label(Label::Label1_3), "318309900000000000000000000000000000000.0 град");
}

// A recalculation that overflows stops at that step: what was shown before
// keeps its new text, the failed field and everything after keep the old.
class OverflowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Type(state, Box::Text1_0, "1"), Recalc::Done);
    before = state.angle();
    state.TakeWrittenLabels();
  }
  AngleState state;
  Angle before;
};

TEST_F(OverflowTest, RadiansFailAtGradsAfterDegreesAndTheBreakdownAreShown) {
  EXPECT_EQ(Type(state, Box::Text1_0, Digits("54", 35)), Recalc::Overflow);
  EXPECT_EQ(Bits(state.angle().Radians), Bits(5.4e36f));
  EXPECT_EQ(Bits(state.angle().Degrees), Bits(0x1.d1877ap127f));
  EXPECT_EQ(Bits(state.angle().Grads), Bits(before.Grads));
  EXPECT_EQ(state.TakeWrittenLabels(), LabelSet("110110"));  // Label4, Label3, -, Label1(2), Label1(1), -
  EXPECT_EQ(state.label(Label::Label1_1), "309397200000000000000000000000000000000.0°");
  EXPECT_EQ(state.label(Label::Label1_3), "63.66198 град");
}

TEST_F(OverflowTest, RadiansFailAtDegreesBeforeAnyDisplayChanges) {
  EXPECT_EQ(Type(state, Box::Text1_0, Digits("6", 36)), Recalc::Overflow);
  EXPECT_EQ(Bits(state.angle().Radians), Bits(6e36f));
  EXPECT_EQ(Bits(state.angle().Degrees), Bits(before.Degrees));
  EXPECT_EQ(state.angle().Dms, before.Dms);
  EXPECT_TRUE(state.TakeWrittenLabels().none());
  EXPECT_EQ(state.label(Label::Label1_1), "57.29578°");
}

TEST_F(OverflowTest, ATypedNumberBeyondTheFloatRangeStoresNothing) {
  for (const Box box : {Box::Text1_0, Box::Text1_1, Box::Text1_2, Box::Text1_3, Box::Text3_2, Box::Text4_2}) {
    SCOPED_TRACE(static_cast<int>(box));
    EXPECT_EQ(Type(state, box, Digits("1", 39)), Recalc::Overflow);
    EXPECT_EQ(Type(state, box, std::string(400, '7')), Recalc::Overflow);  // beyond double too
    ExpectAngle(state.angle(), before);
    EXPECT_TRUE(state.TakeWrittenLabels().none());
  }
}

TEST_F(OverflowTest, DegreesMinutesSecondsFailWhenTheirSumLeavesTheRange) {
  // 3.4e38 degrees fit a float, their grads do not.
  state.set_text(Box::Text1_2, Digits("34", 37));
  ASSERT_EQ(Change(state, Box::Text1_2), Recalc::Overflow);
  EXPECT_EQ(state.TakeWrittenLabels(), LabelSet("000011"));
  EXPECT_EQ(Bits(state.angle().Grads), Bits(before.Grads));
  const Angle shown = state.angle();
  EXPECT_EQ(Type(state, Box::Text3_2, Digits("1", 38)), Recalc::Overflow);
  EXPECT_EQ(Bits(state.angle().Dms[1]), Bits(1e38f));  // the minutes were stored
  EXPECT_EQ(Bits(state.angle().Degrees), Bits(shown.Degrees));
  EXPECT_TRUE(state.TakeWrittenLabels().none());
}

TEST(AngleState, MinutesAndSecondsChangesOfAnotherIndexStoreNothing) {
  AngleState state;
  ASSERT_EQ(Type(state, Box::Text1_0, "1"), Recalc::Done);
  state.set_text(Box::Text3_2, "30");
  state.set_text(Box::Text4_2, "30");
  state.TakeWrittenLabels();
  // Index 0 recalculates from the radians, so Dms is their breakdown again.
  ASSERT_EQ(state.Text3Change(Radian), Recalc::Done);
  ASSERT_EQ(state.Text4Change(Radian), Recalc::Done);
  EXPECT_EQ(state.angle().Dms, (std::array<float, 3>{57, 17, 45}));
  EXPECT_EQ(state.TakeWrittenLabels(), LabelSet("111110"));
  // An Index outside 0..3 changes nothing at all.
  const Angle before = state.angle();
  for (const UnitIndex index : {UnitIndex{-1}, UnitIndex{4}, UnitIndex{32767}}) {
    ASSERT_EQ(state.Text1Change(index), Recalc::Done);
    ASSERT_EQ(state.Text3Change(index), Recalc::Done);
    ASSERT_EQ(state.Text4Change(index), Recalc::Done);
  }
  ExpectAngle(state.angle(), before);
  EXPECT_TRUE(state.TakeWrittenLabels().none());
}

TEST(AngleState, SwitchingToDegMinSecRecalculatesFromEachBoxInTurn) {
  AngleState state;
  ASSERT_EQ(Type(state, Box::Text1_1, "12.5"), Recalc::Done);  // Dms = 12, 30, 0
  state.set_text(Box::Text1_2, "1");
  state.set_text(Box::Text3_2, "6");
  state.set_text(Box::Text4_2, "36");
  ASSERT_EQ(state.Text1Change(DegMinSec), Recalc::Done);  // 1° with the old 30' 0''
  EXPECT_EQ(state.angle().Degrees, 1.5f);
  ASSERT_EQ(state.Text3Change(DegMinSec), Recalc::Done);  // 1° 6' 0''
  EXPECT_EQ(state.angle().Degrees, 1.1f);
  ASSERT_EQ(state.Text4Change(DegMinSec), Recalc::Done);  // 1° 6' 36''
  EXPECT_EQ(state.angle().Degrees, 1.11f);
}

TEST(AngleState, LabelsCarryAPointUnderADecimalCommaLocale) {
  AngleState comma(",");
  ASSERT_EQ(Type(comma, Box::Text1_0, "1"), Recalc::Done);
  EXPECT_EQ(comma.label(Label::Label1_1), "57.29578°");
  EXPECT_EQ(comma.label(Label::Label1_3), "63.66198 град");

  const std::string arabic = "\xd9\xab";  // U+066B stays what it is
  AngleState other(arabic);
  ASSERT_EQ(Type(other, Box::Text1_1, "1"), Recalc::Done);
  EXPECT_EQ(other.label(Label::Label1_0), "0" + arabic + "01745329 рад");
}

TEST(AngleState, DegreesOfAnAngleBetweenMinusOneAndZeroShowTheSign) {
  AngleState state;
  ASSERT_EQ(Type(state, Box::Text1_1, "-.5"), Recalc::Done);
  EXPECT_EQ(state.label(Label::Label1_2), "-0°");
  EXPECT_EQ(state.label(Label::Label3_2), "30'");
  ASSERT_EQ(Type(state, Box::Text1_1, "-0.9999"), Recalc::Done);
  EXPECT_EQ(state.label(Label::Label1_2), "-1°");
  EXPECT_EQ(state.label(Label::Label3_2), "0'");
  EXPECT_EQ(state.label(Label::Label4_2), "0''");
}

}  // namespace
}  // namespace zimrol
