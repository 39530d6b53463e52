// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/convert_command.h"

namespace zimrol {
namespace {

// Checks how a command line is recognised as a conversion and split into units, angles or a usage
// error, without converting anything. Each test walks a table of argument lists, and a program
// name goes in front of each list because real arguments start at index 1. No null pointer is
// added at the end, unlike in the array that main receives, so the functions under test must go by
// the count alone.
std::vector<const char*> Argv(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "Zimrol");
  return arguments;
}

// Only the exact word counts, at any position before a bare "--": one dash, or a value joined with
// "=", makes it something else.
TEST(FindConvertOption, LooksBeforeTheEndOfOptions) {
  const struct {
    std::vector<const char*> arguments;
    bool found;
  } cases[] = {
      {{}, false},
      {{"--convert"}, true},
      {{"--to", "deg", "--convert", "1rad"}, true},
      {{"--", "--convert"}, false},
      {{"-convert"}, false},
      {{"--convert=1"}, false},
  };
  for (const auto& c : cases) {
    const std::vector<const char*> argv = Argv(c.arguments);
    EXPECT_EQ(FindConvertOption(static_cast<int>(argv.size()), argv.data()), c.found) << ::testing::PrintToString(argv);
  }
}

// A unit that isn't given stays nullopt. A dash begins an angle when it stands alone or a digit,
// comma or point follows, so "-,5 rad" is an angle.
TEST(ParseConvertArguments, TellsUnitsAndAnglesFromOptions) {
  const struct {
    std::vector<const char*> arguments;
    std::optional<Unit> from;
    std::optional<Unit> to;
    std::vector<std::string_view> angles;
  } cases[] = {
      {{"--convert"}, std::nullopt, std::nullopt, {}},
      {{"--convert", "--from", "rad", "--to", "dms", "1", "2"}, Unit::Radian, Unit::DegMinSec, {"1", "2"}},
      {{"--from=deg", "--convert", "--to=grad", "5"}, Unit::Degree, Unit::Grad, {"5"}},
      {{"--convert", "--to", "deg", "--to", "rad"}, std::nullopt, Unit::Radian, {}},  // the last counts
      // Negative angles, and anything after "--", are angles.
      {{"--convert", "-12.5°", "-,5 rad", "-.5°", "-", "−1 rad"},
       std::nullopt,
       std::nullopt,
       {"-12.5°", "-,5 rad", "-.5°", "-", "−1 rad"}},
      {{"--convert", "--", "--to", "-x", "--convert"}, std::nullopt, std::nullopt, {"--to", "-x", "--convert"}},
  };
  for (const auto& c : cases) {
    const std::vector<const char*> argv = Argv(c.arguments);
    SCOPED_TRACE(::testing::PrintToString(argv));
    const auto parsed = ParseConvertArguments(static_cast<int>(argv.size()), argv.data());
    // The message is read only when the check fails, that is, when the result holds the error
    // text. The check also ends the test before the std::get below could throw.
    ASSERT_TRUE(std::holds_alternative<ConvertArguments>(parsed)) << std::get<std::string>(parsed);
    const ConvertArguments& arguments = std::get<ConvertArguments>(parsed);
    EXPECT_EQ(arguments.from, c.from);
    EXPECT_EQ(arguments.to, c.to);
    EXPECT_EQ(arguments.angles, c.angles);
  }
}

// A missing value and an empty one differ: a final "--to" needs a unit, while "--to=" names the
// unknown unit ''. Unit names are case-sensitive, and "--fromage" isn't taken for "--from" with
// something after it.
TEST(ParseConvertArguments, NamesWhatIsWrongInAUsageError) {
  const struct {
    std::vector<const char*> arguments;
    const char* message;
  } cases[] = {
      {{"--convert", "--from"}, "option '--from' needs a unit: rad, deg, dms or grad"},
      {{"--convert", "1", "--to"}, "option '--to' needs a unit: rad, deg, dms or grad"},
      {{"--convert", "--from", "gon"}, "unknown unit 'gon' for --from: rad, deg, dms or grad"},
      {{"--convert", "--to=Deg"}, "unknown unit 'Deg' for --to: rad, deg, dms or grad"},
      {{"--convert", "--to="}, "unknown unit '' for --to: rad, deg, dms or grad"},
      {{"--convert", "--fromage"}, "unknown option '--fromage'"},
      {{"--convert", "-platform", "xcb"}, "unknown option '-platform'"},
      {{"--convert", "-x"}, "unknown option '-x'"},
  };
  for (const auto& c : cases) {
    const std::vector<const char*> argv = Argv(c.arguments);
    SCOPED_TRACE(::testing::PrintToString(argv));
    const auto parsed = ParseConvertArguments(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

}  // namespace
}  // namespace zimrol
