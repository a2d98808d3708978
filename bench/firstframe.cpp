#include "firstframe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
double nowUs() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}
} // namespace

FirstFrame::FirstFrame(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // The window's own paint event comes inside the sync of its backing store; the queued quit
    // runs once that sync, with its flush to the screen, has returned to the event loop.
    if (!seen_ && watched == &window_ && event->type() == QEvent::Paint) {
        seen_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                const char* start = std::getenv("KEPLER_PROBE_START_US");
                if (start && *start)
                    firstFrameMs_ = (nowUs() - std::strtod(start, nullptr)) / 1000;
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // QApplication has set the user's locale for the C library; the script wants a point.
    std::printf("first_frame_ms=%s max_rss_kib=%ld\n",
                QByteArray::number(firstFrameMs_, 'f', 1).constData(), usage.ru_maxrss);
    std::fflush(stdout);
}
