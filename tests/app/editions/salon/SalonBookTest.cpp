// The salon dashboard driven through its window: a visit booked for two
// stylists, moved by drag, edited and checked out into a settled sale; the
// free-time search of a request; the day calendar after January 31; the
// mail screen on the looked-up customer's address.

#include "app/customers/SendEmailDialog.h"
#include "app/reports/App_CustomerHistoryReport.h"
#include "tests/app/editions/salon/SalonTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "tests/app/shell/HomeDashboardStub.h"

namespace {

using namespace salontest;

// Four sessions of the same dashboard work on the same two rows, and each needs what the one
// before left: the visit is booked at 10:00, moved to 13:00, saved again from the form and then
// checked out.
TEST_F(SalonBookTest, AVisitForTwoStylistsIsBookedMovedOnceEditedInPlaceAndCheckedOutIntoASettledSale) {
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        ASSERT_EQ(dash.book.getColumns().size(), 2u);
        // Eight hours of four quarters each make the 32 rows.
        ASSERT_EQ(dash.book.getRows().size(), 32u) << "9:00 to 17:00 in quarters";
        answer<AppointmentDialog>([&](AppointmentDialog& d) {
            // The customer's key is set beside the name, because the name field alone holds only
            // text.
            d.customerId = customer;
            d.nameField.setText(u"Cora Client");
            // The order of the lines matters: the first one, the cut, becomes the root that the
            // second one links to.
            addLine(d, cut, ann);
            addLine(d, colour, bob);
            ASSERT_EQ(d.rows.size(), 2u);
            saveShot(d, "salon_appointment_dialog");
            clickOn(d, d.okButton);
        });
        // Column 0 at 10:00, which is where the root's stored time of 1000 comes from. The form's
        // answer is registered above because the double click opens the form.
        doubleClickAt(dash, 0, 10, 0);
    });
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM Appointment"), "2");
    // The keys are made when the visit is stored, so the rows are found by their services, each of
    // which was booked once.
    const qelString root = qelString::fromUtf8(scalar("SELECT qeluid FROM Appointment WHERE ServiceID = ?", {qelSqlValue(cut)}));
    const qelString member = qelString::fromUtf8(scalar("SELECT qeluid FROM Appointment WHERE ServiceID = ?", {qelSqlValue(colour)}));
    EXPECT_EQ(appointmentsOf(root, "ScheduleeID"), ascii(ann));
    EXPECT_EQ(appointmentsOf(member, "ScheduleeID"), ascii(bob));
    EXPECT_EQ(appointmentsOf(member, "LinkedToAppointmentID"), ascii(root)) << "the second line joins the first";
    EXPECT_EQ(appointmentsOf(root, "AppointmentTime"), "1000");

    // Dragged across two cells and let go: one question, one write.
    boxes.clear();
    runDashboard(dash, [&] {
        const int index = dash.book.findItem(root);
        // findItem gives a negative index for a block that is not in the book; the cast to size_t
        // below would turn that into a huge one.
        ASSERT_GE(index, 0);
        const qelRect block = dash.book.getItems()[static_cast<size_t>(index)].rect;
        // Five pixels inside the block's corner, so that the press lands on the block and not on
        // the cell's edge.
        deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, block.x + 5, block.y + 5));
        int x = 0, y = 0;
        ASSERT_TRUE(dash.book.findCell(0, 11, 0, x, y));
        Win32Message over = Win32Message::mouse(win32::WM_MOUSEMOVE, x, y);
        // The message is built by hand, so the held left button has to be set on it for the move
        // to be part of a drag.
        over.leftButtonDown = 1;
        deliver(over);
        EXPECT_EQ(appointmentsOf(root, "AppointmentTime"), "1000") << "nothing stored while dragging";
        // The second cell, 13:00, is where the block is dropped; 11:00 was only passed over and
        // must leave neither a question nor a write.
        ASSERT_TRUE(dash.book.findCell(0, 13, 0, x, y));
        over = Win32Message::mouse(win32::WM_MOUSEMOVE, x, y);
        over.leftButtonDown = 1;
        deliver(over);
        // Queued before the button is released, since the release raises the question.
        answerBox(yesButton);
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
        saveShot(host, "salon_book");
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to move the appointment to this new spot?");
    EXPECT_EQ(appointmentsOf(root, "AppointmentTime"), "1300");

    // Edited: the keys, the status and the links stay.
    ASSERT_TRUE(run("UPDATE Appointment SET AppointmentStatus = 'WAITING' WHERE qeluid = ?", {qelSqlValue(member)}));
    runDashboard(dash, [&] {
        // The status was written straight to the database, so the book has to read it again before
        // the form is opened from the book.
        dash.reloadAppointments();
        answer<AppointmentDialog>([&](AppointmentDialog& d) {
            // The form is opened from the second line's block, and still shows both lines of the
            // visit.
            ASSERT_EQ(d.rows.size(), 2u);
            clickOn(d, d.okButton);
        });
        const int index = dash.book.findItem(member);
        ASSERT_GE(index, 0);
        const qelRect block = dash.book.getItems()[static_cast<size_t>(index)].rect;
        doubleClick(block.x + 5, block.y + 5);
    });
    // Two rows and not four: saving the form updates the stored lines instead of adding new ones.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Appointment"), "2");
    EXPECT_EQ(appointmentsOf(member, "AppointmentStatus"), "WAITING");
    EXPECT_EQ(appointmentsOf(member, "LinkedToAppointmentID"), ascii(root));
    EXPECT_EQ(appointmentsOf(root, "AppointmentTime"), "1300");

    // Checked out: the sale of both services is paid and settled.
    runDashboard(dash, [&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            EXPECT_EQ(lineCount(d), 2);
            // Exactly the total is paid, so there is no change to acknowledge and one box is left
            // to answer.
            tender.tenders = {cartTotal(d)};
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
        });
        // The root's key alone is passed, yet the sale has both services and both rows end as
        // checked out. The result is 1 for a settled sale and 0 for one left open.
        EXPECT_EQ(dash.checkout(root, customer), 1);
    });
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE ReferenceID = ?", {qelSqlValue(root)}), "Settled");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Appointment WHERE AppointmentStatus = 'CHECKEDOUT' AND IsCheckedOut = 'Y'"),
              "2");
    // Each service line is credited to the stylist booked for it.
    for (const auto& [service, stylist] : {std::pair{cut, ann}, std::pair{colour, bob}})
        EXPECT_EQ(scalar("SELECT EmployeeID FROM OrderDetail WHERE ProductID = ?", {qelSqlValue(service)}),
                  ascii(stylist));
}

TEST_F(SalonBookTest, ASaleLeftUnpaidDoesNotCheckTheVisitOut) {
    // With modified cleared and result 0, the sale screen closes with the sale neither paid nor
    // held.
    checkoutLeftUnsettled([](App_SaleDialog& d) {
        d.modified = 0;
        d.closeWithResult(0);
    });
}

// The sale is held in one screen and paid in another that no dashboard opened, so the visit can be
// checked out only through the order's ReferenceID, which holds the appointment's key.
TEST_F(SalonBookTest, AVisitWhoseSaleIsHeldAndPaidLaterFromTheHeldSalesIsCheckedOut) {
    const qelString key = checkoutLeftUnsettled([](App_SaleDialog& d) {
        EXPECT_EQ(lineCount(d), 1);
        press(d, App_SaleDialog::SaveCommand);
    });
    const qelString held =
        qelString::fromUtf8(scalar("SELECT qeluid FROM OrderHeader WHERE ReferenceID = ?", {qelSqlValue(key)}));
    ASSERT_FALSE(held.isEmpty());

    App_SaleDialog paying{qelString()};
    run([&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            tender.tenders = {cartTotal(d)};
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
            // Closes the screen if the payment left it open, so that showOrder returns; its own
            // result flag is passed on unchanged.
            if (isOpen(d)) d.closeWithResult(d.getResultFlag());
        });
        paying.showOrder(&host, held);
    });
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", {qelSqlValue(held)}), "Settled");
    // The expected stylist is read from the appointment itself, so the check holds whichever one
    // the visit was booked for.
    EXPECT_EQ(scalar("SELECT EmployeeID FROM OrderDetail WHERE OrderID = ?", {qelSqlValue(held)}),
              scalar("SELECT ScheduleeID FROM Appointment WHERE qeluid = ?", {qelSqlValue(key)}))
        << "held and paid later, the line stays credited to the stylist";
    EXPECT_EQ(appointmentsOf(key, "AppointmentStatus"), "CHECKEDOUT");
    EXPECT_EQ(appointmentsOf(key, "IsCheckedOut"), "Y");
}

// The held sale paid from "Sales on Hold" turns the book's block to checked
// out at once; a second checkout is refused with a message, both while the
// sale is held and once it is paid.
TEST_F(SalonBookTest, AHeldVisitPaidFromTheHeldSalesShowsCheckedOutAtOnceAndIsNotCheckedOutTwice) {
    qelString key, message;
    ASSERT_TRUE(salon::insertAppointment(dateIn(0), ann, customer, u"Cora", cut, u"Cut", qelString(), qelString(), 10, 0,
                                         10, 30, qelString(), key, message));
    App_Dashboard_Salon dash;
    // Reads the status from the book's items and not from the database, so it tells whether the
    // screen itself was refreshed.
    const auto statusShown = [&dash, &key] {
        const int index = dash.book.findItem(key);
        return index < 0 ? std::string("not shown") : ascii(dash.book.getItems()[static_cast<size_t>(index)].status);
    };
    std::string heldShown, paidShown;
    runDashboard(dash, [&] {
        answer<App_SaleDialog>([](App_SaleDialog& d) { press(d, App_SaleDialog::SaveCommand); });
        EXPECT_EQ(dash.checkout(key, customer), 0);
        // Answers the message that refuses the second checkout; without it the box would keep the
        // call below waiting.
        answerBox(0);
        EXPECT_EQ(dash.checkout(key, customer), 0) << "no second sale of a held visit";
        heldShown = statusShown();
        // Two answers nested: the list of held sales picks its first row, and the sale screen's
        // answer is registered before the click on Select that opens it.
        answer<qelIncrementalSearchDialog>([this](qelIncrementalSearchDialog& s) {
            s.grid.setSelectedRow(0);
            answer<App_SaleDialog>([&](App_SaleDialog& d) {
                tender.tenders = {cartTotal(d)};
                answerBox(noButton);
                press(d, App_SaleDialog::PayCommand);
                if (isOpen(d)) d.closeWithResult(d.getResultFlag());
            });
            clickOn(s, s.selectButton);
        });
        // The event stands in for a click in the command grid: the source must be the grid's id,
        // and the text names the command.
        ActionEvent event;
        event.sourceId = dash.commandGrid.getId();
        event.commandText = u"OnHoldSales";
        dash.actionPerformed(&event);
        paidShown = statusShown();
        answerBox(0);
        EXPECT_EQ(dash.checkout(key, customer), 0);
    });
    EXPECT_EQ(heldShown, "ACTIVE");
    EXPECT_EQ(paidShown, "CHECKEDOUT") << "the book shows the payment without pressing Today";
    // Three calls of checkout made a single order, as the two refused ones stored nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader WHERE ReferenceID = ?", {qelSqlValue(key)}), "1");
    // One box for each refusal, with the payment's own box between them, which is why the texts
    // checked are 0 and 2.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"This visit's sale is already on hold, open it with \"Sales on Hold\" to take the payment.");
    EXPECT_EQ(boxes[2].text.substr(0, 55), u"This appointment appears to have already been checked o");
}

// Paid beyond its total, a visit's sale proposes the tip for the visit's
// stylist, not the first employee of the list.
TEST_F(SalonBookTest, TheTipOfAVisitsSaleIsProposedForTheVisitsStylist) {
    qelString key, message;
    // Booked for bob because a proposal that fell back on the first employee would go unnoticed if
    // the visit were ann's.
    ASSERT_TRUE(salon::insertAppointment(dateIn(0), bob, customer, u"Cora", cut, u"Cut", qelString(), qelString(), 10, 0,
                                         10, 30, qelString(), key, message));
    App_Dashboard_Salon dash;
    tender.tipShare = 5.0;
    runDashboard(dash, [&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            // The 5.00 paid beyond the total equals the tip share set above: a total of 20.00
            // would be paid with 25.00.
            tender.tenders = {cartTotal(d) + 5.0};
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
            if (isOpen(d)) d.closeWithResult(d.getResultFlag());
        });
        EXPECT_EQ(dash.checkout(key, customer), 1);
    });
    ASSERT_EQ(tender.tipEmployeesProposed.size(), 1u);
    EXPECT_EQ(ascii(tender.tipEmployeesProposed[0]), ascii(bob)) << "the visit's stylist, not the first in the list";
}

TEST_F(SalonBookTest, ARequestFindsFreeTimeAroundBookedAndCancelledAppointmentsAndBooksItsService) {
    // Tomorrow, so that the hour at which the test runs cannot take quarters away from the offer.
    const qelString day = dateIn(1);
    qelString key, message;
    ASSERT_TRUE(salon::insertAppointment(day, ann, customer, u"Cora", cut, u"Cut", qelString(), qelString(), 9, 0, 10, 0,
                                         qelString(), key, message));
    qelString cancelled;
    ASSERT_TRUE(salon::insertAppointment(day, ann, customer, u"Cora", cut, u"Cut", qelString(), qelString(), 10, 0, 11,
                                         0, qelString(), cancelled, message));
    // The insert makes an active appointment, so it is cancelled directly in the database; its
    // hour from 10:00 to 11:00 must then count as free.
    ASSERT_TRUE(run("UPDATE Appointment SET AppointmentStatus = 'CANCELLED' WHERE qeluid = ?", {qelSqlValue(cancelled)}));
    std::vector<std::string> offered;
    bool booked = false;
    run([&] {
        answer<MemoryGridSelectionDialog>([&](MemoryGridSelectionDialog& list) {
            // Collected in the order of the list, so the comparison below checks the order of the
            // times as well.
            for (int64_t r = 0; r < list.grid.getRowCount(); ++r)
                offered.push_back(ascii(list.getCell(r, u"Time")));
            saveShot(list, "salon_availability");
            list.grid.setSelectedRow(0);
            answerBox(yesButton);
            clickOn(list, list.selectButton);
        });
        // The 11:30 limits the start and not the finish: 11:15 is offered although 20 minutes from
        // there run to 11:35, while 11:30 itself is not.
        booked = showAvailableTimeSlots(&host, ann, day, day, u"0900", u"1130", u"20", customer, u"Cora", u"555",
                                        qelString(), u"Colour");
    });
    EXPECT_TRUE(booked);
    // 9:00 is booked; the cancelled 10:00 is free; 20 minutes take two quarters.
    EXPECT_EQ(offered, (std::vector<std::string>{"1000", "1015", "1030", "1045", "1100", "1115"}));
    // The cancelled visit also starts at 10:00, so the status is needed to pick the new booking,
    // made from row 0 of the list.
    EXPECT_EQ(scalar("SELECT ServiceName FROM Appointment WHERE AppointmentTime = '1000' AND AppointmentStatus = 'ACTIVE'"),
              "Colour");
}

// Needs no database or window, only the calculation. Two quarters are needed for 30 minutes: 9:45
// fails because 10:00 is booked, and 11:30 is the last start because the work ends at 12:00,
// though the search goes on to 13:00.
TEST(SalonAvailability, PastQuartersAndTimeOutsideTheWorkingHoursAreNeverOffered) {
    qelAppointmentUtil util;
    util.addStylist(u"A", u"Ann");
    // Hours are given in quarters counted from midnight: 9:00 is 36 and 12:00 is 48.
    util.setStylistHours(u"A", 9 * 4, 12 * 4);
    // Twenty minutes block two whole quarters, 10:00 and 10:15, so the next free start is 10:30.
    util.addAppointment(u"A", u"1000", u"20250101", 20);
    // Quarter 38 is 9:30, which removes 9:00 and 9:15 as already past.
    util.setEarliestQuarter(9 * 4 + 2);
    // Comes after the hours, the bookings and the earliest quarter, since the free time is worked
    // out from them.
    util.computeFreeTime(u"20250101");
    std::vector<std::string> starts;
    for (const TimeSlot& s : util.findTimeSlots(qelString(), u"0800", u"1300", 30))
        starts.push_back(ascii(makeTimeString(s.hour, s.minute)));
    EXPECT_EQ(starts, (std::vector<std::string>{"0930", "1030", "1045", "1100", "1115", "1130"}));
}

TEST_F(SalonBookTest, TheMonthPickedAfterJanuaryThirtyFirstGivesTheBookAValidDate) {
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        dash.dayCalendar.setDateText(u"20250131");
        dash.dayCalendar.repaint();
        // The months count from 0, so this is February. There is no February 31, and the day has
        // to fall back to the 28th, the last one in 2025.
        clickInRect(dash.dayCalendar.monthRects[1]);
        EXPECT_EQ(ascii(dash.getBookDate()), "20250228");
    });
}

}  // namespace

// The mail screen is opened three times, before a lookup, after it and after a logout, and the
// address it starts with is noted each time.
TEST_F(SalonBookTest, SendEmailOpensTheMailScreenOnTheLastLookedUpCustomersAddressUntilALogout) {
    ASSERT_TRUE(run("UPDATE Customer SET Email = 'cora@example.test' WHERE qeluid = ?", {qelSqlValue(customer)}));
    App_Dashboard_Salon dash;
    const auto command = [&dash](const char16_t* key) {
        ActionEvent event;
        event.sourceId = dash.commandGrid.getId();
        event.commandText = key;
        dash.actionPerformed(&event);
    };
    // The home dashboard that holds the salon's, as it reports a logout.
    HomeDashboardStub home;
    dash.setCustomerDashboard(&home);
    ASSERT_NE(home.listener, nullptr) << "the salon dashboard hears of a logout";
    // The starting text differs from an empty address, so a mail screen that never opened cannot
    // pass for one that opened without an address.
    std::string before = "not shown", after = "not shown", nextUser = "not shown";
    runDashboard(dash, [&] {
        answer<SendEmailDialog>([&](SendEmailDialog& d) {
            before = ascii(d.addressField.getText());
            clickOn(d, d.cancelButton);
        });
        command(u"SendEmail");
        answer<qelIncrementalSearchDialog>([this](qelIncrementalSearchDialog& s) {
            // The click puts the focus in the search field, so that the typed name goes there.
            clickOn(s, s.searchText);
            dialogTests::typeIn(s, u"Cora");
            s.grid.setSelectedRow(0);
            // Choosing the customer opens the history report, which has to be closed before the
            // lookup command can return.
            answerWhen<App_CustomerHistoryReport>([](App_CustomerHistoryReport&) { return true; },
                                                  [](App_CustomerHistoryReport& h) { clickOn(h, h.cancelButton); });
            clickOn(s, s.selectButton);
        });
        command(u"LookupCustomer");
        answer<SendEmailDialog>([&](SendEmailDialog& d) {
            after = ascii(d.addressField.getText());
            clickOn(d, d.cancelButton);
        });
        command(u"SendEmail");
        // Called on the listener that the dashboard itself registered, so the test follows the
        // path a logout takes from the home dashboard.
        home.listener->customerChanged(qelString(), qelString(), 0);
        answer<SendEmailDialog>([&](SendEmailDialog& d) {
            nextUser = ascii(d.addressField.getText());
            clickOn(d, d.cancelButton);
        });
        command(u"SendEmail");
    });
    EXPECT_EQ(before, "") << "no customer looked up yet";
    EXPECT_EQ(after, "cora@example.test");
    EXPECT_EQ(nextUser, "") << "a logout forgets the looked-up customer";
    // The stub is declared after the dashboard and so is destroyed before it; detaching it here
    // keeps the dashboard from holding a pointer to an object that is gone.
    dash.setCustomerDashboard(nullptr);
}
