// The fuel set-up lists: rows added, edited and deleted through their forms
// are saved at once and come back when the list is opened again.

#include "app/editions/gas/FuelSetupDialogs.h"
#include "tests/app/editions/gas/GasScreenTestSupport.h"

using namespace gastest;

namespace {

// Exercises the lists of fuel types, tanks and pumps by pressing their buttons and filling in the
// forms they open, then compares the stored records and the message boxes raised. Handlers are
// nested as the dialogs are: the list's handler registers the form's before clicking Add or Edit,
// and an expected box is answered in advance with answerBox. The boxes collect in the order they
// were shown, so the checks after showModal read them by index. Reopening a list or loading a
// record by name or number shows what was really saved.
class FuelSetupScreensTest : public GasScreenTest {
protected:
    // Builds a new list and reads its grid without showing it, so the values come from the
    // database. They are sorted, which frees the expected lists from the grid's own order.
    template <class List>
    std::vector<std::string> listed(const char* column) {
        List list;
        std::vector<std::string> out;
        for (int64_t r = 0; r < list.grid.getRowCount(); ++r) out.push_back(cell(list.grid, r, column));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_P(FuelSetupScreensTest, FuelTypesAreAddedEditedAndDeletedAndReloaded) {
    {
        FuelTypesDialog list;
        answer<FuelTypesDialog>([&](FuelTypesDialog& d) {
            answer<FuelTypeDialog>([&](FuelTypeDialog& f) {
                // The padding must be trimmed on saving: the plain "Regular" entered next is
                // refused as a duplicate of this one.
                retype(f, f.nameField, u"  Regular  ");
                retype(f, f.gradeField, u"001");
                retype(f, f.inventoryField, u"1250.75");
                // The answer has to wait ready before OK, since the box comes up inside that
                // click. The form stays open after the refusal, so the category can be chosen and
                // OK pressed again.
                answerBox();
                clickOn(f, f.okButton);  // no category yet
                f.categoryCombo.selectByKey(u"UNLEADED");
                clickOn(f, f.okButton);
            });
            clickOn(d, d.addButton);
            answer<FuelTypeDialog>([&](FuelTypeDialog& f) {
                // This form sets a different category and still collides, so the name alone makes
                // a duplicate.
                retype(f, f.nameField, u"Regular");
                f.categoryCombo.selectByKey(u"OTHER");
                clickOn(f, f.okButton);
            });
            answerBox();
            clickOn(d, d.addButton);
            answer<FuelTypeDialog>([&](FuelTypeDialog& f) {
                retype(f, f.nameField, u"Plus");
                f.categoryCombo.selectByKey(u"UNLEADED");
                clickOn(f, f.blendBox);
                // Regular is the one type saved so far, which makes it the first choice for the
                // blend.
                f.blend1Combo.setSelectedIndex(0);
                retype(f, f.percent1Field, u"60");
                retype(f, f.percent2Field, u"40");
                answerBox();
                clickOn(f, f.okButton);  // the second grade is not chosen: 60 in all
                // The second percentage still reads 40 but belongs to no chosen grade, so it is
                // not counted: 100 from the first grade is the whole blend and is accepted.
                retype(f, f.percent1Field, u"100");
                clickOn(f, f.okButton);
            });
            clickOn(d, d.addButton);
            // Three forms were submitted and two rows exist, because the duplicate was not added.
            EXPECT_EQ(d.grid.getRowCount(), 2);
            // The stock keeps its fraction when the form is saved again.
            clickRow(d, d.grid, 0);
            answer<FuelTypeDialog>([&](FuelTypeDialog& f) {
                EXPECT_EQ(ascii(f.inventoryField.getText()), "1250.75");
                retype(f, f.nameField, u"Regular 87");
                clickOn(f, f.okButton);
            });
            clickOn(d, d.editButton);
            saveScreenshotOf(d, "gas-fuel-types-setup");
            clickOn(d, d.closeButton);
        });
        list.showModal(&host);
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Please select the fuel category");
    EXPECT_EQ(boxes[1].text, u"This fuel type already exists");
    EXPECT_EQ(boxes[1].title, u"Duplicate fuel type");
    EXPECT_EQ(boxes[2].text, u"The total percentage of the blend must be 100");
    EXPECT_EQ(listed<FuelTypesDialog>("Name"), (std::vector<std::string>{"Plus", "Regular 87"}));
    FuelType regular;
    ASSERT_TRUE(regular.loadByName(u"Regular 87"));
    // Renaming the type carried its Code along, although no code was typed. The grade ID and the
    // stock, left untouched in the edit, keep their values.
    EXPECT_EQ(ascii(regular.Code), "Regular 87");
    EXPECT_EQ(ascii(regular.MappedFuelGradeID), "001");
    EXPECT_DOUBLE_EQ(regular.InitialInventory, 1250.75);
    FuelType plus;
    ASSERT_TRUE(plus.loadByName(u"Plus"));
    EXPECT_EQ(plus.IsBlended, 1);
    EXPECT_DOUBLE_EQ(plus.Blend1Percent, 100);

    FuelTypesDialog list;
    answer<FuelTypesDialog>([&](FuelTypesDialog& d) {
        clickRow(d, d.grid, 0);
        // Answer 1 is No and 0 is Yes. The row stays selected after No, so Delete is pressed again
        // without another click on it.
        answerBox(1);
        clickOn(d, d.deleteButton);
        EXPECT_EQ(d.grid.getRowCount(), 2) << "No keeps the row";
        answerBox(0);
        clickOn(d, d.deleteButton);
        clickOn(d, d.closeButton);
    });
    list.showModal(&host);
    EXPECT_EQ(boxes.back().text, u"Are you sure you want to delete the selected fuel type?");
    EXPECT_EQ(listed<FuelTypesDialog>("Name").size(), 1u);
    // The list above shows one type while the table still holds both records.
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelType"), "2") << "a deleted fuel type is only marked inactive";
}

// A typed opening stock is taken whole or refused with its reason, never cut
// to the number it starts with.
TEST_P(FuelSetupScreensTest, ATypedStockIsTakenWholeOrRefused) {
    FuelTypesDialog list;
    answer<FuelTypesDialog>([&](FuelTypesDialog& d) {
        answer<FuelTypeDialog>([&](FuelTypeDialog& f) {
            retype(f, f.nameField, u"Diesel");
            f.categoryCombo.selectByKey(u"OTHER");
            // The thousands comma is acceptable and the trailing unit is not: "1,250.75 gal" is
            // refused with the form left open, and "1,250.75" is stored as 1250.75.
            retype(f, f.inventoryField, u"1,250.75 gal");
            answerBox();
            clickOn(f, f.okButton);
            retype(f, f.inventoryField, u"1,250.75");
            clickOn(f, f.okButton);
        });
        clickOn(d, d.addButton);
        clickOn(d, d.closeButton);
    });
    list.showModal(&host);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"\"1,250.75 gal\" is not an amount: \"gal\" follows the number");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT InitialInventory FROM FuelType")), 1250.75);
}

TEST_P(FuelSetupScreensTest, ATankNeedsAFuelTypeAndKeepsWhatTheFormDoesNotShow) {
    {
        FuelTanksDialog list;
        answer<FuelTanksDialog>([&](FuelTanksDialog& d) {
            // With no fuel type in the database, Add raises a box instead of opening the form, so
            // no form handler is registered here.
            answerBox();
            clickOn(d, d.addButton);
            clickOn(d, d.closeButton);
        });
        list.showModal(&host);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              u"You have not setup the fuel types yet, please do so before attempting to setup the fuel tanks");
    qelString regular = addFuelType("Regular", "001");
    {
        FuelTanksDialog list;
        answer<FuelTanksDialog>([&](FuelTanksDialog& d) {
            answer<FuelTankDialog>([&](FuelTankDialog& f) {
                retype(f, f.fields[0], u"T1");
                retype(f, f.fields[1], u"Front tank");
                // Unlike the opening stock of a fuel type, a tank's volume is kept as the text
                // typed, unit and comma included.
                retype(f, f.fields[3], u"12,000 gal");
                answerBox();
                clickOn(f, f.okButton);
                f.fuelTypeCombo.selectByKey(regular);
                clickOn(f, f.okButton);
            });
            clickOn(d, d.addButton);
            clickOn(d, d.closeButton);
        });
        list.showModal(&host);
    }
    EXPECT_EQ(boxes.back().text, u"Please select the fuel type for this tank");
    FuelTank tank;
    ASSERT_TRUE(tank.loadByTankNo(u"T1"));
    EXPECT_EQ(ascii(tank.TankVolume), "12,000 gal");
    // Written straight to the table because the form has no field for it. The list below is built
    // after this update, so an edit that rebuilt the record from the visible fields would lose the
    // 55.
    scratch.db.ExecuteSql(q("UPDATE FuelTank SET FederalDailyVolume = '55'"), {});
    FuelTanksDialog list;
    answer<FuelTanksDialog>([&](FuelTanksDialog& d) {
        answer<FuelTankDialog>([&](FuelTankDialog& f) {
            retype(f, f.fields[1], u"Back tank");
            clickOn(f, f.okButton);
        });
        // The true makes this click open the form for the row, so its handler has to be registered
        // first.
        clickRow(d, d.grid, 0, true);
        clickOn(d, d.closeButton);
    });
    list.showModal(&host);
    ASSERT_TRUE(tank.loadByTankNo(u"T1"));
    EXPECT_EQ(ascii(tank.Description) + " " + ascii(tank.FederalDailyVolume), "Back tank 55");
}

TEST_P(FuelSetupScreensTest, PumpNumbersAreTrimmedAndUnique) {
    FuelPumpsDialog list;
    answer<FuelPumpsDialog>([&](FuelPumpsDialog& d) {
        for (const char16_t* number : {u" 7 ", u"7", u"8"}) {
            answer<FuelPumpDialog>([&, number](FuelPumpDialog& f) {
                retype(f, f.numberField, number);
                clickOn(f, f.okButton);
            });
            // The comparison uses the raw text, so " 7 " does not match and saves without a box.
            // The plain "7" then collides with the trimmed number and needs an answer.
            if (qelString(number) == u"7") answerBox();
            clickOn(d, d.addButton);
        }
        // Row 1 is pump 8. Changing its number to 7 is refused with a different text from that for
        // adding, and the pump keeps its 8.
        clickRow(d, d.grid, 1);
        answer<FuelPumpDialog>([&](FuelPumpDialog& f) {
            retype(f, f.numberField, u"7");
            clickOn(f, f.okButton);
        });
        answerBox();
        clickOn(d, d.editButton);
        clickOn(d, d.closeButton);
    });
    list.showModal(&host);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"This fuel pump already exists");
    EXPECT_EQ(boxes[1].text, u"Another fuel pump with the same number already exists");
    EXPECT_EQ(boxes[1].title, u"Duplicate pump number");
    EXPECT_EQ(listed<FuelPumpsDialog>("PumpNo"), (std::vector<std::string>{"7", "8"}));
}

GAS_SCREEN_BACKENDS(FuelSetupScreensTest);

}  // namespace
