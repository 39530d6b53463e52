// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Zimrol's main window made of plain Qt controls and nothing behind them:
// the same flags, title, size and font, option buttons, boxes and labels in
// the same places (read from the window's own layout), the labels with the
// value labels' look. The floor of the start-up and key to pixels
// benchmarks (zimrol_floor) and of the instruction count gate.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstddef>

#include "core/unit.h"
#include "core/value_place.h"
#include "platform/app_metadata.h"
#include "platform/utf8.h"
#include "ui/design.h"
#include "ui/main/main_layout.h"
#include "ui/main/widgets/value_label.h"

namespace zimrol::bench {

class PlainWindow : public QWidget {
 public:
  // The radian row shown: its box over a hidden label, every other label
  // shown over a hidden box.
  PlainWindow() : QWidget(nullptr, MainWindowFlags()) {
    namespace layout = main_layout;
    setWindowTitle(FromUtf8(metadata::kTitle));
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setFont(DesignFont(kFontPointSize));
    for (std::size_t i = 0; i < layout::kOptionDesigns.size(); ++i) {
      options_[i] = new QRadioButton(FromUtf8(layout::kOptionDesigns[i].caption), this);
      options_[i]->setGeometry(PixelRect(layout::kOptionDesigns[i].rect));
    }
    options_[0]->setChecked(true);
    for (std::size_t i = 0; i < layout::kPlaceDesigns.size(); ++i) {
      const QRect place = PixelRect(layout::kPlaceDesigns[i].rect);
      boxes_[i] = new QLineEdit(this);
      boxes_[i]->setGeometry(place);
      boxes_[i]->setVisible(i == 0);
      labels_[i] = new QLabel(this);
      labels_[i]->setGeometry(place);
      ValueLabel::SetLook(*labels_[i]);
      labels_[i]->setVisible(i != 0);
    }
  }

  QRadioButton* option(Unit unit) const { return options_[IndexOf(unit)]; }
  QLineEdit* box(Place place) const { return boxes_[IndexOf(place)]; }
  QLabel* label(Place place) const { return labels_[IndexOf(place)]; }

  // Shows a unit's row of boxes, as selecting the unit does.
  void ShowRow(Unit unit) {
    option(unit)->setChecked(true);
    for (const Place place : kPlaces) {
      const bool typed_in = RowOf(unit).test(IndexOf(place));
      label(place)->setVisible(!typed_in);
      box(place)->setVisible(typed_in);
    }
  }

 private:
  std::array<QRadioButton*, kUnitCount> options_{};
  std::array<QLineEdit*, kPlaceCount> boxes_{};
  std::array<QLabel*, kPlaceCount> labels_{};
};

}  // namespace zimrol::bench
