#pragma once

#include <cstdint>

// The program's one random generator (PCG32). It is reseeded from the clock at
// fixed points of a reading; a test pins the seed so every reseed repeats.
class Random {
public:
    static Random &instance();

    void seed(std::uint64_t value);
    // Seeds from the clock, or with the pinned seed while one is set.
    void reseed();
    void pinSeed(std::uint64_t value);
    void unpinSeed();

    // 0 <= r < n, uniform; 0 when n <= 0.
    int operator()(int n);
    std::uint32_t next();

private:
    std::uint64_t m_state = 0x853c49e6748fea9bULL;
    std::uint64_t m_pinned = 0;
    bool m_isPinned = false;
};
