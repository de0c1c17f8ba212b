/*
 * Helps the money lists with grid columns, delete messages and the employee choice. A form calls
 * loadEmployeeChoice before selectStoredEmployee, since loading empties the combo.
 */
#include "app/payments/MoneyRecords.h"

#include <vector>

#include "db/IDatabase.h"
#include "records/Employee.h"
#include "ui/widgets/qelComboBox.h"

void addMoneyColumn(qelGrid& grid, const char16_t* column, const char16_t* caption, int width, int alignment,
                    int type) {
    grid.addColumn(column, caption, width, alignment, 0, type);
}

// Reads the last database error, so call it straight after the failed delete.
qelString deleteFailureText() {
    qelString text = lastDatabaseError();
    if (text.isEmpty()) text = u"the record could not be deleted";
    return text;
}

void loadEmployeeChoice(qelComboBox& combo) {
    combo.removeAllItems();
    std::vector<Employee> employees;
    Employee::loadList(employees);
    for (const Employee& e : employees) combo.addItem(e.FirstName + u" " + e.LastName, e.getUid(), 1);
}

void selectStoredEmployee(qelComboBox& combo, const qelString& employeeId) {
    if (employeeId.isEmpty() || combo.selectByKey(employeeId)) return;
    // Added only when the key is not in the list, so that the record's employee can still be
    // selected.
    combo.addItem(u"(inactive employee)", employeeId, 0);
    combo.selectByKey(employeeId);
}
