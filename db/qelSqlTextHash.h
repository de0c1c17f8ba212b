#pragma once
// Hashing and comparing statement texts, by which prepared statements are
// kept: a statement's text is looked up at every run, and texts run to a few
// hundred units, so the hash takes four units at a step and equal texts are
// told by their bytes (sameUnits).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/qelString.h"

struct qelSqlTextHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view text) const noexcept {
        constexpr uint64_t mix = 0x9E3779B97F4A7C15ull;
        uint64_t h = mix ^ text.size();
        const char16_t* at = text.data();
        size_t left = text.size();
        for (; left >= 4; at += 4, left -= 4) {
            uint64_t four;
            std::memcpy(&four, at, sizeof four);
            h = (h ^ four) * mix;
            h ^= h >> 31;
        }
        for (; left > 0; ++at, --left) h = (h ^ *at) * mix;
        h ^= h >> 29;
        return static_cast<size_t>(h * mix ^ (h >> 32));
    }
};

struct qelSqlTextEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept { return sameUnits(a, b); }
};
