#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>

// The console report, followed by the time of every benchmark "X/arg" as a multiple of
// its yardstick "X_Bare/arg" (the same look-ups as bare SQLite queries).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &reports) override;
    void Finalize() override;

private:
    std::map<std::string, double> m_realTimeMs;
    std::set<std::string> m_fromMedian;
};
