#pragma once

#include <QTimer>

// A timer that ticks on its owner's thread while enabled. Precise, so that the nominal
// interval is kept as closely as the platform allows.
class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);

    bool Enabled() const { return isActive(); }
    // Enabling a running timer leaves it running on its old phase.
    void setEnabled(bool on);
};
