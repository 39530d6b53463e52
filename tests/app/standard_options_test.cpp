// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/standard_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace zimrol {
namespace {

// Checks how the program's own --help and --version are found among its arguments and then
// answered with text. The search goes from left to right, skips words it does not know, such as
// Qt's options, and ends at "--". Only an exact match counts, so "--vers" and "--help=all" find
// nothing.
TEST(FindStandardOption, TakesTheFirstFullSpellingBeforeTheEndOfOptions) {
  const struct {
    const char* what;
    std::vector<const char*> arguments;  // after the program's name
    StandardOption found;
  } cases[] = {
      {"no arguments", {}, StandardOption::None},
      {"help", {"--help"}, StandardOption::Help},
      {"version", {"--version"}, StandardOption::Version},
      {"the first of the two wins", {"--version", "--help"}, StandardOption::Version},
      {"after Qt's options", {"-platform", "xcb", "--help"}, StandardOption::Help},
      {"after the end of options", {"--", "--help"}, StandardOption::None},
      {"Qt's single-dash style", {"-help"}, StandardOption::None},
      {"an abbreviation", {"--vers"}, StandardOption::None},
      {"a longer word", {"--helpful"}, StandardOption::None},
      {"another case", {"--Version"}, StandardOption::None},
      {"with a value", {"--help=all"}, StandardOption::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The program's name takes the first place, as in a real command line, and is part of the
    // count passed on.
    std::vector<const char*> argv{"Zimrol"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(FindStandardOption(static_cast<int>(argv.size()), argv.data()), c.found);
  }
}

TEST(StandardOptionText, AnswersOnlyTheTwoOptions) {
  EXPECT_FALSE(StandardOptionText(StandardOption::None).has_value());
  for (const StandardOption option : {StandardOption::Help, StandardOption::Version}) {
    const auto text = StandardOptionText(option);
    // Stops the test here if there is no text, since the next line reads through the optional.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->back(), '\n');
  }
}

}  // namespace
}  // namespace zimrol
