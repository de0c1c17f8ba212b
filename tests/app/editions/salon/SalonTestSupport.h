/*
 * Provides the base fixture on which the salon tests build their data and drive the dashboard.
 * SetUp stores the records and keeps their keys in members, which the booking and dialog helpers
 * then use. Anything that clicks or opens a dialog runs as a script inside runDashboard, and the
 * answer to a dialog is registered before the action that opens it. Results are read back from the
 * database through appointmentsOf, so a test sees what was stored and not just what is shown.
 */
#pragma once
// The salon tests: a database with two stylists (Ann and Bob), the opening
// hours 9:00 to 17:00 every day, a "Hair" category with two services (Cut,
// 30 minutes; Colour, 60) and one customer; the dashboard shown in the host
// and helpers to add a visit's lines in the appointment dialog.

#include <filesystem>

#include "app/editions/salon/App_Dashboard_Salon.h"
#include "app/editions/salon/AvailableTimeSlots.h"
#include "app/editions/salon/SalonAppointments.h"
#include "app/editions/salon/qelAppointmentUtil.h"
#include "app/shell/MemoryGridSelectionDialog.h"
#include "foundation/qelDateTime.h"
#include "records/BusinessSettings.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "records/Category.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace salontest {

using saletest::ascii;
using dialogTests::clickOn;
// Positions of the buttons in a question box, counted from 0. Boxes that merely inform are
// answered with a plain 0.
constexpr int yesButton = 0;
constexpr int noButton = 1;

inline qelString dateIn(int days) {
    qelString d;
    getTodayDate(d);
    // Every negative count gives yesterday: -1 and -5 return the same date.
    if (days < 0) return getPreviousDate(d);
    addDaysToDate(d, days);
    return d;
}

class SalonBookTest : public saletest::SaleScreenTest {
protected:
    explicit SalonBookTest(dbtest::Backend backend = dbtest::Backend::SQLite) : SaleScreenTest(backend) {}
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function only, so it has
        // to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        BusinessSettings hours;
        ASSERT_TRUE(hours.load());
        for (int day = 1; day <= 7; ++day) hours.setHoursOfDay(day, {u"9", u"0", u"17", u"0"});
        qelString message;
        ASSERT_TRUE(hours.save(message)) << ascii(message);
        ann = addStylist(u"Ann", u"Ash");
        bob = addStylist(u"Bob", u"Birch");
        Category hair;
        hair.Name = u"Hair";
        hair.CategoryType = u"STOCK";
        ASSERT_TRUE(hair.save(message)) << ascii(message);
        // The key must be kept before the services are added, because addService files them under
        // this category.
        hairCategory = hair.qeluid;
        cut = addService(u"Cut", 30, 25.0);
        colour = addService(u"Colour", 60, 40.0);
        customer = addCustomer(u"Cora", u"Client");
    }

    qelString addStylist(const char16_t* first, const char16_t* last) {
        Employee e;
        e.FirstName = first;
        e.LastName = last;
        e.UserName = first;
        e.Password = u"pw-stylist";
        e.LocationNumber = u"1";
        e.IsServiceStaff = 1;
        qelString message;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(e.save(message)) << ascii(message);
        return e.qeluid;
    }
    qelString addService(const char16_t* name, int minutes, double price) {
        Product p;
        p.Sku = name;
        p.Name = name;
        p.CategoryID = hairCategory;
        p.Price = price;
        p.IsServiceProduct = 1;
        p.ServiceDuration = minutes;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.qeluid;
    }

    // Shows the dashboard in the host and runs the script inside its loop.
    void runDashboard(App_Dashboard_Salon& dash, std::function<void()> script) {
        // The dashboard is added to the host on the first call only. A test may run several
        // scripts on the same dashboard without placing it twice.
        if (!placed) {
            host.setSize(1250, 820);
            addRow(dash, 740, 1200);
            placed = true;
        }
        run(script);
    }
    // A cut booked for today whose checkout sale is left by the script
    // unsettled: the visit stays active. Its key.
    qelString checkoutLeftUnsettled(std::function<void(App_SaleDialog&)> leave) {
        qelString key, message;
        EXPECT_TRUE(salon::insertAppointment(dateIn(0), ann, customer, u"Cora", cut, u"Cut", qelString(), qelString(), 10, 0,
                                             10, 30, qelString(), key, message));
        App_Dashboard_Salon dash;
        runDashboard(dash, [&] {
            answer<App_SaleDialog>(leave);
            // The script given to answer plays the part of the user in the sale dialog; a sale
            // left unsettled makes checkout return 0.
            EXPECT_EQ(dash.checkout(key, customer), 0);
        });
        EXPECT_EQ(appointmentsOf(key, "AppointmentStatus"), "ACTIVE");
        return key;
    }
    void doubleClickAt(App_Dashboard_Salon& dash, int column, int hour, int minute) {
        int x = 0, y = 0;
        // A fatal check, so that a time the book does not show ends the helper instead of clicking
        // at 0, 0.
        ASSERT_TRUE(dash.book.findCell(column, hour, minute, x, y)) << hour << ":" << minute;
        doubleClick(x, y);
    }
    // The service's line added through the category and service buttons;
    // the info form is answered with OK after setting its stylist.
    void addLine(AppointmentDialog& d, const qelString& service, const qelString& stylist) {
        // The button events are handed to the dialog directly, category first and then service.
        // The second one opens the info form, so its answer is registered in between. An empty
        // stylist leaves the form's own choice.
        ActionEvent category;
        category.sourceId = d.categories.getId();
        category.commandText = hairCategory;
        d.actionPerformed(&category);
        answer<qelGeneralInputDialog>([stylist](qelGeneralInputDialog& form) {
            if (stylist.length()) form.setValue(u"stylist", stylist);
            clickOn(form, form.okButton);
        });
        ActionEvent pick;
        pick.sourceId = d.services.getId();
        pick.commandText = service;
        d.actionPerformed(&pick);
    }
    // The column is pasted into the statement, so it can be an expression such as COUNT(*) or two
    // columns joined with ||; the key is bound as a parameter.
    std::string appointmentsOf(const qelString& key, const char* column) {
        return scalar(std::string("SELECT ") + column + " FROM Appointment WHERE qeluid = ?", {qelSqlValue(key)});
    }
    static void saveShot(qelDialog& window, const std::string& name) {
        // The picture is taken from the modal state's back buffer, so the window must be open
        // modally and is repainted first to show its latest contents.
        window.repaint();
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window.getModalState()->backBuffer.back.savePng(
            qelString::fromUtf8((folder / (name + ".png")).string())));
    }

    // Changes stored data directly, for states a test needs without going through the screens. The
    // using declaration below keeps the base's run for scripts visible, which this overload would
    // otherwise hide.
    bool run(const char* sql, const qelSqlParams& params) {
        qelString message;
        return qelRecordStore::execute(qelString::fromUtf8(sql), params, message);
    }
    using SaleScreenTest::run;

    bool placed = false;
    qelString ann, bob, hairCategory, cut, colour, customer;
};

}  // namespace salontest
