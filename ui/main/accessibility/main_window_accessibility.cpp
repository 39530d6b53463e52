// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/accessibility/main_window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/main/accessibility/accessible_value_box.h"
#include "ui/main/accessibility/accessible_value_label.h"
#include "ui/main/accessibility/spoken_notice.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

namespace zimrol {
namespace {

// The window's class, as the window gave it; Qt's factories are plain
// functions.
const QMetaObject* window_class = nullptr;

// Qt asks once per class name up the object's hierarchy; the answer does
// not depend on the name, so the first ask decides.
QAccessibleInterface* MainWindowInterface(const QString& /*class_name*/, QObject* object) {
  if (auto* box = qobject_cast<ValueBox*>(object)) return new AccessibleValueBox(box);
  if (auto* label = qobject_cast<ValueLabel*>(object)) return new AccessibleValueLabel(label);
  if (window_class->cast(object) != nullptr)
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (auto* notice = qobject_cast<SpokenNotice*>(object))
    return new QAccessibleWidget(notice, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility(const QMetaObject& window) {
  window_class = &window;
  QAccessible::removeFactory(MainWindowInterface);  // installing twice would ask twice
  QAccessible::installFactory(MainWindowInterface);
}

}  // namespace zimrol
