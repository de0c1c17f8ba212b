// The customer editor's phone field as a cashier fills it: a click into the
// empty field and ten digits typed keep all ten, shown in the phone mask and
// stored with the customer. Under Xvfb without a window manager (run by
// xvfb_gtest.sh) the editor's picture is saved as xvfb-customer-phone.png.

#include <cstdlib>
#include <string>

#include "app/customers/CustomerDialog.h"
#include "records/Customer.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/qelProgramImages.h"

using namespace dialogTests;
using dashtest::u16;

namespace {

class CustomerPhoneTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        installProgramImages(getApplication().getImagesFolder());
    }
    static std::string shotName() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        return driver && std::string(driver) == "x11" ? "xvfb-customer-phone" : "customer-editor-phone";
    }
};

TEST_F(CustomerPhoneTest, TenDigitsTypedAfterAClickIntoTheEmptyPhoneFieldAreAllKept) {
    std::u16string shown;
    CustomerDialog editor(1, 0, 0);
    run([&] {
        answer<CustomerDialog>([&](CustomerDialog& d) {
            retype(d, d.firstNameField, u"Dana");
            retype(d, d.lastNameField, u"Buyer");
            clickOn(d, d.telephoneField);
            typeIn(d, u"5551234567");
            shown = u16(d.telephoneField.getValue());
            d.repaint();
            saveScreenshotOf(d, shotName().c_str());
            answerBox();
            clickOn(d, d.saveButton);
            clickOn(d, d.cancelButton);
        });
        editor.editCustomer(&host, qelString());
    });
    EXPECT_EQ(shown, u"(555) 123-4567");
    qelString id, name;
    ASSERT_TRUE(editor.getSavedCustomer(id, name));
    Customer stored;
    ASSERT_TRUE(stored.loadByUid(id));
    EXPECT_EQ(u16(stored.Telephone), u"5551234567");
}

}  // namespace
