// What a sale's order and its lines hold when they are made, cleared, and
// made again after other orders were let go: no database involved.

#include <gtest/gtest.h>

#include <new>
#include <thread>
#include <vector>

#include "records/OrderHeader.h"

namespace {

// Every declared column as a save would write it, by name.
template <class Record>
std::vector<std::pair<qelString, qelString>> columnsOf(const Record& record) {
    // Names and values are kept as texts, so two records can be compared as a whole with a single
    // EXPECT_EQ and a difference is printed with its column.
    std::vector<std::pair<qelString, qelString>> out;
    for (const FieldValue& f : Record::table().values(record, true)) out.emplace_back(f.name, f.value);
    return out;
}

// Every declared column given a value other than its default, as a row
// read into the record would give it.
template <class Record>
void fillEveryColumn(Record& record) {
    // The two keys are set directly, and the tests check them on their own beside the comparison
    // of columns.
    record.qeluid = u"key";
    record.NativeID = u"42";
    Record::table().read(record, [](const qelString& column, qelString& text) {
        // A flag is read from a letter, so it gets "Y". The others get "7", which holds both as
        // text and as a number.
        const qelColumnSpec* spec = Record::schema().find(column);
        text = spec && spec->kind == qelColumnSpec::Flag ? u"Y" : u"7";
        return true;
    });
}

// A record made where the memory held other bytes before it.
template <class Record>
class MadeOverOldBytes {
public:
    MadeOverOldBytes() {
        // Writing through a volatile pointer keeps the compiler from dropping the fill, which it
        // could do because the object's lifetime begins only afterwards. A member that the
        // constructor leaves unset then shows 0x5a bytes instead of a zero that happened to be
        // there.
        volatile unsigned char* at = bytes;
        for (size_t i = 0; i < sizeof bytes; ++i) at[i] = 0x5a;
        record = new (bytes) Record;
    }
    // The object was made by placement new in the array, so its destructor has to be called by
    // hand; nothing is freed, since the bytes belong to this class.
    ~MadeOverOldBytes() { record->~Record(); }
    Record& operator*() { return *record; }

private:
    // The array must have the record's alignment, or constructing the record in it would be
    // undefined behaviour.
    alignas(Record) unsigned char bytes[sizeof(Record)];
    Record* record = nullptr;
};

// These members are not declared columns, so columnsOf does not see them and they have to be
// compared one by one.
void expectSameUnstored(const OrderDetail& a, const OrderDetail& b) {
    EXPECT_EQ(a.unstored.employeeName, b.unstored.employeeName);
    EXPECT_EQ(a.unstored.categoryText, b.unstored.categoryText);
    EXPECT_EQ(a.unstored.isServiceProduct, b.unstored.isServiceProduct);
    EXPECT_EQ(a.unstored.noKitchenTicket, b.unstored.noKitchenTicket);
    EXPECT_EQ(a.unstored.date, b.unstored.date);
    EXPECT_EQ(a.unstored.time, b.unstored.time);
    EXPECT_EQ(a.unstored.isNew, b.unstored.isNew);
    EXPECT_EQ(a.unstored.isRental, b.unstored.isRental);
}

// Gives back the index of the new line; a negative result means that no line was added.
int addSaleLine(OrderHeader& order, const char16_t* product) {
    return order.addLine(qelString(product), qelString(u"SKU-1"), qelString(), qelString(), qelString(u"Soup"), 2, 4.5,
                         qelString(), 8, 0, 0, 0, false, qelString(u"1"), false, false, qelString(),
                         qelString(u"sale"), qelString());
}

}  // namespace

TEST(OrderDefaults, AMadeLineHoldsWhatAClearedLineHolds) {
    OrderDetail cleared;
    fillEveryColumn(cleared);
    cleared.unstored.employeeName = u"Ann";
    cleared.unstored.noKitchenTicket = 0;
    cleared.unstored.isNew = true;
    cleared.addOns.emplace_back();
    // Makes sure the fill did change the line. Without this, a clear() that does nothing would
    // pass as well.
    ASSERT_NE(columnsOf(cleared), columnsOf(OrderDetail()));
    cleared.clear();

    MadeOverOldBytes<OrderDetail> made;
    EXPECT_EQ(columnsOf(*made), columnsOf(cleared));
    EXPECT_EQ((*made).ItemType, qelString(u"SALE"));
    EXPECT_TRUE((*made).qeluid.isEmpty());
    EXPECT_TRUE((*made).NativeID.isEmpty());
    EXPECT_TRUE(cleared.qeluid.isEmpty());
    EXPECT_TRUE(cleared.NativeID.isEmpty());
    EXPECT_TRUE((*made).addOns.empty());
    EXPECT_TRUE(cleared.addOns.empty());
    expectSameUnstored(*made, cleared);
}

TEST(OrderDefaults, AMadeOrderHoldsWhatAClearedOrderHolds) {
    OrderHeader cleared;
    fillEveryColumn(cleared);
    ASSERT_GE(addSaleLine(cleared, u"P-1"), 0);
    cleared.payments.emplace_back();
    cleared.tenders.emplace_back();
    cleared.refunds.emplace_back();
    cleared.loadedPaymentIds.emplace_back(u"pay");
    // Before this call each of the order's lists holds one entry, so a list that clear() forgets
    // shows up in the loop below.
    cleared.clear();

    MadeOverOldBytes<OrderHeader> made;
    // Both are dated now: the same second unless the clock turned between.
    EXPECT_EQ((*made).OrderDate.length(), 8);
    EXPECT_EQ((*made).OrderDateTime.length(), 14);
    // The dates are taken over from the other order so that a second passing between the two does
    // not fail the comparison; their lengths, 8 digits for the day and 14 with the time, were
    // checked before.
    cleared.OrderDate = (*made).OrderDate;
    cleared.OrderDateTime = (*made).OrderDateTime;
    EXPECT_EQ(columnsOf(*made), columnsOf(cleared));
    for (const OrderHeader* order : {&*made, &cleared}) {
        EXPECT_TRUE(order->qeluid.isEmpty());
        EXPECT_TRUE(order->NativeID.isEmpty());
        EXPECT_EQ(order->OrderDeliveryStatus, qelString(u"Not Ready"));
        EXPECT_TRUE(order->lines.empty());
        EXPECT_TRUE(order->payments.empty());
        EXPECT_TRUE(order->tenders.empty());
        EXPECT_TRUE(order->refunds.empty());
        EXPECT_TRUE(order->loadedPaymentIds.empty());
    }
}

TEST(OrderDefaults, AnOrderMadeAfterOthersWereLetGoStartsWithoutLinesAndRingsUpLinesAsNew) {
    // The lines an order rings up on a thread where no order was let go.
    std::vector<std::vector<std::pair<qelString, qelString>>> expected;
    // The thread is joined before expected is read, so the two never touch it at once. A fatal
    // assertion in the lambda ends only the lambda, hence the check of the size afterwards.
    std::thread([&expected] {
        OrderHeader order;
        for (const char16_t* product : {u"P-1", u"P-2"}) {
            ASSERT_GE(addSaleLine(order, product), 0);
            expected.push_back(columnsOf(order.lines.back()));
        }
    }).join();
    ASSERT_EQ(expected.size(), 2u);

    // The numbers of lines rise and fall, so the next order is made after both larger and smaller
    // ones were let go.
    for (int lines : {3, 1, 40, 9}) {
        {
            OrderHeader dropped;
            for (int i = 0; i < lines; ++i) {
                ASSERT_GE(addSaleLine(dropped, u"OLD"), 0);
                // Key, due date and the new mark are set to values a fresh line does not have; any
                // of them left in reused memory would appear in the lines of the next order.
                dropped.lines.back().qeluid = u"stored";
                dropped.lines.back().DueDate = u"19991231";
                dropped.lines.back().unstored.isNew = true;
            }
        }
        OrderHeader order;
        EXPECT_EQ(order.getLineCount(), 0);
        for (const char16_t* product : {u"P-1", u"P-2"}) {
            const int at = addSaleLine(order, product);
            ASSERT_EQ(at, order.getLineCount() - 1);
            const OrderDetail& line = order.lines[static_cast<size_t>(at)];
            EXPECT_EQ(columnsOf(line), expected[static_cast<size_t>(at)]) << lines << " lines let go";
            EXPECT_TRUE(line.qeluid.isEmpty());
            EXPECT_FALSE(line.unstored.isNew);
        }
    }
}
