/*
 * Collects each benchmark's real time in milliseconds while runs are reported, then prints a ratio
 * table after the console report. ReportRuns feeds m_order (names in first-seen order) and
 * m_realTimeMs. Once a median is stored for a name, m_fromMedian keeps later plain iterations from
 * overwriting it. Finalize reads these maps, so it only has rows for what ReportRuns has already
 * stored.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::compareWith(const std::string &name, const std::string &yardstick)
{
    m_yardsticks[name] = yardstick;
}

void RatioReporter::setGoal(const std::string &name, double atMost)
{
    m_goals[name] = atMost;
}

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
        // A median always writes; a plain iteration writes only while no median is stored for the
        // name, so a later single run cannot replace the median.
        if (median || !m_fromMedian.count(name)) {
            if (!m_realTimeMs.count(name))
                m_order.push_back(name);
            // The adjusted time is in the run's unit, and the two multipliers turn it into
            // milliseconds: 2500 in nanoseconds gives 2500 × 1e3 / 1e9 = 0.0025 ms.
            m_realTimeMs[name] = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                                 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                m_fromMedian.insert(name);
        }
    }
    ConsoleReporter::ReportRuns(reports);
}

std::string RatioReporter::yardstickOf(const std::string &name) const
{
    // For example, "BM_Interaxiom/10" splits into the base "BM_Interaxiom" and the suffix "/10"; a
    // name without a slash keeps no suffix.
    const std::size_t slash = name.find('/');
    const std::string base = name.substr(0, slash);
    const auto chosen = m_yardsticks.find(base);
    if (chosen != m_yardsticks.end())
        return chosen->second + (slash == std::string::npos ? "" : name.substr(slash));
    // Without a compareWith entry the twin is the base plus "_Bare", with the argument suffix
    // kept: "BM_Interaxiom_Bare/10".
    return base + "_Bare" + (slash == std::string::npos ? "" : name.substr(slash));
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-34s %10s %10s %8s  %s\n", "check", "time ms", "bare ms", "ratio", "goal");
    for (const std::string &name : m_order) {
        const auto yardstick = m_realTimeMs.find(yardstickOf(name));
        // A name whose yardstick has no stored time gets no row, including a yardstick itself
        // unless a "_Bare_Bare" run was reported.
        if (yardstick == m_realTimeMs.end())
            continue;
        const double ms = m_realTimeMs.at(name);
        const double ratio = ms / yardstick->second;
        std::string goal;
        if (const auto found = m_goals.find(name); found != m_goals.end()) {
            char text[40];
            // The goal column reads, for example, "<= 1.50 met" when the ratio is 1.2, and
            // "MISSED" when it is 1.8.
            std::snprintf(text, sizeof text, "<= %.2f %s", found->second, ratio <= found->second ? "met" : "MISSED");
            goal = text;
        }
        std::printf("%-34s %10.3f %10.3f %8.2f  %s\n", name.c_str(), ms, yardstick->second, ratio, goal.c_str());
    }
}
