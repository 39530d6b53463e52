// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The option buttons as drawn, pixel by pixel: the ring of every unit's
// indicator, chosen or not, stands out 3:1 from the window (the non-text
// contrast of WCAG 2.1) all the way round, on light and dark palettes.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <array>
#include <cmath>
#include <numbers>

#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "ui/legible_colour.h"
#include "ui/main/form_main_window.h"

namespace {

constexpr double kNonTextContrast = 3.0;
constexpr int kSectors = 8;

QPalette Palette(const char* window, const char* base, const char* text, const char* highlight) {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(window));
  palette.setColor(QPalette::Button, QColor(window));
  palette.setColor(QPalette::Base, QColor(base));
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(role, QColor(text));
  palette.setColor(QPalette::Highlight, QColor(highlight));
  return palette;
}

// The pixels around the indicator's centre that stand out from the
// window, counted by the eighth of the circle they lie in.
struct Ring {
  std::array<int, kSectors> legible{};
  double best = 1.0;
};

Ring MeasureRing(QRadioButton& button, const QColor& window) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect indicator = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
  const QImage image = button.grab().toImage();
  const double scale = image.devicePixelRatio();
  const QRectF area(indicator.topLeft() * scale, indicator.size() * scale);
  const QPointF centre = area.center();
  Ring ring;
  for (int y = static_cast<int>(area.top()) - 1; y <= static_cast<int>(area.bottom()) + 1; ++y) {
    for (int x = static_cast<int>(area.left()) - 1; x <= static_cast<int>(area.right()) + 1; ++x) {
      if (!image.rect().contains(x, y)) continue;
      // The ring only, not the dot of the chosen unit inside it.
      const QPointF offset(x + 0.5 - centre.x(), y + 0.5 - centre.y());
      if (std::hypot(offset.x(), offset.y()) < 0.3 * area.width()) continue;
      const double contrast = zimrol::ContrastRatio(image.pixelColor(x, y), window);
      ring.best = std::max(ring.best, contrast);
      if (contrast < kNonTextContrast) continue;
      const double angle = std::atan2(offset.y(), offset.x()) + std::numbers::pi;
      ++ring.legible[static_cast<std::size_t>(angle / (2 * std::numbers::pi) * kSectors) % kSectors];
    }
  }
  return ring;
}

}  // namespace

class OptionButtonContrastTest : public QObject, zimrol::testing::WindowFixture {
  Q_OBJECT

 private slots:
  void everyRingStandsOutFromTheWindow_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("own");  // the application's palette, as the desktop gives it
    QTest::newRow("the desktop's") << QPalette() << true;
    QTest::newRow("Fusion light") << Palette("#efefef", "#ffffff", "#000000", "#308cc6") << false;
    QTest::newRow("Adwaita dark, as Qt's GTK theme reads it")
        << Palette("#323232", "#242424", "#f0f0f0", "#308cc6") << false;
    QTest::newRow("a dark Fusion palette") << Palette("#353535", "#2a2a2a", "#ffffff", "#2a82da") << false;
  }
  void everyRingStandsOutFromTheWindow() {
    QFETCH(QPalette, palette);
    QFETCH(bool, own);
    const QPalette before = QApplication::palette();
    if (!own) QApplication::setPalette(palette);
    OpenWindow();
    if (QTest::currentTestFailed()) return;
    const QColor background = window->palette().color(QPalette::Window);
    if (own && qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark")))
      QVERIFY2(background.lightness() < 128, "Qt's GTK platform theme is not in use (qt6-gtk-platformtheme)");
    for (const zimrol::Unit unit : zimrol::kUnits) ExpectLegibleRing(*window->option(unit));
    // Reached by Tab, the chosen unit's button draws its ring in the
    // highlight's colour.
    QRadioButton* chosen = window->option(zimrol::Unit::Radian);
    for (int tab = 0; tab < 8 && !zimrol::HasWindowFocus(chosen); ++tab)
      QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QVERIFY(zimrol::HasWindowFocus(chosen));
    ExpectLegibleRing(*chosen);
    CloseWindow();
    QApplication::setPalette(before);
  }

 private:
  static void ExpectLegibleRing(QRadioButton& button) {
    const QColor background = button.palette().color(QPalette::Window);
    const Ring ring = MeasureRing(button, background);
    for (int sector = 0; sector < kSectors; ++sector) {
      QVERIFY2(ring.legible[static_cast<std::size_t>(sector)] > 0,
               qPrintable(QStringLiteral("%1 (%2%3): no pixel of the ring's eighth %4 reaches 3:1 on %5; the best "
                                         "pixel of the ring reaches %6:1")
                              .arg(button.text(), button.isChecked() ? "chosen" : "not chosen",
                                   zimrol::HasWindowFocus(&button) ? ", focused" : "")
                              .arg(sector)
                              .arg(background.name())
                              .arg(ring.best, 0, 'f', 2)));
    }
  }
};

QTEST_MAIN(OptionButtonContrastTest)
#include "option_button_contrast_test.moc"
