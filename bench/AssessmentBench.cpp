// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one assessment, alone and with its report: over every input the main window can hand over
// (typical) and over extreme 32-bit inputs, which must cost no more than twice as much.
#include "CyclePosition.h"
#include "ResultReport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using kalmenar::TCycleInput;

std::vector<TCycleInput> windowDomain() {
    std::vector<TCycleInput> inputs;
    for (std::int32_t cycle = 25; cycle <= 35; ++cycle)
        for (std::int32_t since = 0; since <= 30; ++since)
            for (std::int32_t days = 0; days <= 15; ++days)
                for (const bool done : {false, true})
                    inputs.push_back({cycle, since, days, done});
    return inputs;
}

std::vector<TCycleInput> extremeInputs() {
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    std::vector<TCycleInput> inputs;
    // Each field sits at a 32-bit bound (the cycle length ranges from 1 to the maximum), giving 4
    // × 2 × 2 × 2 = 32 inputs.
    for (const std::int32_t cycle : {1, 2, 28, hi})
        for (const std::int32_t since : {lo, hi})
            for (const std::int32_t days : {lo, hi})
                for (const bool done : {false, true})
                    inputs.push_back({cycle, since, days, done});
    return inputs;
}

void position(benchmark::State& state, const std::vector<TCycleInput>& inputs) {
    std::size_t next = 0;
    for (auto _ : state) {
        const TCycleInput& input = inputs[next];
        // Wraps to the start after the last input, so the set is replayed in order however many
        // iterations run; with the 32 extreme inputs, the 33rd iteration uses the first one again.
        next = next + 1 == inputs.size() ? 0 : next + 1;
        // Keeps the result alive so that the call is not optimised away.
        benchmark::DoNotOptimize(kalmenar::ComputeCyclePosition(input));
    }
}

void positionAndReport(benchmark::State& state, const std::vector<TCycleInput>& inputs) {
    std::size_t next = 0;
    for (auto _ : state) {
        const TCycleInput& input = inputs[next];
        next = next + 1 == inputs.size() ? 0 : next + 1;
        // Times both calls together: the report is built from the same input and the position just
        // computed.
        auto report = kalmenar::BuildResultReport(input, kalmenar::ComputeCyclePosition(input));
        benchmark::DoNotOptimize(report);
    }
}

const std::vector<TCycleInput> typical = windowDomain();
const std::vector<TCycleInput> extreme = extremeInputs();

// Registers the benchmarks under the names "position/typical" and so on, which main later looks
// up.
BENCHMARK_CAPTURE(position, typical, typical)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(position, extreme, extreme)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(positionAndReport, typical, typical)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(positionAndReport, extreme, extreme)->Unit(benchmark::kNanosecond);

// Prints as usual and keeps each benchmark's time per call for the summary line.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Keeps only iteration runs and skips aggregates. Under repetitions, a later run of
            // the same name overwrites the earlier one in the map.
            if (run.run_type == Run::RT_Iteration)
                nanosPerCall[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }
    std::map<std::string, double> nanosPerCall;
};

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // For example, typical 20 ns and extreme 35 ns give a ratio of 1.75, so the line ends in
    // "met". A ratio above 2.00 prints "MISSED", but the exit code stays 0 either way.
    for (const std::string name : {"position", "positionAndReport"}) {
        const auto typicalNs = reporter.nanosPerCall.find(name + "/typical");
        const auto extremeNs = reporter.nanosPerCall.find(name + "/extreme");
        if (typicalNs == reporter.nanosPerCall.end() || extremeNs == reporter.nanosPerCall.end())
            continue; // a filter left one of them out
        const double ratio = extremeNs->second / typicalNs->second;
        std::printf(
            "%s per call: typical %.1f ns, extreme %.1f ns, ratio %.2f (goal <= 2.00): %s\n",
            name.c_str(), typicalNs->second, extremeNs->second, ratio,
            ratio <= 2.0 ? "met" : "MISSED");
    }
    return 0;
}
