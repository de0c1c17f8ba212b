#pragma once
// A name for one value that a statement binds again and again: a kept
// statement whose placeholder holds the value of a tag leaves it bound
// without looking at its text. Tags are never reused in a process.

#include <atomic>
#include <cstdint>

inline uint64_t newValueTag() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
