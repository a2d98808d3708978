/*
 * Collects each benchmark's wall time per iteration as the results arrive, keeping single runs and
 * median aggregates apart, and passes every batch on unchanged to the console table. When the run
 * ends, Finalize looks up the benchmarks it knows by name, taking a median over a single run where
 * both exist, and prints a verdict for each target whose inputs were measured. A benchmark that
 * was filtered out reads as -1 and skips every line that needs it.
 */
#include "targetreporter.h"

#include <cstdio>

namespace {
// The 25 ms tick in nanoseconds; the typical frame may use 2 % of it, 25e6 * 0.02 = 5e5 ns, shown
// as 0.5 ms.
constexpr double kTickNs = 25e6;
constexpr double kFrameShareOfTick = 0.02;
constexpr double kWorstOverTypical = 1.5;
constexpr double kDiagramOverFigure = 1.3;

double nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    // The adjusted time is in the run's display unit; dividing by that unit's multiplier gives
    // seconds, so 120 reported in microseconds becomes 120 * 1e9 / 1e6 = 120000 ns.
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}
} // namespace

TargetReporter::TargetReporter() : ConsoleReporter(OO_Tabular) {}

void TargetReporter::ReportRuns(const std::vector<Run>& reports) {
    for (const Run& run : reports) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.str();
        // Aggregates other than the median, such as the mean or the deviation, are not kept; each
        // repetition overwrites the single run of its name, so the last one stays.
        if (run.run_type == Run::RT_Iteration)
            single_[name] = nanoseconds(run);
        else if (run.aggregate_name == "median")
            median_[name] = nanoseconds(run);
    }
    ConsoleReporter::ReportRuns(reports);
}

void TargetReporter::Finalize() {
    const auto time = [this](const std::string& name) {
        const auto m = median_.find(name);
        if (m != median_.end())
            return m->second;
        const auto s = single_.find(name);
        // -1 stands for "not measured" and fails every "> 0" test below.
        return s != single_.end() ? s->second : -1.0;
    };
    const double typical = time("BM_FrameTypical");
    const double worst = time("BM_FrameWorstCase");
    const double literal = time("BM_ReduceLiteral/0");
    const double fast = time("BM_ReduceFast/0");
    const double tick = time("BM_Tick");
    const double withDiagram = time("BM_TickWithDiagram");
    // With none of the three anchor benchmarks in this run, no heading is printed at all.
    if (typical <= 0 && literal <= 0 && tick <= 0)
        return;
    // Medians are named as soon as any median was recorded, even if some lines fall back to single
    // runs.
    std::printf("\nTargets (%s):\n", median_.empty() ? "single runs" : "medians");
    if (typical > 0 && worst > 0)
        std::printf("  BM_FrameWorstCase / BM_FrameTypical   %8.2f   (<= %.1f)        %s\n",
                    worst / typical, kWorstOverTypical,
                    verdict(worst / typical <= kWorstOverTypical));
    if (typical > 0)
        std::printf("  BM_FrameTypical                       %8.3f ms (<= %.1f ms)     %s\n",
                    typical / 1e6, kTickNs * kFrameShareOfTick / 1e6,
                    verdict(typical <= kTickNs * kFrameShareOfTick));
    if (tick > 0 && withDiagram > 0)
        std::printf("  figure+diagram tick / figure tick     %8.2f   (<= %.1f)        %s\n",
                    withDiagram / tick, kDiagramOverFigure,
                    verdict(withDiagram / tick <= kDiagramOverFigure));
    if (literal > 0 && fast > 0)
        std::printf(
            "  BM_ReduceLiteral/0 / BM_ReduceFast/0  %8.0f   (E = 5.27e7, for information)\n",
            literal / fast);
    std::fflush(stdout);
}
