// The floor layout designer: a table placed on an empty cell takes that cell
// and the spans of its form, which stay within the grid; a table that would
// cover another is refused; a table with guests is not deleted, a free one
// is kept marked deleted. Changes are stored when made.

#include "app/editions/restaurant/App_RestaurantLayoutDialog.h"
#include "app/editions/restaurant/LayoutItemDialog.h"
#include "tests/app/editions/restaurant/RestaurantTestSupport.h"
#include "tests/app/sales/OrderScreensTestSupport.h"

using namespace restauranttest;

namespace {

constexpr int yesButton = 0;

class FloorDesignerTest : public RestaurantTest {
protected:
    static qelRect cellRect(App_RestaurantLayoutDialog& d, int row, int column) {
        d.iconGrid.repaint();
        return d.iconGrid.cells[static_cast<size_t>(row * 10 + column)].rect;
    }
    static qelRect iconRect(App_RestaurantLayoutDialog& d, const char16_t* name) {
        d.iconGrid.repaint();
        for (const qelIconGridIcon& icon : d.iconGrid.icons)
            if (icon.caption == name) return icon.screenRect;
        return qelRect();
    }
    // Runs the designer over the host; the script acts inside it.
    void design(std::function<void(App_RestaurantLayoutDialog&)> script) {
        App_RestaurantLayoutDialog designer;
        run([&] {
            answerWhenOpen<App_RestaurantLayoutDialog>([script](App_RestaurantLayoutDialog& d) {
                script(d);
                clickOn(d, d.okButton);
            });
            designer.showModal(&host);
        });
    }
};

TEST_F(FloorDesignerTest, ANewTableTakesTheClickedCellAndStaysInsideTheGridWithoutCoveringAnother) {
    // The last row's two last tables are gone, so their cells are empty.
    database.db().ExecuteSql(q("UPDATE FloorLayoutItem SET isactive = 'N' WHERE Name IN ('99', '100')"));
    qelString message;
    ASSERT_TRUE(FloorLayoutItem::takeTable(table(u"5").getUid(), u"Occupied", u"Kim", 3, message)) << ascii(message);
    design([&](App_RestaurantLayoutDialog& d) {
        answer<LayoutItemDialog>([this](LayoutItemDialog& form) {
            EXPECT_EQ(form.columnSpanSpinner.getText().toLong(), 1);
            typeInto(form, form.nameField, u"Patio");
            typeInto(form, form.actionField, u"P1");
            typeInto(form, form.imageField, u"../../etc/passwd");
            answerBox();
            clickOn(form, form.okButton);
            typeInto(form, form.imageField, u"");
            form.columnSpanSpinner.repaint();
            for (int i = 0; i < 5; ++i) clickAt(form, form.columnSpanSpinner.upRect);
            clickOn(form, form.okButton);
        });
        clickAt(d, cellRect(d, 9, 8));
        saveScreenshotOf(d, "restaurant-floor-designer");

        // Table 1 made two cells wide would cover table 2.
        answer<LayoutItemDialog>([](LayoutItemDialog& form) {
            form.columnSpanSpinner.repaint();
            clickAt(form, form.columnSpanSpinner.upRect);
            clickOn(form, form.okButton);
        });
        answerBox();
        const qelRect one = iconRect(d, u"1");
        ordertest::doubleClickIn(d, one.x + one.width / 2, one.y + one.height / 2);

        // Table 5 has guests: not deleted. Table 6 is, after the question.
        const qelRect five = iconRect(d, u"5");
        clickAt(d, five);
        answerBox();
        keyIn(d, win32::VK_DELETE);
        const qelRect six = iconRect(d, u"6");
        clickAt(d, six);
        answerBox(yesButton);
        keyIn(d, win32::VK_DELETE);
    });
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"Please enter the picture as a file name of the images folder");
    EXPECT_EQ(boxes[1].text, u"The table would cover table 2");
    EXPECT_EQ(boxes[2].text, u"Table 5 is Occupied; free it before deleting it");
    EXPECT_EQ(boxes[3].text, u"Are you sure you want to delete table 6?");
    const FloorLayoutItem patio = table(u"P1");
    EXPECT_EQ(str(patio.Name), u"Patio");
    EXPECT_EQ(patio.StartRow, 9);
    EXPECT_EQ(patio.StartColumn, 8);
    EXPECT_EQ(patio.ColumnSpan, 2) << "no further than the grid's edge";
    EXPECT_EQ(patio.RowSpan, 1);
    EXPECT_EQ(str(patio.Status), u"Available");
    EXPECT_EQ(table(u"1").ColumnSpan, 1) << "the refused change is not stored";
    EXPECT_EQ(scalar("SELECT isactive FROM FloorLayoutItem WHERE Name = '5'"), "Y");
    EXPECT_EQ(scalar("SELECT isactive FROM FloorLayoutItem WHERE Name = '6'"), "N") << "kept, marked deleted";
}

}  // namespace
