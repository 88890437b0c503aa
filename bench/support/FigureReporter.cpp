/*
 * Records each benchmark's time per iteration, in seconds, as its runs are reported, then hands
 * the runs on to the console table unchanged. A lookup by function name prefers the median
 * aggregate and falls back to a plain iteration run, so the figures printed after the table follow
 * repetitions when they were asked for.
 */
#include "bench/support/FigureReporter.h"

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        // The adjusted time is in the run's own unit, so dividing by that unit's multiplier gives
        // seconds: 5 at milliseconds, multiplier 1000, is 0.005 s.
        const double perIteration = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[name] = perIteration;
        else if (run.run_type == Run::RT_Iteration)
            singles_[name] = perIteration;
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> FigureReporter::seconds(const std::string& name) const
{
    if (const auto it = medians_.find(name); it != medians_.end())
        return it->second;
    if (const auto it = singles_.find(name); it != singles_.end())
        return it->second;
    return std::nullopt;
}

std::optional<double> FigureReporter::ms(const std::string& name) const
{
    if (const auto s = seconds(name))
        return *s * 1000.0;
    return std::nullopt;
}

std::optional<double> FigureReporter::ratio(const std::string& numerator, const std::string& denominator) const
{
    const auto top = seconds(numerator);
    const auto bottom = seconds(denominator);
    // A missing or non-positive time gives no ratio, which also keeps the division away from zero.
    if (!top || !bottom || *top <= 0 || *bottom <= 0)
        return std::nullopt;
    return *top / *bottom;
}
