// The columns of a recordset's rows found by name: the answers kept with a
// list are those of a search of that list as it stands.

#include <gtest/gtest.h>

#include "db/RecordsetColumns.h"

namespace {

ColumnInfo named(const qelString& name) {
    ColumnInfo c;
    c.name = name;
    return c;
}

RecordsetColumns listOf(std::initializer_list<const char16_t*> names) {
    RecordsetColumns columns;
    for (const char16_t* name : names) columns.push_back(named(qelString(name)));
    return columns;
}

}  // namespace

TEST(RecordsetColumnsTest, ANameIsFoundInAnyCaseAsOftenAsAskedAndInAnyOrder) {
    const RecordsetColumns columns = listOf({u"qeluid", u"Name", u"NAME", u"Price"});
    const struct {
        const char16_t* name;
        int cell;
    } asked[] = {{u"Name", 1}, {u"name", 1},  {u"Name", 1},   {u"PRICE", 3}, {u"Name", 1},
                 {u"Missing", -1}, {u"price", 3}, {u"Missing", -1}, {u"QELUID", 0}, {u"", -1}};
    for (int round = 0; round < 2; ++round)
        for (const auto& a : asked) EXPECT_EQ(columns.find(qelString(a.name)), a.cell) << round;
    EXPECT_EQ(RecordsetColumns().find(qelString(u"Name")), -1);
}

TEST(RecordsetColumnsTest, AColumnAddedAfterANameWasAskedForIsFoundAndSharedListsKeepTheirOwnAnswers) {
    RecordsetColumns first = listOf({u"qeluid", u"Name"});
    EXPECT_EQ(first.find(qelString(u"City")), -1);
    EXPECT_EQ(first.find(qelString(u"Name")), 1);
    first.push_back(named(qelString(u"City")));
    EXPECT_EQ(first.find(qelString(u"City")), 2);
    // A list shared with another recordset is copied by a change: each
    // answers for its own columns.
    RecordsetColumns second = first;
    EXPECT_EQ(second.find(qelString(u"Phone")), -1);
    second.push_back(named(qelString(u"Phone")));
    EXPECT_EQ(second.find(qelString(u"Phone")), 3);
    EXPECT_EQ(first.find(qelString(u"Phone")), -1);
    EXPECT_EQ(first.size(), 3u);
    second.clear();
    EXPECT_EQ(second.find(qelString(u"Name")), -1);
    EXPECT_EQ(first.find(qelString(u"Name")), 1);
}

TEST(RecordsetColumnsTest, NamesBeyondThoseKeptAreStillFound) {
    RecordsetColumns columns;
    for (int i = 0; i < 100; ++i) columns.push_back(named(qelString::fromInt(i)));
    for (int round = 0; round < 2; ++round)
        for (int i = 99; i >= 0; --i) EXPECT_EQ(columns.find(qelString::fromInt(i)), i) << round;
}
