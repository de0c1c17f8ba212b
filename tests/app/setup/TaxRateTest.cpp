// The sales-tax screen: the rates in force shown, a change stored as the
// rate set of today, an unchanged save writing nothing, a second change on
// the same day replacing that day's rates, and a refused write said.

#include "app/setup/TaxRateDialog.h"
#include "foundation/qelDateTime.h"
#include "tests/app/setup/SetupTestSupport.h"

using namespace setuptest;

namespace {

class TaxRateTest : public SetupHost {
protected:
    // Opens the screen, notes what its fields show, types the rates (when
    // given) and presses Save.
    std::vector<std::u16string> saveRates(std::vector<std::u16string> typed, const char* shot = nullptr) {
        std::vector<std::u16string> shown;
        TaxRateDialog dialog;
        runDialog<TaxRateDialog>(dialog, [&](TaxRateDialog& d) {
            for (qelMaskedField& f : d.fields) shown.push_back(u16(f.getText()));
            for (size_t i = 0; i < typed.size(); ++i) retype(d, d.fields[i], typed[i]);
            if (shot) screenshot(d, shot);
            clickOn(d, d.okButton);
        });
        result = dialog.getResult();
        return shown;
    }
    std::string rows() { return scalar("SELECT COUNT(*) FROM TaxRate"); }
    int result = -1;
};

TEST_F(TaxRateTest, RatesAreStoredFromTodayAndShownAgain) {
    EXPECT_EQ(saveRates({u"7.25", u"1.5", u"0"}, "setup-tax-rates"), (std::vector<std::u16string>{u"", u"", u""}));
    EXPECT_EQ(result, 1);
    qelString today;
    getTodayDate(today);
    EXPECT_EQ(rows(), "1");
    EXPECT_EQ(scalar("SELECT TaxEffectiveDate FROM TaxRate"), today.toUtf8());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TaxRate WHERE TaxEndDate IS NULL OR TaxEndDate = ''"), "1");
    EXPECT_EQ(std::stod(scalar("SELECT Tax1Rate FROM TaxRate")), 7.25);
    EXPECT_EQ(std::stod(scalar("SELECT Tax2Rate FROM TaxRate")), 1.5);

    // Unchanged: nothing written, closed all the same.
    std::vector<std::u16string> shown = saveRates({});
    EXPECT_EQ(shown[0], u"7.25");
    EXPECT_EQ(shown[1], u"1.5");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(rows(), "1");

    // A second change today replaces today's rates rather than closing them
    // with an end before their start.
    saveRates({u"8"});
    EXPECT_EQ(rows(), "1");
    EXPECT_EQ(std::stod(scalar("SELECT Tax1Rate FROM TaxRate")), 8.0);
    TaxRate current;
    ASSERT_TRUE(current.loadCurrent());
    EXPECT_EQ(current.Tax1Rate.toDouble(), 8.0);
}

TEST_F(TaxRateTest, ARefusedWriteIsSaidAndTheScreenStaysOpen) {
    qelString message;
    ASSERT_TRUE(database->db().ExecuteSql(u"DROP TABLE TaxRate"));
    TaxRateDialog dialog;
    runDialog<TaxRateDialog>(dialog, [&](TaxRateDialog& d) {
        retype(d, d.fields[0], u"5");
        answerBox();
        clickOn(d, d.okButton);
        EXPECT_FALSE(isClosed(d)) << "still open after the error";
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Error saving the tax rate");
    EXPECT_FALSE(boxes[0].text.empty()) << "the database's reason";
    EXPECT_EQ(dialog.getResult(), 0);
}

}  // namespace
