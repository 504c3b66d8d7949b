// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <string>

// The console reporter, keeping the median CPU time of every benchmark it shows, so that
// two benchmarks of the same run can be compared at the end.
class MedianRecorder : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& reports) override;

    // CPU time of `name`'s median over `peer`'s, when both ran. Names as registered, with
    // their arguments ("BM_X/view3D:0").
    std::optional<double> ratio(const std::string& name, const std::string& peer) const;
    std::optional<double> median(const std::string& name) const;

private:
    std::map<std::string, double> m_medians; // by run name, in the benchmarks' own unit
};
