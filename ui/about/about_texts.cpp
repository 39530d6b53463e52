// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/about_texts.h"

#include <string>

#include "core/format_value.h"
#include "core/number_patterns.h"

namespace zimrol {

AboutTexts MakeAboutTexts(const AboutFacts& facts, double kilobytes) {
  AboutTexts texts;
  texts.caption = "О программе " + facts.title;
  texts.title = facts.title;
  texts.version_line = facts.executable_name + ".exe  Версия " + std::to_string(facts.major) + "." +
                       std::to_string(facts.minor) + "." + std::to_string(facts.revision);
  texts.copyright = facts.copyright;
  texts.mail_address = facts.mail_address;
  // The pattern has no decimal point, so the separator never shows.
  std::string figure = FormatValue(kilobytes, kMemoryPattern);
  texts.memory_line = "Доступная физическая память:  " + figure + " КБ";
  std::erase(figure, ' ');
  texts.memory_name = "Доступная физическая память: " + figure + " КБ";
  return texts;
}

}  // namespace zimrol
