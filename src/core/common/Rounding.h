#pragma once

#include <cmath>
#include <cstdint>

// Every pixel computation rounds to the nearest integer, halves to the even
// neighbour, as the stored spread coordinates were laid out.
inline int roundHalfEven(double v)
{
    return int(std::nearbyint(v));
}
