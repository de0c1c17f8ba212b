// Appointments: checks, overlaps in the schedulee's column, chains, and a
// book that cannot be read answering "collision".

#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Runs appointments and appointment requests through save, load, remove and overlap queries on
// tables created afresh in SetUp. booked() is the shared way to put a valid appointment in the
// book; the tests then ask the record classes about it and compare fields, stored columns or
// messages. Refusal messages are compared as whole strings and in a fixed order of checks, so
// rewording a message or moving a check in the record classes fails here.
class AppointmentTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so this
        // one has to stop by itself before it uses db().
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(Appointment::createSchema(&db()));
        ASSERT_TRUE(AppointmentRequest::createSchema(&db()));
    }

    // Returns the record after its save, so callers can use its qeluid. EXPECT is used because the
    // ASSERT macros need a void function; a refused save is reported, but the test goes on.
    Appointment booked(const char16_t* time, int length, const char16_t* schedulee = u"E1",
                       const char16_t* status = u"ACTIVE", const char16_t* date = u"20240610") {
        Appointment a;
        a.CustomerID = u"C1";
        a.AppointmentDate = date;
        a.AppointmentTime = time;
        a.AppointmentLengthInMinutes = length;
        a.ScheduleeID = schedulee;
        a.AppointmentStatus = status;
        qelString message;
        EXPECT_TRUE(a.save(message)) << ascii(message);
        return a;
    }
};

TEST_P(AppointmentTest, ChecksComeInTheirOrder) {
    // Some rows break several fields at once, and the message shows which check ran first: the
    // first row has a short date, no customer and length 0, and the date wins. 20240631 has eight
    // digits, but June ends on the 30th, so the calendar counts too.
    struct Case {
        const char16_t *date, *time, *customer;
        int length;
        const char* message;
    } cases[] = {
        {u"2024061", u"1000", u"", 0, "Invalid appointment date, must be in the format YYYYMMDD"},
        {u"20240631", u"1000", u"C1", 30, "Invalid appointment date, must be in the format YYYYMMDD"},
        {u"20240610", u"100", u"", 0, "Invalid appointment time, must be in the format HHMM"},
        {u"20240610", u"2460", u"C1", 30, "Invalid appointment time, must be in the format HHMM"},
        {u"20240610", u"1000", u"", 0, "Customer ID is not set"},
        {u"20240610", u"1000", u"C1", 0, "Appointment length must be in 15-minutes increment"},
        {u"20240610", u"1000", u"C1", -15, "Appointment length must be in 15-minutes increment"},
    };
    for (const Case& c : cases) {
        Appointment a;
        a.AppointmentDate = c.date;
        a.AppointmentTime = c.time;
        a.CustomerID = c.customer;
        a.AppointmentLengthInMinutes = c.length;
        a.Description = u"Cut";
        qelString message;
        EXPECT_FALSE(a.save(message));
        EXPECT_EQ(ascii(message), c.message);
        // The description is copied to RequestedService when a save goes through; a refused save
        // must leave the field empty.
        EXPECT_EQ(a.RequestedService.length(), 0);
    }
    Appointment a;
    EXPECT_EQ(ascii(a.AppointmentStatus), "Active");
    a.AppointmentDate = u"20240610";
    a.AppointmentTime = u"0930";
    a.CustomerID = u"C1";
    // A length of 20 is stored and read back as 20. The lengths refused above are 0 and -15.
    a.AppointmentLengthInMinutes = 20;
    a.Description = u"Colour";
    a.IsCheckedOut = 1;
    qelString message;
    ASSERT_TRUE(a.save(message)) << ascii(message);
    EXPECT_EQ(ascii(a.RequestedService), "Colour");
    Appointment back;
    ASSERT_TRUE(back.loadByUid(a.qeluid));
    EXPECT_EQ(ascii(back.RequestedService), "Colour");
    EXPECT_EQ(back.AppointmentLengthInMinutes, 20);
    EXPECT_EQ(back.IsCheckedOut, 1);
    // An empty key is answered with false, unlike the key of a stored row.
    EXPECT_FALSE(Appointment::remove(qelString()));
    EXPECT_TRUE(Appointment::remove(a.qeluid));
    EXPECT_FALSE(back.loadByUid(a.qeluid));
}

TEST_P(AppointmentTest, OverlapsFollowHalfOpenIntervals) {
    Appointment ten = booked(u"1000", 60);
    // The next three rows share the slot of the first but are cancelled, belong to another
    // schedulee or lie on another day. If one of them counted, the free slots below would still
    // pass, but the last check, which leaves out the first booking, would fail.
    booked(u"1000", 60, u"E1", u"CANCELLED");
    booked(u"1000", 60, u"E2");
    booked(u"1000", 60, u"E1", u"ACTIVE", u"20240611");
    // save() refuses a length of 0, so the row is saved with 1 minute and set to 0 directly in the
    // table. It must not block 13:00.
    booked(u"1300", 1);
    db().ExecuteSql(q("UPDATE Appointment SET AppointmentLengthInMinutes = 0 WHERE AppointmentTime = '1300'"));
    // The booking covers 10:00 up to but not including 11:00. 9:00 for 60 ends exactly at its
    // start and is free, 9:30 for 45 runs to 10:15 and collides, 11:00 is free again. A request of
    // length 0 at 10:00 still collides, and 9:00 for 180 collides by enclosing the booking.
    struct Case {
        int hour, minute, length;
        bool collides;
    } cases[] = {
        {9, 0, 60, false}, {9, 30, 45, true}, {10, 0, 0, true},   {10, 59, 15, true},
        {11, 0, 30, false}, {13, 0, 30, false}, {9, 0, 180, true}, {10, 30, 10, true},
    };
    for (const Case& c : cases) {
        qelString message;
        EXPECT_EQ(Appointment::hasOverlap(qelString(), u"20240610", u"E1", c.hour, c.minute, c.length, message),
                  c.collides)
            << c.hour << ":" << c.minute << " for " << c.length;
        // An ordinary collision leaves the message empty, which lets a caller tell it from a book
        // that could not be read.
        EXPECT_EQ(message.length(), 0);
    }
    // Passing the appointment's own key leaves it out of the search, so it can keep its slot when
    // it is edited.
    EXPECT_FALSE(Appointment::hasOverlap(ten.qeluid, u"20240610", u"E1", 10, 0, 60));
}

TEST_P(AppointmentTest, ABookThatCannotBeReadIsACollision) {
    // Without the table the query fails. Answering true keeps a caller from booking a slot that
    // nobody could check, and the message carries the reason.
    db().ExecuteSql(q("DROP TABLE Appointment"));
    qelString message;
    EXPECT_TRUE(Appointment::hasOverlap(qelString(), u"20240610", u"E1", 9, 0, 30, message));
    EXPECT_NE(ascii(message).find("could not be read"), std::string::npos);
}

TEST_P(AppointmentTest, ChainsLoadWhole) {
    Appointment head = booked(u"1000", 30);
    Appointment linked = booked(u"1030", 30);
    // The link is stored on the follower and holds the head's key; the head itself has no link
    // set. Loading by the head's key must still return both rows.
    linked.LinkedToAppointmentID = head.qeluid;
    qelString message;
    ASSERT_TRUE(linked.save(message));
    Appointment alone = booked(u"1200", 30);
    std::vector<Appointment> chain;
    ASSERT_TRUE(Appointment::loadLinked(head.qeluid, chain));
    EXPECT_EQ(chain.size(), 2u);
    // The vector still holds two entries from the call before; a size of 1 shows that loadLinked
    // replaces the contents instead of adding to them.
    ASSERT_TRUE(Appointment::loadLinked(alone.qeluid, chain));
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(ascii(chain[0].AppointmentTime), "1200");
    // An unknown key is a successful read with no rows, not an error.
    ASSERT_TRUE(Appointment::loadLinked(u"NO-SUCH-KEY", chain));
    EXPECT_TRUE(chain.empty());
}

TEST_P(AppointmentTest, RequestChecks) {
    // Here each row breaks one field, so the order of the checks is not covered. 09:0 has the
    // right length of four but is not all digits.
    struct Case {
        const char16_t *date, *time, *customer, *note;
        int length;
        const char* message;
    } cases[] = {
        {u"202406", u"0900", u"C1", u"n", 30, "Invalid from-date, must be in the format YYYYMMDD"},
        {u"20240610", u"09:0", u"C1", u"n", 30, "Invalid from-time, must be in the format HHMM"},
        {u"20240610", u"0900", u"", u"n", 30, "Customer ID is not set"},
        {u"20240610", u"0900", u"C1", u"", 30, "Note is not set"},
        {u"20240610", u"0900", u"C1", u"n", 0, "Appointment length must be in 15-minute increment"},
    };
    for (const Case& c : cases) {
        AppointmentRequest r;
        r.FromDate = c.date;
        r.FromTime = c.time;
        r.CustomerID = c.customer;
        r.Note = c.note;
        r.AppointmentLengthInMinutes = c.length;
        qelString message;
        EXPECT_FALSE(r.save(message));
        EXPECT_EQ(ascii(message), c.message);
    }
    AppointmentRequest r;
    r.FromDate = u"20240610";
    r.FromTime = u"0900";
    r.CustomerID = u"C1";
    r.Note = u"Any stylist";
    r.AppointmentLengthInMinutes = 45;
    qelString message;
    ASSERT_TRUE(r.save(message)) << ascii(message);
    // The note also fills RequestedService, which the test leaves unset.
    EXPECT_EQ(one("SELECT RequestedService FROM AppointmentRequest"), "Any stylist");
}

RECORDS_TEST_BACKENDS(AppointmentTest);

}  // namespace
