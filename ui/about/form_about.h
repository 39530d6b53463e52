// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "ui/about/about_texts.h"

class QLabel;

namespace zimrol {

class MailLink;
class PhysicalMemory;

// The About window: the owner's icon, the title, the version line, the
// copyright, the mail link and the physical memory. The constructor is its
// Load: it asks for the memory figure and builds every text then, so each
// opening shows a fresh figure and nothing outlives the object. The window
// stays above other windows, keeps the whole application waiting while it is
// open, and closes on OK, Enter or Esc; Enter or Space on the focused mail
// link opens the mail instead, as a left press on it does.
class FormAbout : public QDialog {
  Q_OBJECT

 public:
  // owner: the main window, over which the dialog is centred and whose icon
  // it shows; may be null. memory is asked once, here; mail must outlive
  // the dialog.
  explicit FormAbout(QWidget* owner, const AboutFacts& facts, PhysicalMemory& memory, MailLink& mail);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void CentreOn(const QWidget& owner);
  void Load(const QWidget* owner, const AboutFacts& facts, PhysicalMemory& memory);
  // Hands the address to the desktop's mail program.
  void OpenMail();

  MailLink& mail_;
  QLabel* icon_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* copyright_ = nullptr;
  QLabel* mail_address_ = nullptr;
  QLabel* memory_ = nullptr;
};

}  // namespace zimrol
