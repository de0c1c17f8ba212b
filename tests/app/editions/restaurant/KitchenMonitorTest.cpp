// What the kitchen monitor lists: the open lines of live orders of this
// location, one card per order titled by its number, with their add-ons;
// not returns, not lines already done, not voided orders, not another
// location's, not the settled orders of earlier days. Its timer reloads
// every 30 seconds unless a confirmation is open, and stops with it.

#include "tests/app/editions/restaurant/RestaurantTestSupport.h"
#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "ui/core/qelFrame.h"

using namespace restauranttest;

namespace {

// Fills the database with chosen orders and lines, builds an App_KitchenMonitor on it and compares
// what its queue holds. Two of the tests insert their rows as raw SQL, so they control status,
// date, location and stamp directly; the modifier test saves through OrderHeader, because there
// the saved sequence is itself under test. Rows must exist before the monitor is built, or else
// wait for a reload. The timer test moves the dispatcher's clock by hand instead of waiting.
class KitchenMonitorTest : public RestaurantTest {
protected:
    // The date is bound twice, as OrderDate and as lastupdatedate, while updatedatetime is the
    // same for each order, so it cannot decide which card comes first. A failed insert ends this
    // helper but not the test that called it.
    void order(const char* key, const char* number, const char* status, const char* date, const char* location = "1") {
        ASSERT_TRUE(database.db().ExecuteSql(
            q("INSERT INTO OrderHeader(qeluid, NativeID, locationid, isactive, OrderType, OrderStatus, OrderDate, "
              "lastupdatedate, updatedatetime) VALUES (?, ?, ?, 'Y', 'DineIn', ?, ?, ?, '20000101000000000')"),
            {qelSqlValue(q(key)), qelSqlValue(q(number)), qelSqlValue(q(location)), qelSqlValue(q(status)),
             qelSqlValue(q(date)), qelSqlValue(q(date))}));
    }
    // The stamp becomes updatedatetime, by which a test controls the sequence of lines whatever
    // the sequence of inserts.
    void line(const char* key, const char* orderKey, const char* name, const char* type, int ordered,
              const char* fulfilled, const char* stamp, const char* location = "1") {
        // The fulfilled quantity is joined into the SQL text and not bound, so that "NULL" becomes
        // a real SQL NULL, a line nobody has touched, and "0" a number. Pass nothing but SQL
        // literals here.
        ASSERT_TRUE(database.db().ExecuteSql(
            q(std::string("INSERT INTO OrderDetail(qeluid, OrderID, locationid, isactive, Name, ItemType, "
                          "OrderQuantity, FullfilledQuantity, lastupdatedate, updatedatetime) VALUES (?, ?, ?, 'Y', "
                          "?, ?, ?, ") +
              fulfilled + ", '20000101', ?)"),
            {qelSqlValue(q(key)), qelSqlValue(q(orderKey)), qelSqlValue(q(location)), qelSqlValue(q(name)),
             qelSqlValue(q(type)), qelSqlValue(qelString::fromInt(ordered)), qelSqlValue(q(stamp))}));
    }
    // Flattens each card to one string, so that a single comparison covers cards, lines,
    // quantities and their sequence. A line shows its remaining quantity, an add-on a ">" and no
    // quantity: 3 soups ordered with 1 fulfilled and croutons give "Soup=2 >Croutons".
    static std::vector<std::string> cards(App_KitchenMonitor& monitor) {
        std::vector<std::string> out;
        for (const FulfillmentOrder& card : monitor.queue.orders) {
            std::string text = card.title.toUtf8() + ":";
            for (const FulfillmentLine& l : card.lines)
                text += " " + std::string(l.isAddOn ? ">" : "") + l.text.toUtf8() +
                        (l.isAddOn ? "" : "=" + std::to_string(l.remaining));
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(KitchenMonitorTest, ListsTheOpenLinesOfLiveOrdersOfThisLocationOldestFirst) {
    qelString today;
    getTodayDate(today);
    const std::string day = today.toUtf8();
    // Order 12 is as old as order 15 but still New, so it stays listed; order 13 is settled like
    // order 15 but dated today. Each of the pairs differs in one respect, which shows that age
    // alone does not drop an order.
    order("o-live", "12", "New", "20000101");
    order("o-now", "13", "Settled", day.c_str());
    order("o-void", "14", "Voided", day.c_str());
    order("o-old", "15", "Settled", "20000101");
    order("o-far", "16", "New", day.c_str(), "2");
    // Soup is inserted before Tea but stamped after it, and the expected card reads Tea first: the
    // stamp decides, not the insertion.
    line("l-soup", "o-live", "Soup", "SALE", 3, "1", "20000101000000002");
    line("l-tea", "o-live", "Tea", "SALE", 1, "NULL", "20000101000000001");
    line("l-back", "o-live", "Wine", "RETURN", 1, "NULL", "20000101000000003");
    line("l-done", "o-live", "Bread", "SALE", 2, "2", "20000101000000004");
    // This is the lowest stamp of all the lines. Order 13 is expected ahead of order 12 although
    // its order date is the later one, so a card's place follows its lines and not its date.
    line("l-cake", "o-now", "Cake", "SALE", 1, "0", "20000101000000000");
    // The orders that must stay hidden each have an open line of their own; without one they would
    // have no card anyway and the test would prove nothing about status, date or location.
    line("l-void", "o-void", "Pie", "SALE", 1, "NULL", "20000101000000005");
    line("l-old", "o-old", "Stew", "SALE", 1, "NULL", "20000101000000006");
    line("l-far", "o-far", "Fish", "SALE", 1, "NULL", "20000101000000007", "2");
    ASSERT_TRUE(database.db().ExecuteSql(
        q("INSERT INTO OrderDetailAddOn(qeluid, OrderID, OrderDetailID, locationid, isactive, Description, "
          "lastupdatedate, updatedatetime) VALUES ('a-1', 'o-live', 'l-soup', '1', 'Y', 'Croutons', '20000101', "
          "'20000101000000000'), ('a-2', 'o-live', 'l-done', '1', 'Y', 'Butter', '20000101', '20000101000000000')")));
    // No reload is called before the cards are read, so the constructor itself has to load the
    // queue.
    App_KitchenMonitor monitor;
    EXPECT_EQ(cards(monitor), (std::vector<std::string>{"Order 13: Cake=1", "Order 12: Tea=1 Soup=2 >Croutons"}))
        << "a settled order of today is still cooked; the add-on of a done line is not shown";
}

// A cook reads a line's modifiers as the cashier added them: an order
// saved with three, one priced nothing, lists them in that order.
TEST_F(KitchenMonitorTest, ALinesModifiersStandInTheOrderTheyWereAdded) {
    OrderHeader burger;
    getTodayDate(burger.OrderDate);
    burger.CustomerID = addCustomer(u"Ann", u"Lee");
    burger.OrderStatus = q("New");
    // addLine returns the index of the new line, 0 for the first, and addAddOn below needs that
    // index to attach the modifiers.
    const int line = burger.addLine(qelString(), q("M1"), qelString(), qelString(), q("Burger"), 2, 9.5, qelString(),
                                    0, 0, 0, 0, false, q("1"), false, false, qelString(), q("SALE"), qelString());
    ASSERT_EQ(line, 0);
    // The names are neither in alphabetical nor in price sequence: sorting by name would put Bacon
    // first, sorting by rising price No Onions, the one that costs 0. Either mistake changes the
    // expected text.
    for (const char* modifier : {"Extra Cheese", "Bacon", "No Onions"})
        ASSERT_TRUE(burger.addAddOn(line, q(modifier), modifier[0] == 'N' ? 0 : 1.25));
    qelString message;
    ASSERT_TRUE(burger.save(std::vector<OrderPayment>{}, true, message)) << ascii(message);
    App_KitchenMonitor monitor;
    // NativeID is read after the save, so the expected title uses the number the order was stored
    // with.
    EXPECT_EQ(cards(monitor), (std::vector<std::string>{"Order " + burger.NativeID.toUtf8() +
                                                        ": Burger=2 >Extra Cheese >Bacon >No Onions"}));
}

TEST_F(KitchenMonitorTest, TheTimerReloadsEveryThirtySecondsUnlessAConfirmationIsOpen) {
    // The clock jumps far here: the fixture's watchdog would end the run.
    Win32Dispatcher::get().killTimer(&watchdog);
    qelFrame mainWindow;
    getApplication().setMainWindow(&mainWindow);
    order("o-1", "21", "New", "20000101");
    // Held by pointer so that the test can destroy the monitor while the clock still runs.
    auto monitor = std::make_unique<App_KitchenMonitor>();
    EXPECT_EQ(monitor->queue.getOrderCount(), 0) << "an order without lines has no card";
    line("l-1", "o-1", "Soup", "SALE", 1, "NULL", "20000101000000001");
    // The line was stored after the monitor loaded, so it can appear through a timer reload alone.
    // The two steps, 29999 and 1, meet the interval exactly; countItems gives -1 for an order that
    // has no card.
    Win32Dispatcher::get().advanceClock(29999);
    EXPECT_EQ(monitor->queue.countItems(u"o-1"), -1) << "not before 30 seconds";
    Win32Dispatcher::get().advanceClock(1);
    EXPECT_EQ(monitor->queue.countItems(u"o-1"), 1);
    line("l-2", "o-1", "Tea", "SALE", 1, "NULL", "20000101000000002");
    // Stands in for an open confirmation. The tick at 60000 finds it set and leaves the new line
    // out; the tick at 90000 finds it cleared and brings the count to 2.
    monitor->busy = 1;
    Win32Dispatcher::get().advanceClock(30000);
    EXPECT_EQ(monitor->queue.countItems(u"o-1"), 1) << "a tick while busy is skipped";
    monitor->busy = 0;
    Win32Dispatcher::get().advanceClock(30000);
    EXPECT_EQ(monitor->queue.countItems(u"o-1"), 2);
    // The clock then passes two more intervals. A timer that outlived its monitor would fire into
    // a destroyed object here, which is why nothing needs to be asserted.
    monitor.reset();
    Win32Dispatcher::get().advanceClock(60000);
    // mainWindow is a local of this test, so the application must let go of it before it is
    // destroyed.
    getApplication().setMainWindow(nullptr);
}

}  // namespace
