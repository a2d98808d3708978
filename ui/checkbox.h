#pragma once

#include <QCheckBox>

// A check box whose Value reads and writes 0 or 1. Click is emitted whenever the value
// changes: by the mouse, by the space bar, or inside a write of a different value; writing
// the value it already has emits nothing.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);

    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }

signals:
    void Click();
};
