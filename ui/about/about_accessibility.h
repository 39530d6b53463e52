// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QWidget;

// What a screen reader is told of the About window beyond Qt's defaults.
namespace zimrol {

// The mail address is a link whose press action opens it as a left press
// would, wherever the focus is. A label is such a link once MarkAsMailLink
// has been called on it; the About window handles its press. The About
// window installs this as it is made.
void InstallAboutAccessibility();
void MarkAsMailLink(QLabel& label);

// Screen readers read a dialog's description when it opens only if every
// label in it is related to something, and otherwise leave out labels of
// fewer than three words ("E-mail:", the address). So each label is made a
// label of the dialog, and the description holds every text in reading
// order, as the label's accessible name says it where it has one. Call
// after the texts and names are set.
void DescribeDialogByItsLabels(QWidget& dialog);

}  // namespace zimrol
