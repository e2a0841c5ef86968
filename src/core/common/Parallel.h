#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Runs work(i) for every i in [0, count) on up to four threads, this one
// included. work must not touch what another i touches.
template <typename Work>
void parallelFor(int count, Work work)
{
    std::atomic<int> next {0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    const unsigned threads = std::max(1u, std::min({4u, std::thread::hardware_concurrency(), unsigned(std::max(count, 1))}));
    std::vector<std::thread> workers;
    for (unsigned k = 1; k < threads; ++k)
        workers.emplace_back(run);
    run();
    for (std::thread &w : workers)
        w.join();
}
