// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual page's example values are what the program shows: each one,
// defined once at the top of the built page as a roff string, against the
// main window's logic fed what the page says was typed, and against
// --convert's answer to the line the page gives it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/convert/angle_converter.h"
#include "tests/main/logic_fixture.h"
#include "ui/main/logic/form_main.h"

namespace zimrol {
namespace {

using testing::FakeView;

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The roff escapes the examples use, as the reader sees them.
std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> escapes[] = {{"\\(de", "°"}, {"\\(aq", "'"}, {"\\ ", " "}, {"\\-", "-"}};
  for (const auto& [escape, shown] : escapes) {
    for (std::size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at + shown.size())) {
      text.replace(at, escape.size(), shown);
    }
  }
  return text;
}

// The strings the page defines (".ds name value"), by name, unescaped.
std::map<std::string, std::string> Definitions(const std::string& page) {
  std::map<std::string, std::string> strings;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".ds ", 0) != 0) continue;
    const std::size_t blank = line.find(' ', 4);
    strings[line.substr(4, blank - 4)] = blank == std::string::npos ? "" : Unescaped(line.substr(blank + 1));
  }
  return strings;
}

// The names the page's text uses ("\*[name]").
std::set<std::string> Uses(const std::string& page) {
  std::set<std::string> names;
  for (std::size_t at = page.find("\\*["); at != std::string::npos; at = page.find("\\*[", at + 3)) {
    names.insert(page.substr(at + 3, page.find(']', at) - at - 3));
  }
  return names;
}

// The window's logic under a locale's separator, with a number typed in
// one unit's box; it shows labels and copies units.
class Window {
 public:
  Window(const char* separator, Unit unit, const char* typed) : logic_(separator) {
    logic_.form.SelectUnit(unit);
    logic_.user.Type(PlaceOf(unit), typed);
  }
  // Types into another box of the unit's row.
  Window& AndIn(Place place, const char* typed) {
    logic_.user.Type(place, typed);
    return *this;
  }
  // What a unit's label or labels show.
  std::string Shows(Unit unit) const {
    const FakeView& view = logic_.view;
    if (unit != Unit::DegMinSec) return view.label(PlaceOf(unit));
    return view.label(Place::WholeDegrees) + " " + view.label(Place::Minutes) + " " + view.label(Place::Seconds);
  }
  std::string Copies(Unit unit) { return logic_.Copy(unit); }

 private:
  testing::LogicFixture logic_;
};

TEST(ManPageExamples, AreWhatTheProgramShows) {
  const std::string page = ReadFile(ZIMROL_MAN_PAGE);
  ASSERT_FALSE(page.empty()) << "cannot read " << ZIMROL_MAN_PAGE;
  const std::map<std::string, std::string> defined = Definitions(page);

  // 1 typed in the radian box, and in the degree box, and 123 and 45.5 in
  // the degrees and minutes boxes, as the page says.
  Window one_radian(".", Unit::Radian, "1");
  Window one_degree(".", Unit::Degree, "1");
  Window one_degree_beside_dms(".", Unit::DegMinSec, "1");
  // The separator Qt reads for fa_IR, U+066B ARABIC DECIMAL SEPARATOR.
  Window one_radian_under_fa_ir("\xd9\xab", Unit::Radian, "1");
  Window typed_minutes_fraction(".", Unit::DegMinSec, "123");
  typed_minutes_fraction.AndIn(Place::Minutes, "45.5");
  const std::map<std::string, std::string> shown = {
      {"degrees-of-1-radian", one_radian.Shows(Unit::Degree)},
      {"dms-of-1-radian", one_radian.Shows(Unit::DegMinSec)},
      {"grads-of-1-radian", one_radian.Shows(Unit::Grad)},
      {"radians-of-1-degree", one_degree.Shows(Unit::Radian)},
      {"bare-radians-of-1-degree", one_degree_beside_dms.Shows(Unit::Radian)},
      {"degrees-of-1-radian-under-fa-IR", one_radian_under_fa_ir.Shows(Unit::Degree)},
      {"copy-of-1-radian", one_radian.Copies(Unit::Radian)},
      {"copy-of-1-radian-in-degrees", one_radian.Copies(Unit::Degree)},
      {"copy-of-1-radian-in-dms", one_radian.Copies(Unit::DegMinSec)},
      {"copy-of-1-radian-in-grads", one_radian.Copies(Unit::Grad)},
      {"copy-of-123-and-45.5-minutes", typed_minutes_fraction.Copies(Unit::DegMinSec)},
  };
  for (const auto& [name, value] : shown) {
    SCOPED_TRACE(name);
    const auto found = defined.find(name);
    ASSERT_NE(found, defined.end()) << "the page does not define the example";
    EXPECT_EQ(found->second, value);
  }

  // --convert's examples: a line, its options, the answer.
  const struct {
    const char* line;
    std::optional<Unit> from;
    std::optional<Unit> to;
    const char* answer;
  } conversions[] = {
      {"convert-1-radian", std::nullopt, std::nullopt, "convert-answer-of-1-radian"},
      {"convert-bearing", std::nullopt, Unit::Degree, "convert-bearing-in-degrees"},
      {"convert-comma-radians", std::nullopt, Unit::Degree, "convert-comma-radians-in-degrees"},
      {"convert-bare-grads", Unit::Grad, Unit::DegMinSec, "convert-bare-grads-in-dms"},
  };
  std::set<std::string> converted;
  for (const auto& c : conversions) {
    SCOPED_TRACE(c.answer);
    const auto line = defined.find(c.line);
    const auto answer = defined.find(c.answer);
    ASSERT_NE(line, defined.end()) << "the page does not define the line";
    ASSERT_NE(answer, defined.end()) << "the page does not define the answer";
    std::string out;
    EXPECT_EQ(LineConverter(".", c.from, c.to).Answer(line->second, out), LineAnswer::Converted);
    EXPECT_EQ(answer->second, out);
    converted.insert({c.line, c.answer});
  }

  // Every example is checked here, and every one the text uses is defined.
  for (const auto& [name, value] : defined) {
    EXPECT_TRUE(shown.count(name) || converted.count(name)) << "no check for " << name;
  }
  for (const std::string& name : Uses(page)) EXPECT_TRUE(defined.count(name)) << "used, not defined: " << name;
}

}  // namespace
}  // namespace zimrol
