#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The usual console table, and each benchmark's time per iteration kept for
// the figures a benchmark program prints after it: the median of the
// repetitions when there are some (a shared machine's slow moments weigh
// less), else the one run's.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration of the named benchmark function; nothing when it did not run.
    std::optional<double> seconds(const std::string& name) const;
    // The same in milliseconds.
    std::optional<double> ms(const std::string& name) const;
    // How many times as long the first took as the second; nothing unless both ran.
    std::optional<double> ratio(const std::string& numerator, const std::string& denominator) const;

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};
