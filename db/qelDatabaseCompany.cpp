// The company profile and business location tables.
//
// Both tables are read without the location and soft-delete terms: the
// profile and the list of stores are the same whichever store is current.

#include <type_traits>

#include "db/qelDatabase.h"
#include "foundation/qelCipher.h"

namespace {

const char16_t* const kProfileTable = u"BusinessProfile";
const char16_t* const kLocationTable = u"BusinessLocation";
const char16_t* const kSeparator = u"_SEP_";
const char16_t* const kMainLocation = u"1";

struct ColumnSpec {
    const char16_t* name;
    int width;
};

// The profile's texts are kept enciphered: each column takes the cipher text
// of the longest text of its slot in the printed company header (98
// characters, 48 for state, postal code, telephone and fax, 248 for the web
// site).
const ColumnSpec kProfileColumns[] = {{u"locationnumber", 20},
                                      {u"companyname", cipherTextLength(98)},
                                      {u"companyaddress", cipherTextLength(98)},
                                      {u"companyaddress2", cipherTextLength(98)},
                                      {u"companycity", cipherTextLength(98)},
                                      {u"companystate", cipherTextLength(48)},
                                      {u"companyzipcode", cipherTextLength(48)},
                                      {u"companytelephone", cipherTextLength(48)},
                                      {u"companyfax", cipherTextLength(48)},
                                      {u"companyemail", cipherTextLength(98)},
                                      {u"companywebsite", cipherTextLength(248)}};

// A location's texts come enciphered from the slots of its location file
// (199, 49 and 449 characters at the most); the code enciphers the company
// name (98) with the separator and the location number.
const ColumnSpec kLocationColumns[] = {{u"code", cipherTextLength(98 + 5 + 49)},
                                       {u"address", 200},
                                       {u"address2", 200},
                                       {u"telephone", 50},
                                       {u"fax", 50},
                                       {u"email", 450}};

template <class Record>
struct FieldSpec {
    const char16_t* column;
    qelString Record::*member;
};

// The profile's text fields in the order of the columns companyname ..
// companywebsite.
const FieldSpec<BusinessProfile> kProfileFields[] = {
    {u"companyname", &BusinessProfile::companyName},   {u"companyaddress", &BusinessProfile::address},
    {u"companyaddress2", &BusinessProfile::address2},  {u"companycity", &BusinessProfile::city},
    {u"companystate", &BusinessProfile::state},        {u"companyzipcode", &BusinessProfile::zipCode},
    {u"companytelephone", &BusinessProfile::telephone}, {u"companyfax", &BusinessProfile::fax},
    {u"companyemail", &BusinessProfile::email},        {u"companywebsite", &BusinessProfile::webSite}};

// The location's stored texts after the code, in column order.
const FieldSpec<BusinessLocation> kLocationFields[] = {
    {u"address", &BusinessLocation::address},     {u"address2", &BusinessLocation::address2},
    {u"telephone", &BusinessLocation::telephone}, {u"fax", &BusinessLocation::fax},
    {u"email", &BusinessLocation::email}};

template <class Record, size_t N, class Field>
void forEach(Record& record, const FieldSpec<std::remove_const_t<Record>> (&fields)[N], Field&& field) {
    for (const auto& f : fields) field(f.column, record.*(f.member));
}

template <class Profile, class Field>
void forEachProfileField(Profile& p, Field&& field) {
    forEach(p, kProfileFields, field);
}

template <class Location, class Field>
void forEachLocationField(Location& l, Field&& field) {
    forEach(l, kLocationFields, field);
}

qelString enciphered(qelString text) { return encryptText(text); }
qelString deciphered(qelString text) { return decryptText(text); }

qelString trimmed(qelString text) { return text.trim(); }

// The second address line made of city, state and ZIP code. The stored
// texts are enciphered, so the parts are joined in plain text and the
// line enciphered again.
qelString composedAddress2(const BusinessProfile& p) {
    return enciphered(deciphered(p.city) + u", " + deciphered(p.state) + u" " + deciphered(p.zipCode));
}

// On SQLite the changes of both tables go in one transaction, begun at the
// first of them and committed by the connect; a connect that finds the
// tables made writes nothing.
class CompanyChange {
public:
    explicit CompanyChange(qelDatabase& database) : db(database) {}

    void due() {
        if (!begun && db.GetDatabaseType() == IDatabase::KindSQLite && !db.IsInsideTransaction())
            begun = db.BeginTransaction() != 0;
    }
    bool isBegun() const { return begun; }

private:
    qelDatabase& db;
    bool begun = false;
};

// Creates the table and its columns; on a server, a column an older build
// made narrower is widened.
template <size_t N>
void ensureTable(qelDatabase& db, const char16_t* table, const ColumnSpec (&columns)[N], CompanyChange& change) {
    const qelString name(table);
    const qelString text(u"varchar");
    // A missing table is made with all its columns at once; an existing one
    // gets the columns it lacks.
    const std::vector<ColumnInfo> present = db.ListColumns(name);
    if (present.empty()) {
        std::vector<qelString> definitions(N);
        for (size_t i = 0; i < N; ++i)
            db.GetSqlBuilder().columnDefinition(qelString(columns[i].name), text, columns[i].width, qelString(),
                                                definitions[i]);
        change.due();
        db.CreateTableWithColumns(name, definitions);
    } else {
        for (const ColumnSpec& c : columns)
            if (qelSqlBuilder::findColumn(present, qelString(c.name)) < 0) {
                change.due();
                db.AddColumn(name, qelString(c.name), text, 100, c.width, 0, 0, 0, 0, 0, qelString());
            }
    }
    if (db.GetDatabaseType() == IDatabase::KindSQLite) return;
    const std::vector<ColumnInfo> existing = db.ListColumns(name);
    for (const ColumnSpec& c : columns) {
        const int i = qelSqlBuilder::findColumn(existing, qelString(c.name));
        qelString sql;
        if (i < 0 || existing[static_cast<size_t>(i)].width >= c.width ||
            !db.GetSqlBuilder().widenTextColumn(name, qelString(c.name), c.width, sql))
            continue;
        db.ExecuteSql(sql);
    }
}

}  // namespace

bool qelDatabase::IsCompanyTable(const qelString& table) {
    return table.equalsNoCaseCStr(kProfileTable) || table.equalsNoCaseCStr(kLocationTable);
}

std::vector<qelString> qelDatabase::CompanyCipherColumns(const qelString& table) {
    std::vector<qelString> names;
    if (table.equalsNoCaseCStr(kProfileTable))
        for (const auto& f : kProfileFields) names.push_back(qelString(f.column));
    if (table.equalsNoCaseCStr(kLocationTable))
        for (const ColumnSpec& c : kLocationColumns) names.push_back(qelString(c.name));
    return names;
}

void qelDatabase::EnsureCompanyTables() {
    CompanyChange change(*this);
    ensureTable(*this, kProfileTable, kProfileColumns, change);
    ensureTable(*this, kLocationTable, kLocationColumns, change);
    if (change.isBegun()) commitRemadeAtConnect();
}

int qelDatabase::openCompanyRecordset(int& handle, const qelString& table, const qelString& condition,
                                      const qelSqlParams& params) {
    if (!RecordsetCreate(handle)) return 0;
    // A raw clause adds neither the location nor the soft-delete term.
    qelString clause = condition.length() > 0 ? condition : qelString(u"1=1");
    if (!RecordsetSetWhereGroupByAndOrderByClause(handle, clause, params) ||
        !RecordsetOpen(handle, table, qelString(u"NativeID"), 1)) {
        RecordsetClose(handle);
        return 0;
    }
    return 1;
}

int qelDatabase::SaveCompanyProfile(const BusinessProfile& profile) {
    int handle = 0;
    if (!openCompanyRecordset(handle, qelString(kProfileTable), qelString(), {})) return 0;
    if (!RecordsetMoveFirst(handle) && !RecordsetAddNew(handle)) {
        RecordsetClose(handle);
        return 0;
    }
    BusinessProfile stored = profile;
    if (trimmed(stored.address2).length() == 0) stored.address2 = composedAddress2(stored);
    int ok = 1;
    forEachProfileField(stored, [&](const char16_t* column, const qelString& value) {
        if (ok && !RecordsetSetFieldValue(handle, qelString(column), value)) ok = 0;
    });
    qelString key, nativeId;
    if (ok) ok = RecordsetUpdate(handle, key, nativeId);
    RecordsetClose(handle);
    return ok;
}

int qelDatabase::LoadCompanyProfile(BusinessProfile& profile) {
    int handle = 0;
    if (openCompanyRecordset(handle, qelString(kProfileTable), qelString(), {}) && RecordsetMoveFirst(handle)) {
        profile.locationNumber = locationId;
        RecordsetGetFieldValue(handle, qelString(u"NativeID"), profile.nativeId);
        forEachProfileField(profile, [&](const char16_t* column, qelString& value) {
            RecordsetGetFieldValue(handle, qelString(column), value);
        });
        profile.address2.trim();
        if (profile.address2.length() == 0) profile.address2 = composedAddress2(profile);
        RecordsetClose(handle);
        return 1;
    }
    RecordsetClose(handle);
    profile.locationNumber = qelString();
    profile.nativeId = qelString();
    forEachProfileField(profile, [](const char16_t*, qelString& value) { value = qelString(); });
    return 1;
}

int qelDatabase::SaveBusinessLocation(const BusinessLocation& location) {
    qelString number = trimmed(location.locationNumber);
    qelString company = trimmed(location.name);
    BusinessLocation stored = location;
    stored.address.trim();
    stored.address2.trim();
    if (number.length() == 0 || company.length() == 0 || stored.address.length() == 0 ||
        stored.address2.length() == 0) {
        lastError = qelString(u"locationnumber, companyname, and address cannot be blank");
        return 0;
    }
    qelString code = enciphered(company + kSeparator + number);
    forEachLocationField(stored, [](const char16_t*, qelString& value) { value = enciphered(value); });
    int handle = 0;
    qelString condition = GetSqlBuilder().getDialect().quoteIdentifier(qelString(u"code")) + u"=?";
    if (!openCompanyRecordset(handle, qelString(kLocationTable), condition, {qelSqlValue(code)})) return 0;
    int ok = 1;
    if (!RecordsetMoveFirst(handle)) {
        ok = RecordsetAddNew(handle) && RecordsetSetFieldValue(handle, qelString(u"code"), code);
    }
    forEachLocationField(stored, [&](const char16_t* column, const qelString& value) {
        if (ok && !RecordsetSetFieldValue(handle, qelString(column), value)) ok = 0;
    });
    qelString key, nativeId;
    if (ok) ok = RecordsetUpdate(handle, key, nativeId);
    RecordsetClose(handle);
    return ok;
}

int qelDatabase::ListBusinessLocations(std::vector<BusinessLocation>& list) {
    list.clear();
    BusinessProfile profile;
    LoadCompanyProfile(profile);
    BusinessLocation main;
    main.locationNumber = qelString(kMainLocation);
    main.name = qelString(u"Main Location");
    main.address = deciphered(profile.address);
    main.address2 = deciphered(profile.address2);
    main.telephone = deciphered(profile.telephone);
    main.fax = deciphered(profile.fax);
    main.email = deciphered(profile.email);
    list.push_back(main);

    int handle = 0;
    if (!openCompanyRecordset(handle, qelString(kLocationTable), qelString(), {})) return 1;
    for (int more = RecordsetMoveFirst(handle); more; more = RecordsetMoveNext(handle)) {
        qelString code;
        if (!RecordsetGetFieldValue(handle, qelString(u"code"), code)) continue;
        std::vector<qelString> parts;
        deciphered(code).split(parts, qelString(kSeparator));
        if (parts.size() != 2) continue;
        BusinessLocation l;
        l.locationNumber = trimmed(parts[1]);
        if (l.locationNumber.equalsNoCaseCStr(kMainLocation)) continue;
        forEachLocationField(l, [&](const char16_t* column, qelString& value) {
            RecordsetGetFieldValue(handle, qelString(column), value);
            value = deciphered(value);
        });
        l.name = l.address;
        list.push_back(l);
    }
    RecordsetClose(handle);
    return 1;
}

int qelDatabase::SetCurrentLocation(const qelString& number) {
    std::vector<BusinessLocation> list;
    ListBusinessLocations(list);
    for (const BusinessLocation& l : list) {
        if (l.locationNumber.equalsNoCase(number)) {
            locationId = number;
            return 1;
        }
    }
    locationId = qelString(kMainLocation);
    return 0;
}
