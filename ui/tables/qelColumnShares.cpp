#include "ui/tables/qelColumnShares.h"

std::vector<int> qelColumnShares::widths(const std::vector<int>& weights, int total) {
    long long sum = 0;
    for (int w : weights) sum += w;
    const bool equal = sum <= 0;
    if (equal) sum = static_cast<long long>(weights.size());
    std::vector<int> out;
    out.reserve(weights.size());
    for (int w : weights)
        out.push_back(sum > 0 ? static_cast<int>(static_cast<long long>(equal ? 1 : w) * total / sum) : 0);
    return out;
}
