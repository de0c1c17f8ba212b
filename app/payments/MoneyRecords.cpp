#include "app/payments/MoneyRecords.h"

#include "db/IDatabase.h"

void addMoneyColumn(qelGrid& grid, const char16_t* column, const char16_t* caption, int width, int alignment,
                    int type) {
    grid.addColumn(column, caption, width, alignment, 0, type);
}

qelString lastDatabaseError() {
    qelString text;
    if (IDatabase* db = qelRecordStore::database()) db->GetLastError(text);
    if (text.isEmpty()) text = u"the record could not be deleted";
    return text;
}
