// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the locale's decimal separator as the program reads it, byte by
// byte in hexadecimal, for CTest to compare under each locale it sets.

#include <cstdio>
#include <string>

#include "platform/decimal_separator.h"

int main() {
  for (const unsigned char byte : zimrol::LocaleDecimalSeparator()) std::printf("%02x", byte);
  std::printf("\n");
  return 0;
}
