#include "ui/main/form_main.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/main/fake_view.h"

namespace zimrol {
namespace {

using testing::FakeView;

constexpr std::array<bool, kBoxCount> kBoxesOf[kUnitCount] = {
    {true, false, false, false, false, false},
    {false, true, false, false, false, false},
    {false, false, true, false, true, true},
    {false, false, false, true, false, false},
};

class FormMainTest : public ::testing::Test {
 protected:
  FormMainTest() { view.Attach(form); }

  // The labels are exactly the complement of the boxes.
  void ExpectUnitShown(UnitIndex unit) {
    SCOPED_TRACE(::testing::Message() << "unit " << unit);
    for (std::size_t i = 0; i < kBoxCount; ++i) {
      EXPECT_EQ(view.box_visible[i], kBoxesOf[unit][i]) << "box " << i;
      EXPECT_EQ(view.label_visible[i], !kBoxesOf[unit][i]) << "label " << i;
    }
    EXPECT_EQ(view.focus, Text1(unit));
  }

  FakeView view;
  testing::FakeClipboard clipboard;
  FormMain form{view, clipboard, "."};
};

TEST_F(FormMainTest, StartsShownWithRadiansSelectedAndZeroEverywhere) {
  form.Load();
  ASSERT_GE(view.log.size(), 2u);
  EXPECT_EQ(view.log.front(), "show");  // visible before the focus is given
  EXPECT_EQ(view.log[1], "focus 0");
  ExpectUnitShown(Radian);
  EXPECT_EQ(view.label(Label::Label1_0), "");
  EXPECT_EQ(view.label(Label::Label1_1), "0.0°");
  EXPECT_EQ(view.label(Label::Label1_2), "0°");
  EXPECT_EQ(view.label(Label::Label3_2), "0'");
  EXPECT_EQ(view.label(Label::Label4_2), "0''");
  EXPECT_EQ(view.label(Label::Label1_3), "0.0 град");
}

TEST_F(FormMainTest, TypingRecalculatesAtEveryKeystroke) {
  form.Load();
  view.Type(Box::Text1_0, '1');
  EXPECT_EQ(view.label(Label::Label1_1), "57.29578°");
  EXPECT_EQ(view.label(Label::Label1_2), "57°");
  EXPECT_EQ(view.label(Label::Label3_2), "17'");
  EXPECT_EQ(view.label(Label::Label4_2), "45''");
  EXPECT_EQ(view.label(Label::Label1_3), "63.66198 град");
  view.Type(Box::Text1_0, ".5");
  EXPECT_EQ(view.label(Label::Label1_1), "85.94367°");
  view.Type(Box::Text1_0, '\b');
  view.Type(Box::Text1_0, '\b');
  EXPECT_EQ(view.label(Label::Label1_1), "57.29578°");
}

TEST_F(FormMainTest, SwitchingUnitsCarriesNothingOver) {
  form.Load();
  view.Type(Box::Text1_0, '1');

  view.Click(Degree);
  ExpectUnitShown(Degree);
  EXPECT_EQ(view.text(Box::Text1_1), "");
  EXPECT_EQ(view.label(Label::Label1_0), "0.0 рад");
  EXPECT_EQ(view.label(Label::Label1_2), "0°");
  EXPECT_EQ(view.label(Label::Label1_3), "0.0 град");

  view.Click(Radian);
  ExpectUnitShown(Radian);
  EXPECT_EQ(view.text(Box::Text1_0), "1");
  EXPECT_EQ(view.label(Label::Label1_1), "57.29578°");
  EXPECT_EQ(view.label(Label::Label1_3), "63.66198 град");
  EXPECT_EQ(view.label(Label::Label1_0), "0.0 рад");  // hidden, keeps its last text
}

TEST_F(FormMainTest, DegMinSecRecalculatesFromItsThreeBoxes) {
  form.Load();
  view.Click(DegMinSec);
  ExpectUnitShown(DegMinSec);
  view.Type(Box::Text1_2, '1');
  view.Type(Box::Text3_2, '6');
  view.Type(Box::Text4_2, "36");
  EXPECT_EQ(view.label(Label::Label1_1), "1.11°");
  EXPECT_EQ(view.label(Label::Label1_0), "0.01937315");  // no unit word in this mode
  EXPECT_EQ(view.label(Label::Label1_3), "1.233333 град");

  view.Click(Grad);
  ExpectUnitShown(Grad);
  EXPECT_EQ(view.label(Label::Label1_2), "0°");  // the breakdown of 0 grads

  // Coming back re-reads all three boxes, whatever Dms held meanwhile.
  view.Click(DegMinSec);
  EXPECT_EQ(view.label(Label::Label1_1), "1.11°");
}

TEST_F(FormMainTest, LeavingDegMinSecShowsTheBreakdownAgain) {
  form.Load();
  view.Click(Degree);
  view.Type(Box::Text1_1, "30.5");
  view.Click(DegMinSec);
  view.Click(Degree);
  ExpectUnitShown(Degree);
  EXPECT_EQ(view.label(Label::Label1_2), "30°");
  EXPECT_EQ(view.label(Label::Label3_2), "30'");
  EXPECT_EQ(view.label(Label::Label4_2), "0''");
}

TEST_F(FormMainTest, TheClickedIndexDoesNotMatterOnlyTheSelection) {
  form.Load();
  view.Type(Box::Text1_0, '2');
  view.selected = Grad;
  form.Option1Click(Radian);  // Index names another member than the selected one
  ExpectUnitShown(Grad);
  form.Option1Click(Grad);  // again: nothing moves
  ExpectUnitShown(Grad);
  EXPECT_EQ(view.label(Label::Label1_1), "0.0°");
}

struct FilterCase {
  KeyAscii code;
  KeyAscii expected;
};

TEST(TextKeyPressSingle, KeepsWhatANumberNeeds) {
  const FilterCase cases[] = {
      {0, 0},      {7, 0},   {8, 8},   {9, 0},          {13, 0},    {27, 0},   {32, 0},    {43, 0},
      {44, 46},    {45, 45}, {46, 46}, {47, 0},         {48, 48},   {53, 53},  {57, 57},   {58, 0},
      {101, 0},    {127, 0}, {1073, 0}, {32767, 0},     {-1, -1},   {-32768, -32768},
  };
  for (const FilterCase& c : cases) {
    KeyAscii code = c.code;
    TextKeyPressSingle(code);
    EXPECT_EQ(code, c.expected) << "code " << c.code;
  }
}

TEST(KeyAsciiOf, GivesLettersOfEveryScriptACodeAboveTheDigits) {
  EXPECT_EQ(KeyAsciiOf(U'7'), 55);
  EXPECT_EQ(KeyAsciiOf(U','), kComma);
  for (const char32_t letter : {U'e', U'Z', U'\u0431', U'\u00e9', U'\uffff', U'\U0001f600'}) {
    EXPECT_GT(KeyAsciiOf(letter), 57) << static_cast<unsigned>(letter);
  }
}

TEST_F(FormMainTest, FilterDropsLettersAndTurnsACommaIntoAPoint) {
  form.Load();
  view.Type(Box::Text1_0, "1ea+ /:\r");
  view.Type(Box::Text1_0, U'\u0431');  // a Cyrillic letter
  EXPECT_EQ(view.text(Box::Text1_0), "1");
  EXPECT_EQ(view.changes[0], 1);
  view.Type(Box::Text1_0, ",5");
  EXPECT_EQ(view.text(Box::Text1_0), "1.5");
  view.Type(Box::Text1_0, ".7");  // a second point is not refused
  EXPECT_EQ(view.text(Box::Text1_0), "1.5.7");
  EXPECT_EQ(view.label(Label::Label1_1), "85.94367°");  // read up to it
}

TEST_F(FormMainTest, MinusPutsOneSignInFrontOfTheText) {
  form.Load();
  view.Type(Box::Text1_0, '-');
  EXPECT_EQ(view.text(Box::Text1_0), "-");
  EXPECT_EQ(view.caret_at_end, std::vector<Box>{Box::Text1_0});
  EXPECT_EQ(view.label(Label::Label1_1), "0.0°");

  view.Type(Box::Text1_0, "12");
  view.Type(Box::Text1_0, '-');  // already signed: nothing at all
  EXPECT_EQ(view.text(Box::Text1_0), "-12");
  EXPECT_EQ(view.changes[0], 3);
  EXPECT_EQ(view.caret_at_end.size(), 1u);
  EXPECT_EQ(view.label(Label::Label1_1), "-687.5494°");

  view.Click(Grad);
  view.Type(Box::Text1_3, "50");
  view.Type(Box::Text1_3, '-');
  EXPECT_EQ(view.text(Box::Text1_3), "-50");
  EXPECT_EQ(view.label(Label::Label1_1), "-45.0°");
}

TEST_F(FormMainTest, MinusInMinutesOrSecondsSignsTheDegreesBox) {
  form.Load();
  view.Click(DegMinSec);
  view.Type(Box::Text1_2, "12");
  view.Type(Box::Text3_2, "30");
  view.focus = Box::Text3_2;  // the user moved on to the minutes

  view.Type(Box::Text3_2, '-');
  EXPECT_EQ(view.text(Box::Text1_2), "-12");
  EXPECT_EQ(view.text(Box::Text3_2), "30");
  EXPECT_EQ(view.focus, Box::Text3_2);
  EXPECT_TRUE(view.caret_at_end.empty());
  EXPECT_EQ(view.label(Label::Label1_1), "-12.5°");

  const int changes = view.changes[2];
  view.Type(Box::Text4_2, '-');  // already negative
  EXPECT_EQ(view.changes[2], changes);
  EXPECT_EQ(view.text(Box::Text1_2), "-12");
}

TEST_F(FormMainTest, MinusInSecondsWithEmptyDegreesMakesTheAngleNegative) {
  form.Load();
  view.Click(DegMinSec);
  view.Type(Box::Text3_2, "30");
  view.Type(Box::Text4_2, '-');
  EXPECT_EQ(view.text(Box::Text1_2), "-");
  EXPECT_EQ(view.label(Label::Label1_1), "-0.5°");
  // Backspace removes the sign again.
  view.Type(Box::Text1_2, '\b');
  EXPECT_EQ(view.label(Label::Label1_1), "0.5°");
}

TEST_F(FormMainTest, PastedTextIsReadAsItStands) {
  form.Load();
  view.Paste(Box::Text1_0, "1e5x");
  EXPECT_EQ(view.text(Box::Text1_0), "1e5x");
  EXPECT_EQ(view.label(Label::Label1_1), "57.29578°");
  view.Click(DegMinSec);
  view.Paste(Box::Text3_2, "-30");  // a sign where typing cannot put one
  view.Type(Box::Text1_2, "10");
  EXPECT_EQ(view.label(Label::Label1_1), "10.5°");
}

TEST_F(FormMainTest, ANumberBeyondTheFloatRangeIsMarkedAndSurvived) {
  form.Load();
  view.Type(Box::Text1_0, "5");
  const std::string shown = view.label(Label::Label1_1);
  view.Type(Box::Text1_0, std::string(39, '0'));  // 5e39: the keystroke that overflows
  EXPECT_TRUE(view.out_of_range[0]);
  EXPECT_EQ(view.label(Label::Label1_1), "286478900000000000000000000000000000000.0°");  // 5e36, the last one held

  // Switching away and back keeps the mark, and the row is shown as usual.
  view.Click(Degree);
  view.Click(Radian);
  ExpectUnitShown(Radian);
  EXPECT_TRUE(view.out_of_range[0]);

  view.Paste(Box::Text1_0, "1");
  EXPECT_FALSE(view.out_of_range[0]);
  EXPECT_EQ(view.label(Label::Label1_1), "57.29578°");

  view.Paste(Box::Text1_0, std::string(400, '9'));  // beyond the double range too
  EXPECT_TRUE(view.out_of_range[0]);
  view.Paste(Box::Text1_0, "6" + std::string(36, '0'));  // held, but its degrees are not
  EXPECT_TRUE(view.out_of_range[0]);
  EXPECT_EQ(view.label(Label::Label1_1), "57.29578°");
}

TEST_F(FormMainTest, MinusThatOverflowsStillMovesTheCaret) {
  form.Load();
  view.Paste(Box::Text1_0, "1" + std::string(39, '0'));
  view.Type(Box::Text1_0, '-');
  EXPECT_EQ(view.text(Box::Text1_0), "-1" + std::string(39, '0'));
  EXPECT_TRUE(view.out_of_range[0]);
  EXPECT_EQ(view.caret_at_end, std::vector<Box>{Box::Text1_0});
}

}  // namespace
}  // namespace zimrol
