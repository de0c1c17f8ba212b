// The dashboard's cards and its hand-opened cash drawer: the menu card first,
// the back button returning to it from either other card; the drawer opened
// by hand needs a reason, and without one nothing is logged.

#include <filesystem>

#include "tests/app/editions/restaurant/RestaurantTestSupport.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace restauranttest;

namespace {

class DashboardTest : public RestaurantTest {
protected:
    void pressBack(App_Dashboard_Restaurant& board) { clickAt(host, board.cardPanel.getHeaderButtonRect()); }
    std::string shown(App_Dashboard_Restaurant& board) { return board.cardPanel.getShownCardName().toUtf8(); }
};

TEST_F(DashboardTest, TheBackButtonReturnsToTheMenuAndTheDrawerOpensOnlyWithAReason) {
    App_Dashboard_Restaurant& board = showDashboard();
    run([&] {
        EXPECT_EQ(shown(board), "MenuPanel");
        pressMenu(App_Dashboard_Restaurant::DinerSeating);
        EXPECT_EQ(shown(board), "DinerSeatingPanel");
        pressBack(board);
        EXPECT_EQ(shown(board), "MenuPanel");
        pressMenu(App_Dashboard_Restaurant::DeliveryStatus);
        EXPECT_EQ(shown(board), "DeliveriesAndTakeoutsPanel");
        pressBack(board);
        EXPECT_EQ(shown(board), "MenuPanel");

        answerWhenOpen<qelGetStringDialog>([this](qelGetStringDialog& ask) {
            answerBox();
            clickOn(ask, ask.okButton);
        });
        pressMenu(App_Dashboard_Restaurant::OpenCashDrawer);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"You must enter a reason for manually opening the cash drawer");
    EXPECT_FALSE(std::filesystem::exists(folders.file("qelDrawerLog.txt"))) << "nothing logged";
    qelString id;
    EXPECT_EQ(board.getSelectedCustomerId(id), 0) << "no home dashboard";
    EXPECT_TRUE(id.isEmpty());
}

}  // namespace
