// The labor report's figures on both kinds of database: periods across
// midnight and the change to summer time count what they lasted, the parts
// outside the report's period are left out, open periods and clock-outs
// before their clock-in are listed and add nothing, and another location's
// employee is not listed.

#include <cstdlib>
#include <ctime>

#include "app/reports/LaborReport.h"
#include "records/ClockInOutRecord.h"
#include "records/Employee.h"
#include "tests/app/reports/ReportTestSupport.h"

namespace {

using reporttest::ascii;

// The time zone of the test, a zone with summer time, for its lifetime.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) previous = tz;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedZone() {
        if (previous.empty()) ::unsetenv("TZ");
        else ::setenv("TZ", previous.c_str(), 1);
        ::tzset();
    }

private:
    std::string previous;
};

class LaborReportTest : public reporttest::ReportDatabaseTest {
protected:
    qelString employee(const char16_t* first, const char16_t* user) {
        Employee e;
        e.FirstName = first;
        e.LastName = u"Moss";
        e.LocationNumber = u"1";
        e.UserName = user;
        e.Password = u"secret-1";
        qelString message;
        EXPECT_TRUE(e.save(message)) << ascii(message);
        return e.getUid();
    }
    void period(const qelString& id, const char16_t* inDay, const char16_t* inTime, const char16_t* outDay,
                const char16_t* outTime) {
        ClockInOutRecord r;
        r.ClockedInEmployeeID = id;
        r.ClockedOutEmployeeID = id;
        r.ClockInDate = inDay;
        r.ClockInTime = inTime;
        r.ClockOutDate = outDay;
        r.ClockOutTime = outTime;
        qelString message;
        EXPECT_TRUE(r.save(message)) << ascii(message);
    }
    std::vector<std::string> lines(const char16_t* from, const char16_t* to) {
        std::vector<LaborLine> found;
        qelString message;
        EXPECT_TRUE(computeLaborLines(from, to, found, message)) << ascii(message);
        std::vector<std::string> texts;
        for (const LaborLine& l : found)
            texts.push_back(ascii(l.name) + ": " + ascii(laborTimeText(l)) + " / " + ascii(laborNotCountedText(l)));
        return texts;
    }
    ScopedZone zone{"Europe/Berlin"};
};

TEST_P(LaborReportTest, PeriodsCountWhatTheyLasted) {
    const qelString erin = employee(u"Erin", u"erin");
    period(erin, u"20250131", u"2200", u"20250201", u"0200");  // 2 h in February
    period(erin, u"20250210", u"0900", u"20250210", u"1730");  // 8 h 30
    period(erin, u"20250228", u"2200", u"20250301", u"0100");  // 2 h in February
    period(erin, u"20250212", u"0900", u"", u"");              // still clocked in
    period(erin, u"20250214", u"1700", u"20250214", u"0900");  // out before in
    period(erin, u"20250115", u"0900", u"20250115", u"1700");  // before February
    const qelString sam = employee(u"Sam", u"sam");
    period(sam, u"20250330", u"0100", u"20250330", u"0400");  // the clock jumps from 2 to 3
    period(sam, u"20251026", u"0100", u"20251026", u"0400");  // and back from 3 to 2

    EXPECT_EQ(lines(u"20250201", u"20250228"),
              (std::vector<std::string>{
                  "Erin Moss: 12 Hours and 30 Minutes / 1 still clocked in, 1 clocked out before clocked in"}));
    EXPECT_EQ(lines(u"20250330", u"20250330"),
              (std::vector<std::string>{"Erin Moss: 0 Hours and 0 Minutes / 1 still clocked in",
                                        "Sam Moss: 2 Hours and 0 Minutes / "}));
    EXPECT_EQ(lines(u"20251026", u"20251026").back(), "Sam Moss: 4 Hours and 0 Minutes / ");
    EXPECT_EQ(lines(u"", u"").front(),
              "Erin Moss: 23 Hours and 30 Minutes / 1 still clocked in, 1 clocked out before clocked in")
        << "without a period every record counts whole";
}

TEST_P(LaborReportTest, AnotherLocationsEmployeeIsNotListed) {
    database.db().useLocation(u"2");
    const qelString elsewhere = employee(u"Ola", u"ola");
    database.db().useLocation(u"1");
    period(elsewhere, u"20250210", u"0900", u"20250210", u"1000");
    EXPECT_TRUE(lines(u"20250201", u"20250228").empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LaborReportTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
