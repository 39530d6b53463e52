// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The option buttons as the screen shows them, pixel by pixel: the ring of
// every unit's indicator, chosen or not, stands out 3:1 from the window (the
// non-text contrast of WCAG 2.1) along most of its line and all the way
// round, on light and dark palettes and at twice the size. A ring whose
// antialiased line reaches 3:1 at a few pixels only still looks faint.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "tests/main/window_events.h"
#include "tests/main/window_fixture.h"
#include "ui/legible_colour.h"
#include "ui/main/form_main_window.h"

namespace {

constexpr double kNonTextContrast = 3.0;
constexpr int kSectors = 8;
// The least number of a ring's pixels at 3:1 at the design's size, 14
// pixels across, where its line touches some ninety: one that reaches 3:1
// at eight or so looks faint.
constexpr int kLeastLegible = 12;
// The saturation from which a colour is seen to have a hue, not to be grey.
constexpr int kHued = 64;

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

// The pixels of an indicator's line: those near the circle it is drawn
// round that are neither the window's colour around it nor the base's
// inside it, antialiased ones included; and those of them that stand out
// from the window, in all and by the eighth of the circle they lie in.
struct Ring {
  int line = 0;
  int legible = 0;
  std::array<int, kSectors> legible_by_sector{};
  QColor strongest;  // the line's pixel that stands out the most, which shows its colour
};

Ring MeasureRing(const QImage& shot, const QRadioButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect indicator = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
  const double scale = shot.devicePixelRatio();
  const QRectF area(QPointF(button.mapTo(button.window(), indicator.topLeft())) * scale,
                    QSizeF(indicator.size()) * scale);
  const QPointF centre = area.center();
  // The line's outer edge is the indicator's; the band looked at reaches a
  // pixel beyond it and two and a half within, short of the chosen unit's
  // dot.
  const double outer = area.width() / 2;
  const double from = outer - 2.5 * scale;
  const double to = outer + 1.0 * scale;
  const QRgb window = button.palette().color(QPalette::Window).rgb();
  const QRgb base = button.palette().color(QPalette::Base).rgb();
  Ring ring;
  for (int y = static_cast<int>(centre.y() - to) - 1; y <= static_cast<int>(centre.y() + to) + 1; ++y) {
    for (int x = static_cast<int>(centre.x() - to) - 1; x <= static_cast<int>(centre.x() + to) + 1; ++x) {
      if (!shot.rect().contains(x, y)) continue;
      const QPointF offset(x + 0.5 - centre.x(), y + 0.5 - centre.y());
      const double distance = std::hypot(offset.x(), offset.y());
      if (distance < from || distance > to) continue;
      const QRgb pixel = shot.pixel(x, y) | 0xff000000u;
      if (pixel == window || pixel == base) continue;
      ++ring.line;
      const double contrast = zimrol::ContrastRatio(QColor(pixel), QColor(window));
      if (!ring.strongest.isValid() || contrast > zimrol::ContrastRatio(ring.strongest, QColor(window)))
        ring.strongest = QColor(pixel);
      if (contrast < kNonTextContrast) continue;
      ++ring.legible;
      const double angle = std::atan2(offset.y(), offset.x()) + std::numbers::pi;
      ++ring.legible_by_sector[static_cast<std::size_t>(angle / (2 * std::numbers::pi) * kSectors) % kSectors];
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
    const auto restore = qScopeGuard([this, &before] {
      CloseWindow();
      QApplication::setPalette(before);
    });
    if (!own) QApplication::setPalette(palette);
    OpenWindow();
    if (QTest::currentTestFailed()) return;
    const QColor background = window->palette().color(QPalette::Window);
    if (own && qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark")))
      QVERIFY2(background.lightness() < 128, "Qt's GTK platform theme is not in use (qt6-gtk-platformtheme)");
    ExpectLegibleRings();
    if (QTest::currentTestFailed()) return;
    // Reached by Tab, the chosen unit's button draws its ring in the
    // highlight's colour.
    QRadioButton* chosen = window->option(zimrol::Unit::Radian);
    for (int tab = 0; tab < 8 && !zimrol::HasWindowFocus(chosen); ++tab)
      QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QVERIFY(zimrol::HasWindowFocus(chosen));
    ExpectLegibleRings();
  }

 private:
  // Every ring as the screen shows the window, once all of it is drawn.
  void ExpectLegibleRings() {
    QCoreApplication::sendPostedEvents();
    window->repaint();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    // Offscreen, a scaled window comes back cut to its size in the design's
    // pixels: the rings below would go unmeasured.
    QVERIFY2(shot.size() == window->size() * shot.devicePixelRatio(), "the window cannot be grabbed whole");
    for (const zimrol::Unit unit : zimrol::kUnits) {
      ExpectLegibleRing(shot, *window->option(unit));
      if (QTest::currentTestFailed()) return;
    }
  }

  static void ExpectLegibleRing(const QImage& shot, const QRadioButton& button) {
    const QColor background = button.palette().color(QPalette::Window);
    const Ring ring = MeasureRing(shot, button);
    const double scale = shot.devicePixelRatio();
    const QString what = QStringLiteral("%1 (%2%3) at scale %4 on %5: %6 of the ring's %7 pixels reach 3:1")
                             .arg(button.text(), button.isChecked() ? "chosen" : "not chosen",
                                  zimrol::HasWindowFocus(&button) ? ", focused" : "")
                             .arg(scale)
                             .arg(background.name())
                             .arg(ring.legible)
                             .arg(ring.line);
    qInfo("%s", qPrintable(what));
    // The pixels of a line grow with the square of the scale.
    QVERIFY2(ring.legible >= kLeastLegible * scale * scale, qPrintable(what));
    QVERIFY2(2 * ring.legible > ring.line, qPrintable(what + QStringLiteral(", not most of them")));
    for (int sector = 0; sector < kSectors; ++sector) {
      QVERIFY2(ring.legible_by_sector[static_cast<std::size_t>(sector)] > 0,
               qPrintable(what + QStringLiteral(", none in its eighth %1").arg(sector)));
    }
    if (!zimrol::HasWindowFocus(&button)) return;
    // The focus come by the keyboard still shows, in the highlight's hue.
    const QColor highlight = button.palette().color(QPalette::Highlight);
    QVERIFY2(highlight.hsvSaturation() >= kHued, "the palette's highlight has no hue to show the focus by");
    const int hue_apart = std::abs(ring.strongest.hsvHue() - highlight.hsvHue()) % 360;
    QVERIFY2(ring.strongest.hsvSaturation() >= kHued && std::min(hue_apart, 360 - hue_apart) <= 10,
             qPrintable(QStringLiteral("the focused ring is %1, not in the hue of the highlight %2")
                            .arg(ring.strongest.name(), highlight.name())));
  }
};

QTEST_MAIN(OptionButtonContrastTest)
#include "option_button_contrast_test.moc"
