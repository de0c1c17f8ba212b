#pragma once
// A grid over the rows of one table of the application database, read and
// written through one recordset. Cell changes are written at once; a row
// added by addRow stays pending (shown after the last row) until
// saveChanges inserts it. The rows are counted only when the grid needs a
// row beyond those read: Ctrl+End reads the last page from the end and
// numbers its rows on their own until a row above them, or all the rows
// (countAllRows), are wanted.

#include <vector>

#include "db/FieldValue.h"
#include "db/qelSqlValue.h"
#include "ui/tables/qelGrid.h"

class IDatabase;

class qelGridDatabase : public qelGrid {
public:
    qelGridDatabase();
    ~qelGridDatabase() override;

    int64_t getRowCount() override;
    int64_t getKnownRowCount(int& exact) override;
    int showLastRows() override;
    int showsLastRows() override { return fromEnd; }
    int64_t numberRowsFromStart() override;
    int showFirstRows() override;
    int64_t addRow(int flag) override;
    int saveChanges() override;
    int isRowEditable(int64_t row) override;
    int sortByColumn(const qelString& column, int ascending) override;
    int canEditCells() override { return 0; }
    int storeCellValue(int64_t row, const qelString& column, const qelString& text) override;
    int fetchCellValue(int64_t row, const qelString& column, qelString& text) override;
    qelString getStoreError() override;

    // A condition for the next open in place of the filters; values are
    // bound to its '?' placeholders.
    int setWhereClause(const qelString& clause, const qelSqlParams& params = {});
    // The same rows as the where clause, written so that the database counts
    // them faster; a new where clause forgets it.
    void setCountClause(const qelString& clause, const qelSqlParams& params) {
        countClause = clause;
        countParams = params;
    }
    // The next opens count no more than limit rows (0: all).
    void setCountLimit(int64_t limit) { countLimit = limit; }
    // An open that the database's interrupt check cut short leaves the grid
    // closed without a message.
    int open(const qelString& table, const qelString& sortColumn, int ascending);
    int isOpen() const { return openFlag; }
    // Shows no rows until the next open.
    void close();
    const qelString& getTableName() const { return tableName; }
    int hasPendingRow() const { return pendingRow; }

protected:
    int removeSourceRow(int64_t row) override;
    int clearSourceRows() override;

private:
    IDatabase* database() const;
    int64_t storedRowCount();
    bool isPendingRow(int64_t row);
    void closeRecordset();
    int insertPendingRow();
    // Reads the rows again; rows shown from the end are read from the end again.
    void requery();
    // Makes the grid's row the recordset's current row.
    int moveToRow(int64_t row);

    int handle = 0;
    int openFlag = 0;
    qelString tableName;
    qelString whereClause;
    qelSqlParams whereParams;
    qelString countClause;
    qelSqlParams countParams;
    int64_t countLimit = 0;
    int pendingRow = 0;
    // Set while the rows shown are the last endRows rows, read from the end
    // without a count: the grid's row r is endRows - 1 - r rows before the
    // last.
    int fromEnd = 0;
    int64_t endRows = 0;
    std::vector<FieldValue> pendingValues;
    qelString storeError;
};
