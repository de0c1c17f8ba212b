#include "app/customers/App_SMSCarrierSetupDialog.h"

#include "records/SMSCarrier.h"
#include "ui/core/qelDrawable.h"
#include "foundation/qelServices.h"
#include "ui/widgets/qelAskFunctions.h"

App_SMSCarrierSetupDialog::App_SMSCarrierSetupDialog() {
    grid.setTitle(u"SMS Carriers");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CarrierName", u"Carrier Name", 30, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"Prefix", u"Prefix", 20, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"EmailDomain", u"Email Domain", 50, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"itemid", u"itemid", 1, qelAlignLeft, 0, qelGridHidden);
    std::vector<SMSCarrier> carriers;
    SMSCarrier::loadList(carriers, {}, u"CarrierName", 1);
    for (const SMSCarrier& c : carriers) showCarrier(grid.addRow(1), c);
}

App_SMSCarrierSetupDialog::~App_SMSCarrierSetupDialog() = default;

void App_SMSCarrierSetupDialog::buildForm() {
    setTitle(u"SMS Carrier Setup");
    setSize(700, 500);
    layOutList();
}

void App_SMSCarrierSetupDialog::showCarrier(int64_t row, const SMSCarrier& carrier) {
    grid.setCellValue(row, u"itemid", carrier.getUid());
    grid.setCellValue(row, u"CarrierName", carrier.CarrierName);
    grid.setCellValue(row, u"Prefix", carrier.Prefix);
    grid.setCellValue(row, u"EmailDomain", carrier.EmailDomain);
}

bool App_SMSCarrierSetupDialog::askCarrier(SMSCarrier& carrier, int width) {
    if (!askThreeValues(this, u"Carrier Name: (ATT, Verizon, Sprint, T-mobile, etc)", carrier.CarrierName,
                        u"Prefix: (In case the carrier requires a specific prefix to be pre-pended to the cell phone "
                        u"number)",
                        carrier.Prefix,
                        u"Email Domain: (txt.att.net, vtext.com, messaging.sprintpcs.com, tmomail.net, etc)",
                        carrier.EmailDomain, u"New Carrier", 3, 2, 6, width))
        return false;
    if (carrier.CarrierName.isEmpty()) {
        showErrorMessage(u"Invalid carrier name", qelString());
        return false;
    }
    if (carrier.EmailDomain.isEmpty()) {
        showErrorMessage(u"Invalid domain name", qelString());
        return false;
    }
    qelString message;
    if (!carrier.save(message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    return true;
}

void App_SMSCarrierSetupDialog::addItem() {
    SMSCarrier carrier;
    if (askCarrier(carrier, 650)) showCarrier(grid.addRow(1), carrier);
}

void App_SMSCarrierSetupDialog::editItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select a carrier", u"Nothing selected");
        return;
    }
    qelString key;
    SMSCarrier carrier;
    if (!grid.getCellValue(row, u"itemid", key) || !carrier.loadByUid(key)) {
        showErrorMessage(u"Error retrieving the selected carrier information", qelString());
        return;
    }
    if (askCarrier(carrier, 0)) showCarrier(row, carrier);
}

void App_SMSCarrierSetupDialog::deleteItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the carrier you wish to delete", u"Nothing selected");
        return;
    }
    qelString key;
    if (!grid.getCellValue(row, u"itemid", key) || key.isEmpty()) {
        showErrorMessage(u"Error deleting the selected carrier information", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you wish to delete the selected record?", u"Confirm Deletion", 5) != qelAnswerYes)
        return;
    if (SMSCarrier::remove(key)) grid.removeRow(row);
    else showErrorMessage(u"Error deleting the selected carrier information", qelString());
}
