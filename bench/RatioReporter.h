#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// The console report, followed by a table of the time of every benchmark "X/arg" as a multiple
// of its yardstick "X_Bare/arg" (the same queries as bare SQLite statements), in the order the
// benchmarks ran. The table's heading begins with "check"; scripts/bench collects its rows.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Measures `name` ("BM_MonographRead") against `yardstick` instead of its own "_Bare" twin.
    void compareWith(const std::string &name, const std::string &yardstick);
    // The ratio `name` ("BM_Interaxiom/10") should stay at or below; the table says whether it did.
    void setGoal(const std::string &name, double atMost);

    void ReportRuns(const std::vector<Run> &reports) override;
    void Finalize() override;

private:
    std::string yardstickOf(const std::string &name) const;

    std::vector<std::string> m_order;
    std::map<std::string, double> m_realTimeMs;
    std::set<std::string> m_fromMedian;
    std::map<std::string, std::string> m_yardsticks;
    std::map<std::string, double> m_goals;
};
