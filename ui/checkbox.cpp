#include "checkbox.h"

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    // toggled is delivered synchronously, so the handler runs inside setValue.
    connect(this, &QAbstractButton::toggled, this, &CheckBox::Click);
}
