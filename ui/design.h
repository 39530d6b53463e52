#pragma once

// From the windows' design to Qt: texts in UTF-8, rectangles in twips, and
// the face that stands in for the design's font.

#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

#include "ui/main/window_layout.h"

namespace zimrol {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// In device-independent pixels, which Qt scales on dense screens.
inline QRect PixelRect(layout::Rect twips) {
  const layout::Rect px = layout::ToPixels(twips);
  return {px.left, px.top, px.width, px.height};
}

// A fixed window with minimise and close buttons, above all others.
inline Qt::WindowFlags MainWindowFlags() {
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
}

// Liberation Sans, or the default sans face where it is missing.
inline QFont DesignFont(double points) {
  QFont font(FromUtf8(layout::kFontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

}  // namespace zimrol
