#pragma once

#include <QString>

// The eight display options, named after their check boxes.
enum class Option { cP, cWny, cKB, cP1, cWM, cP2, cWE, cPrj };

// What the redraw reads from and writes to the window: the window itself, or a fixture in
// the tests. Any of these may throw; the redraw treats that as a failed step.
class RedrawHost {
public:
    virtual ~RedrawHost() = default;
    virtual int value(Option option) const = 0; // 0 unchecked, 1 checked
    virtual bool enabled(Option option) const = 0;
    virtual int timeValue() const = 0; // the time control's Value and Max
    virtual int timeMax() const = 0;
    virtual void setReadout(const QString& text) = 0; // caption of the readout label
    virtual void refreshReadout() = 0;                // repaint that label at once
};
