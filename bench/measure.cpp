/*
 * Reduces repeated timings to one figure for each trial: medians collects the samples round by
 * round, and median picks the middle one.
 */
#include "bench/measure.h"

#include <algorithm>

namespace bench {

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // Of an even number it is the upper middle sample, index 2 of 4; with no samples, `at` throws.
    return samples.at(samples.size() / 2);
}

std::vector<double> medians(int rounds, const std::vector<std::function<double()>>& trials) {
    for (const auto& trial : trials)
        trial();
    std::vector<std::vector<double>> samples(trials.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < trials.size(); ++i)
            samples[i].push_back(trials[i]());
    std::vector<double> results(trials.size());
    std::transform(samples.begin(), samples.end(), results.begin(), median);
    return results;
}

} // namespace bench
