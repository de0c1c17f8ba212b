#pragma once
// Widths shared out by weight, in integer arithmetic (truncated). Weights
// that sum to 0 or less count as equal, so no width divides by zero.

#include <vector>

class qelColumnShares {
public:
    static std::vector<int> widths(const std::vector<int>& weights, int total);
};
