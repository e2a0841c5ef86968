/*
 * Keeps one process-wide generator state: seed, reseed and pinSeed set it, and next and operator()
 * step it.
 */
#include "core/common/Random.h"

#include <chrono>

Random &Random::instance()
{
    static Random generator;
    return generator;
}

void Random::seed(std::uint64_t value)
{
    // Steps once before and once after adding the value, so the first output already depends on
    // it.
    m_state = 0;
    next();
    m_state += value;
    next();
}

void Random::reseed()
{
    if (m_isPinned) {
        seed(m_pinned);
        return;
    }
    seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
         ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Random::pinSeed(std::uint64_t value)
{
    m_pinned = value;
    m_isPinned = true;
    seed(value);
}

void Random::unpinSeed()
{
    m_isPinned = false;
}

std::uint32_t Random::next()
{
    const std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = std::uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::operator()(int n)
{
    if (n <= 0)
        return 0;
    // Rejection keeps every value equally likely.
    const std::uint32_t bound = std::uint32_t(n);
    // threshold is 2^32 mod n, and rejecting r below it leaves a range that is a multiple of n.
    // For n = 3 the threshold is 1, so only r = 0 is drawn again.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (true) {
        const std::uint32_t r = next();
        if (r >= threshold)
            return int(r % bound);
    }
}
