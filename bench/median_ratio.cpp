// SPDX-License-Identifier: MIT

#include "bench/median_ratio.hpp"

void MedianRecorder::ReportRuns(const std::vector<Run>& reports) {
    for (const Run& run : reports) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            // Without the repetitions suffix: the name as the benchmark was registered.
            const benchmark::BenchmarkName& name = run.run_name;
            m_medians[name.args.empty() ? name.function_name
                                        : name.function_name + "/" + name.args] =
                run.GetAdjustedCPUTime();
        }
    }
    benchmark::ConsoleReporter::ReportRuns(reports);
}

std::optional<double> MedianRecorder::median(const std::string& name) const {
    const auto found = m_medians.find(name);
    if (found == m_medians.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<double> MedianRecorder::ratio(const std::string& name,
                                            const std::string& peer) const {
    const std::optional<double> ours = median(name);
    const std::optional<double> theirs = median(peer);
    if (!ours || !theirs || !(*theirs > 0.0)) {
        return std::nullopt;
    }
    return *ours / *theirs;
}
