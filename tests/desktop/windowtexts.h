#pragma once

#include "diagramwindow.h"
#include "mainwindow.h"
#include "picturemenu.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>

// What assistive tools read of a widget; empty where it has no accessible interface.
inline QString accessible(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(what) : QString();
}

// Everything the window shows or says: titles, captions, the menu's entries, and every name,
// description and value assistive tools read, in the window and in its diagram's window.
inline QStringList everything(MainWindow& window) {
    QStringList all{window.windowTitle(), window.pictureMenu().menu().accessibleName(),
                    window.diagram().windowTitle()};
    for (const QAction* action : window.pictureMenu().menu().actions())
        all << action->text();
    for (QWidget* top : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&window.diagram())}) {
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                all << label->text();
            if (auto* box = qobject_cast<QCheckBox*>(widget))
                all << box->text();
            for (QAccessible::Text what :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                all << accessible(widget, what);
        }
    }
    return all;
}
