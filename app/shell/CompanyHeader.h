#pragma once
// The company's name and address as receipts, quotes, gift certificates and
// report headers print them, filled from the stored company profile. Every
// text is kept to the longest text of its printed slot.

#include "foundation/qelString.h"

class IDatabase;
class qelMultiGrid;

struct CompanyHeader {
    // Longest text of each slot.
    static constexpr int NameLength = 98;
    static constexpr int AddressLength = 98;
    static constexpr int CityLength = 98;
    static constexpr int StateLength = 48;
    static constexpr int ZipCodeLength = 48;
    static constexpr int TelephoneLength = 48;
    static constexpr int FaxLength = 48;
    static constexpr int EmailLength = 98;
    static constexpr int WebSiteLength = 248;

    qelString companyName;
    qelString address;
    qelString address2;
    qelString city;
    qelString state;
    qelString zipCode;
    qelString telephone;
    qelString fax;
    qelString email;
    qelString webSite;
};

// Fills the header from the stored profile; without a named profile the
// default one is used and stored, so the next call finds it. Returns 1.
int loadCompanyHeader(IDatabase& database, CompanyHeader& header);
// The same as documents and screens show the shop: the built-in profile's
// placeholders (its telephone and fax, the maker's support address) as
// nothing. Returns 1.
int loadShownCompanyHeader(IDatabase& database, CompanyHeader& header);
void copyCompanyHeader(const CompanyHeader& source, CompanyHeader& destination);
// The grid's six header lines, which its printout starts with: the stored
// company's name, both address lines, telephone, e-mail and web site.
void setCompanyHeaderLines(qelMultiGrid& grid);
// The telephone and fax of the built-in profile, no number of the shop's.
bool isBuiltInTelephone(const qelString& number);
// The maker's support address of the built-in profile, no address of the shop's.
bool isBuiltInEmail(const qelString& address);
void clearCompanyHeader(CompanyHeader& header);
// Every text trimmed and kept to its slot, then enciphered in place.
void encryptCompanyHeader(CompanyHeader& header);
void decryptCompanyHeader(CompanyHeader& header);
// Stores the header as the one company profile (enciphered; the caller's
// header stays plain). The database's result.
int saveCompanyHeader(IDatabase& database, const CompanyHeader& header);
// As saveCompanyHeader, but false without saving when the name is empty.
int saveCompanyHeaderIfNamed(IDatabase& database, const CompanyHeader& header);
// Adds the business location of a location file; shows why not when the
// database refuses it. False for an unreadable file or wrong markers.
bool importLocationFile(IDatabase& database, const qelString& path);
