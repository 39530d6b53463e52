// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zimrol {

// What the About window shows besides the memory figure: fixed by the
// build, except the running executable's name. Texts are UTF-8.
struct AboutFacts {
  std::string title;            // "Зимрол"
  std::string executable_name;  // without directory and extension
  unsigned major = 0;
  unsigned minor = 0;
  unsigned revision = 0;  // the fourth number of 1.1.0.1
  std::string copyright;
  std::string mail_address;
};

// Every text of the About window, as it is shown.
struct AboutTexts {
  std::string caption;       // "О программе Зимрол"
  std::string title;         // Label1
  std::string version_line;  // Label4: "Zimrol.exe  Версия 1.1.1"
  std::string copyright;     // Label3
  std::string mail_address;  // LabelMailTo, and the address the link writes to
  std::string memory_line;   // LabelMemory: "Доступная физическая память:  24 680 656 КБ"
  // LabelMemory's accessible name, "Доступная физическая память: 24680656 КБ":
  // a screen reader reads each group of the shown figure as a number.
  std::string memory_name;
};

// The texts for one opening. The version line always says ".exe", whatever
// the file's real extension. kilobytes is rendered grouped by three, rounded
// to a whole number, half away from zero; meant for a finite figure >= 0.
AboutTexts MakeAboutTexts(const AboutFacts& facts, double kilobytes);

}  // namespace zimrol
