// The company profile screen: the stored profile shown with the business
// locations, the fields stored when they changed (a change of letter case
// too), cut to their slots, and "Nothing to save" otherwise; the name,
// address, telephone, e-mail and web address are an administrator's to set.

#include "app/setup/CompanyProfileDialog.h"
#include "app/shell/CompanyHeader.h"
#include "db/BusinessLocation.h"
#include "tests/app/setup/SetupTestSupport.h"

using namespace setuptest;

namespace {

// Checks what the company profile dialog shows and stores, by reading the profile back through
// loadCompanyHeader. The helpers sit in a template over the host fixture, so the same steps run on
// the ordinary setup host and on the MariaDB one. A test usually prepares or reads the stored
// header, plays a script in the dialog, then calls `stored` again and compares. A dialog that
// refuses to save stays open, so its script has to cancel it to end the loop.
template <class Host>
class ProfileHost : public Host {
protected:
    CompanyHeader stored() {
        CompanyHeader header;
        // `this->` is needed because the base is a template parameter, whose members the compiler
        // does not look up by a bare name.
        loadCompanyHeader(this->database->db(), header);
        return header;
    }
    // A number typed into an empty telephone field.
    static void typeNumber(qelWindow& w, qelMaskedField& field, const std::u16string& digits) {
        // The click only gives the field the focus and clears nothing, so the field must be empty
        // beforehand; `retype` is for fields that hold text.
        clickOn(w, field);
        typeIn(w, digits);
    }
    // Opens the screen, types the contact fields that are given, saves.
    void saveContacts(const std::u16string& telephone, const std::u16string& email, bool expectClosed) {
        CompanyProfileDialog dialog;
        // The word `template` tells the compiler that the `<` after runDialog opens a template
        // argument list, which it cannot know for a base that depends on Host.
        this->template runDialog<CompanyProfileDialog>(dialog, [&](CompanyProfileDialog& d) {
            // An empty argument leaves its field untouched; it does not clear it.
            if (!telephone.empty()) typeNumber(d, d.panel.telephoneField, telephone);
            if (!email.empty()) retype(d, d.panel.emailField, email);
            // A refusal raises a message box inside the click on Save, so its answer must be
            // waiting first.
            if (!expectClosed) this->answerBox();
            clickOn(d, d.panel.saveButton);
            EXPECT_EQ(isClosed(d), expectClosed);
            if (!isClosed(d)) clickOn(d, d.panel.cancelButton);
        });
    }
};

using CompanyProfileTest = ProfileHost<SetupHost>;
using CompanyProfileMariaDbTest = ProfileHost<MariaDbSetupHost>;

TEST_F(CompanyProfileTest, ShowsTheProfileAndStoresAChangedContactCutToItsSlot) {
    // Gives the shop an e-mail address of its own, because the built-in one is shown as empty and
    // could not be compared with the stored value.
    CompanyHeader own = stored();
    own.email = u"orders@cornerdeli.example";
    ASSERT_TRUE(saveCompanyHeader(database->db(), own));
    BusinessLocation branch;
    branch.locationNumber = u"2";
    branch.name = stored().companyName;
    branch.address = u"12 Harbour Road";
    branch.address2 = u"Portsmouth";
    branch.telephone = u"555-0102";
    branch.email = u"harbour@example.com";
    ASSERT_TRUE(database->db().SaveBusinessLocation(branch));
    // Read after the preparation above, so it matches what the dialog is about to load.
    const CompanyHeader before = stored();

    CompanyProfileDialog dialog;
    runDialog<CompanyProfileDialog>(dialog, [&](CompanyProfileDialog& d) {
        EXPECT_EQ(u16(d.panel.nameField.getText()), u16(before.companyName));
        EXPECT_EQ(u16(d.panel.emailField.getText()), u16(before.email));
        // The shop itself is the first row, location 1, and the branch saved above is the second.
        ASSERT_EQ(d.panel.locations.getRowCount(), 2);
        EXPECT_EQ(cell(d.panel.locations, 0, u"LocationNumber"), u"1");
        EXPECT_EQ(cell(d.panel.locations, 1, u"Address"), u"12 Harbour Road");
        screenshot(d, "setup-company-profile");
        answerBox();
        clickOn(d, d.panel.saveButton);
        EXPECT_FALSE(isClosed(d)) << "nothing changed: the screen stays";
        clickOn(d, d.panel.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Nothing to save");

    std::u16string upper = u16(before.email);
    // Raises ASCII letters only: 'o' is 111, less 32 is 79, 'O'. The '@' and the dots stay, so the
    // address differs from the stored one in letter case alone.
    for (char16_t& c : upper) c = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    // Twelve digits for a mask with ten places: 5035550142 fills it as (503) 555-0142 and the last
    // two, 99, are dropped.
    saveContacts(u"503555014299", upper, true);
    const CompanyHeader after = stored();
    EXPECT_EQ(u16(after.telephone), u"(503) 555-0142") << "the shop's telephone mask, as other telephones take it";
    EXPECT_EQ(u16(after.email), upper) << "a change of letter case is stored";
    EXPECT_EQ(u16(after.companyName), u16(before.companyName));
}

// The built-in profile's "(999) 999-9999" and the maker's support address are
// no number and no address of the shop's: the fields show none, and a
// profile saved keeps none unless one is typed.
TEST_F(CompanyProfileTest, TheBuiltInTelephoneAndFaxAreNotKeptAsTheShopsAndTheFaxTakesTheMask) {
    // Makes sure the test starts from the built-in fax; otherwise an empty field later would prove
    // nothing.
    ASSERT_EQ(u16(stored().fax), u"(999) 999-9999");
    // Starting values that are not empty, so the comparisons with "" fail if the script never got
    // as far as reading the fields.
    std::u16string telephoneShown = u"not read", faxShown = u"not read", emailShown = u"not read";
    CompanyProfileDialog dialog;
    runDialog<CompanyProfileDialog>(dialog, [&](CompanyProfileDialog& d) {
        telephoneShown = u16(d.panel.telephoneField.getText());
        faxShown = u16(d.panel.faxField.getText());
        emailShown = u16(d.panel.emailField.getText());
        ASSERT_GE(d.panel.locations.getRowCount(), 1);
        // The two cells are joined so that one comparison holds only when both are empty.
        EXPECT_EQ(cell(d.panel.locations, 0, u"Telephone") + cell(d.panel.locations, 0, u"Email"), u"")
            << "nor does the shop's location show them";
        retype(d, d.panel.nameField, u"Corner Deli");
        typeNumber(d, d.panel.telephoneField, u"5035550142");
        clickOn(d, d.panel.saveButton);
        EXPECT_TRUE(isClosed(d));
    });
    EXPECT_EQ(telephoneShown, u"");
    EXPECT_EQ(faxShown, u"");
    EXPECT_EQ(emailShown, u"") << "the maker's support address is no address of the shop's";
    EXPECT_EQ(u16(stored().telephone), u"(503) 555-0142");
    // The fax was not touched in the dialog, yet the save replaced the built-in number with
    // nothing.
    EXPECT_EQ(u16(stored().fax), u"") << "no built-in fax printed as the shop's";
    EXPECT_EQ(u16(stored().email), u"");

    CompanyProfileDialog again;
    runDialog<CompanyProfileDialog>(again, [&](CompanyProfileDialog& d) {
        typeNumber(d, d.panel.faxField, u"5035550199");
        clickOn(d, d.panel.saveButton);
    });
    // Only the fax was typed on this second visit; the telephone from the first must come through
    // the save unchanged.
    EXPECT_EQ(u16(stored().fax), u"(503) 555-0199");
    EXPECT_EQ(u16(stored().telephone), u"(503) 555-0142");
}

TEST_F(CompanyProfileTest, AnAdministratorSetsTheCompanyNameAndAddressAndANameIsNeeded) {
    CompanyProfileDialog refused;
    runDialog<CompanyProfileDialog>(refused, [&](CompanyProfileDialog& d) {
        EXPECT_TRUE(d.panel.nameField.isEnabled());
        // Spaces alone count as no name.
        retype(d, d.panel.nameField, u"  ");
        answerBox();
        clickOn(d, d.panel.saveButton);
        EXPECT_FALSE(isClosed(d)) << "a profile without a name is not stored";
        clickOn(d, d.panel.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please enter the company name");
    // The refused save must leave the earlier name in place.
    EXPECT_FALSE(stored().companyName.isEmpty());

    CompanyProfileDialog dialog;
    runDialog<CompanyProfileDialog>(dialog, [&](CompanyProfileDialog& d) {
        retype(d, d.panel.nameField, u"Corner Deli");
        retype(d, d.panel.addressField, u"12 High St");
        retype(d, d.panel.address2Field, u"Oakdale, CA 95361");
        EXPECT_EQ(u16(d.panel.webSiteField.getText()), u"") << "no built-in web address";
        retype(d, d.panel.webSiteField, u"www.cornerdeli.example");
        screenshot(d, "setup-company-profile-edited");
        clickOn(d, d.panel.saveButton);
        EXPECT_TRUE(isClosed(d));
    });
    const CompanyHeader after = stored();
    EXPECT_EQ(u16(after.companyName), u"Corner Deli");
    EXPECT_EQ(u16(after.address), u"12 High St");
    EXPECT_EQ(u16(after.address2), u"Oakdale, CA 95361");
    EXPECT_EQ(u16(after.webSite), u"www.cornerdeli.example");
    // Reads the column directly, past loadCompanyHeader, which gave the plain name above. The raw
    // value must differ from it.
    EXPECT_NE(dbtest::scalar(database->db(), "SELECT companyname FROM BusinessProfile"), "Corner Deli")
        << "stored enciphered in the profile table";

    logIn(u"5", u"clerk");
    // Set after the login, on the rights held for the session; no rights row is saved, so the
    // change lives in memory only.
    CurrentUserRights::get().IsAdministrator = 0;
    CompanyProfileDialog clerk;
    runDialog<CompanyProfileDialog>(clerk, [&](CompanyProfileDialog& d) {
        // The list names its element type because the fields are of different classes, and
        // pointers to them have only the base class in common.
        for (qelComponent* field : std::initializer_list<qelComponent*>{
                 &d.panel.nameField, &d.panel.addressField, &d.panel.address2Field, &d.panel.telephoneField,
                 &d.panel.emailField, &d.panel.webSiteField})
            EXPECT_FALSE(field->isEnabled()) << "read-only for others";
        // The fax is not among the fields kept for administrators, so a clerk may still change it.
        EXPECT_TRUE(d.panel.faxField.isEnabled());
        clickOn(d, d.panel.cancelButton);
    });
}

TEST_F(CompanyProfileMariaDbTest, ContactsAreStoredAndShownAgain) {
    // The number is typed with its brackets, space and dash, and the masked field takes it just as
    // it takes bare digits.
    saveContacts(u"(555) 010-2030", u"till@corner-shop.example", true);
    CompanyProfileDialog dialog;
    runDialog<CompanyProfileDialog>(dialog, [&](CompanyProfileDialog& d) {
        // The mask "(###) ###-####" is 14 characters long; only that much of the value is
        // compared.
        EXPECT_EQ(u16(d.panel.telephoneField.getValue()).substr(0, 14), u"(555) 010-2030");
        EXPECT_EQ(u16(d.panel.emailField.getText()), u"till@corner-shop.example");
        clickOn(d, d.panel.cancelButton);
    });
}

}  // namespace
