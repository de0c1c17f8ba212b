// The scrollable editable base under a small sheet of five kinds of cells
// (text, choice list, mask, toggle, amount): every in-place editor driven
// through the window's entry point, with the values it stores.

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelScrollableEditableComponent.h"

using namespace dialogTests;

namespace {

using Base = qelScrollableEditableComponent;

// Rows of five cells, 20 pixels high; the columns share the width.
class Sheet : public Base {
public:
    // Row positions in hit testing, cell rectangles and the visible row count all rest on this
    // height and a one-pixel border. They must change together, or clicks would land on other
    // cells than the ones painted.
    static constexpr int rowHeight = 20;
    std::vector<std::vector<qelString>> cells;
    std::vector<qelProperty> choices;
    std::vector<std::u16string> stores;  // "row,column=value" per setCellValue
    // One editor type per column, the same in every row. A test may change an entry before its
    // cell is entered.
    int types[5] = {editText, editChoice, editMask, editToggle, editAmount};

    void addRow(std::initializer_list<const char16_t*> values) {
        std::vector<qelString> row;
        for (const char16_t* v : values) row.emplace_back(v);
        cells.push_back(row);
    }
    // At the width of 520 used here this is 518 / 5 = 103, with 3 pixels left over at the right.
    int columnWidth() const { return (width - 2) / 5; }
    int rowsShown() const { return (height - 2) / rowHeight; }
    int getRowCount() override { return static_cast<int>(cells.size()); }
    int getVisibleRowCount() override { return rowsShown(); }
    int getColumnCount() override { return 5; }
    int getRowAt(int px, int py) override {
        if (px < x || px >= x + width || py < y + 1) return -1;
        // The one-pixel border is taken off before dividing, so k counts the row places from the
        // top of the view.
        const int k = (py - y - 1) / rowHeight;
        // Places without a row give -1: with three rows and room for six, a click on the fourth
        // place hits nothing.
        return k < rowsShown() && firstVisibleRow + k < getRowCount() ? firstVisibleRow + k : -1;
    }
    int getColumnAt(int px, int py) override {
        // A point outside any row has no column either, which also keeps points left or right of
        // the sheet out of the division.
        if (getRowAt(px, py) < 0) return -1;
        // The limit of 4 gives the leftover pixels to the last column: at offset 515, 515 / 103
        // would be 5.
        return std::min(4, (px - x - 1) / columnWidth());
    }
    int getCellEditInfo(int row, int column, int& editable, int& editType, qelString& format) override {
        editable = row >= 0 && row < getRowCount() && column >= 0 && column < 5;
        // The type is looked up only for a cell that exists, since the column may be -1 before any
        // cell has been entered.
        editType = editable ? types[column] : editText;
        format = u"##/##";
        return 1;
    }
    int getCellOptions(int, int, std::vector<qelProperty>& options) override {
        // Every cell offers the same list, so a test changes the options by editing choices before
        // it opens one.
        options = choices;
        return 1;
    }
    int getToggleValues(int, int, qelString& on, qelString& off) override {
        on = u"Yes";
        off = u"No";
        return 1;
    }
    // Where the cell lies while its row is in view.
    qelRect rectOf(int row, int column) const {
        // This works for any row, even one scrolled out of view, where the result lies outside the
        // sheet. Tests use it to aim clicks, while getCellRect first checks that the row is in
        // view.
        return qelRect(x + 1 + column * columnWidth(), y + 1 + (row - firstVisibleRow) * rowHeight, columnWidth(),
                       rowHeight);
    }
    int getCellRect(int row, int column, qelRect& rect) override {
        if (row < firstVisibleRow || row > lastVisibleRow || column < 0) return 0;
        rect = rectOf(row, column);
        return 1;
    }
    int setCellValue(int row, int column, const qelString& value) override {
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = value;
        // Each call is logged even if the value is unchanged, so a test can tell "not stored" from
        // "stored again".
        stores.push_back(str(qelString::fromInt(row) + u"," + qelString::fromInt(column) + u"=" + value));
        return 1;
    }
    int getCellValue(int row, int column, qelString& value) override {
        // Returns 0 and leaves value untouched for a cell that does not exist.
        if (row < 0 || row >= getRowCount() || column < 0 || column >= 5) return 0;
        value = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        return 1;
    }
    void paintContent(qelDrawable* g, qelRect) override {
        for (int k = 0; k < rowsShown() && firstVisibleRow + k < getRowCount(); ++k)
            for (int c = 0; c < 5; ++c) {
                qelRect r;
                // Asking getCellRect keeps the painted text at the place where the editor and the
                // clicks expect the cell.
                if (getCellRect(firstVisibleRow + k, c, r))
                    g->drawTextInRect(cells[static_cast<std::size_t>(firstVisibleRow + k)][static_cast<std::size_t>(c)],
                                      r, 0, 1, 1);
            }
    }
    void currentRowChanged(int oldRow, int newRow) override { moves.push_back({oldRow, newRow}); }
    void rowDoubleClicked(MouseEvent*, int row) override { doubleClicked.push_back(row); }
    std::vector<std::pair<int, int>> moves;
    std::vector<int> doubleClicked;
};

class ScrollableEditableTest : public DialogHostTest {
protected:
    ScrollableEditableTest() {
        host.setSize(560, 300);
        // The first part of each option is its name, which is what a cell stores; the second is
        // the readable text.
        sheet.choices = {qelProperty(u"C", u"Cash"), qelProperty(u"K", u"Check"), qelProperty(u"D", u"Card")};
        sheet.addRow({u"abc", u"C", u"12/34", u"Yes", u"1.00"});
        // The value "maybe" matches neither toggle value, which the toggle test relies on.
        sheet.addRow({u"def", u"K", u"", u"maybe", u""});
        sheet.addRow({u"ghi", u"D", u"", u"No", u""});
        // A height of 122 gives (122 - 2) / 20 = 6 row places, so the three rows all fit and
        // nothing scrolls.
        addRow(sheet, 122, 520);
    }
    void clickCell(int row, int column) {
        const qelRect r = sheet.rectOf(row, column);
        // Six pixels from the left stays well inside the cell, whatever its width.
        click(r.x + 6, r.y + r.height / 2);
    }
    void typeText(const std::u16string& text) {
        for (char16_t c : text) type(c);
    }
    void shiftTab() { deliver(Win32Message::keyDown(win32::VK_TAB, 0, 1)); }
    qelString cell(int row, int column) { return sheet.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
    Sheet sheet;
};

TEST_F(ScrollableEditableTest, EachEditorStoresItsValueWhenTheCellIsLeft) {
    run([&] {
        sheet.requestFocus();
        key(win32::VK_TAB);  // from column -1 to the text cell
        ASSERT_TRUE(sheet.getEditor().active);
        EXPECT_EQ(sheet.getEditor().editType, Base::editText);
        // Moves the caret behind "abc", so the typed letter is appended.
        key(win32::VK_END);
        typeText(u"Z");
        EXPECT_EQ(str(cell(0, 0)), u"abc") << "stored only when the cell is left";
        key(win32::VK_TAB);
        EXPECT_EQ(str(cell(0, 0)), u"abcZ");
        // The choice list opens at once; Down and Enter store the option's name.
        EXPECT_TRUE(sheet.getEditor().listOpen);
        // The cell holds C, the first option, so one step down reaches K.
        key(win32::VK_DOWN);
        key(win32::VK_RETURN);
        EXPECT_EQ(str(cell(0, 1)), u"K");
        EXPECT_FALSE(sheet.getEditor().listOpen);
        // This is F4, which opens the list again without leaving the cell.
        key(win32::VK_F1 + 3);
        EXPECT_TRUE(sheet.getEditor().listOpen);
        key(win32::VK_TAB);
        // The mask cell takes digits into its slots.
        EXPECT_EQ(sheet.getEditor().editType, Base::editMask);
        key(win32::VK_HOME);
        // The slash belongs to the format ##/##, so the four digits fill the slots around it and
        // the stored text includes it.
        typeText(u"0915");
        key(win32::VK_TAB);
        EXPECT_EQ(str(cell(0, 2)), u"09/15");
        // The toggle flips with the space bar.
        typeText(u" ");
        // Unlike the text editor, the toggle stores each flip at once, before the cell is left.
        EXPECT_EQ(str(cell(0, 3)), u"No");
        typeText(u" ");
        EXPECT_EQ(str(cell(0, 3)), u"Yes");
        key(win32::VK_TAB);
        EXPECT_EQ(sheet.getEditor().editType, Base::editAmount);
        key(win32::VK_END);
        // "1.00" has four characters, so the last two presses meet an empty field and must do
        // nothing.
        for (int i = 0; i < 6; ++i) key(win32::VK_BACK);
        // The amount editor refuses the letter, so only 12.5 is stored.
        typeText(u"12.5x");
        key(win32::VK_TAB);  // the last column: on to the next row
        EXPECT_EQ(str(cell(0, 4)), u"12.5");
        EXPECT_EQ(sheet.getCurrentRow(), 1);
        EXPECT_EQ(sheet.getCurrentColumn(), 0);
    });
    ASSERT_FALSE(sheet.moves.empty());
    EXPECT_EQ(sheet.moves.back(), std::make_pair(0, 1));
}

TEST_F(ScrollableEditableTest, LeavingAnUntouchedTextCellStoresNothingAndToggleCoversStrangeValues) {
    run([&] {
        clickCell(1, 0);
        clickCell(1, 2);
        clickCell(1, 4);
        // The amount cell is still being edited at this point; it is left by the next click, and
        // the full list of stores at the end covers it.
        EXPECT_TRUE(sheet.stores.empty());
        clickCell(1, 3);  // "maybe" is neither value: it becomes the on value
        EXPECT_EQ(str(cell(1, 3)), u"Yes");
        clickCell(1, 3);
        EXPECT_EQ(str(cell(1, 3)), u"No");
    });
    EXPECT_EQ(sheet.stores, (std::vector<std::u16string>{u"1,3=Yes", u"1,3=No"}));
}

TEST_F(ScrollableEditableTest, ChoiceListByMouseAndItsPlaceAndSize) {
    run([&] {
        clickCell(2, 1);
        ASSERT_TRUE(sheet.getEditor().listOpen);
        qelRect cellRect;
        sheet.getCellRect(2, 1, cellRect);
        const qelRect list = sheet.getEditor().listRect;
        EXPECT_EQ(list.height, 3 * cellRect.height);
        EXPECT_EQ(list.width, 200) << "a narrow cell gets a 200-pixel list";
        ASSERT_EQ(sheet.getEditor().optionAreas.size(), 3u);
        const qelRect check = sheet.getEditor().optionAreas[1].rect;
        EXPECT_EQ(check.y, sheet.getEditor().optionAreas[0].rect.getBottom());
        // A click on the second option stores its name, replacing D with K, and closes the list.
        click(check.x + 10, check.y + check.height / 2);
        EXPECT_EQ(str(cell(2, 1)), u"K");
        EXPECT_FALSE(sheet.getEditor().listOpen);
        clickCell(2, 1);  // a press on the edited cell flips the list
        EXPECT_TRUE(sheet.getEditor().listOpen);
        key(win32::VK_ESCAPE);
        // With two options left the list shrinks to two rows, so its height follows the number of
        // options.
        sheet.choices.resize(2);
        clickCell(1, 1);
        EXPECT_EQ(sheet.getEditor().listRect.height, 2 * cellRect.height);
    });
}

TEST_F(ScrollableEditableTest, ChoiceListNearTheRightEdgeEndsOneLeftOfTheCell) {
    sheet.types[4] = Base::editChoice;
    // Three options plus seven make ten, with indexes 0 to 9, more than the list shows at once.
    for (int i = 0; i < 7; ++i) sheet.choices.push_back(qelProperty(qelString::fromInt(i), qelString::fromInt(i)));
    run([&] {
        clickCell(0, 4);
        qelRect cellRect;
        sheet.getCellRect(0, 4, cellRect);
        ASSERT_LT(cellRect.width, 200);
        const qelRect list = sheet.getEditor().listRect;
        EXPECT_EQ(list.width, 200);
        // Starting at the cell's left edge, 200 pixels would run past the sheet, so the list is
        // placed from the right instead.
        EXPECT_EQ(list.getRight(), cellRect.getRight() - 1);
        // The height stops at three rows although there are ten options; the rest is reached by
        // scrolling.
        EXPECT_EQ(list.height, 3 * cellRect.height);
        // Page Down twice walks the window of options, End reaches the last.
        key(win32::VK_NEXT);
        // The first press reaches the last of the three options that fit, and the second goes
        // three further, from 2 to 5.
        EXPECT_EQ(sheet.getEditor().selectedOption, 2);
        key(win32::VK_NEXT);
        EXPECT_EQ(sheet.getEditor().selectedOption, 5);
        key(win32::VK_END);
        EXPECT_EQ(sheet.getEditor().selectedOption, 9);
        key(win32::VK_HOME);
        EXPECT_EQ(sheet.getEditor().selectedOption, 0);
    });
}

TEST_F(ScrollableEditableTest, TabAndShiftTabStopAtTheEndsAndHandTheFocusOn) {
    run([&] {
        clickCell(2, 4);
        KeyEvent tab;
        // A result of 0 means that no cell follows in that direction, and the current cell stays;
        // 1 means that the key was used for a move.
        EXPECT_EQ(sheet.keyTab(&tab), 0);
        EXPECT_EQ(sheet.getCurrentColumn(), 4);
        clickCell(0, 0);
        tab.shiftDown = 1;
        EXPECT_EQ(sheet.keyTab(&tab), 0);
        clickCell(1, 0);
        // Going back from the first column wraps to the last column of the row above, from (1, 0)
        // to (0, 4).
        EXPECT_EQ(sheet.keyTab(&tab), 1);
        EXPECT_EQ(sheet.getCurrentRow(), 0);
        EXPECT_EQ(sheet.getCurrentColumn(), 4);
        shiftTab();
        EXPECT_EQ(sheet.getCurrentColumn(), 3);
    });
}

TEST_F(ScrollableEditableTest, AnEmptyListIgnoresMovesAndADoubleClickReportsTheRow) {
    Sheet empty;
    addRow(empty, 60, 520);
    run([&] {
        empty.requestFocus();
        // With no rows there is nothing to move to, so the current row must stay 0 and no row
        // change may be reported.
        for (int k : {win32::VK_DOWN, win32::VK_NEXT, win32::VK_END}) key(k);
        KeyEvent tab;
        EXPECT_EQ(empty.keyTab(&tab), 0);
        EXPECT_EQ(empty.getCurrentRow(), 0);
        EXPECT_TRUE(empty.moves.empty());
        // The double click goes to the fixture's own filled sheet, not to the empty one.
        const qelRect r = sheet.rectOf(1, 0);
        doubleClick(r.x + 4, r.y + 4);
    });
    EXPECT_EQ(sheet.doubleClicked, (std::vector<int>{1}));
}

}  // namespace
