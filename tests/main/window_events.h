// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: a window shown and active as the program
// starts it, and real key events written as the user types them.

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "ui/window_focus.h"

namespace zimrol::testing {

// Waits until a shown window is exposed and active. Without a window
// manager nothing activates the window; focus events, and so Tab's way over
// the option buttons, need an active one.
[[nodiscard]] inline bool BecameActive(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// Gives a window the activation back, as a window manager does once a menu
// has closed. The offscreen platform activates a menu as it shows it, by an
// event that may come once the menu has closed, and gives nothing back.
// QWidget::activateWindow would do nothing: the window counts as active
// while a menu of its own has the focus.
[[nodiscard]] inline bool ActiveAgain(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) return false;
  handle->requestActivate();
  return QTest::qWaitFor([handle] { return QGuiApplication::focusWindow() == handle; });
}

// Typed characters beyond Latin-1 too, which QTest's own key events refuse,
// with the modifiers held while they are typed: a key each, or all of them
// by one key, as a compose sequence may type several.
class TypedText final : public QTestEvent {
 public:
  TypedText(const char* utf8, Qt::KeyboardModifiers held, bool one_key)
      : text_(QString::fromUtf8(utf8)), held_(held), one_key_(one_key) {}
  void simulate(QWidget* widget) override {
    if (one_key_) {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text_, held_);
      return;
    }
    for (const QChar c : text_) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), held_);
  }
  QTestEvent* clone() const override { return new TypedText(*this); }

 private:
  QString text_;
  Qt::KeyboardModifiers held_;
  bool one_key_;
};

// A row of key events: texts and keys.
class Keys {
 public:
  Keys& Type(const char* utf8, Qt::KeyboardModifiers held = Qt::NoModifier) {
    events_.append(new TypedText(utf8, held, false));
    return *this;
  }
  Keys& TypeByOneKey(const char* utf8) {
    events_.append(new TypedText(utf8, Qt::NoModifier, true));
    return *this;
  }
  Keys& Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    events_.addKeyClick(key, modifiers);
    return *this;
  }
  operator QTestEventList() const { return events_; }

 private:
  QTestEventList events_;
};

}  // namespace zimrol::testing
