// The open-orders picker: which orders it lists and in what order, and how
// a double click, Select, Enter, Cancel and Escape end it.

#include "app/sales/App_OpenOrdersDialog.h"
#include "tests/app/sales/OrderScreensTestSupport.h"

using namespace ordertest;

namespace {

// These tests store orders in a scratch database, open the picker modally and check its rows, its
// result and the order number it hands back. Each test gives its steps to answer before calling
// showModal, so they act on the open dialog and must end it for showModal to return. What the
// steps read goes into variables outside the run block or is checked on the spot, and message
// boxes are collected in boxes for checks afterwards.
class OpenOrdersTest : public OrderScreensTest {
protected:
    // Stamps the order's times so that the order of the rows is known.
    void stamp(const OrderHeader& order, const char* orderTime, const char* changed) {
        // A failed ASSERT returns from stamp alone, so the calling test carries on with unstamped
        // rows.
        ASSERT_TRUE(database.db().ExecuteSql(
            q("UPDATE OrderHeader SET OrderDateTime = ?, updatedatetime = ? WHERE qeluid = ?"),
            {qelSqlValue(q(orderTime)), qelSqlValue(q(changed)), qelSqlValue(order.getUid())}));
    }
    std::u16string cell(qelGrid& grid, int64_t row, const char16_t* column) {
        qelString text;
        grid.getCellValue(row, column, text);
        return str(text);
    }
};

TEST_F(OpenOrdersTest, ListsTheNewOrdersOfThisLocationLastChangedFirstAndADoubleClickPicksOne) {
    const qelString widget = addProduct("W1", "Widget");
    const Line line{widget, "Widget", 1, 0, ""};
    const OrderHeader older = saveOrder(q("99999999"), {line}, "New", "Ann");
    const OrderHeader newer = saveOrder(q("99999999"), {line}, "New", "O'Hara");
    saveOrder(q("99999999"), {line}, "Settled", "Settled");
    saveOrder(q("99999999"), {line}, "Voided", "Voided");
    // An order belongs to the location in use when it is saved, so this "New" order differs from
    // the listed ones by location alone. Location 1 has to be back in use before the dialog opens.
    database.db().useLocation(q("2"));
    saveOrder(q("99999999"), {line}, "New", "Elsewhere");
    database.db().useLocation(q("1"));
    // Taken later, changed earlier: the last change decides the order of the rows.
    stamp(older, "20240301090000", "20240305120000000");
    // Ann's order was taken on 1 March and changed on 5 March, O'Hara's taken on 2 March and
    // changed on 4 March. Sorting by order time, latest first, would put O'Hara on top, so the
    // expected Ann, O'Hara tells the two sort keys apart.
    stamp(newer, "20240302100000", "20240304120000000");

    // Starting at -1 makes the later checks fail if the dialog's steps never run.
    int64_t rows = -1;
    std::vector<std::u16string> names, numbers, times;
    int64_t selected = -1;
    run([&] {
        App_OpenOrdersDialog dialog;
        answer<App_OpenOrdersDialog>([&](App_OpenOrdersDialog& d) {
            qelGrid& grid = d.panel.grid;
            rows = grid.getRowCount();
            selected = grid.getSelectedRow();
            for (int64_t r = 0; r < rows; ++r) {
                names.push_back(cell(grid, r, u"CustomerName"));
                numbers.push_back(cell(grid, r, u"orderno"));
                times.push_back(cell(grid, r, u"OrderDateTime"));
            }
            saveScreenshotOf(d, "sales-open-orders");
            // Row 1 is not the row selected on opening, so the result shows that the double click
            // itself chose the order.
            const qelPoint at = centreOf(cellOf(grid, 1, u"CustomerName"));
            doubleClickIn(d, at.x, at.y);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
        EXPECT_EQ(str(dialog.getSelectedOrderNumber()), str(newer.getNativeId()));
    });
    ASSERT_EQ(rows, 2);
    EXPECT_EQ(selected, 0) << "the first row is selected when the dialog opens";
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Ann", u"O'Hara"}));
    EXPECT_EQ(numbers, (std::vector<std::u16string>{str(older.getNativeId()), str(newer.getNativeId())}));
    EXPECT_EQ(times, (std::vector<std::u16string>{u"20240301090000", u"20240302100000"}))
        << "the order time is when the order was taken";
}

TEST_F(OpenOrdersTest, EnterClosesWithoutANumberCancelAndEscapeWithNothing) {
    // One order is listed, so the empty number after Enter does not come from an empty list.
    saveOrder(q("99999999"), {{addProduct("W1", "Widget"), "Widget", 1, 0, ""}});
    struct Case {
        const char* how;
        std::function<void(App_OpenOrdersDialog&)> act;
        int result;
    };
    // Enter ends with 1, the same result as a double click, but without a number. A result of 1
    // alone therefore does not mean that an order was picked.
    const Case cases[] = {
        {"Enter", [](App_OpenOrdersDialog& d) { keyIn(d, win32::VK_RETURN); }, 1},
        {"Cancel", [](App_OpenOrdersDialog& d) { clickOn(d, d.panel.cancelButton); }, 0},
        {"Escape", [](App_OpenOrdersDialog& d) { keyIn(d, win32::VK_ESCAPE); }, 0},
    };
    for (const Case& c : cases) {
        run([&] {
            App_OpenOrdersDialog dialog;
            answer<App_OpenOrdersDialog>(c.act);
            dialog.showModal(&host);
            EXPECT_EQ(dialog.getResult(), c.result) << c.how;
            EXPECT_EQ(str(dialog.getSelectedOrderNumber()), u"") << c.how;
        });
    }
}

TEST_F(OpenOrdersTest, SelectWithoutOrdersWarnsAndKeepsTheDialogOpen) {
    saveOrder(q("99999999"), {{addProduct("W1", "Widget"), "Widget", 1, 0, ""}}, "Settled");
    run([&] {
        App_OpenOrdersDialog dialog;
        answer<App_OpenOrdersDialog>([&](App_OpenOrdersDialog& d) {
            EXPECT_EQ(d.panel.grid.getRowCount(), 0);
            // The box's answer is set up before the click that raises the box.
            answerBox();
            clickOn(d, d.panel.selectButton);
            EXPECT_TRUE(d.getPeer()->isWindow()) << "still open";
            keyIn(d, win32::VK_ESCAPE);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 0);
    });
    // The count is asserted first because boxes[0] must not be read when no box came up.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"No order is currently selected");
    EXPECT_EQ(boxes[0].title, u"");
}

}  // namespace
