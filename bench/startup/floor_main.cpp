// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program has to do to put Zimrol's first frame on
// the screen: the same window of plain controls (bench/plain_window.h), with
// the same texts, and nothing behind them. Zimrol's start-up time, peak
// memory and key to pixels are measured against this program's.
//
// Left out on purpose: the window icon (the first frame paints no icon; it
// is a property the desktop reads for the title bar and the task list), the
// application name and version, the tab order, the event filters and every
// connection, since none of them changes a pixel of the first frame.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <array>

#include "bench/plain_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zimrol::bench::PlainWindow window;

  // What the labels read while the radian box is empty; the first box is
  // shown over a hidden label, the other five are hidden under theirs.
  const std::array<QString, zimrol::kPlaceCount> texts = {QString(),
                                                          QStringLiteral("0.0°"),
                                                          QStringLiteral("0°"),
                                                          QStringLiteral("0.0 град"),
                                                          QStringLiteral("0'"),
                                                          QStringLiteral("0''")};
  for (const zimrol::Place place : zimrol::kPlaces) window.label(place)->setText(texts[zimrol::IndexOf(place)]);

  // Centred on the screen, as Zimrol places its window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed = window.geometry();
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
  }
  window.show();
  window.box(zimrol::Place::Radians)->setFocus(Qt::OtherFocusReason);
  return QApplication::exec();
}
