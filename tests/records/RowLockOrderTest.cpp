#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/RowLock.h"

namespace {

std::string utf8(const qelString& text) {
    std::string out;
    text.toUtf8(out);
    return out;
}

// Keys that share beginnings of every length around a step of four units,
// differ in each place of a step, end inside one another, and hold units
// whose high byte is the one that differs.
std::vector<qelString> keys() {
    const std::u16string base = u"2026123023071500000";
    std::vector<qelString> out{qelString(), qelString(u"a"), qelString(u"\x0100"), qelString(u"\x00ff")};
    for (size_t length = 0; length <= 10; ++length) {
        const std::u16string prefix = base.substr(0, length);
        for (const char16_t* tail : {u"", u"1", u"2", u"10", u"\x0131", u"\x3100", u"\xFFFF"})
            out.emplace_back((prefix + tail).c_str());
    }
    return out;
}

TEST(RowLockOrderTest, KeysAreLockedInTheOrderOfTheirCodeUnits) {
    const std::vector<qelString> all = keys();
    for (const qelString& a : all)
        for (const qelString& b : all)
            EXPECT_EQ(RowLock::keyBefore(a, b), a.view() < b.view()) << utf8(a) << " / " << utf8(b);
}

TEST(RowLockOrderTest, MovesOfOneRowKeepTheirOrder) {
    // A sale's few lines and a long order's many, with rows moved twice.
    for (size_t count : {2u, 5u, 16u, 17u, 40u}) {
        std::vector<RowLock::KeyedMove> moves;
        for (size_t i = 0; i < count; ++i)
            moves.emplace_back(qelString::fromInt(static_cast<int>((i * 7) % 5 + 10)), static_cast<double>(i));
        RowLock::sortByKey(moves);
        for (size_t i = 1; i < moves.size(); ++i) {
            ASSERT_FALSE(RowLock::keyBefore(moves[i].first, moves[i - 1].first)) << count;
            if (moves[i].first == moves[i - 1].first) {
                EXPECT_LT(moves[i - 1].second, moves[i].second) << count;
            }
        }
    }
}

}  // namespace
