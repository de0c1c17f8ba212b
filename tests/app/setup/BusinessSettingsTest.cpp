// The business settings screen: the defaults of a new database, every page
// saved and shown again from the one row, and the checks of the hours, the
// telephone mask and the date parts, each stopping the save before anything
// is written.

#include "app/setup/BusinessSettingsDialog.h"
#include "tests/app/setup/SetupTestSupport.h"

using namespace setuptest;

namespace {

// Plays a user's entries into the settings dialog and compares them with the columns of the
// BusinessSettings table. Both tests go through `open`, which builds a new dialog for each visit,
// so whatever a later visit shows has come from the database. The first test makes a round trip
// over all the tabs; the second runs a table of refused entries and ends with odd ones that are
// accepted. `result` holds how the last dialog ended, while `boxes` gathers messages until it is
// cleared.
class BusinessSettingsTest : public SetupHost {
protected:
    void open(std::function<void(BusinessSettingsDialog&)> script) {
        BusinessSettingsDialog dialog;
        runDialog<BusinessSettingsDialog>(dialog, script);
        // Read once the dialog's loop has ended: 1 after OK, 0 after Cancel.
        result = dialog.getResult();
    }
    // The name goes into the SQL as it stands, so an expression such as COALESCE(...) works too.
    // There is no WHERE: it counts on the table having one row.
    std::string column(const char* name) { return scalar(std::string("SELECT ") + name + " FROM BusinessSettings"); }
    // Neither of the two results a dialog gives here, so a test cannot pass on a dialog that never
    // finished.
    int result = -1;
};

TEST_F(BusinessSettingsTest, ANewDatabaseShowsTheDefaultsAndEveryPageIsSavedAndShownAgain) {
    open([&](BusinessSettingsDialog& d) {
        EXPECT_EQ(d.hoursGrid.getRowCount(), 7);
        EXPECT_EQ(cell(d.hoursGrid, 0, u"DayName"), u"Sunday");
        EXPECT_EQ(cell(d.hoursGrid, 6, u"StartTime"), u"10:00");
        EXPECT_EQ(cell(d.hoursGrid, 6, u"EndTime"), u"18:00");
        EXPECT_EQ(u16(d.dateParts[0].getSelectedText()) + u16(d.dateParts[1].getSelectedText()) +
                      u16(d.dateParts[2].getSelectedText()),
                  u"MonthDayYear");
        EXPECT_EQ(u16(d.telephoneMask.getText()), u"(###) ###-####");
        EXPECT_EQ(u16(d.margins[0].getText()), u"5");
        EXPECT_EQ(u16(d.volumeUnit.getText()), u"Gallon");
        screenshot(d, "setup-business-settings");

        // Row 1 is Monday, as the rows start with Sunday at 0; column 1 is the start and column 2
        // the end.
        typeIntoCell(d, d.hoursGrid, 1, 1, u"9:00");
        typeIntoCell(d, d.hoursGrid, 1, 2, u"17:30");
        // The page has to be in front before its fields can be clicked and typed into.
        showTab(d, d.tabs, 1);
        retype(d, d.margins[2], u"12");
        showTab(d, d.tabs, 2);
        choose(d, d.dateParts[0], 1);
        // Both parts change together: the first becomes DAY, so leaving the second on DAY would
        // have the save refused for two parts alike. YEAR stays third.
        choose(d, d.dateParts[1], 0);
        retype(d, d.currencyName, u"Euro");
        retype(d, d.currencySymbol, u"");
        screenshot(d, "setup-business-settings-formats");
        showTab(d, d.tabs, 3);
        clickOn(d, d.invoiceNote);
        typeIn(d, u"Thank you");
        showTab(d, d.tabs, 4);
        retype(d, d.weightUnit, u"");
        retype(d, d.sizeUnit, u"cm");
        answerBox();
        clickOn(d, d.saveButton);
        EXPECT_FALSE(isClosed(d)) << "Save keeps the screen open";
        answerBox();
        // A second save with nothing new still reports success, and must not add a second row.
        clickOn(d, d.saveButton);
        // OK closes without a message, which is why two boxes are expected and not three.
        clickOn(d, d.okButton);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Saved Successfully!");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BusinessSettings"), "1") << "every save updates the one row";
    // Hour and minute are separate numbers, so "9:00" is stored as 9 and 0 and reads "9:0" here.
    EXPECT_EQ(column("MondayStartHour") + ":" + column("MondayStartMinute"), "9:0");
    EXPECT_EQ(column("MondayEndHour") + ":" + column("MondayEndMinute"), "17:30");
    EXPECT_EQ(column("PrinterMarginRight"), "12");
    EXPECT_EQ(column("DateFormatPartOne") + column("DateFormatPartTwo"), "DAYMONTH");
    EXPECT_EQ(column("CurrencyName"), "Euro");
    // COALESCE lets a NULL and an empty string both count as empty.
    EXPECT_EQ(column("COALESCE(CurrencySymbol, '')"), "") << "an emptied symbol is stored empty";
    EXPECT_EQ(column("InvoiceNote"), "Thank you");
    EXPECT_EQ(column("WeightUnit"), "LB") << "an emptied unit keeps the stored one";
    EXPECT_EQ(column("SizeUnit"), "cm");

    open([&](BusinessSettingsDialog& d) {
        // Shown with two digits although it was typed as "9:00" and stored as 9 and 0.
        EXPECT_EQ(cell(d.hoursGrid, 1, u"StartTime"), u"09:00");
        EXPECT_EQ(u16(d.dateParts[0].getSelectedKey()), u"DAY");
        EXPECT_EQ(u16(d.margins[2].getText()), u"12");
        clickOn(d, d.cancelButton);
    });
    EXPECT_EQ(result, 0);
}

TEST_F(BusinessSettingsTest, RefusedValuesAreSaidAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::function<void(BusinessSettingsDialog&)> enter;
        std::u16string text, title;
    } cases[] = {
        {"hour 24", [](BusinessSettingsDialog& d) { typeIntoCell(d, d.hoursGrid, 2, 1, u"24:00"); },
         u"Invalid start time for Tuesday - hour must be between 0 and 23", u"Invalid Start time"},
        {"60 minutes", [](BusinessSettingsDialog& d) { typeIntoCell(d, d.hoursGrid, 0, 2, u"17:60"); },
         u"Invalid end time for Sunday - minutes must be between 0 and 59", u"Invalid End time"},
        {"end before start", [](BusinessSettingsDialog& d) {
             // The start is typed as well, so that the case rests on 09:00 against 08:30 and not
             // on the default hours.
             typeIntoCell(d, d.hoursGrid, 3, 1, u"09:00");
             typeIntoCell(d, d.hoursGrid, 3, 2, u"08:30");
         },
         u"End Time cannot be earlier than the Start Time", u"Invalid End time"},
        {"mask without #", [](BusinessSettingsDialog& d) {
             showTab(d, d.tabs, 2);
             retype(d, d.telephoneMask, u"(999) 999-9999");
         },
         u"", u"Invalid telephone mask"},
        {"two date parts alike", [this](BusinessSettingsDialog& d) {
             showTab(d, d.tabs, 2);
             // Index 1 is DAY, which the second part already has by default, making month, day,
             // day.
             choose(d, d.dateParts[2], 1);
         },
         u"The date format you have selected is invalid, each component of the date must be unique", u""},
    };
    // The columns read at the end of a pass join up as "10" (Tuesday's start hour), "0" (Sunday's
    // end minute), the mask and "YEAR".
    for (const Case& c : cases) {
        // Boxes pile up over the whole test; clearing them lets each case expect exactly one.
        boxes.clear();
        open([&](BusinessSettingsDialog& d) {
            c.enter(d);
            answerBox();
            clickOn(d, d.okButton);
            EXPECT_FALSE(isClosed(d)) << c.name;
            // A refused dialog is still open, and its loop must end before `open` can return.
            clickOn(d, d.cancelButton);
        });
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        // An empty text means that the case checks only the title; an empty title, by contrast, is
        // compared.
        if (!c.text.empty()) {
            EXPECT_EQ(boxes[0].text, c.text) << c.name;
        }
        EXPECT_EQ(boxes[0].title, c.title) << c.name;
        // The row the first opening made keeps the defaults.
        EXPECT_EQ(column("TuesdayStartHour") + column("SundayEndMinute") + column("TelephoneMask") +
                      column("DateFormatPartThree"),
                  "100(###) ###-####YEAR")
            << c.name;
    }
    // Equal start and end pass; letters read as 00:00.
    open([&](BusinessSettingsDialog& d) {
        typeIntoCell(d, d.hoursGrid, 4, 1, u"12:15");
        typeIntoCell(d, d.hoursGrid, 4, 2, u"12:15");
        // Read as 00:00, which no end time can precede, so the order check passes too.
        typeIntoCell(d, d.hoursGrid, 5, 1, u"early");
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(column("ThursdayEndHour") + ":" + column("ThursdayEndMinute"), "12:15");
    EXPECT_EQ(column("FridayStartHour") + ":" + column("FridayStartMinute"), "0:0");
}

}  // namespace
