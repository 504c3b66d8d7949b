// SPDX-License-Identifier: MIT

#include "window/form_accessible.hpp"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* formAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installFormAccessible() {
    QAccessible::installFactory(formAccessible);
}
