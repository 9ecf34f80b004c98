#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    for (const Run &run : reports) {
        if (run.error_occurred)
            continue;
        // With repetitions the median stands for the runs.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !median)
            continue;
        const std::string name = run.run_name.str();
        if (median || !m_fromMedian.count(name)) {
            m_realTimeMs[name] = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                                 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                m_fromMedian.insert(name);
        }
    }
    ConsoleReporter::ReportRuns(reports);
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12s %12s %8s\n", "check", "checker ms", "bare ms", "ratio");
    for (const auto &[name, ms] : m_realTimeMs) {
        const std::size_t slash = name.find('/');
        const std::string bare = name.substr(0, slash) + "_Bare" + (slash == std::string::npos ? "" : name.substr(slash));
        const auto yardstick = m_realTimeMs.find(bare);
        if (yardstick != m_realTimeMs.end())
            std::printf("%-28s %12.3f %12.3f %8.2f\n", name.c_str(), ms, yardstick->second, ms / yardstick->second);
    }
}
