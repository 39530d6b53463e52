// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The width bound never lets a value that is too wide pass as fitting.

#include "ui/main/widgets/text_width_bound.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/format_value.h"
#include "core/number_patterns.h"
#include "ui/design.h"

using zimrol::NumberPattern;
using zimrol::TextWidthBound;

class TextWidthBoundTest : public QObject {
  Q_OBJECT

 private slots:
  // The labels' texts, and a locale's separators among them, in the
  // window's font and in two others, at every width around their own.
  void neverPassesATextWiderThanTheRoom_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("the window's font") << zimrol::DesignFont(zimrol::kFontPointSize);
    QFont large = zimrol::DesignFont(20.0);
    large.setBold(true);
    QTest::newRow("large and bold") << large;
    QTest::newRow("the default sans serif") << QFont(QStringLiteral("Sans Serif"), 9);
  }
  void neverPassesATextWiderThanTheRoom() {
    QFETCH(QFont, font);
    const NumberPattern patterns[] = {zimrol::kDegreesPattern,     zimrol::kRadiansPattern,
                                      zimrol::kBareRadiansPattern, zimrol::kGradsPattern,
                                      zimrol::kDmsDegreesPattern,  zimrol::kDmsNegativeDegreesPattern,
                                      zimrol::kDmsMinutesPattern,  zimrol::kDmsSecondsPattern};
    const char* const separators[] = {".", ",", "\xd9\xab"};  // U+066B, the Arabic one
    const QFontMetrics metrics(font);
    TextWidthBound bound(font);
    std::mt19937 random(77);
    std::uniform_real_distribution<double> exponent(-9.0, 9.0);
    int decided = 0;
    for (int i = 0; i < 3000; ++i) {
      const float value = i % 5 == 0 ? std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7f7fffffu)
                                     : static_cast<float>(std::pow(10.0, exponent(random)));
      const NumberPattern& pattern = patterns[static_cast<std::size_t>(i) % std::size(patterns)];
      const std::string utf8 = zimrol::FormatValue(value, pattern, separators[i % 3]);
      const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
      const int width = metrics.horizontalAdvance(text);
      for (int room = width - 3; room <= 2 * width; ++room) {
        if (!bound.SurelyFits(text, room)) continue;
        ++decided;
        QVERIFY2(width <= room,
                 qPrintable(QStringLiteral("%1 is %2 px, passed for %3").arg(text).arg(width).arg(room)));
      }
    }
    QVERIFY(decided > 0);  // the bound did decide, and so was checked
  }

  void leavesCharactersBeyondTheBasicPlaneToShaping() {
    TextWidthBound bound(zimrol::DesignFont(zimrol::kFontPointSize));
    QVERIFY(bound.SurelyFits(QStringLiteral("1.5°"), 100));
    QVERIFY(!bound.SurelyFits(QString::fromUtf8("1\xf0\x9d\x9f\x8f"), 100));  // MATHEMATICAL BOLD DIGIT ONE
  }
};

QTEST_MAIN(TextWidthBoundTest)
#include "text_width_bound_test.moc"
