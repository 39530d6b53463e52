// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/legible_colour.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <string>

namespace zimrol {
namespace {

std::string Name(const QColor& colour) { return colour.name().toStdString(); }

QPalette Palette(const QColor& window, const QColor& base, const QColor& link) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Link, link);
  return palette;
}

// The light palette of Qt's Fusion style and Adwaita dark's, as Qt's GTK
// theme reads it.
const QPalette kLight = Palette(QColor(239, 239, 239), Qt::white, QColor(0, 0, 255));
const QPalette kDark = Palette(QColor(50, 50, 50), QColor(45, 45, 45), QColor(143, 179, 231));

TEST(ContrastRatio, MatchesTheWcagFigures) {
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::black, 21.0},  // either way round
      {Qt::white, Qt::white, 1.0},
      {QColor(0, 0, 255), Qt::white, 8.59},
      {QColor(0, 0, 255), QColor(50, 50, 50), 1.49},  // the link on Adwaita dark
      {QColor(255, 0, 0), Qt::white, 4.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.a) + " on " + Name(c.b));
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
  }
}

TEST(MailLinkColour, PureBlueWhereLegibleElseThePalettesLink) {
  const QColor link(143, 179, 231);  // legible on dark greys as it is
  const struct {
    const char* what;
    QColor window;
    bool pure_blue;
  } cases[] = {
      {"light", QColor(239, 239, 239), true},
      {"white", Qt::white, true},
      // Blue reaches 4.5:1 on greys of luminance 0.5 and lighter only.
      {"grey of luminance 0.51", QColor(189, 189, 189), true},
      {"grey of luminance 0.49", QColor(186, 186, 186), false},
      {"dark", QColor(50, 50, 50), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QColor chosen = MailLinkColour(Palette(c.window, Qt::white, link));
    if (c.pure_blue) {
      EXPECT_EQ(Name(chosen), "#0000ff");
    } else {
      EXPECT_NE(Name(chosen), "#0000ff");
      EXPECT_GE(ContrastRatio(chosen, c.window), kLegibleContrast);
    }
  }
  // Where the palette's link is legible, it is taken as it is.
  EXPECT_EQ(Name(MailLinkColour(Palette(QColor(50, 50, 50), Qt::white, link))), Name(link));
}

// Adwaita dark's own link colour is not legible on its window either: it is
// lightened, and stays a blue.
TEST(MailLinkColour, APalettesLinkTooDarkIsLightened) {
  const QColor window(50, 50, 50);
  const QColor adwaita_link(48, 140, 198);
  ASSERT_LT(ContrastRatio(adwaita_link, window), kLegibleContrast);
  const QColor link = MailLinkColour(Palette(window, QColor(45, 45, 45), adwaita_link));
  EXPECT_GE(ContrastRatio(link, window), kLegibleContrast);
  EXPECT_GT(link.blue(), link.red());
  EXPECT_LT(ContrastRatio(link, window), 5.0);  // no lighter than it needs to be
}

TEST(OutOfRangeColour, ARedLegibleOnTheBoxesOfEitherPalette) {
  const struct {
    const char* what;
    QPalette palette;
  } cases[] = {{"light", kLight}, {"dark", kDark}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QColor mark = OutOfRangeColour(c.palette);
    EXPECT_GE(ContrastRatio(mark, c.palette.color(QPalette::Base)), kLegibleContrast);
    // Still red: the mark says "wrong", not just "different".
    EXPECT_GT(mark.red(), 2 * mark.green());
    EXPECT_EQ(mark.green(), mark.blue());
  }
  // Pure red is kept where it is already legible.
  EXPECT_EQ(Name(OutOfRangeColour(Palette(Qt::black, Qt::black, Qt::blue))), "#ff0000");
}

}  // namespace
}  // namespace zimrol
