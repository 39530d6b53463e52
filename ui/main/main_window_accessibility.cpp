// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/main_window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/main/accessible_value_box.h"
#include "ui/main/accessible_value_label.h"
#include "ui/main/form_main_window.h"
#include "ui/main/spoken_notice.h"
#include "ui/main/value_box.h"
#include "ui/main/value_label.h"

namespace zimrol {
namespace {

// Qt asks once per class name up the object's hierarchy; the answer does
// not depend on the name, so the first ask decides.
QAccessibleInterface* MainWindowInterface(const QString& /*class_name*/, QObject* object) {
  if (auto* box = qobject_cast<ValueBox*>(object)) return new AccessibleValueBox(box);
  if (auto* label = qobject_cast<ValueLabel*>(object)) return new AccessibleValueLabel(label);
  if (auto* window = qobject_cast<FormMainWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  if (auto* notice = qobject_cast<SpokenNotice*>(object))
    return new QAccessibleWidget(notice, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility() {
  QAccessible::removeFactory(MainWindowInterface);  // installing twice would ask twice
  QAccessible::installFactory(MainWindowInterface);
}

}  // namespace zimrol
