/*
 * Converts between the plain company header that printouts use and the enciphered profile in the
 * database. One table of member pairs drives loading, enciphering, deciphering and saving, so the
 * slots are handled alike. A load that finds no named profile falls back to the built-in header
 * and tries to store it; loadShownCompanyHeader then blanks the placeholders for display.
 * Importing a location file is a separate path that bypasses the header.
 */
#include "app/shell/CompanyHeader.h"

#include "app/shell/ShellMessages.h"
#include "db/BusinessProfile.h"
#include "db/IDatabase.h"
#include "db/qelLocationFile.h"
#include "foundation/App_Software.h"
#include "foundation/qelCipher.h"
#include "foundation/qelServices.h"
#include "records/qelRecordStore.h"
#include "ui/tables/qelMultiGrid.h"

namespace {

// One slot of the header beside its profile column and its longest text.
struct Slot {
    // Pointers to members: header.*s.header reaches the slot's text in whichever CompanyHeader is
    // at hand.
    qelString CompanyHeader::*header;
    qelString BusinessProfile::*profile;
    int length;
};

// A text added to CompanyHeader needs a row here, or it is neither loaded, enciphered nor saved.
// Clearing and copying work on the whole struct and need none.
const Slot kSlots[] = {
    {&CompanyHeader::companyName, &BusinessProfile::companyName, CompanyHeader::NameLength},
    {&CompanyHeader::address, &BusinessProfile::address, CompanyHeader::AddressLength},
    {&CompanyHeader::address2, &BusinessProfile::address2, CompanyHeader::AddressLength},
    {&CompanyHeader::city, &BusinessProfile::city, CompanyHeader::CityLength},
    {&CompanyHeader::state, &BusinessProfile::state, CompanyHeader::StateLength},
    {&CompanyHeader::zipCode, &BusinessProfile::zipCode, CompanyHeader::ZipCodeLength},
    {&CompanyHeader::telephone, &BusinessProfile::telephone, CompanyHeader::TelephoneLength},
    {&CompanyHeader::fax, &BusinessProfile::fax, CompanyHeader::FaxLength},
    {&CompanyHeader::email, &BusinessProfile::email, CompanyHeader::EmailLength},
    {&CompanyHeader::webSite, &BusinessProfile::webSite, CompanyHeader::WebSiteLength},
};

// The default profile's own city, state and postal code.
const char16_t* const kDefaultCity = u"Springfield";
const char16_t* const kDefaultState = u"IL";
const char16_t* const kDefaultZipCode = u"62701";
// Profiles stored from the default contain this text, and isBuiltInTelephone recognises it by
// comparison. After a change here, the old text in such profiles would show as the shop's own
// number.
const char16_t* const kDefaultPhone = u"(999) 999-9999";

void defaultHeader(CompanyHeader& header) {
    const App_Software& identity = App_Software::getInstance();
    header.companyName = identity.getCompanyName().left(CompanyHeader::NameLength);
    header.address = identity.getStreetAddress().left(CompanyHeader::AddressLength);
    // The second address line repeats the place because setCompanyHeaderLines prints the address
    // lines but not the city, state and zipCode slots.
    header.address2 = identity.getCityStateZip().left(CompanyHeader::AddressLength);
    header.city = kDefaultCity;
    header.state = kDefaultState;
    header.zipCode = kDefaultZipCode;
    header.telephone = kDefaultPhone;
    header.fax = kDefaultPhone;
    header.email = identity.getSupportEmail().left(CompanyHeader::EmailLength);
    // No web address of the shop's until the administrator gives one.
    header.webSite = qelString();
}

}  // namespace

void copyCompanyHeader(const CompanyHeader& source, CompanyHeader& destination) { destination = source; }

void setCompanyHeaderLines(qelMultiGrid& grid) {
    CompanyHeader company;
    // Without a database the header stays empty and the grid gets six empty lines.
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, company);
    grid.setHeaderLines(company.companyName, company.address, company.address2, company.telephone, company.email,
                        company.webSite);
}

// The match is exact: 999-999-9999, written without the brackets, counts as the shop's own number.
bool isBuiltInTelephone(const qelString& number) { return number == kDefaultPhone; }

bool isBuiltInEmail(const qelString& address) {
    // The support address is cut as defaultHeader cuts it; uncut, one longer than 98 characters
    // would not match its stored form. An empty address is no placeholder.
    return !address.isEmpty() &&
           address.equalsNoCase(App_Software::getInstance().getSupportEmail().left(CompanyHeader::EmailLength));
}

int loadShownCompanyHeader(IDatabase& database, CompanyHeader& header) {
    loadCompanyHeader(database, header);
    // Only the caller's header is blanked; the stored profile keeps its placeholders.
    for (qelString* number : {&header.telephone, &header.fax})
        if (isBuiltInTelephone(*number)) *number = qelString();
    if (isBuiltInEmail(header.email)) header.email = qelString();
    return 1;
}

void clearCompanyHeader(CompanyHeader& header) { header = CompanyHeader(); }

void encryptCompanyHeader(CompanyHeader& header) {
    for (const Slot& s : kSlots) {
        qelString& text = header.*s.header;
        // Trimming comes first so that outer spaces use up none of the slot's length, and the cut
        // comes before enciphering because a cut cipher text could not be deciphered whole.
        text.trim();
        text = text.left(s.length);
        encryptText(text);
    }
}

void decryptCompanyHeader(CompanyHeader& header) {
    for (const Slot& s : kSlots) decryptText(header.*s.header);
}

int loadCompanyHeader(IDatabase& database, CompanyHeader& header) {
    clearCompanyHeader(header);
    BusinessProfile profile;
    database.LoadCompanyProfile(profile);
    qelString name = profile.companyName;
    decryptText(name);
    // The test needs the plain name, hence the deciphered copy above. A profile without a positive
    // id, or with a name of spaces only, counts as none.
    if (profile.nativeId.toInt64() > 0 && name.trim().length() > 0) {
        for (const Slot& s : kSlots) {
            qelString text = profile.*s.profile;
            decryptText(text);
            header.*s.header = text.left(s.length);
        }
        return 1;
    }
    defaultHeader(header);
    // If the built-in company name is empty too, nothing is stored and the next load builds the
    // default again.
    saveCompanyHeaderIfNamed(database, header);
    return 1;
}

int saveCompanyHeader(IDatabase& database, const CompanyHeader& header) {
    CompanyHeader copy = header;
    encryptCompanyHeader(copy);
    BusinessProfile profile;
    // Only the slots in kSlots are set; nativeId keeps the value a new BusinessProfile starts
    // with.
    for (const Slot& s : kSlots) profile.*s.profile = copy.*s.header;
    return database.SaveCompanyProfile(profile);
}

int saveCompanyHeaderIfNamed(IDatabase& database, const CompanyHeader& header) {
    // Trimmed on a copy, so the caller's name keeps its spaces.
    qelString name = header.companyName;
    if (name.trim().isEmpty()) return 0;
    return saveCompanyHeader(database, header);
}

bool importLocationFile(IDatabase& database, const qelString& path) {
    BusinessLocation location;
    qelString error;
    // A failed read shows no message here, and the result alone does not tell it from a refused
    // save.
    if (!qelLocationFile::read(path, location, error)) return false;
    if (database.SaveBusinessLocation(location)) return true;
    qelString reason;
    database.GetLastError(reason);
    showShellMessage(nullptr, reason, u"Error importing selected file", qelMessageError);
    return false;
}
