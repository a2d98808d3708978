#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console table, followed by the targets that compare benchmarks of the same run: the
// worst-case frame against the typical one, the typical frame against its share of the
// 25 ms tick, and the literal reduction against the fast one. With repetitions the medians
// are compared.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter();

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    // Nanoseconds of wall time per iteration, by benchmark name.
    std::map<std::string, double> single_;
    std::map<std::string, double> median_;
};
