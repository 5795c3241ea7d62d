/*
 * Exchanges two 32-bit integers in place, through their references.
 */
#pragma once

#include <cstdint>
#include <utility>

namespace basFunc {

inline void SwapLong(std::int32_t& first, std::int32_t& second) {
    std::swap(first, second);
}

}  // namespace basFunc
