#pragma once
// Figures of a series of timings: median, 99th percentile, mean and maximum, and the counters a
// benchmark reports them as.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

struct Percentiles {
    double p50 = 0, p99 = 0, mean = 0, max = 0;

    static Percentiles Of(std::vector<double> samples) {
        Percentiles p;
        if (samples.empty()) return p;
        std::sort(samples.begin(), samples.end());
        auto at = [&](double q) {
            const auto index =
                static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size()))) - 1;
            return samples[std::min(index, samples.size() - 1)];
        };
        p.p50 = at(0.5);
        p.p99 = at(0.99);
        p.max = samples.back();
        double sum = 0;
        for (double s : samples)
            sum += s;
        p.mean = sum / static_cast<double>(samples.size());
        return p;
    }

    // Counters <prefix>p50 … <prefix>max, in the unit the samples are in.
    void Report(benchmark::State& state, const std::string& prefix) const {
        state.counters[prefix + "p50"] = p50;
        state.counters[prefix + "p99"] = p99;
        state.counters[prefix + "mean"] = mean;
        state.counters[prefix + "max"] = max;
    }
};

inline double MicrosecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The aggregates of repeated runs a goal is judged by, besides the median: their range.
// BENCHMARK(X)->Apply(WithRange)->Repetitions(5)
inline void WithRange(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min",
                         [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max",
                         [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
