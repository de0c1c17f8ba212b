#pragma once
// The scratch database of one run: a SQLite file in the program's private
// temporary folder, kept inside one open transaction that is rolled back at
// the end, so nothing written to it outlives the run. It offers a few SQL
// operations and recordsets by handle whose row keys live in row files
// (qelDatabaseCacheRecordsets.cpp).
//
// All instances of a process share one connection and its transaction, so
// that none of them is locked out by another's writes; an instance that
// ends while others still use the connection drops the tables it created.

#include <cstdint>
#include <memory>
#include <vector>

#include "db/CacheRecordset.h"
#include "db/ColumnInfo.h"
#include "db/FieldValue.h"
#include "db/NativeConnection.h"
#include "db/RecordsetFilter.h"
#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

class ReadOnlyCursor;
struct qelCacheConnection;

class qelDatabaseCache {
public:
    // The name of the cache file in the temporary folder.
    static const char16_t* const FileName;

    qelDatabaseCache();
    virtual ~qelDatabaseCache();
    qelDatabaseCache(const qelDatabaseCache&) = delete;
    qelDatabaseCache& operator=(const qelDatabaseCache&) = delete;

    // The process-wide instance of the grids: installed into its global slot
    // on the first call, then the same object.
    static qelDatabaseCache* installGlobal();
    // The installed instance, or null.
    static qelDatabaseCache* getGlobal();

    int Open();
    int IsOpen() const { return open; }
    int BeginTransaction();
    int RollbackTransaction();
    // One statement; params are bound to its '?' placeholders.
    int ExecuteSql(const qelString& sql, const qelSqlParams& params = {});
    int GetLastError(qelString& text);
    const qelString& GetTemporaryFolder() const { return temporaryFolder; }

    int CreateTable(const qelString& table);
    int CreateIndex(const qelString& table, const qelString& columns, int unique);
    int AddColumn(const qelString& table, const qelString& column, const qelString& type, int reserved, int width,
                  int flag1, int flag2, int flag3, int flag4, int flag5, const qelString& defaultText);
    std::vector<ColumnInfo> ListColumns(const qelString& table);
    // The condition of the terms (no WHERE), values appended to params; empty
    // with the last error set when a term's operator is not a comparison.
    qelString FiltersToSql(const std::vector<RecordsetFilter>& filters, qelSqlParams& params);
    // Prepares a statement; the cursor then holds its result columns.
    int Prepare(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params = {});
    // Fills the fields named in the list from the row with the key.
    int ReadRowByKey(const qelString& table, const qelString& key, std::vector<FieldValue>& fields);

    // Recordsets.
    int RecordsetCreate(int& handle);
    int RecordsetAddFilterColumn(int handle, const qelString& column, const qelString& op, const qelString& value,
                                 int option, int isExpression);
    int RecordsetOpen(int handle, const qelString& table, const qelString& sortColumn, int ascending);
    int RecordsetIsOpen(int handle);
    int RecordsetGetRecordCount(int handle, int64_t& count);
    int RecordsetGetCurrentRow(int handle, int64_t& row);
    int RecordsetMoveTo(int handle, int64_t row);
    int RecordsetAddNew(int handle);
    int RecordsetGetFieldValue(int handle, const qelString& column, qelString& value);
    int RecordsetSetFieldValue(int handle, const qelString& column, const qelString& value);
    int RecordsetUpdate(int handle, qelString& qeluid);
    int RecordsetDelete(int handle);
    int RecordsetDeleteAll(int handle);
    int RecordsetClose(int handle);

private:
    CacheRecordset* findRecordset(int handle);
    CacheRecordset* openRecordset(int handle);
    int buildQuery(CacheRecordset& r, const qelString& sortColumn, int ascending, qelSqlParams& params);
    // Reads the keys of the query into the row file (steps after the file
    // was made); false leaves the recordset without rows.
    int readKeys(CacheRecordset& r);
    int requery(CacheRecordset& r);
    // The cached row of the current row, loaded when needed; null on failure.
    CachedRow* currentRow(CacheRecordset& r, RowIndexRecord& record);
    int loadRow(CacheRecordset& r, int64_t row, CachedRow& out, RowIndexRecord& record);
    void keepInWindow(CacheRecordset& r, CachedRow row);
    void forgetRows(CacheRecordset& r);
    int insertRow(CacheRecordset& r, const std::vector<FieldValue>& fields, qelString& key);
    int updateRow(CacheRecordset& r, const qelString& key, const std::vector<FieldValue>& fields);
    int deleteRow(CacheRecordset& r, const qelString& key);
    int runStatement(const qelString& sql, const qelSqlParams& params);
    // The next value of the key counter the instances share.
    int64_t nextKeyNumber();
    void releaseConnection();

    NativeConnection connection;
    qelString temporaryFolder;
    int open = 0;
    qelString lastError;
    std::shared_ptr<qelCacheConnection> shared;
    // Tables this instance made, dropped when it ends before the others.
    std::vector<qelString> ownTables;
    std::vector<std::unique_ptr<CacheRecordset>> recordsets;
};
