// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/form_about.h"

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <string_view>

#include "platform/buttonless_title_bar.h"
#include "platform/mail_link.h"
#include "platform/physical_memory.h"
#include "platform/utf8.h"
#include "ui/about/about_accessibility.h"
#include "ui/about/about_layout.h"
#include "ui/about/focus_marked_label.h"
#include "ui/about/hidden_modal_closer.h"
#include "ui/design.h"
#include "ui/legible_colour.h"

namespace zimrol {

namespace {

namespace layout = about_layout;

// A label in a fixed box: wrapped text starts at the top, and what falls
// below the box is cut off.
QLabel* BoxedLabel(const layout::ControlDesign& design, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(FromUtf8(design.object_name));
  label->setTextFormat(Qt::PlainText);  // configured wording is never markup
  label->setGeometry(PixelRect(design.rect));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A label that takes the size of its text, keeping its top-left corner.
template <typename Label = QLabel>
Label* SizedLabel(const layout::ControlDesign& design, QWidget* parent) {
  auto* label = new Label(parent);
  label->setObjectName(FromUtf8(design.object_name));
  label->setTextFormat(Qt::PlainText);
  label->move(PixelRect(design.rect).topLeft());
  return label;
}

// A one-colour strip of the separator, in a colour role of the palette, so
// that it follows the desktop's colour scheme.
void AddLineStrip(std::string_view name, int top, int thickness, QPalette::ColorRole role, QWidget* parent) {
  auto* strip = new QWidget(parent);
  strip->setObjectName(FromUtf8(name));
  strip->setGeometry(ToPixels(layout::kLineLeft), top, ToPixels(layout::kLineRight - layout::kLineLeft), thickness);
  strip->setBackgroundRole(role);
  strip->setAutoFillBackground(true);
}

}  // namespace

FormAbout::FormAbout(QWidget* owner, const AboutFacts& facts, PhysicalMemory& memory, MailLink& mail)
    // A title bar without a system menu or any button (a hint: Openbox, for
    // one, keeps its buttons; see showEvent), and above every window that is
    // not itself on top, as the main window is.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      mail_(mail) {
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(layout::kClientWidth, layout::kClientHeight);
  setFont(DesignFont(kFontPointSize));
  InstallAboutAccessibility();
  BuildControls();
  if (owner != nullptr) CentreOn(*owner->window());
  new HiddenModalCloser(*this, owner);
  Load(owner, facts, memory);
}

void FormAbout::CentreOn(const QWidget& owner) {
  // Client area on client area: both windows have the same kind of title
  // bar, so their frames are centred too. QDialog would guess the frame from
  // other windows instead, and without a window manager it assumes one of
  // 10 x 40 pixels and lands that far off.
  QRect placed({0, 0}, size());
  placed.moveCenter(owner.geometry().center());
  if (const QScreen* screen = owner.screen()) {
    const QRect area = screen->availableGeometry();
    placed.moveLeft(qBound(area.left(), placed.left(), area.right() + 1 - placed.width()));
    placed.moveTop(qBound(area.top(), placed.top(), area.bottom() + 1 - placed.height()));
  }
  setGeometry(placed);  // the client area; move() would place the frame
}

void FormAbout::BuildControls() {
  // Created in the designed tab order, which the focus chain follows. Of
  // these only the icon and the button take the focus; setTabOrder would
  // leave the labels out, yet their place in the chain is part of the design.
  title_ = BoxedLabel(layout::kTitle, this);
  QFont bold = DesignFont(layout::kTitlePointSize);
  bold.setBold(true);
  title_->setFont(bold);

  copyright_ = BoxedLabel(layout::kCopyright, this);

  icon_ = SizedLabel<FocusMarkedLabel>(layout::kIcon, this);
  icon_->setAccessibleName(FromUtf8(layout::kIconName));

  version_ = BoxedLabel(layout::kVersion, this);

  auto* ok = new QPushButton(FromUtf8(layout::kOkCaption), this);
  ok->setObjectName(FromUtf8(layout::kOk.object_name));
  ok->setGeometry(PixelRect(layout::kOk.rect));
  ok->setDefault(true);  // Enter presses it wherever the focus is; QDialog maps Esc to reject
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  BoxedLabel(layout::kMailCaption, this)->setText(FromUtf8(layout::kMailCaptionText));

  // The link takes the focus after the button, as the chain has it.
  mail_address_ = SizedLabel<FocusMarkedLabel>(layout::kMailAddress, this);
  MarkAsMailLink(*mail_address_);  // before any change tells a screen reader of it
  QPalette link = mail_address_->palette();
  link.setColor(QPalette::WindowText, MailLinkColour(link));
  mail_address_->setPalette(link);
  QFont underlined = font();
  underlined.setUnderline(true);
  mail_address_->setFont(underlined);
  mail_address_->setCursor(Qt::PointingHandCursor);
  mail_address_->setToolTip(FromUtf8(layout::kMailTip));
  mail_address_->installEventFilter(this);

  memory_ = SizedLabel(layout::kMemory, this);

  // An etched groove: the two-pixel shadow is centred on the line's row and
  // so takes the row above it too; the highlight covers the lower row,
  // leaving one row of shadow above it.
  const int row = ToPixels(layout::kLineY);
  AddLineStrip(layout::kShadowObjectName, row - layout::kShadowThickness / 2, layout::kShadowThickness, QPalette::Dark,
               this);
  AddLineStrip(layout::kHighlightObjectName, row, layout::kHighlightThickness, QPalette::Light, this);
}

void FormAbout::Load(const QWidget* owner, const AboutFacts& facts, PhysicalMemory& memory) {
  const AboutTexts texts = MakeAboutTexts(facts, memory.TotalKilobytes());
  setWindowTitle(FromUtf8(texts.caption));

  if (owner != nullptr) {
    const QSize icon(layout::kIconSize, layout::kIconSize);
    icon_->setPixmap(owner->windowIcon().pixmap(icon, owner->devicePixelRatioF()));
  }
  icon_->adjustSize();

  title_->setText(FromUtf8(texts.title));
  title_->resize(title_->width(), title_->heightForWidth(title_->width()));
  version_->setText(FromUtf8(texts.version_line));
  copyright_->setText(FromUtf8(texts.copyright));
  mail_address_->setText(FromUtf8(texts.mail_address));
  mail_address_->adjustSize();
  memory_->setText(FromUtf8(texts.memory_line));
  memory_->setAccessibleName(FromUtf8(texts.memory_name));
  memory_->adjustSize();
  zimrol::DescribeDialogByItsLabels(*this);
}

void FormAbout::showEvent(QShowEvent* event) {
  // Before the window is mapped: Qt's hints leave the buttons to the window
  // manager, and Openbox, for one, draws all of them.
  if (QWindow* native = windowHandle()) AskForButtonlessTitleBar(*native);
  QDialog::showEvent(event);
}

bool FormAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched != mail_address_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    // The link answers the press of the left button, not its release; the
    // other buttons do nothing.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) OpenMail();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    // Enter and Space on the focused link do what the left press does,
    // and Enter there opens the mail rather than pressing OK.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool acts = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (!acts || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    OpenMail();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FormAbout::OpenMail() { mail_.Open(mail_address_->text().toStdString()); }

}  // namespace zimrol
