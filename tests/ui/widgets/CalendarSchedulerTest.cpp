// The appointment book on its own, with a listener that answers as a test
// says and logs what it is asked: the time rows, the working hours, the
// columns that fit, the selection that follows its appointment through a
// refill, a drag stored once at the release, link mode and hidden
// cancellations.

#include <string>
#include <vector>

#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/widgets/qelCalendarScheduler.h"

namespace {

using namespace dialogTests;

// Plays the application behind the book. The permission questions are answered with yes, while
// moves, links, status changes and reloads are written to calls as short texts. The tests compare
// those texts and their order; the other requests leave no entry.
struct LoggingListener : qelCalendarSchedulerListener {
    std::vector<std::string> calls;
    int allowEdit = 1;
    // Set to 0 to refuse a move. The call is logged before the answer is given, so a refused move
    // still appears in calls.
    int storeMoves = 1;
    std::vector<qelString> refill;  // item order of the next reload (appointment ids)
    // Needed only for the refill. SetUp points it at the fixture's book; while it is null, a
    // reload is logged and changes nothing.
    qelCalendarScheduler* book = nullptr;

    void log(const std::string& s) { calls.push_back(s); }
    int canCreateAppointments() override { return 1; }
    int canEditAppointments() override { return allowEdit; }
    int canCancelAppointments() override { return 1; }
    int canDeleteAppointments() override { return 1; }
    int canMoveAppointments() override { return 1; }
    int isAppointmentLinked(const qelString&) override { return 0; }
    int canLinkAppointment(const qelString&) override { return 1; }
    int selectCustomer(qelString&, qelString&, qelString&, qelString&, qelString&) override { return 0; }
    int editCustomerAlertNote(const qelString&, qelString&) override { return 0; }
    int addNewCustomer(qelString&, qelString&, qelString&, qelString&) override { return 0; }
    int reservedFlag() override { return 1; }
    int getServiceCategories(std::vector<qelProperty>&) override { return 1; }
    int getCategoryServices(const qelString&, std::vector<qelProperty>&) override { return 1; }
    int getEmployeeServices(const qelString&, std::vector<EmployeeServiceEntry>&) override { return 1; }
    int getEmployeeService(const qelString&, const qelString&, EmployeeServiceEntry&) override { return 0; }
    int addAppointment(const qelString&, const qelString&, const qelString&, const qelString&, const qelString&,
                       const qelString&, const qelString&, const qelString&, int, int, int, int, const qelString&,
                       qelString&) override {
        return 0;
    }
    int moveAppointment(const qelString&, const qelString& schedulee, const qelString& id, int sh, int sm, int eh,
                        int em, int length) override {
        // Hours and minutes are written without leading zeros, so three o'clock reads 15:0 in the
        // expected texts.
        log("move " + id.toUtf8() + " " + schedulee.toUtf8() + " " + std::to_string(sh) + ":" + std::to_string(sm) +
            "-" + std::to_string(eh) + ":" + std::to_string(em) + " " + std::to_string(length));
        return storeMoves;
    }
    int cancelAppointment(const qelString&) override { return 0; }
    int deleteAppointment(const qelString&) override { return 0; }
    int startAppointmentMove(const qelString&) override { return 0; }
    int unlinkAppointment(const qelString&) override { return 0; }
    int linkAppointments(const qelString& a, const qelString& b) override {
        log("link " + a.toUtf8() + " " + b.toUtf8());
        return 1;
    }
    int hasScheduleConflict(const std::vector<qelString>&, const qelString&, const qelString&, int, int, int) override {
        return 0;
    }
    int changeAppointmentStatus(const qelString& id, const qelString& code) override {
        log("status " + id.toUtf8() + " " + code.toUtf8());
        return 1;
    }
    int loadAppointmentChain(const qelString&, std::vector<SchedulerChainEntry>&) override { return 0; }
    int deleteAppointmentChain(const qelString&, int) override { return 0; }
    std::vector<qelString> getAppointmentMenuItems(const qelString&, const qelString&) override { return {}; }
    int appointmentMenuItemChosen(const qelString&, const qelString&, const qelString&, const qelString&) override {
        return 0;
    }
    std::vector<qelString> getScheduleeMenuItems(const qelString&) override { return {}; }
    int scheduleeMenuItemChosen(const qelString&, const qelString&) override { return 0; }
    int reloadAppointments() override {
        log("reload");
        // With an empty refill the book keeps its appointments and the reload still reports
        // success.
        if (!book || refill.empty()) return 1;
        book->clearAppointments();
        // Every appointment comes back at 10:00 to 10:30 in column E1, whatever its time was
        // before. Only the ids and their order carry meaning here.
        for (const qelString& id : refill)
            book->addAppointment(u"20250610", id, u"E1", u"C", u"Cust " + id, u"S", u"Svc", u"", u"", 10, 0, 10, 30,
                                 u"ACTIVE");
        return 1;
    }
    int isMoveModeActive() override { return 0; }
    int placeMovedAppointment(const qelString&, int, int) override { return 0; }
    int updateAppointmentChain(const qelString&, const qelString&, const qelString&,
                               const std::vector<AppointmentServiceRow>&) override {
        return 0;
    }
};

class CalendarSchedulerTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        // The listener and the book point at each other. Both links are set before a test adds
        // columns or opens the host, so callbacks made during the script find the recorder.
        book.setListener(&listener);
        book.setDragEnabled(1);
        listener.book = &book;
        // The default day runs from 9:00 to 17:00. Tests that use times outside it do so to check
        // clipping.
        book.setHours(9, 0, 17, 0);
        host.setSize(900, 700);
        addRow(book, 640, 860);
    }
    // Columns are named E1 to En and carry the same date that add uses, so an appointment finds
    // its column by both. Column index 0 is E1.
    void addColumns(int n) {
        for (int i = 1; i <= n; ++i)
            book.addSchedulee(qelString(u"E") + qelString::fromInt(i), qelString(u"Stylist ") + qelString::fromInt(i),
                              u"20250610", qelColor(200, 220, 240));
    }
    void add(const char16_t* id, const char16_t* column, int sh, int sm, int eh, int em,
             const char16_t* status = u"ACTIVE") {
        book.addAppointment(u"20250610", id, column, u"C", u"Cust", u"S", u"Svc", u"", u"", sh, sm, eh, em, status);
    }
    // Turns a time into a point on the screen through the book's own layout, so it belongs inside
    // a script, when the host is open. If the cell is not found, the ASSERT leaves this helper and
    // no press is sent.
    void pressCell(int column, int hour, int minute) {
        int x = 0, y = 0;
        ASSERT_TRUE(book.findCell(column, hour, minute, x, y));
        press(x, y);
    }
    void dragTo(int column, int hour, int minute) {
        int x = 0, y = 0;
        ASSERT_TRUE(book.findCell(column, hour, minute, x, y));
        Win32Message m = Win32Message::mouse(win32::WM_MOUSEMOVE, x, y);
        // A drag goes on only while the move message says that the left button is held, so the
        // flag is set by hand.
        m.leftButtonDown = 1;
        deliver(m);
    }
    qelCalendarScheduler book;
    LoggingListener listener;
};

TEST(CalendarSchedulerRows, HoursGiveQuarterRowsAndOutOfRangeHoursChangeNothing) {
    qelCalendarScheduler book;
    book.setHours(9, 0, 17, 0);
    // Eight hours of four quarters make 32 rows. Row 13 starts 195 minutes after 9:00, at 12:15,
    // and row 18 starts 270 minutes after it, at 13:30.
    ASSERT_EQ(book.getRows().size(), 32u);
    EXPECT_EQ(book.getRows().front().label, u"09:00 AM");
    EXPECT_EQ(book.getRows()[13].label, u"12:15 PM");
    EXPECT_EQ(book.getRows()[18].label, u"01:30 PM");
    const struct {
        int sh, sm, eh, em;
    } refused[] = {{10, 0, 9, 0}, {24, 0, 24, 0}, {9, 50, 17, 0}, {-1, 0, 9, 0}};
    // The book must still hold the 32 rows from before: an end before the start, hour 24, minute
    // 50 and a negative hour are each refused as a whole, not adjusted.
    for (const auto& c : refused) {
        book.setHours(c.sh, c.sm, c.eh, c.em);
        EXPECT_EQ(book.getRows().size(), 32u) << c.sh << ":" << c.sm;
    }
    book.setHours(9, 10, 9, 45);
    // The start is rounded down to its quarter and the end is exclusive, so the rows are 9:00,
    // 9:15 and 9:30.
    ASSERT_EQ(book.getRows().size(), 3u) << "9:10 counts as 9:00";
    book.setHours(0, 45, 1, 0);
    // The hour after midnight is labelled 00, not 12, although noon keeps its 12.
    EXPECT_EQ(book.getRows().front().label, u"00:45 AM");
    book.addSchedulee(u"E1", u"One", u"20250610", qelColor(0, 0, 0));
    // Working hours are counted in quarters from midnight. A new column ends at 24 * 4 = 96, the
    // end of the day, and does not take over the book's own hours.
    EXPECT_EQ(book.getColumns()[0].workEndQuarter, 96);
    // The id is matched without regard to case. "0930" becomes 9 * 4 + 2 = 38 and "1700" becomes
    // 17 * 4 = 68.
    book.setScheduleeHours(u"e1", u"0930", u"1700");
    EXPECT_EQ(book.getColumns()[0].workStartQuarter, 38);
    EXPECT_EQ(book.getColumns()[0].workEndQuarter, 68);
    book.setScheduleeHours(u"E1", u"930", u"1700");
    EXPECT_EQ(book.getColumns()[0].workStartQuarter, 38);
    // There is no column E9, so the appointment is refused and not kept without a place.
    EXPECT_FALSE(book.addAppointment(u"20250610", u"A", u"E9", u"", u"", u"", u"", u"", u"", 9, 0, 9, 30, u"ACTIVE"));
}

TEST_F(CalendarSchedulerTest, SevenColumnsShowFiveAndTheRightArrowBringsTheOthersIntoView) {
    addColumns(7);
    add(u"A", u"E1", 16, 30, 17, 0);
    add(u"B", u"E1", 17, 0, 17, 30);
    add(u"C", u"E2", 8, 30, 9, 30);
    run([&] {
        // Five of the seven columns fit into the width of the book, so the visible indexes are 0
        // to 4.
        EXPECT_EQ(book.getLastVisibleColumn(), 4);
        const auto& items = book.getItems();
        EXPECT_TRUE(items[0].shown);
        // The end time is exclusive: 16:30 to 17:00 covers two rows, so the last row is one after
        // the first.
        EXPECT_EQ(items[0].lastRow - items[0].firstRow, 1) << "16:30 and 16:45";
        EXPECT_FALSE(items[1].shown) << "after closing time";
        // The appointment begins at 8:30, before the first row, and is cut to the part that can be
        // shown.
        EXPECT_EQ(items[2].firstRow, 0) << "starts at the 9:00 row";
        clickInRect(book.getRightArrow());
        // Each click moves the view by one column, so two clicks give 2 to 6, and index 6 is the
        // last of the seven.
        clickInRect(book.getRightArrow());
        EXPECT_EQ(book.getFirstVisibleColumn(), 2);
        EXPECT_EQ(book.getLastVisibleColumn(), 6);
    });
}

TEST_F(CalendarSchedulerTest, TheSelectionFollowsItsAppointmentThroughARefillThatReordersTheItems) {
    addColumns(1);
    add(u"A", u"E1", 10, 0, 10, 30);
    add(u"B", u"E1", 12, 0, 12, 30);
    // The reverse of the order in which they were added: B goes from index 1 to index 0, and A
    // takes its old place.
    listener.refill = {u"B", u"A"};
    run([&] {
        // Noon is B's time before the refill. Afterwards both appointments lie at 10:00, so
        // neither the position nor the index could identify B any more.
        pressCell(0, 12, 0);
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, 0, 0));
        ASSERT_EQ(book.getSelectedAppointmentId(), u"B");
        listener.reloadAppointments();
        book.repaint();
        // The answer is prepared before the click, because the question opens while the click is
        // being handled.
        answerBox(0);
        clickInRect(book.getStatusButton(1));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Change the status of the selected appointment to [Waiting] ?");
    // Entry 0 is the reload made above, so the status change is entry 1. A selection kept by index
    // would have named A here.
    EXPECT_EQ(listener.calls[1], "status B WAITING") << "the appointment that was selected, not index 1";
}

TEST_F(CalendarSchedulerTest, ADragIsStoredOnceWhenLetGoAndARefusedMoveGoesBack) {
    addColumns(2);
    add(u"A", u"E1", 10, 0, 10, 45);
    run([&] {
        pressCell(0, 10, 0);
        // The first move stays in the cell where the press was, and the next one only passes
        // through 11:00. Neither may reach the listener.
        dragTo(0, 10, 0);
        dragTo(1, 11, 0);
        dragTo(1, 14, 15);
        EXPECT_TRUE(listener.calls.empty()) << "nothing stored while the block follows the pointer";
        // The release is sent at 0, 0, far from the block. The appointment lands in the last cell
        // it was dragged to, not at the point of release.
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, 0, 0));
    });
    ASSERT_EQ(listener.calls.size(), 1u);
    // The length is kept during a drag: 45 minutes from 14:15 end at 15:00, which is logged as
    // 15:0.
    EXPECT_EQ(listener.calls[0], "move A E2 14:15-15:0 45");
    EXPECT_EQ(book.getItems()[0].columnIndex, 1);

    listener.calls.clear();
    // The book keeps its state between the two runs, so the second one finds the appointment in
    // column 1 at 14:15. Clearing the log lets its single call be counted alone.
    listener.storeMoves = 0;
    run([&] {
        pressCell(1, 14, 15);
        dragTo(0, 9, 0);
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, 0, 0));
        // A move without the button held (its release lost) drags nothing.
        pressCell(0, 13, 0);
        dragTo(0, 15, 0);
        Win32Message plain = Win32Message::mouse(win32::WM_MOUSEMOVE, 10, 10);
        deliver(plain);
    });
    // The one entry is the refused move to 9:00, which was still asked for. The press on the empty
    // 13:00 cell and the moves after it add nothing.
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(book.getItems()[0].columnIndex, 1) << "the refused move went back";
    EXPECT_EQ(book.getItems()[0].startHour, 14);
}

TEST_F(CalendarSchedulerTest, LinkModeWaitsForAnotherAppointmentAndCancelledBlocksAreNeverPressed) {
    addColumns(1);
    add(u"A", u"E1", 10, 0, 10, 30);
    add(u"B", u"E1", 12, 0, 12, 30);
    add(u"X", u"E1", 14, 0, 14, 30, u"CANCELLED");
    run([&] {
        int x = 0, y = 0;
        ASSERT_TRUE(book.findCell(0, 10, 0, x, y));
        // Details, Edit, Move, -, Cancel, -, Link, -, Delete Permanently
        answerNextMenu(6);
        // One box follows the menu choice. Its answer is set before the right click because link
        // mode is expected as soon as that click returns.
        answerBoxesInTurn({0});
        rightClick(x, y);
        ASSERT_TRUE(book.isLinkMode());
        pressCell(0, 10, 0);
        EXPECT_TRUE(book.isLinkMode()) << "the same appointment keeps link mode";
        // B completes the link: the listener gets A, where the link began, followed by B, and then
        // a reload is asked for.
        pressCell(0, 12, 0);
        EXPECT_FALSE(book.isLinkMode());
        pressCell(0, 14, 0);
        // -1 means that no appointment is selected, so the press also leaves no earlier selection
        // behind.
        EXPECT_EQ(book.getSelectedItem(), -1) << "a cancelled block is not selected";
    });
    // Separators count as entries, which gives nine in all and puts Link at index 6.
    ASSERT_EQ(menusShown, std::vector<int>{9});
    // The press on A during link mode left no entry, so an appointment is never linked to itself
    // here. The refill is empty, so the reload keeps all three blocks in the book.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"link A B", "reload"}));
}

}  // namespace

namespace {

TEST_F(CalendarSchedulerTest, RightWithASelectedAppointmentStoresTheMoveToTheNextColumnAsADragDoes) {
    addColumns(2);
    add(u"A", u"E1", 10, 0, 10, 30);
    run([&] {
        // The press and release select A without moving it, which the key needs as its target.
        pressCell(0, 10, 0);
        deliver(Win32Message::mouse(win32::WM_LBUTTONUP, 0, 0));
        key(win32::VK_RIGHT);
        // The appointment stays selected after the first key, so this one is aimed at it too. It
        // is already in the last column, and no second move is stored.
        key(win32::VK_RIGHT);
    });
    // The key stores the move at once, with no release to wait for, and changes only the column:
    // the time stays 10:00 to 10:30.
    EXPECT_EQ(listener.calls, std::vector<std::string>{"move A E2 10:0-10:30 30"}) << "no column past the last";
    EXPECT_EQ(book.getItems()[0].columnIndex, 1);
}

}  // namespace
