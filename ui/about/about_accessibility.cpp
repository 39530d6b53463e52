// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/about_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace zimrol {
namespace {

constexpr char kMailLinkProperty[] = "zimrolMailLink";

// The mail address as a link: named by its text, described by its tooltip.
class AccessibleMailLink : public QAccessibleWidget {
 public:
  explicit AccessibleMailLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name || t == QAccessible::Value) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);  // the description falls back to the tooltip
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    // Through the press the window already answers, so that the link does
    // exactly what a click does.
    QWidget* label = widget();
    const QPointF centre = QRectF(label->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
  }
};

QAccessibleInterface* AboutInterface(const QString& /*class_name*/, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (label == nullptr || !label->property(kMailLinkProperty).toBool()) return nullptr;
  return new AccessibleMailLink(label);
}

}  // namespace

void InstallAboutAccessibility() {
  QAccessible::removeFactory(AboutInterface);
  QAccessible::installFactory(AboutInterface);
}

void MarkAsMailLink(QLabel& label) { label.setProperty(kMailLinkProperty, true); }

void DescribeDialogByItsLabels(QWidget& dialog) {
  QList<QLabel*> labels;
  for (QObject* child : dialog.children()) {
    auto* label = qobject_cast<QLabel*>(child);
    if (label != nullptr && !label->text().isEmpty()) labels.append(label);
  }
  // As the eye reads them: line by line, left to right.
  std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  QString description;
  for (QLabel* label : labels) {
    label->setBuddy(&dialog);
    if (!description.isEmpty())
      description += description.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(". ");
    // As the label's own name says it, where it has one of its own.
    description += label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
  }
  dialog.setAccessibleDescription(description);
}

}  // namespace zimrol
