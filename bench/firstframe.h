#pragma once

#include <QObject>

class QWidget;

// Start-up probe: quits the application once the first frame of a top-level window is on the
// screen, then reports the time since the process was started and the peak resident memory.
//
// The start time comes from the environment variable KEPLER_PROBE_START_US (microseconds since
// the epoch, taken by bench/startup.sh right before it starts the probe); without it the time
// is not reported.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window);

    // Prints "first_frame_ms=<ms> max_rss_kib=<KiB>" to standard output.
    void report() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool seen_ = false;
    double firstFrameMs_ = -1;
};
