// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program has to do to put Zimrol's first frame on
// the screen: the same window, flags, font, title and controls, in the same
// places (read from the window's own layout) and with the same texts, and
// nothing behind them. Zimrol's start-up time and peak memory are measured
// against this program's.
//
// Left out on purpose: the window icon (the first frame paints no icon; it
// is a property the desktop reads for the title bar and the task list), the
// application name and version, the tab order, the event filters and every
// connection, since none of them changes a pixel of the first frame.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <array>

#include "platform/app_metadata.h"
#include "platform/utf8.h"
#include "ui/design.h"
#include "ui/main/main_layout.h"
#include "ui/main/widgets/value_label.h"

namespace layout = zimrol::main_layout;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  QWidget window(nullptr, zimrol::MainWindowFlags());
  window.setWindowTitle(zimrol::FromUtf8(zimrol::metadata::kTitle));
  window.setFixedSize(layout::kClientWidth, layout::kClientHeight);
  window.setFont(zimrol::DesignFont(zimrol::kFontPointSize));

  for (std::size_t i = 0; i < layout::kOptionDesigns.size(); ++i) {
    auto* option = new QRadioButton(zimrol::FromUtf8(layout::kOptionDesigns[i].caption), &window);
    option->setGeometry(zimrol::PixelRect(layout::kOptionDesigns[i].rect));
    if (i == 0) option->setChecked(true);
  }

  // What the labels read while the radian box is empty; the first box is
  // shown over a hidden label, the other five are hidden under theirs.
  const std::array<QString, zimrol::kPlaceCount> texts = {QString(),
                                                          QStringLiteral("0.0°"),
                                                          QStringLiteral("0°"),
                                                          QStringLiteral("0.0 град"),
                                                          QStringLiteral("0'"),
                                                          QStringLiteral("0''")};
  QLineEdit* first_box = nullptr;
  for (std::size_t i = 0; i < layout::kPlaceDesigns.size(); ++i) {
    const QRect place = zimrol::PixelRect(layout::kPlaceDesigns[i].rect);
    auto* box = new QLineEdit(&window);
    box->setGeometry(place);
    box->setVisible(i == 0);
    if (i == 0) first_box = box;

    auto* label = new QLabel(texts[i], &window);
    label->setGeometry(place);
    zimrol::ValueLabel::SetLook(*label);
    label->setVisible(i != 0);
  }

  // Centred on the screen, as Zimrol places its window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed = window.geometry();
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
  }
  window.show();
  first_box->setFocus(Qt::OtherFocusReason);
  return QApplication::exec();
}
