// The employee editor's Permissions and Services pages: loading them for
// the employee, storing them with the employee, and the terms of one
// service.

#include "app/employees/EmployeeDialog.h"

#include <vector>

#include "app/employees/EmployeeRights.h"
#include "app/products/GridColumns.h"
#include "app/shell/CurrentUserRights.h"
#include "foundation/qelApplication.h"
#include "records/EmployeeService.h"
#include "records/Product.h"
#include "ui/core/MouseEvent.h"
#include "ui/tables/qelCellText.h"
#include "ui/widgets/qelGeneralInputDialog.h"

namespace {

const char16_t* const rightsGroup = u"Permissions";

void showTerms(qelGrid& grid, int64_t row, int duration, double price, double cost) {
    grid.setCellValue(row, u"Duration", qelString().assignInt(duration));
    grid.setCellValue(row, u"Price", qelString::fromDouble(price, 2));
    grid.setCellValue(row, u"Cost", qelString::fromDouble(cost, 2));
}

}  // namespace

void EmployeeDialog::fillServiceList() {
    servicesGrid.clearRows();
    serviceDefaults.clear();
    std::vector<Product> services;
    Product::loadList(services, {{u"IsServiceProduct", u"=", u"Y"}});
    for (const Product& p : services) {
        const int64_t row = servicesGrid.addRow(1);
        servicesGrid.setCellValue(row, u"IsSelected", u"N");
        servicesGrid.setCellValue(row, u"ProductName", p.Name);
        showTerms(servicesGrid, row, p.ServiceDuration, p.Price, p.ProductCost);
        servicesGrid.setCellValue(row, u"ProductID", p.getUid());
        serviceDefaults.push_back({p.ServiceDuration, p.Price, p.ProductCost});
    }
}

void EmployeeDialog::loadRights() {
    EmployeePermissions rights;
    if (!employee.getUid().isEmpty()) rights.loadByEmployeeId(employee.getUid());
    rightsTable.clear();
    rightsTable.addGroup(rightsGroup, 1);
    for (int i = 0; i < EmployeeRights::count; ++i)
        rightsTable.addSelection(rightsGroup, EmployeeRights::key(i), EmployeeRights::label(i), EmployeeRights::key(i),
                                 0, EmployeeRights::flag(rights, i) ? 1 : 0, qelString());
}

void EmployeeDialog::loadServices() {
    const int64_t rows = servicesGrid.getRowCount();
    // A service another employee had shows its own terms again.
    for (int64_t r = 0; r < rows; ++r) {
        servicesGrid.setCellValue(r, u"IsSelected", u"N");
        servicesGrid.setCellValue(r, u"RecordID", qelString());
        const ServiceTerms& t = serviceDefaults[static_cast<size_t>(r)];
        showTerms(servicesGrid, r, t.duration, t.price, t.cost);
    }
    if (employee.getUid().isEmpty()) return;
    std::vector<EmployeeService> stored;
    EmployeeService::loadList(stored, {{u"EmployeeID", u"=", employee.getUid()}});
    for (const EmployeeService& s : stored)
        for (int64_t r = 0; r < rows; ++r) {
            if (!cellOf(servicesGrid, r, u"ProductID").equalsNoCase(s.ProductID)) continue;
            servicesGrid.setCellValue(r, u"IsSelected", u"Y");
            servicesGrid.setCellValue(r, u"RecordID", s.getUid());
            showTerms(servicesGrid, r, s.Duration, s.Price, s.Cost);
            break;
        }
}

EmployeePermissions EmployeeDialog::wantedRights() const {
    EmployeePermissions wanted;
    wanted.IsAdministrator = administratorBox.isChecked() ? 1 : 0;
    std::vector<qelMultiOptionsTable::SelectedOption> chosen;
    rightsTable.getSelectedOptions(chosen);
    for (const qelMultiOptionsTable::SelectedOption& option : chosen)
        for (int i = 0; i < EmployeeRights::count; ++i)
            if (option.key.equalsNoCaseCStr(EmployeeRights::key(i))) EmployeeRights::flag(wanted, i) = 1;
    return wanted;
}

bool EmployeeDialog::storeRights(const EmployeePermissions& wanted, qelString& message) {
    EmployeePermissions rights;
    if (!rights.loadByEmployeeId(employee.getUid())) {
        rights.clear();
        rights.EmployeeID = employee.getUid();
    }
    rights.IsAdministrator = wanted.IsAdministrator;
    for (int i = 0; i < EmployeeRights::count; ++i)
        EmployeeRights::flag(rights, i) = EmployeeRights::held(wanted, i);
    return rights.save(message);
}

// The selected services take the employee's stored rows in their order;
// rows left over are deleted and services left over inserted.
bool EmployeeDialog::storeServices(qelString& message) {
    std::vector<EmployeeService> wanted;
    for (int64_t r = 0; r < servicesGrid.getRowCount(); ++r) {
        if (!cellOf(servicesGrid, r, u"IsSelected").equalsNoCaseCStr(u"Y")) continue;
        EmployeeService s;
        s.EmployeeID = employee.getUid();
        s.ProductID = cellOf(servicesGrid, r, u"ProductID");
        s.Duration = cellOf(servicesGrid, r, u"Duration").toInt();
        s.Price = cellOf(servicesGrid, r, u"Price").toDouble();
        s.Cost = cellOf(servicesGrid, r, u"Cost").toDouble();
        wanted.push_back(s);
    }
    std::vector<EmployeeService> stored;
    if (!EmployeeService::loadList(stored, {{u"EmployeeID", u"=", employee.getUid()}})) {
        message = u"The services of the employee could not be read";
        return false;
    }
    for (size_t i = 0; i < stored.size(); ++i) {
        if (i >= wanted.size()) {
            if (!EmployeeService::remove(stored[i].getUid())) {
                message = u"A service of the employee could not be removed";
                return false;
            }
            continue;
        }
        wanted[i].qeluid = stored[i].qeluid;
        wanted[i].NativeID = stored[i].NativeID;
    }
    for (EmployeeService& s : wanted)
        if (!s.save(message)) return false;
    return true;
}

void EmployeeDialog::editServiceTerms() {
    const int64_t row = servicesGrid.getSelectedRow();
    if (row < 0) return;
    qelGeneralInputDialog form;
    form.setTitle(cellOf(servicesGrid, row, u"ProductName"));
    form.setDialogWidth(300);
    const int minutes = cellOf(servicesGrid, row, u"Duration").toInt();
    form.addSpinner(u"duration", u"Length In Minutes", 15, 360, 5, minutes, -1, 0);
    form.addNumberField(u"price", u"Price", 2, cellOf(servicesGrid, row, u"Price").toDouble(), -1, 0);
    form.addNumberField(u"cost", u"Cost", 2, cellOf(servicesGrid, row, u"Cost").toDouble(), -1, 0);
    form.showModal(this);
    if (form.getResult() != 1) return;
    const int duration = form.getValue(u"duration").toInt();
    const double price = form.getValue(u"price").toDouble(), cost = form.getValue(u"cost").toDouble();
    EmployeeService stored;
    const qelString recordId = cellOf(servicesGrid, row, u"RecordID");
    if (!recordId.isEmpty() && stored.loadByUid(recordId)) {
        stored.Duration = duration;
        stored.Price = price;
        stored.Cost = cost;
        qelString message;
        if (!stored.save(message)) {
            showErrorMessage(message, u"Error updating the record in the database");
            return;
        }
    }
    showTerms(servicesGrid, row, duration, price, cost);
}

void EmployeeDialog::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() == servicesGrid.getId() && event->button == 2) editServiceTerms();
}
