#pragma once
// Shared set-up of the employee screen tests: the payment screens' fixture
// (a SQLite file with the program's schema, the program's pictures, the
// logged-in administrator) with a cheap password hash and a clock the test
// sets.

#include <cstdlib>
#include <ctime>
#include <string>

#include "app/employees/WorkPeriod.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/payments/PaymentsTestSupport.h"

namespace employeestest {

using namespace paymentstest;

// New York's rules of local time while it lives (summer time from 2 a.m.
// on 8 March 2026, back on 1 November); the zone before it comes back after.
class NewYorkTime {
public:
    NewYorkTime() {
        const char* zone = std::getenv("TZ");
        hadZone = zone != nullptr;
        if (zone) savedZone = zone;
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    ~NewYorkTime() {
        if (hadZone) setenv("TZ", savedZone.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    NewYorkTime(const NewYorkTime&) = delete;
    NewYorkTime& operator=(const NewYorkTime&) = delete;

private:
    bool hadZone = false;
    std::string savedZone;
};

// A click (or a double click) on the grid's cell where its last paint drew it.
inline void clickCell(qelDialog& d, qelGrid& grid, int64_t row, const char16_t* column, bool twice = false) {
    d.repaint();
    const int index = grid.findColumn(column);
    for (const GridCellRegion& r : grid.getCellRegions())
        if (r.row == row && r.column == index) {
            const int x = r.rect.x + r.rect.width / 2, y = r.rect.y + r.rect.height / 2;
            clickIn(d, x, y);
            if (twice) {
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            }
            return;
        }
    ADD_FAILURE() << "cell " << row << " " << ascii(qelString(column)) << " is not on the page";
}

class EmployeesTest : public PaymentsTest {
protected:
    void SetUp() override {
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        PaymentsTest::SetUp();
        WorkPeriod::setNowFunction(&EmployeesTest::testNow);
    }
    void TearDown() override {
        WorkPeriod::setNowFunction(nullptr);
        PaymentsTest::TearDown();
    }
    // The time clock's now: "YYYYMMDD" and "HHMMSS".
    static void setNow(const char* date, const char* time) {
        nowDate() = q(date);
        nowTime() = q(time);
    }

private:
    static qelString& nowDate() {
        static qelString d;
        return d;
    }
    static qelString& nowTime() {
        static qelString t;
        return t;
    }
    static void testNow(qelString& date, qelString& time) {
        date = nowDate();
        time = nowTime();
    }
};

}  // namespace employeestest
