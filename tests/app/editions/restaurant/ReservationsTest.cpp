// Reservations from the dashboard: the day the calendar shows is the day a
// reservation is made for, so one for tomorrow is stored for tomorrow and
// listed there, not today; the form refuses a blank name and table; a
// deleted reservation is kept, marked deleted, and gone from the list.

#include "app/editions/restaurant/App_ReservationsDialog.h"
#include "app/editions/restaurant/ReservationDialog.h"
#include "foundation/qelDateTime.h"
#include "tests/app/editions/restaurant/RestaurantTestSupport.h"

using namespace restauranttest;

namespace {

// Index of the button answerBox presses on the delete question; it must stay the one that agrees,
// or the row would not leave the list.
constexpr int yesButton = 0;

// Adds calendar handling to the restaurant fixture. Dates travel through it as text of the form
// yyyymmdd, the form the calendar gives back and the database stores.
class ReservationsTest : public RestaurantTest {
protected:
    // Clicks the calendar's cell of the date (its month shown first).
    static void clickDay(App_ReservationsDialog& screen, const qelString& date) {
        // The date is cut by position: 20260101 gives year 2026, month 1 and day 1.
        qelHorizontalCalendar& calendar = screen.panel.calendar;
        // Painted again before each step, so that the rectangles and cells read next belong to the
        // month now shown.
        calendar.repaint();
        const int year = date.left(4).toInt(), month = date.mid(4, 2).toInt(), day = date.mid(6, 2).toInt();
        // One click is enough for tomorrow: on 20251231 the target is 20260101, one year up, and
        // the month is then changed from 12 to 1.
        if (calendar.getDate().left(4).toInt() < year) clickAt(screen, calendar.yearUpRect);
        calendar.repaint();
        if (calendar.getDate().mid(4, 2).toInt() != month) clickAt(screen, calendar.monthRects[month - 1]);
        calendar.repaint();
        // The first flagged cell is taken as day 1, so with first at 3 the 15th is cell 17.
        int first = 0;
        while (first < qelMonthCalendar::cellCount && !calendar.cells[first].flag) ++first;
        clickAt(screen, calendar.cells[first + day - 1].rect);
    }
    // Counted from the day the test runs, so on the last day of a month the result lies in the
    // next one and clickDay has to change the month.
    static qelString tomorrow() {
        qelString date;
        getTodayDate(date);
        addDaysToDate(date, 1);
        return date;
    }
};

TEST_F(ReservationsTest, AReservationForTomorrowIsStoredForTomorrowAndADeletedOneIsKeptMarked) {
    showDashboard();
    const qelString nextDay = tomorrow();
    // Filled inside the form and compared with the database later, when the form is gone.
    std::u16string guests;
    run([&] {
        // Answers are registered before the press that opens their window, because they run from a
        // timer while that window's own loop is waiting.
        answerWhenOpen<App_ReservationsDialog>([&](App_ReservationsDialog& screen) {
            clickDay(screen, nextDay);
            EXPECT_EQ(ascii(screen.panel.calendar.getDate()), ascii(nextDay));
            answerWhenOpen<ReservationDialog>([&](ReservationDialog& form) {
                EXPECT_EQ(str(form.objectLabel.getText()), u"Table");
                // Spaces only, so the field is not empty and yet must be refused as blank.
                typeInto(form, form.nameField, u"   ");
                answerBox();
                clickOn(form, form.okButton);
                // With the name given, the next OK gets as far as the missing table, which makes
                // the second box.
                typeInto(form, form.nameField, u"Garcia");
                answerBox();
                clickOn(form, form.okButton);
                typeInto(form, form.objectField, u"12");
                typeInto(form, form.telephoneField, u"555-0134");
                form.countSpinner.repaint();
                // Two clicks move the count off its starting value; the result is read back from
                // the spinner, so the test does not depend on where it starts.
                clickAt(form, form.countSpinner.upRect);
                clickAt(form, form.countSpinner.upRect);
                guests = str(form.countSpinner.getText());
                clickOn(form, form.okButton);
            });
            clickAt(screen, screen.panel.buttonMenu.items[0].rect);
            ASSERT_EQ(screen.panel.list.getRowCount(), 1);
            saveScreenshotOf(screen, "restaurant-reservations");
            clickOn(screen, screen.closeButton);
        });
        pressMenu(App_Dashboard_Restaurant::Reservations);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Please enter the reservation name");
    EXPECT_EQ(boxes[1].text, u"Please enter the Table");
    // The queries need no WHERE, since the test makes a single reservation.
    EXPECT_EQ(ascii(qelString::fromUtf8(scalar("SELECT ReservationDate FROM Reservation"))), ascii(nextDay))
        << "made for the day the calendar showed";
    EXPECT_EQ(scalar("SELECT ReservationName FROM Reservation"), "Garcia");
    EXPECT_EQ(scalar("SELECT ReservedObject FROM Reservation"), "12");
    EXPECT_EQ(ascii(qelString::fromUtf8(scalar("SELECT ReservationCount FROM Reservation"))),
              ascii(qelString(guests.c_str())));
    // If the form's answer never ran, guests would still be empty and could match an empty query
    // result above.
    EXPECT_NE(guests, u"");
    qelString today;
    getTodayDate(today);
    // The day the reservation was made is stored apart from the day it is for.
    EXPECT_EQ(ascii(qelString::fromUtf8(scalar("SELECT ReservedOn FROM Reservation"))), ascii(today));

    // Today's list is empty; tomorrow's holds it until it is deleted.
    boxes.clear();
    run([&] {
        answerWhenOpen<App_ReservationsDialog>([&](App_ReservationsDialog& screen) {
            EXPECT_EQ(screen.panel.list.getRowCount(), 0) << "nothing today";
            clickDay(screen, nextDay);
            ASSERT_EQ(screen.panel.list.getRowCount(), 1);
            answerBox(yesButton);
            // No row is clicked first: the only row in the list already counts as the selected
            // one.
            clickAt(screen, screen.panel.buttonMenu.items[2].rect);
            EXPECT_EQ(screen.panel.list.getRowCount(), 0);
            clickOn(screen, screen.closeButton);
        });
        pressMenu(App_Dashboard_Restaurant::Reservations);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to delete the selected reservation?");
    EXPECT_EQ(scalar("SELECT isactive FROM Reservation"), "N") << "kept, marked deleted";
}

}  // namespace
