#pragma once
// Small pieces the money record lists share: a read-only grid column and
// the delete of a record with the database's reason when it fails.

#include "records/LastDatabaseError.h"
#include "records/qelRecordStore.h"
#include "ui/tables/qelGrid.h"

class qelComboBox;

void addMoneyColumn(qelGrid& grid, const char16_t* column, const char16_t* caption, int width, int alignment,
                    int type);
// Every active employee as first and last name (key qeluid), sorted.
void loadEmployeeChoice(qelComboBox& combo);
// Selects the stored employee; one no longer active keeps the record's key
// as an item of its own.
void selectStoredEmployee(qelComboBox& combo, const qelString& employeeId);

// Why a delete failed: the database's reason, or a plain one where it gives none.
qelString deleteFailureText();

template <class Record>
bool removeMoneyRecord(const qelString& key, qelString& error) {
    if (Record::remove(key)) return true;
    error = deleteFailureText();
    return false;
}
