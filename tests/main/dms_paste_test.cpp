// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the degrees-minutes-seconds copy gives, pasted back: the parser reads
// every copy text the program makes, and the window's logic fills the row's
// three boxes from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/dms_breakdown.h"
#include "core/dms_text.h"
#include "core/format_value.h"
#include "tests/main/logic_fixture.h"
#include "tests/support/shortest_decimal.h"
#include "ui/main/logic/copy_text.h"
#include "ui/main/logic/form_main.h"

namespace zimrol {
namespace {

using testing::ShortestDecimal;

// A label's number: its text without the sign and the mark.
std::string NumberOf(std::string label, std::string_view mark) {
  if (label.starts_with('-')) label.erase(0, 1);
  EXPECT_TRUE(label.ends_with(mark)) << label;
  label.resize(label.size() - mark.size());
  return label;
}

// Decimal degrees as they are held after any unit but degrees-minutes-
// seconds was typed: whole-degree and minute boundaries with the floats
// either side of them (the carries of the breakdown), tiny and huge values
// of both signs, a grid, and floats of every exponent.
std::vector<float> HeldDegrees() {
  // clang-format off
  std::vector<float> degrees = {0.0f,       -0.0f,          1.0f,      57.29578f, -10.50431f, 180.0f,
                                359.9999f,  -359.9999f,     0.9999999f, -0.9999999f, 1e-7f,   -1e-7f,
                                -0.0001f,   59.99999f,      1e7f,      123456792.0f, 3e38f,   -3e38f,
                                std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  // clang-format on
  for (int whole = -3; whole <= 3; ++whole) {
    for (int minute = 0; minute <= 60; ++minute) {
      const float boundary = static_cast<float>(whole + minute / 60.0);
      degrees.push_back(boundary);
      degrees.push_back(std::nextafter(boundary, -1e9f));
      degrees.push_back(std::nextafter(boundary, 1e9f));
    }
  }
  for (int i = -2000; i <= 2000; ++i) degrees.push_back(static_cast<float>(i) * 0.0917f);
  std::mt19937 random(20);
  while (degrees.size() < 10000) {
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) degrees.push_back(value);
  }
  return degrees;
}

TEST(DmsCopyText, EveryBreakdownCopiedReadsBackAsItsLabelsShowIt) {
  for (const float degrees : HeldDegrees()) {
    SCOPED_TRACE(ShortestDecimal(degrees));
    const Angle angle{.degrees = degrees, .dms = SplitDegMinSec(degrees)};
    const std::array<DmsPartText, 3> labels = DmsPartTexts(ShownDmsParts(degrees, angle.dms), kDmsLabelPatterns);
    const std::string copied = CopyValueText(angle, Unit::DegMinSec, ".");
    const std::optional<DmsText> read = ReadDmsText(copied);
    ASSERT_TRUE(read.has_value()) << copied;
    EXPECT_EQ(read->negative, degrees < 0.0f) << copied;
    EXPECT_EQ(read->degrees, NumberOf(FormatValue(labels[0].magnitude, *labels[0].pattern), "°"));
    EXPECT_EQ(read->minutes, NumberOf(FormatValue(labels[1].magnitude, *labels[1].pattern), "'"));
    EXPECT_EQ(read->seconds, NumberOf(FormatValue(labels[2].magnitude, *labels[2].pattern), "''"));
  }
}

// Parts typed, and so copied, as they were read: fractions, 60 or more,
// signs of their own (a pasted "-30" minutes), any sign of the sum. The
// copy reads back as whole parts: with whole degrees and minutes, each part
// as its pattern renders it; otherwise an angle within half a second of the
// sum of the parts' magnitudes, wherever seven significant digits show it.
TEST(DmsCopyText, EveryTypedAngleCopiedReadsBackAsTheAngleHeld) {
  const float parts[] = {0.0f,   -0.0f,   0.4f,      0.5f,      2.5f,     59.5f,  60.0f, 75.0f,
                         -30.0f, 3600.0f, 0.999999f, 1234.567f, -0.0125f, 1e-30f, 1e20f, 3.4e38f};
  const auto whole = [](float part) { return part == std::trunc(part); };
  const auto shown_exactly = [](float part) { return std::fabs(part) < 1e6f; };
  std::mt19937 random(21);
  for (int i = 0; i < 5000; ++i) {
    const Angle angle{.degrees = random() % 2 == 0 ? -1.0f : 1.0f,
                      .dms = {parts[random() % std::size(parts)], parts[random() % std::size(parts)],
                              random() % 4 == 0 ? parts[random() % std::size(parts)]
                                                : static_cast<float>(random() % 100000) / 16.0f}};
    const std::string copied = CopyValueText(angle, Unit::DegMinSec, ".");
    SCOPED_TRACE(copied + " from " + ShortestDecimal(angle.dms[0]) + " / " + ShortestDecimal(angle.dms[1]) + " / " +
                 ShortestDecimal(angle.dms[2]));
    const std::optional<DmsText> read = ReadDmsText(copied);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->negative, angle.degrees < 0.0f);
    EXPECT_EQ(read->seconds.find('.'), std::string::npos);
    if (whole(angle.dms[0]) && whole(angle.dms[1])) {
      EXPECT_EQ(read->degrees, FormatValue(std::fabs(angle.dms[0]), "0"));
      EXPECT_EQ(read->minutes, FormatValue(std::fabs(angle.dms[1]), "0"));
      EXPECT_EQ(read->seconds, FormatValue(std::fabs(angle.dms[2]), "0"));
      continue;
    }
    EXPECT_EQ(read->minutes.find('.'), std::string::npos);
    if (!std::ranges::all_of(angle.dms, shown_exactly)) continue;
    const auto arcseconds = [](long double degrees, long double minutes, long double seconds) {
      return (degrees * 60.0L + minutes) * 60.0L + seconds;
    };
    const long double held = arcseconds(std::fabs(angle.dms[0]), std::fabs(angle.dms[1]), std::fabs(angle.dms[2]));
    const long double copy =
        arcseconds(std::stold(read->degrees), std::stold(read->minutes), std::stold(read->seconds));
    EXPECT_LE(std::fabs(copy - held), 0.5L + 1e-9L) << "held " << static_cast<double>(held) << "''";
  }
}

// The window's logic under a comma locale, whose labels show points all
// the same: a user who copies, pastes and types.
class DmsPasteTest : public ::testing::Test, public testing::LogicFixture {
 protected:
  DmsPasteTest() : LogicFixture(",") {}

  // Chooses degrees-minutes-seconds and pastes each part into its box.
  void PasteRow(const std::array<std::string, 3>& parts) {
    user.Click(Unit::DegMinSec);
    user.Paste(Place::WholeDegrees, parts[0]);
    user.Paste(Place::Minutes, parts[1]);
    user.Paste(Place::Seconds, parts[2]);
  }

  std::array<std::string, 3> RowTexts() const {
    return {view.text(Place::WholeDegrees), view.text(Place::Minutes), view.text(Place::Seconds)};
  }
};

// The labels of a row whose three parts were typed, key by key.
std::array<std::string, kPlaceCount> LabelsTyped(const std::array<std::string, 3>& parts) {
  testing::LogicFixture logic;
  logic.user.Click(Unit::DegMinSec);
  logic.user.Type(Place::WholeDegrees, parts[0]);
  logic.user.Type(Place::Minutes, parts[1]);
  logic.user.Type(Place::Seconds, parts[2]);
  return logic.view.labels;
}

TEST_F(DmsPasteTest, ACopyPastedIntoTheRowShowsTheAngleCopied) {
  const std::vector<float> all = HeldDegrees();
  for (std::size_t i = 0; i < all.size(); i += 7) {
    const float degrees = all[i];
    SCOPED_TRACE(ShortestDecimal(degrees));
    user.Click(Unit::Degree);
    user.Paste(Place::Degrees, ShortestDecimal(degrees));
    const std::string copied = Copy(Unit::DegMinSec);
    user.Click(Unit::DegMinSec);
    const std::array<int, kPlaceCount> edits = user.edits;
    const std::array<int, kPlaceCount> replaced = view.replaced;
    user.Paste(Place::WholeDegrees, copied);

    const std::optional<DmsText> read = ReadDmsText(copied);
    ASSERT_TRUE(read.has_value());
    const std::array<std::string, 3> parts = {(read->negative ? "-" : "") + read->degrees, read->minutes,
                                              read->seconds};
    EXPECT_EQ(RowTexts(), parts);
    EXPECT_EQ(user.edits, edits);  // no ordinary edit of the box pasted into
    for (const Place box : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
      EXPECT_LE(view.replaced[IndexOf(box)] - replaced[IndexOf(box)], 1);
    }
    if (form.out_of_range(Place::WholeDegrees)) continue;  // grads beyond the float range
    const std::array<std::string, kPlaceCount> typed = LabelsTyped(parts);
    for (const Place label : {Place::Radians, Place::Degrees, Place::Grads}) {
      EXPECT_EQ(view.label(label), typed[IndexOf(label)]);
    }
    // Copied again, the same text: the angle is the one copied. A negative
    // angle whose parts all render as 0 becomes -0.0, which copies unsigned.
    if (std::fabs(degrees) < 1e7f && copied != "-0° 0' 0''") {
      EXPECT_EQ(Copy(Unit::DegMinSec), copied);
    }
  }
}

TEST_F(DmsPasteTest, ANegativeAngleRoundToZeroPastesAsMinusZero) {
  user.Click(Unit::Degree);
  user.Paste(Place::Degrees, "-0.0000001");
  ASSERT_EQ(Copy(Unit::DegMinSec), "-0° 0' 0''");
  user.Click(Unit::DegMinSec);
  user.Paste(Place::Seconds, "-0° 0' 0''");
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"-0", "0", "0"}));
  EXPECT_EQ(view.label(Place::Degrees), "0.0°");
  EXPECT_EQ(Copy(Unit::DegMinSec), "0° 0' 0''");
}

// The forms other programs write fill the three boxes whichever of them the
// text is pasted into, and the row converts once.
TEST_F(DmsPasteTest, AWholeAngleFillsTheThreeBoxesAndConvertsOnce) {
  const struct {
    const char* text;
    std::array<std::string, 3> parts;
    const char* degrees;
  } cases[] = {
      {"57° 17' 45''", {"57", "17", "45"}, "57.29583°"},
      {"57°17'45\"", {"57", "17", "45"}, "57.29583°"},
      {"57° 17′ 45″", {"57", "17", "45"}, "57.29583°"},
      {"-10°30'15,5\"", {"-10", "30", "15.5"}, "-10.50431°"},
      {"\u221210° 30′", {"-10", "30", ""}, "-10.5°"},
      {"0° 90' 75''", {"0", "90", "75"}, "1.520833°"},  // taken as written
  };
  for (const Place into : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " into box " + std::to_string(IndexOf(into)));
      PasteRow({"1", "2", "3"});
      const std::array<int, kPlaceCount> writes = view.label_writes;
      user.Paste(into, c.text);
      EXPECT_EQ(RowTexts(), c.parts);
      EXPECT_EQ(view.label(Place::Degrees), c.degrees);
      for (const Place label : {Place::Radians, Place::Degrees, Place::Grads}) {
        EXPECT_EQ(view.label_writes[IndexOf(label)] - writes[IndexOf(label)], 1);
      }
    }
  }
}

TEST_F(DmsPasteTest, EachBoxTakesItsPartAsOneEditAndOnlyIfItChanges) {
  user.Click(Unit::DegMinSec);
  user.Type(Place::WholeDegrees, "10");
  user.Type(Place::Seconds, "7");
  const std::array<int, kPlaceCount> edits = user.edits;
  user.Paste(Place::Minutes, "10° 30' 7''");
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"10", "30", "7"}));
  EXPECT_EQ(view.replaced[IndexOf(Place::WholeDegrees)], 0);
  EXPECT_EQ(view.replaced[IndexOf(Place::Minutes)], 1);
  EXPECT_EQ(view.replaced[IndexOf(Place::Seconds)], 0);
  EXPECT_EQ(user.edits, edits);
  EXPECT_EQ(view.label(Place::Degrees), "10.50194°");
}

// Anything else goes in as it stands and is read as any paste is; so does a
// whole angle pasted into another unit's box.
TEST_F(DmsPasteTest, AnythingElseIsAnOrdinaryPaste) {
  const struct {
    Unit unit;
    const char* text;
    const char* degrees;  // the degrees label, or the radians label for degrees typed
  } cases[] = {
      {Unit::DegMinSec, "57.5", "57.5°"},
      {Unit::DegMinSec, "57°", "57.0°"},
      {Unit::DegMinSec, "10 30 15", "10.0°"},
      {Unit::DegMinSec, "57° 17' 45'' N", "57.0°"},
      {Unit::DegMinSec, "-10° -30'", "-10.0°"},
      {Unit::Radian, "57° 17' 45''", "3265.859°"},
      {Unit::Degree, "57° 17' 45''", "0.9948377 рад"},
      {Unit::Grad, "57° 17' 45''", "51.3°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    user.Click(c.unit);
    const std::array<std::string, 3> row = RowTexts();
    user.Paste(PlaceOf(c.unit), c.text);
    EXPECT_EQ(view.text(PlaceOf(c.unit)), c.text);
    EXPECT_EQ(view.label(c.unit == Unit::Degree ? Place::Radians : Place::Degrees), c.degrees);
    if (c.unit != Unit::DegMinSec) {
      EXPECT_EQ(RowTexts(), row);
    }
  }
  EXPECT_EQ(view.replaced, (std::array<int, kPlaceCount>{}));
}

// A whole angle pasted is confirmed with what the row's boxes then hold,
// each text with its mark, whether or not any box changed; anything else
// pasted is confirmed with nothing.
TEST_F(DmsPasteTest, AWholeAngleIsConfirmedWithWhatTheRowHolds) {
  const struct {
    Unit unit;
    std::string text;
    const char* confirmed;  // nothing for none
  } cases[] = {
      {Unit::DegMinSec, "57° 17' 45''", "Вставлено: 57° 17' 45''"},
      {Unit::DegMinSec, "57° 17' 45''", "Вставлено: 57° 17' 45''"},  // again: no box changes
      {Unit::DegMinSec, "57°17'45\"", "Вставлено: 57° 17' 45''"},
      {Unit::DegMinSec, "-10°30'15,5\"", "Вставлено: -10° 30' 15.5''"},
      {Unit::DegMinSec, "\u221210° 30.25′", "Вставлено: -10° 30.25'"},  // no seconds
      {Unit::DegMinSec, "0° 90' 75''", "Вставлено: 0° 90' 75''"},
      {Unit::DegMinSec, "1" + std::string(39, '0') + "° 0'",
       "Вставлено: 1000000000000000000000000000000000000000° 0'"},  // beyond the range, as it stands
      {Unit::DegMinSec, "57.5", nullptr},
      {Unit::DegMinSec, "57°", nullptr},
      {Unit::Radian, "57° 17' 45''", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    user.Click(c.unit);
    const std::size_t before = view.announcements.size();
    user.Paste(PlaceOf(c.unit), c.text);
    if (c.confirmed == nullptr) {
      EXPECT_EQ(view.announcements.size(), before);
      continue;
    }
    ASSERT_EQ(view.announcements.size(), before + 1);
    EXPECT_EQ(view.announcements.back(), c.confirmed);
  }
}

// A part beyond the float range marks its box and keeps its field, as when
// it is typed; a conversion that fails marks the box pasted into. The next
// angle that converts clears both.
TEST_F(DmsPasteTest, PartsThatCannotBeHeldAreMarked) {
  user.Click(Unit::DegMinSec);
  user.Paste(Place::Minutes, "10° 30'");
  user.Paste(Place::Seconds, "1" + std::string(39, '0') + "° 30' 15''");
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::WholeDegrees)]);
  EXPECT_FALSE(view.out_of_range[IndexOf(Place::Minutes)]);
  EXPECT_FALSE(view.out_of_range[IndexOf(Place::Seconds)]);
  EXPECT_EQ(view.label(Place::Degrees), "10.50417°");  // the degrees held before

  user.Paste(Place::Seconds, "34" + std::string(37, '0') + "° 0'");  // held; its grads are not
  EXPECT_FALSE(view.out_of_range[IndexOf(Place::WholeDegrees)]);
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Seconds)]);

  user.Paste(Place::Minutes, "-10° 30'");
  EXPECT_EQ(view.out_of_range, (std::array<bool, kPlaceCount>{}));
  EXPECT_EQ(view.label(Place::Degrees), "-10.5°");
}

// Undo in any box of the row right after an angle filled it takes back all
// three parts, and redo brings them again, each with one conversion.
TEST_F(DmsPasteTest, AnAngleIsUndoneAndRedoneInAllThreeBoxesAtOnce) {
  for (const Place in : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
    SCOPED_TRACE("undone in box " + std::to_string(IndexOf(in)));
    PasteRow({"1", "2", "30"});
    user.Paste(Place::Seconds, "-10° 30' 30''");
    ASSERT_EQ(RowTexts(), (std::array<std::string, 3>{"-10", "30", "30"}));
    const std::array<int, kPlaceCount> edits = user.edits;
    for (int round = 0; round < 2; ++round) {
      for (const auto& [step, row, degrees] :
           {std::tuple{EditStep::Undo, std::array<std::string, 3>{"1", "2", "30"}, "1.041667°"},
            std::tuple{EditStep::Redo, std::array<std::string, 3>{"-10", "30", "30"}, "-10.50833°"}}) {
        EXPECT_TRUE(form.TakesEditStep(in, step));
        const std::array<int, kPlaceCount> writes = view.label_writes;
        const std::array<int, kPlaceCount> stepped = view.stepped;
        user.Step(in, step);
        EXPECT_EQ(RowTexts(), row);
        EXPECT_EQ(view.label(Place::Degrees), degrees);
        for (const Place label : {Place::Radians, Place::Degrees, Place::Grads}) {
          EXPECT_EQ(view.label_writes[IndexOf(label)] - writes[IndexOf(label)], 1);
        }
        // The seconds box, which the angle left as it was, has no step taken.
        EXPECT_EQ(view.stepped[IndexOf(Place::Seconds)], stepped[IndexOf(Place::Seconds)]);
      }
    }
    EXPECT_EQ(user.edits, edits);  // none of the boxes' own
  }
}

// Angles pasted one after another are undone one at a time, newest first.
TEST_F(DmsPasteTest, EachUndoTakesBackOneAngle) {
  user.Click(Unit::DegMinSec);
  user.Paste(Place::Minutes, "1° 2' 3''");
  user.Paste(Place::Seconds, "10° 20′");
  user.Step(Place::Minutes, EditStep::Undo);
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"1", "2", "3"}));
  user.Step(Place::WholeDegrees, EditStep::Undo);
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_FALSE(form.TakesEditStep(Place::WholeDegrees, EditStep::Undo));
  user.Step(Place::Seconds, EditStep::Redo);
  user.Step(Place::Seconds, EditStep::Redo);
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"10", "20", ""}));
  EXPECT_FALSE(form.TakesEditStep(Place::Seconds, EditStep::Redo));
}

// Any other edit of the row, of whatever box, gives each box its own undo
// back; so does an undo that is a box's own. Other rows keep theirs.
TEST_F(DmsPasteTest, AfterAnotherEditOfTheRowUndoIsEachBoxsOwn) {
  const struct {
    const char* name;
    std::function<void(testing::FakeUser&)> edit;
    const char* degrees;  // after one undo in the degrees box
  } edits[] = {
      {"a digit typed", [](testing::FakeUser& u) { u.Type(Place::Seconds, "7"); }, "1"},
      {"the minus key", [](testing::FakeUser& u) { u.Type(Place::Minutes, "-"); }, "10"},  // the sign undone
      {"a number pasted", [](testing::FakeUser& u) { u.Paste(Place::Minutes, "0,5"); }, "1"},
      {"a paste that changes nothing", [](testing::FakeUser& u) { u.Paste(Place::Minutes, "30"); }, "1"},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    PasteRow({"1", "2", "3"});
    user.Paste(Place::WholeDegrees, "10° 30' 15''");
    e.edit(user);
    EXPECT_FALSE(form.TakesEditStep(Place::WholeDegrees, EditStep::Undo));
    const std::string minutes = view.text(Place::Minutes);
    user.Step(Place::WholeDegrees, EditStep::Undo);
    EXPECT_EQ(view.text(Place::WholeDegrees), e.degrees);  // its own last edit, alone
    EXPECT_EQ(view.text(Place::Minutes), minutes);
  }
  user.Paste(Place::Minutes, "10° 30' 15''");
  EXPECT_FALSE(form.TakesEditStep(Place::Radians, EditStep::Undo));
  EXPECT_FALSE(form.EditStepAsked(Place::Radians, EditStep::Undo));
  EXPECT_TRUE(form.TakesEditStep(Place::Seconds, EditStep::Undo));
}

// An angle pasted after one undone drops the redo of the undone one in the
// boxes it leaves as they are too: redo there cannot fill one box alone.
TEST_F(DmsPasteTest, AnAngleAfterAnUndoneOneLeavesNoPartOfItToRedo) {
  PasteRow({"1", "2", "3"});
  user.Paste(Place::Minutes, "10° 20' 30''");
  user.Step(Place::Minutes, EditStep::Undo);
  user.Paste(Place::Minutes, "4° 2' 3''");  // the seconds as they are
  for (const Place box : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) user.Step(box, EditStep::Redo);
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"4", "2", "3"}));
  user.Step(Place::Seconds, EditStep::Undo);
  EXPECT_EQ(RowTexts(), (std::array<std::string, 3>{"1", "2", "3"}));
}

// A text that is one number, as documents write it, goes into any box as
// the box reads it whole; any other text as it stands.
TEST_F(DmsPasteTest, ANumberFromADocumentGoesInAsTheBoxReadsIt) {
  const struct {
    const char* text;
    const char* held;  // as it stands when the same as the text
  } cases[] = {
      {"0,5", "0.5"}, {"\u22125", "-5"}, {" +12,25\n", "12.25"},     {"\u00a0-0,5\u202f", "-0.5"}, {"5,", "5."},
      {",5", ".5"},   {"0.5", "0.5"},    {"1,000,000", "1,000,000"}, {"1 000,5", "1 000,5"},       {"5e3", "5e3"},
      {"-", "-"},     {"1,5°", "1,5°"},
  };
  for (const Unit unit : kUnits) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " into unit " + std::to_string(IndexOf(unit)));
      user.Click(unit);
      const PasteDecision decision = form.TextPasted(PlaceOf(unit), c.text);
      EXPECT_EQ(decision,
                std::string_view(c.text) == c.held ? PasteDecision::Keep() : PasteDecision::ReplaceWith(c.held));
      user.Paste(PlaceOf(unit), c.text);
      EXPECT_EQ(view.text(PlaceOf(unit)), c.held);
    }
  }
  // In the row, a whole angle comes first.
  user.Click(Unit::DegMinSec);
  EXPECT_EQ(form.TextPasted(Place::Minutes, "10° 30,5'"), PasteDecision::Taken());
}

}  // namespace
}  // namespace zimrol
