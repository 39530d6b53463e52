// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

class QDialog;
class QWidget;

namespace zimrol {

// A modal window that is minimised or unmapped while the window it locks
// stays in sight would leave that window taking no input with nothing on
// screen to answer: Openbox offers to minimise the About window though it
// has no button for it, and without a window manager nobody brings an
// unmapped window back. So then the dialog is rejected, as Esc would close
// it. When the window manager minimises the owner with it (Openbox does,
// for a window and its dialogs), nothing is locked in sight and the dialog
// stays, to come back with the owner. The verdict waits a moment, until the
// window manager has changed the state of every window of the group.
class HiddenModalCloser : public QObject {
  Q_OBJECT

 public:
  // A child of dialog; owner is the window it locks, and may be null.
  HiddenModalCloser(QDialog& dialog, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QObject* object);
  void Judge();

  QDialog& dialog_;
  QWidget* owner_;
  QTimer settle_;
};

}  // namespace zimrol
