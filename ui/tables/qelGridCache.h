#pragma once
// A grid over a temporary table of the cache database, for rows that are
// edited before they are kept anywhere else.

#include "ui/tables/qelGrid.h"

class qelDatabaseCache;

class qelGridCache : public qelGrid {
public:
    qelGridCache();
    ~qelGridCache() override;

    int64_t getRowCount() override;
    int64_t addRow(int flag) override;
    int saveChanges() override;
    int isRowEditable(int64_t) override { return 1; }
    int sortByColumn(const qelString& column, int ascending) override { return open(column, ascending); }
    int canEditCells() override { return 1; }
    int storeCellValue(int64_t row, const qelString& column, const qelString& text) override;
    int fetchCellValue(int64_t row, const qelString& column, qelString& text) override;

    // Makes the grid's table with one text column per grid column, then opens it.
    int createCacheTable();
    int open(const qelString& sortColumn, int ascending);
    const qelString& getTableName() const { return tableName; }

    // Numbers the cache tables of a run; the first table ends in 99.
    static int tableCounter;

protected:
    int removeSourceRow(int64_t row) override;
    int clearSourceRows() override;

private:
    static qelDatabaseCache* cache();

    int handle = 0;
    int openFlag = 0;
    qelString tableName;
};
