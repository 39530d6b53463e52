// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/about_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/this_release.h"

namespace {

using zimrol::AboutFacts;
using zimrol::MakeAboutTexts;
using zimrol::testing::ThisRelease;

AboutFacts WithName(std::string name, unsigned major, unsigned minor, unsigned revision) {
  AboutFacts facts = ThisRelease();
  facts.executable_name = std::move(name);
  facts.major = major;
  facts.minor = minor;
  facts.revision = revision;
  return facts;
}

AboutFacts WithTitle(std::string title) {
  AboutFacts facts = ThisRelease();
  facts.title = std::move(title);
  return facts;
}

constexpr char kLongTitle[] = "Зимрол: преобразователь углов между радианами, градусами и градами";

struct Row {
  const char* name;
  AboutFacts facts;
  double kilobytes;
  const char* caption;
  const char* version_line;
  const char* memory_line;
  const char* memory_name;  // the figure as one number, for a screen reader
};

TEST(AboutTextsTest, BuildsEveryText) {
  const std::vector<Row> rows = {
      {"this release", ThisRelease(), 2097152.0, "О программе Зимрол", "Zimrol.exe  Версия 1.1.1",
       "Доступная физическая память:  2 097 152 КБ", "Доступная физическая память: 2097152 КБ"},
      // The ".exe" is fixed text; the numbers carry no padding or leading zeros.
      {"another executable", WithName("zimrol-dev", 2, 10, 305), 2097152.0, "О программе Зимрол",
       "zimrol-dev.exe  Версия 2.10.305", "Доступная физическая память:  2 097 152 КБ",
       "Доступная физическая память: 2097152 КБ"},
      {"long title", WithTitle(kLongTitle), 2097152.0,
       "О программе Зимрол: преобразователь углов между радианами, градусами и градами", "Zimrol.exe  Версия 1.1.1",
       "Доступная физическая память:  2 097 152 КБ", "Доступная физическая память: 2097152 КБ"},
      // The fraction rounds up and carries through two groups.
      {"just under 1 GiB", ThisRelease(), 1048575.9, "О программе Зимрол", "Zimrol.exe  Версия 1.1.1",
       "Доступная физическая память:  1 048 576 КБ", "Доступная физическая память: 1048576 КБ"},
      // Beyond 2 GiB, where a figure read as a signed 32-bit byte count goes wrong.
      {"24 GiB", ThisRelease(), 25165824.0, "О программе Зимрол", "Zimrol.exe  Версия 1.1.1",
       "Доступная физическая память:  25 165 824 КБ", "Доступная физическая память: 25165824 КБ"},
      // More digits than the pattern has positions: they stand in front, ungrouped.
      {"1 TiB", ThisRelease(), 1073741824.0, "О программе Зимрол", "Zimrol.exe  Версия 1.1.1",
       "Доступная физическая память:  1073 741 824 КБ", "Доступная физическая память: 1073741824 КБ"},
      // What a failed memory query reports.
      {"nothing", ThisRelease(), 0.0, "О программе Зимрол", "Zimrol.exe  Версия 1.1.1",
       "Доступная физическая память:  0 КБ", "Доступная физическая память: 0 КБ"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const zimrol::AboutTexts texts = MakeAboutTexts(row.facts, row.kilobytes);
    EXPECT_EQ(texts.caption, row.caption);
    EXPECT_EQ(texts.title, row.facts.title);
    EXPECT_EQ(texts.version_line, row.version_line);
    EXPECT_EQ(texts.copyright, "© 2026 Zimrol developers");
    EXPECT_EQ(texts.mail_address, "zimrol@example.org");
    EXPECT_EQ(texts.memory_line, row.memory_line);
    EXPECT_EQ(texts.memory_name, row.memory_name);
  }
}

}  // namespace
