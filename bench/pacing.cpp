// Pacing and CPU load of the running animation: the window on the offscreen platform, the
// animation switched on through its check box, then 10 s of real time. Reports the redraws per
// second, the largest gap between redraws, the work of one tick, whether every tick advanced
// the time by exactly one step, and the process's CPU time as a share of one core.
//
//   kepler-pacing [seconds]
//
// Exits non-zero only when a tick did not advance the time by exactly one step; the timing
// figures are reported, never judged.

#include "machinenumber.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Redrawn {
    qint64 atNs;
    qint64 tickStartNs; // -1 when the redraw did not come from a tick
    int time;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: kepler-pacing [seconds]\n");
        return 2;
    }

    MainWindow window;
    Form1& form = window.form();
    window.show();
    QApplication::processEvents();

    std::vector<Redrawn> redraws;
    redraws.reserve(static_cast<std::size_t>(seconds * 100) + 16);
    QElapsedTimer clock;
    qint64 tickStart = -1;
    int ticks = 0;
    form.handlerEntered = [&](std::string_view name) {
        if (name == "Timer1_Timer") {
            tickStart = clock.nsecsElapsed();
            ++ticks;
        }
    };
    form.redrawn = [&] {
        redraws.push_back({clock.nsecsElapsed(), tickStart, form.HScroll2.Value()});
        tickStart = -1;
    };

    const int startTime = form.HScroll2.Value();
    const int speed = form.HScroll3.Value();
    const double cpuBefore = cpuSeconds();
    clock.start();
    window.checkBox("Check1").click();

    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &app, [&] {
        window.checkBox("Check1").click();
        QApplication::quit();
    });
    QApplication::exec();
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;

    double largestGapMs = 0;
    std::vector<double> workMs;
    int wrongSteps = 0;
    int untimedRedraws = 0;
    int previousTime = startTime;
    qint64 previousAt = 0; // the animation is switched on at 0
    for (const Redrawn& r : redraws) {
        largestGapMs = std::max(largestGapMs, static_cast<double>(r.atNs - previousAt) / 1e6);
        previousAt = r.atNs;
        if (r.tickStartNs < 0) {
            ++untimedRedraws;
            continue;
        }
        workMs.push_back(static_cast<double>(r.atNs - r.tickStartNs) / 1e6);
        if (r.time != (previousTime + speed) % form.HScroll2.Max())
            ++wrongSteps;
        previousTime = r.time;
    }
    const double rate = static_cast<double>(redraws.size()) / wall;
    const double cpuPercent = cpu / wall * 100;
    const double largestWork = workMs.empty() ? 0 : *std::max_element(workMs.begin(), workMs.end());

    // QApplication has set the user's locale for the C library; scripts read these lines.
    std::printf("duration            %s s\n", machineNumber(wall, 2).c_str());
    std::printf("ticks               %d\n", ticks);
    std::printf("redraws             %zu (%d not from a tick)\n", redraws.size(), untimedRedraws);
    std::printf("redraws per second  %s   (target 40 +- 1)\n", machineNumber(rate, 2).c_str());
    std::printf("largest gap         %s ms (target <= 50 ms)\n",
                machineNumber(largestGapMs, 1).c_str());
    std::printf("work per tick       median %s ms, largest %s ms\n",
                machineNumber(median(workMs), 3).c_str(), machineNumber(largestWork, 3).c_str());
    std::printf("one step per tick   %s (%d ticks off)\n", wrongSteps == 0 ? "yes" : "NO",
                wrongSteps);
    std::printf("CPU time            %s s = %s %% of one core (target <= 5 %%)\n",
                machineNumber(cpu, 3).c_str(), machineNumber(cpuPercent, 2).c_str());
    return wrongSteps == 0 ? 0 : 1;
}
