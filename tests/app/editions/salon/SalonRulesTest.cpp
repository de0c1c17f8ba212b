// The salon's rules as the dashboard answers the book: rights and dates,
// chains that keep a root, links to a chain's root, a visit edited line by
// line, a voided sale re-opening its visit, the hours of the shown weekday,
// the waiting list from its two commands, and the reminder count.

#include "app/editions/salon/AppointmentRequestDialog.h"
#include "records/AppointmentRequest.h"
#include "records/EmployeeService.h"
#include "ui/widgets/qelCalendarDialog.h"
#include "tests/app/editions/salon/SalonTestSupport.h"

namespace {

using namespace salontest;

class SalonRulesTest : public SalonBookTest {
protected:
    // The default backend keeps the TEST_F cases on SQLite; a parameterised fixture passes its
    // own.
    explicit SalonRulesTest(dbtest::Backend backend = dbtest::Backend::SQLite) : SalonBookTest(backend) {}
    // Books the customer a half-hour cut that starts on the full hour, so hour 10 gives 10:00 to
    // 10:30. It writes through insertAppointment without a dashboard, and the tests use it for
    // past days as well. An empty link makes a visit of its own; otherwise the link is the key of
    // the chain's root. A refused insert is recorded as a failure, but the calling test goes on.
    qelString book(const qelString& day, const qelString& stylist, int hour, const qelString& link = qelString()) {
        qelString key, message;
        EXPECT_TRUE(salon::insertAppointment(day, stylist, customer, u"Cora", cut, u"Cut", qelString(), qelString(),
                                             hour, 0, hour, 30, link, key, message))
            << ascii(message);
        return key;
    }
    // Hands the dashboard the selection event directly. The event carries just the calendar's id,
    // not the date, so the calendar must hold the new date before the event is delivered.
    void showDate(App_Dashboard_Salon& dash, const qelString& date) {
        dash.dayCalendar.setDateText(date);
        SelectionEvent chosen;
        chosen.sourceId = dash.dayCalendar.getId();
        dash.selectionChanged(&chosen);
    }
    // Clicks the centre of the first command that has this key. The return after the click means
    // that the failure at the end is reached only when no item matched, so a missing command is
    // reported by name.
    void pressCommand(App_Dashboard_Salon& dash, const char16_t* key) {
        for (const qelButtonGridItem& item : dash.commandGrid.items)
            if (item.key == key) {
                const qelRect r = item.screenRect;
                click(r.x + r.width / 2, r.y + r.height / 2);
                return;
            }
        ADD_FAILURE() << "no command " << ascii(qelString(key));
    }
    // Gives an empty string for a root or an unlinked visit, and the root's key for a member.
    std::string linkOf(const qelString& key) { return appointmentsOf(key, "LinkedToAppointmentID"); }
};

// The chain rules on both databases.
class SalonChainTest : public SalonRulesTest {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here.
    SalonChainTest() : SalonRulesTest(GetParam()) {}
};

// The rights methods take no appointment: their answers follow the shown day and the logged-in
// user. One dashboard object is asked throughout, so a change of either must show in the next
// answer without building a new dashboard.
TEST_F(SalonRulesTest, ChangesNeedTodayOrLaterAndDeletingPermanentlyNeedsTheAdministrator) {
    const qelString key = book(dateIn(0), ann, 10);
    App_Dashboard_Salon dash;
    EXPECT_EQ(dash.canEditAppointments(), 1);
    EXPECT_EQ(dash.canDeleteAppointments(), 1) << "the built-in administrator";
    showDate(dash, dateIn(-1));
    EXPECT_EQ(dash.canCreateAppointments(), 0);
    EXPECT_EQ(dash.canEditAppointments(), 0);
    EXPECT_EQ(dash.canCancelAppointments(), 0);
    showDate(dash, dateIn(0));

    // The user changes while the dashboard exists. Back on today's date the clerk may still edit,
    // so the refused deletion comes from the user and not from the day.
    logInClerk({&EmployeePermissions::EditProducts});
    EXPECT_EQ(dash.canEditAppointments(), 1);
    EXPECT_EQ(dash.canDeleteAppointments(), 0);
    runDashboard(dash, [&] {
        answerBox(0);
        EXPECT_EQ(dash.deleteAppointment(key), 0);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Only an administrator may delete appointments permanently.");
    // The row count shows that the refusal came before anything was deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Appointment"), "1");
}

// A chain is stored flat: every member's link holds the root's key and the root's own link is
// empty. Deleting the root therefore has to choose a new root, clear its link and point the
// remaining members at it.
TEST_P(SalonChainTest, ADeletedRootHandsTheChainToItsOldestMemberAndLinksGoToTheRoot) {
    const qelString day = dateIn(1);
    const qelString root = book(day, ann, 9);
    const qelString first = book(day, ann, 10, root);
    const qelString second = book(day, bob, 11, root);
    const qelString single = book(day, bob, 14);
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        // With No as the answer, the root's row goes and both members stay booked; the checks
        // below rely on the two being there.
        answerBoxesInTurn({noButton});
        EXPECT_EQ(dash.deleteAppointment(root), 1);
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Appointment WHERE qeluid = ?", {qelSqlValue(root)}), "0");
    // The expected root is the member whose key sorts first, worked out here instead of assumed
    // from the booking order. If first has the lower key, its link must become empty and second
    // must carry first's key.
    const qelString newRoot = first.compare(second) < 0 ? first : second;
    const qelString other = newRoot == first ? second : first;
    EXPECT_EQ(linkOf(newRoot), "");
    EXPECT_EQ(linkOf(other), ascii(newRoot));

    // Linking to a member joins the member's root, not the member.
    runDashboard(dash, [&] {
        answerBoxesInTurn({yesButton});
        EXPECT_EQ(dash.linkAppointments(single, other), 1);
        answerBoxesInTurn({0});
        // By now other and single both point to newRoot. Hanging newRoot under another visit would
        // leave them linked to a visit that is no longer a root.
        EXPECT_EQ(dash.linkAppointments(newRoot, single), 0) << "a root with members is not linked";
    });
    EXPECT_EQ(linkOf(single), ascii(newRoot));
    EXPECT_EQ(boxes.back().text, u"Only unlinked appointments can be linked together");
}

// The passed list is the whole visit as it should be afterwards. A line with a key updates that
// row, a line without one is inserted, and a stored row that no line names is removed: two rows,
// less the member, plus the colour, make two again.
TEST_P(SalonChainTest, AnEditedVisitKeepsItsRowsDropsTheRemovedLineAndAddsTheNewOneToTheChain) {
    const qelString day = dateIn(1);
    const qelString root = book(day, ann, 9);
    const qelString member = book(day, bob, 9, root);
    // Neither passed line sets a status, so INPROGRESS is still there at the end only if the
    // root's row is updated in place and keeps what the lines do not carry.
    ASSERT_TRUE(run("UPDATE Appointment SET AppointmentStatus = 'INPROGRESS' WHERE qeluid = ?", {qelSqlValue(root)}));
    AppointmentServiceRow kept;
    kept.appointmentId = root;
    kept.appointmentDate = day;
    kept.serviceProviderId = ann;
    kept.serviceID = cut;
    kept.serviceName = u"Cut";
    kept.startHour = 9;
    kept.startMinute = 30;
    kept.duration = 45;
    // Being a copy of the kept line, this one must have its key emptied and its start minute set
    // back to 0, or it would name the root's row and start at 11:30.
    AppointmentServiceRow added = kept;
    added.appointmentId = qelString();
    added.serviceProviderId = bob;
    added.serviceID = colour;
    added.serviceName = u"Colour";
    added.startHour = 11;
    added.startMinute = 0;
    added.endHour = 12;
    added.duration = 60;
    qelString message;
    // The visit is named by its member, not its root, and that member is the very row to be
    // dropped. The chain must be found from any of its keys before rows are removed.
    ASSERT_TRUE(salon::updateChain(member, customer, u"Cora Client", {kept, added}, message)) << ascii(message);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Appointment"), "2");
    EXPECT_EQ(appointmentsOf(member, "COUNT(*)"), "0") << "the removed line's row is gone";
    EXPECT_EQ(appointmentsOf(root, "AppointmentTime"), "0930");
    // Compared as a number, so 45 and 45.00 both pass whatever text the database returns.
    EXPECT_EQ(std::stod(appointmentsOf(root, "AppointmentLengthInMinutes")), 45.0);
    EXPECT_EQ(appointmentsOf(root, "AppointmentStatus"), "INPROGRESS");
    // The new row's key is not handed back, so the row is found by its service name.
    EXPECT_EQ(scalar("SELECT LinkedToAppointmentID FROM Appointment WHERE ServiceName = 'Colour'"), ascii(root));
}

INSTANTIATE_TEST_SUITE_P(Backends, SalonChainTest, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB),
                         dbtest::backendName);

TEST_F(SalonRulesTest, AVisitWhoseSaleWasVoidedIsActiveAgainAndTheBookHasTheHoursOfItsWeekday) {
    const qelString key = book(dateIn(0), ann, 10);
    ASSERT_TRUE(run("UPDATE Appointment SET AppointmentStatus = 'CHECKEDOUT', IsCheckedOut = 'Y' WHERE qeluid = ?",
                    {qelSqlValue(key)}));
    // Constructing the dashboard is the one step between the update and the check, so the
    // construction itself has to re-open the visit. The query joins status and flag: ACTIVE and N
    // read as ACTIVEN.
    App_Dashboard_Salon dash;
    EXPECT_EQ(appointmentsOf(key, "AppointmentStatus || IsCheckedOut"), "ACTIVEN") << "no sale carries the visit";

    BusinessSettings hours;
    ASSERT_TRUE(hours.load());
    // The four texts are opening hour and minute, then closing hour and minute; empty ones close
    // the day. Days count from 1 here but from 0 in getWeekday, so day 1 is weekday 0 and day 7 is
    // weekday 6.
    hours.setHoursOfDay(1, {u"", u"", u"", u""});
    hours.setHoursOfDay(7, {u"10", u"0", u"14", u"0"});
    qelString message;
    ASSERT_TRUE(hours.save(message)) << ascii(message);
    qelString day = dateIn(0);
    // Seven days in a row meet each weekday once, whatever day the test runs on.
    for (int i = 0; i < 7; ++i, incrementDate(day)) {
        int y = 0, m = 0, d = 0;
        splitDate(day, &y, &m, &d);
        const int weekday = getWeekday(y, m, d);
        showDate(dash, day);
        // The book has one row per quarter of an hour: 10:00 to 14:00 gives 4 x 4 = 16 rows, 9:00
        // to 17:00 gives 8 x 4 = 32, and a closed day none.
        const size_t rows = weekday == 0 ? 0u : weekday == 6 ? 16u : 32u;
        EXPECT_EQ(dash.book.getRows().size(), rows) << ascii(day);
    }
}

TEST_F(SalonRulesTest, AMoveOutsideTheStylistsHoursIsRefusedAndAPlacedMoveIsConfirmedAndStored) {
    const qelString day = dateIn(1);
    int y = 0, m = 0, d = 0;
    splitDate(day, &y, &m, &d);
    EmployeeSchedule schedule;
    schedule.EmployeeID = ann;
    // The schedule is made for tomorrow's weekday, taken from the date, so it applies on whichever
    // day the test runs.
    schedule.DayName = getDayOfWeekName(y, m, d);
    schedule.DayNumber = EmployeeSchedule::dayNumberOf(schedule.DayName);
    schedule.StartTime = u"0900";
    schedule.EndTime = u"1200";
    qelString message;
    ASSERT_TRUE(schedule.save(message)) << ascii(message);
    const qelString key = book(day, ann, 10);
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        showDate(dash, day);
        answerBox(0);
        // The start at 11:45 is within Ann's 9:00 to 12:00, but the end at 12:15 is not, so the
        // whole visit has to fit. The later move to 11:00 ends at 11:30 and does.
        EXPECT_EQ(dash.moveAppointment(day, ann, key, 11, 45, 12, 15, 30), 0);
        answerBox(0);
        // Moving by hand takes two steps: this call puts the dashboard in move mode and shows a
        // box, then placing the visit asks for confirmation, stores it and ends the mode.
        EXPECT_EQ(dash.startAppointmentMove(key), 1);
        answerBox(yesButton);
        dash.placeMovedAppointment(ann, 11, 0);
        EXPECT_EQ(dash.isMoveModeActive(), 0);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"The new time lies outside the working hours of the stylist on that day.");
    EXPECT_EQ(boxes[2].text, u"Are you sure you want to move the appointment to this new spot?");
    EXPECT_EQ(appointmentsOf(key, "AppointmentTime"), "1100");
}

TEST_F(SalonRulesTest, NoAppointmentIsMovedToOrFromADayThatHasPassed) {
    const qelString tomorrow = book(dateIn(1), ann, 10), yesterday = book(dateIn(-1), ann, 10);
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        showDate(dash, dateIn(1));
        answerBox(0);
        EXPECT_EQ(dash.startAppointmentMove(tomorrow), 1);
        showDate(dash, dateIn(-1));
        answerBox(0);
        dash.placeMovedAppointment(ann, 11, 0);
        EXPECT_EQ(dash.isMoveModeActive(), 1) << "the move waits for a spot on another day";
        // No answer is prepared for these two calls. The three boxes counted below come from the
        // two starts and the refused placing, so moveAppointment refuses past days by its result
        // alone.
        EXPECT_EQ(dash.moveAppointment(dateIn(1), ann, yesterday, 11, 0, 11, 30, 30), 0);
        EXPECT_EQ(dash.moveAppointment(dateIn(-1), ann, tomorrow, 11, 0, 11, 30, 30), 0);
        answerBox(0);
        EXPECT_EQ(dash.startAppointmentMove(yesterday), 0);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, u"You have selected a past date, appointments cannot be moved to or from dates that have "
                             u"passed");
    EXPECT_EQ(boxes[2].text, boxes[1].text);
    // Date and time are read together, so a move that changed just one of them would show as well.
    EXPECT_EQ(appointmentsOf(tomorrow, "AppointmentDate || AppointmentTime"), ascii(dateIn(1)) + "1000");
    EXPECT_EQ(appointmentsOf(yesterday, "AppointmentDate || AppointmentTime"), ascii(dateIn(-1)) + "1000");
}

TEST_F(SalonRulesTest, ARequestIsEnteredAndLeavesTheWaitingListWhenItIsBooked) {
    App_Dashboard_Salon dash;
    const qelString day = dateIn(2);
    runDashboard(dash, [&] {
        answer<AppointmentRequestDialog>([&](AppointmentRequestDialog& d) {
            d.customerId = customer;
            d.customerName = u"Cora Client";
            d.customerField.setText(u"Cora Client");
            d.serviceList.selectByKey(u"Colour");
            d.fromDateSelector.setDate(day);
            d.toDateSelector.setDate(day);
            d.fromTimeSelector.setTimeText(u"0900");
            d.toTimeSelector.setTimeText(u"1000");
            d.lengthSpinner.setText(u"60");
            saveShot(d, "salon_request_dialog");
            // OK first offers the free slots. Cancelling that list books nothing, and this is what
            // leaves the request waiting. The answer is prepared before the click that opens the
            // list.
            answer<MemoryGridSelectionDialog>([](MemoryGridSelectionDialog& list) { clickOn(list, list.cancelButton); });
            clickOn(d, d.okButton);
        });
        pressCommand(dash, u"RequestAppointment");
    });
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM AppointmentRequest"), "1") << "nothing booked: the request is stored";
    EXPECT_EQ(scalar("SELECT Note || ' ' || RequestedService || ' ' || FromTime || ' ' || ToTime FROM AppointmentRequest"),
              "Colour Colour 0900 1000");

    runDashboard(dash, [&] {
        answer<RequestedAppointmentsDialog>([&](RequestedAppointmentsDialog& list) {
            ASSERT_EQ(list.grid.getRowCount(), 1);
            list.grid.setSelectedRow(0);
            saveShot(list, "salon_requests");
            answer<MemoryGridSelectionDialog>([this](MemoryGridSelectionDialog& slots) {
                // The requested times bound the start of a visit, not its end: 9:00, 9:15, 9:30
                // and 9:45 for each of two stylists make 8, although an hour from 9:45 ends after
                // 10:00.
                EXPECT_EQ(slots.grid.getRowCount(), 8) << "Ann and Bob from 9:00 to 9:45";
                // The row is found by stylist and time, so the test does not depend on the order
                // of the slots.
                for (int64_t r = 0; r < slots.grid.getRowCount(); ++r)
                    if (slots.getCell(r, u"StylistID") == bob && slots.getCell(r, u"Time") == u"0900")
                        slots.grid.setSelectedRow(r);
                // Yes confirms the booking, and 0 closes the success message that follows.
                answerBoxesInTurn({yesButton, 0});
                clickOn(slots, slots.selectButton);
            });
            clickOn(list, list.slotsButton);
            // Checked while the list is still open: a booking must take the request out of the
            // shown rows as well as out of the table.
            EXPECT_EQ(list.grid.getRowCount(), 0);
            clickOn(list, list.closeButton);
        });
        pressCommand(dash, u"RequestedAppointments");
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AppointmentRequest"), "0");
    EXPECT_EQ(scalar("SELECT AppointmentTime || ' ' || ServiceName || ' ' || ScheduleeID FROM Appointment"),
              "0900 Colour " + ascii(bob));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, u"Appointment booked successfully");
}

TEST_F(SalonRulesTest, AVisitWithoutServicesIsNotAcceptedAndACheckedOutVisitIsNotEdited) {
    const qelString key = book(dateIn(0), ann, 10);
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        answer<AppointmentDialog>([&](AppointmentDialog& d) {
            ASSERT_EQ(d.rows.size(), 1u);
            d.selectedServices.setSelectedRow(0);
            // In turn: Yes to removing the line, 0 for the message that a service is needed, and
            // Yes to leaving the dialog. Removing the line changes the dialog's rows only; the
            // stored visit stays until OK is accepted.
            answerBoxesInTurn({yesButton, 0, yesButton});
            clickOn(d, d.deleteServiceButton);
            clickOn(d, d.okButton);
            EXPECT_TRUE(isOpen(d)) << "OK without a service keeps the dialog open";
            clickOn(d, d.cancelButton);
        });
        const qelRect block = dash.book.getItems()[0].rect;
        doubleClick(block.x + 5, block.y + 5);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, u"Please add at least one service to the appointment");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Appointment"), "1") << "the visit is still booked";

    ASSERT_TRUE(run("UPDATE Appointment SET AppointmentStatus = 'CHECKEDOUT', IsCheckedOut = 'Y' WHERE qeluid = ?",
                    {qelSqlValue(key)}));
    std::vector<SchedulerChainEntry> chain;
    runDashboard(dash, [&] {
        answerBox(0);
        // The dashboard was built while the visit was still active, so the refusal must come from
        // the stored status, not from what the book loaded earlier.
        EXPECT_EQ(dash.loadAppointmentChain(key, chain), 0);
    });
    EXPECT_EQ(boxes.back().text, u"This appointment is marked as completed, it may not be edited.");
}

TEST_F(SalonRulesTest, TheBookIsReadAgainWhenTheDashboardIsShownAgain) {
    App_Dashboard_Salon dash;
    EXPECT_TRUE(dash.book.getItems().empty());
    dash.setDisplayed(0);
    // Booked straight into the database while the dashboard is hidden, so it can appear only if
    // showing the dashboard reads the book again.
    book(dateIn(0), bob, 15);
    dash.setDisplayed(1);
    EXPECT_EQ(dash.book.getItems().size(), 1u);
}

TEST_F(SalonRulesTest, RemindersThatCannotBeSentAreCountedAsNotSent) {
    book(dateIn(1), ann, 10);
    App_Dashboard_Salon dash;
    runDashboard(dash, [&] {
        answer<qelCalendarDialog>([&](qelCalendarDialog& d) {
            d.calendar.setDateText(dateIn(1));
            answerBoxesInTurn({0});
            clickOn(d, d.okButton);
        });
        pressCommand(dash, u"SendReminders");
    });
    ASSERT_EQ(boxes.size(), 1u);
    // Its text message and its e-mail.
    EXPECT_EQ(boxes[0].text, u"A total of 0 reminders were sent, 2 could not be sent!");
}

}  // namespace
