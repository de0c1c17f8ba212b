#pragma once
// The restaurant screens' tests: the sale screen's set-up in the restaurant
// edition, with a kitchen printer left to the print dialog, the dashboard
// in the test's host window, the floor plan's tables by name, and the
// database's rows read back.

#include <memory>
#include <string>

#include "app/editions/restaurant/App_Dashboard_Restaurant.h"
#include "app/editions/restaurant/App_KitchenMonitor.h"
#include "app/editions/restaurant/App_ModifierSelectionDialog.h"
#include "foundation/App_Software.h"
#include "print/qelPrintServices.h"
#include "print/qelPrinterRecordManager.h"
#include "records/FloorLayoutItem.h"
#include "tests/app/sales/SaleScreenTestSupport.h"
#include "ui/widgets/qelMultipleInputDialog.h"
#include "ui/widgets/qelPickNumberDialog.h"

namespace restauranttest {

using namespace saletest;

// The sale screen's later screens: the restaurant's modifier choice.
class RestaurantScreens : public LaterScreens {
public:
    bool chooseModifiers(qelComponent* parent, std::vector<Choice>& chosen) override {
        return ::chooseModifiers(parent, chosen);
    }
};

class RestaurantTest : public SaleScreenTest {
protected:
    explicit RestaurantTest(dbtest::Backend backend = dbtest::Backend::SQLite) : SaleScreenTest(backend) {}

    void SetUp() override {
        SaleScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        App_Software::getInstance().setEdition(u"QoRestaurant");
        installPrintServices();
        PrinterRecord kitchen;
        kitchen.printerType = 12;
        std::vector<PrinterRecord> printers{kitchen};
        installSaleScreens(&later);
        ASSERT_TRUE(qelPrinterRecordManager().savePrinters(printers));
        host.setSize(1024, 740);
    }
    void TearDown() override {
        for (const std::shared_ptr<int>& id : pendingAnswers) Win32Dispatcher::get().killTimer(id.get());
        dashboard.reset();
        printerServices() = qelPrinterServices();
        App_Software::getInstance().setRentalEdition();
        SaleScreenTest::TearDown();
    }

    // The dashboard filling the host.
    App_Dashboard_Restaurant& showDashboard() {
        dashboard = std::make_unique<App_Dashboard_Restaurant>();
        addRow(*dashboard, 700, 1004);
        return *dashboard;
    }
    // Presses one of the dashboard's menu buttons.
    void pressMenu(App_Dashboard_Restaurant::Command command) {
        clickCenter(dashboard->menuButtons[static_cast<size_t>(command)]);
    }
    // The icon of the named table on the floor plan as last painted.
    qelRect tableRect(const char16_t* name) {
        for (const qelIconGridIcon& icon : dashboard->dinerSeatingPanel.iconGrid.icons)
            if (icon.caption == name) return icon.screenRect;
        ADD_FAILURE() << "no table " << ascii(qelString(name));
        return qelRect();
    }
    void rightClickTable(const char16_t* name) {
        host.repaint();
        const qelRect r = tableRect(name);
        rightClick(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Acts on the next window of type T once it is the newest one and its
    // loop waits for input (for windows that open after a pop-up menu or
    // another dialog): tried at every tick of a short timer.
    template <typename T>
    void answerWhenOpen(std::function<void(T&)> act) {
        auto id = std::make_shared<int>(0);
        Win32Dispatcher::get().setTimer(id.get(), 5, [id, act] {
            T* dialog = dynamic_cast<T*>(dialogTests::newestWindow());
            if (!dialog) return;
            Win32Dispatcher::get().killTimer(id.get());
            act(*dialog);
        });
        pendingAnswers.push_back(id);
    }
    // Clicks the field at its left end (off the keyboard button the edition's
    // fields show), clears it and types the text.
    static void typeInto(qelWindow& w, const qelComponent& field, const std::u16string& text) {
        clickIn(w, field.getX() + 4, field.getY() + field.getHeight() / 2);
        keyIn(w, win32::VK_END);
        for (int i = 0; i < 40; ++i) keyIn(w, win32::VK_BACK);
        typeIn(w, text);
    }
    // Clicks the centre of a rectangle of the window.
    static void clickAt(qelWindow& w, const qelRect& r) { clickIn(w, r.x + r.width / 2, r.y + r.height / 2); }
    // The next two-value question is answered with the texts and OK.
    void answerTwoValues(const std::u16string& first, const std::u16string& second) {
        answerWhenOpen<qelMultipleInputDialog>([first, second](qelMultipleInputDialog& d) {
            typeInto(d, d.getField(0).field, first);
            typeInto(d, d.getField(1).field, second);
            keyIn(d, win32::VK_RETURN);
        });
    }

    FloorLayoutItem table(const char16_t* name) {
        FloorLayoutItem t;
        EXPECT_TRUE(t.loadByActionName(name)) << ascii(qelString(name));
        return t;
    }

    std::unique_ptr<App_Dashboard_Restaurant> dashboard;
    std::vector<std::shared_ptr<int>> pendingAnswers;
    RestaurantScreens later;
};

}  // namespace restauranttest
