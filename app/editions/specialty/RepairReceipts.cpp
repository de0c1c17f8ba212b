/*
 * Prints the receipts of repair orders and airtime payments. Each public function passes a small
 * body to the printReceipt template, which loads the record by number, builds the page frame,
 * opens the printer, runs the body and closes it. The bodies are put together from helpers that
 * add one or more lines. The record is read from the database on each call, so a receipt shows
 * what was saved and not what a screen currently contains.
 */
#include "app/editions/specialty/RepairReceipts.h"

#include <initializer_list>

#include "app/shell/CompanyHeader.h"
#include "foundation/qelDateTime.h"
#include "print/qelLinePrinter.h"
#include "records/AirtimePayment.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/RepairOrder.h"
#include "records/CustomerNote.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

const qelColor kWhite(255, 255, 255);
const qelColor kBlack(0, 0, 0);
const qelColor kTitleBand(53, 102, 151);

// One cell of a body line: labels bold, values regular, 10 point.
struct Cell {
    qelString text;
    bool label;
    // The weights of a line add up to 100: four cells at the default 25, or 10 and 90 for the
    // note.
    int weight = 25;
};

// Starts a new header row for the text, so each call puts it on a line of its own.
void headerCell(qelLinePrinter& printer, const qelString& text, int size) {
    printer.addPageHeaderRow(0, 0, 0);
    printer.addPageHeaderCell(text, 100, qelAlignLeft, 1, kWhite, kBlack, defaultFontName(), size, 1, 0, 0, 0);
}

// The company's name and address over the title band, and the thank-you
// footer between two grey rules.
void addFrame(qelLinePrinter& printer, const qelString& title) {
    CompanyHeader company;
    // Without a database the company fields keep their initial values and the receipt is still
    // printed.
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, company);
    headerCell(printer, company.companyName, 14);
    // Empty parts are skipped so that they leave no gaps in the address block; the name above gets
    // its row in any case.
    for (const qelString* line : {&company.address, &company.address2, &company.telephone, &company.webSite})
        if (!line->isEmpty()) headerCell(printer, *line, 10);
    // The first row stays empty as a gap, and the second takes the title cell.
    printer.addPageHeaderRow(0, 0, 0);
    printer.addPageHeaderRow(0, 0, 0);
    printer.addPageHeaderCell(title, 100, qelAlignCenter, 1, kTitleBand, kWhite, defaultFontName(), 12, 1, 0, 0, 0);
    printer.addPageHeaderRow(0, 0, 0);
    printer.addPageHeaderRow(0, 0, 0);
    // The footer rows with 1 as the last argument carry the rules; the row between them takes the
    // text.
    printer.addPageFooterRow(0, 0, 1);
    printer.addPageFooterRow(0, 0, 0);
    printer.addPageFooterCell(u"Thank you for your business, see you again soon!", 1, qelAlignCenter, 1, kWhite, kBlack,
                              defaultFontName(), 10, 1, 0, 0, 0);
    printer.addPageFooterRow(0, 0, 1);
}

void line(qelLinePrinter& printer, std::initializer_list<Cell> cells) {
    printer.beginLine(0, 0, 0);
    for (const Cell& c : cells)
        printer.addCell(c.text, c.weight, qelAlignLeft, 1, kWhite, kBlack, defaultFontName(), 10, c.label ? 1 : 0, 0, 0,
                        0);
    printer.endLine();
}

// Falls back to the id when the supplier cannot be loaded, so the receipt still shows which one
// was meant. The customer and employee lookups do the same.
qelString supplierName(const qelString& id) {
    Supplier supplier;
    return supplier.loadByUid(id) ? supplier.Name : id;
}

qelString customerName(const qelString& id) {
    Customer customer;
    return customer.loadByUid(id) ? customer.Name : id;
}

qelString employeeName(const qelString& id) {
    // This id is answered before any lookup, so it needs no employee record.
    if (id == u"0") return u"Admin";
    Employee employee;
    return employee.loadByUid(id) ? employee.FirstName + u" " + employee.LastName : id;
}

qelString money(double value) { return qelString::fromDouble(value, 2); }

void employeeAndDate(qelLinePrinter& printer, const qelString& employeeId, const qelString& date) {
    line(printer, {{u"Employee:", true}, {employeeName(employeeId), false}, {u"Payment Date: ", true},
                   {formatDisplayDate(date), false}});
}

void carrierAndCustomer(qelLinePrinter& printer, const qelString& carrierId, const qelString& customerId) {
    line(printer, {{u"Carrier:", true}, {supplierName(carrierId), false}, {u"Customer:", true},
                   {customerName(customerId), false}});
}

void note(qelLinePrinter& printer, const qelString& text) {
    line(printer, {{u"Note:", true, 10}, {text, false, 90}});
}

// Estimate, status, the hand-back and the note: the lines both repair
// receipts end with.
void repairLines(qelLinePrinter& printer, const RepairOrder& order) {
    // A repair order's PaymentAmount is its deposit and is printed as such; the estimate has its
    // own column.
    line(printer, {{u"Estimated Repair Amount:", true}, {money(order.EstimatedRepairAmount), false},
                   {u"Deposit Amount:", true}, {money(order.PaymentAmount), false}});
    // The two empty cells fill the line up to 100, which keeps the status in the same columns as
    // the four-cell lines around it.
    line(printer, {{u"Repair Status: ", true}, {order.RepairStatus, false}, {qelString(), false}, {qelString(), false}});
    // The flag decides, not the date: a date stored on an order that is not marked as returned
    // prints as N/A.
    const bool returned = order.ReturnedToOwner != 0;
    line(printer, {{u"Returned To Owner:", true}, {returned ? u"Yes" : u"No", false}, {u"Date Returned To Owner:", true},
                   {returned ? formatDisplayDate(order.ReturnedToOwnerDate) : qelString(u"N/A"), false}});
    note(printer, order.Description);
}

template <class Record, class Body>
void printReceipt(const qelString& number, const qelString& title, Body body) {
    // An empty number or a record that cannot be loaded ends the call without a message, before a
    // printer object is created.
    if (number.isEmpty()) return;
    Record record;
    if (!record.loadByNativeId(number)) return;
    qelLinePrinter printer;
    // Header and footer are set up before the printer opens, and the body adds its lines between
    // open and close. If open returns false, neither the body nor close runs.
    addFrame(printer, title);
    if (!printer.open()) return;
    body(printer, record);
    printer.close();
}

}  // namespace

void printRepairOrderReceipt(const qelString& repairOrderNumber) {
    printReceipt<RepairOrder>(repairOrderNumber, u"Repair Order Receipt", [](qelLinePrinter& p, const RepairOrder& o) {
        carrierAndCustomer(p, o.CarrierID, o.CustomerID);
        employeeAndDate(p, o.EmployeeID, o.EntryDate);
        line(p, {{u"IMEI:", true}, {o.IMEI, false}, {u"Mobile Number:", true}, {o.Telephone, false}});
        repairLines(p, o);
    });
}

// Uses the same record type and title as the other repair receipt, but leaves out the carrier,
// customer and IMEI.
void printGeneralRepairReceipt(const qelString& repairOrderNumber) {
    printReceipt<RepairOrder>(repairOrderNumber, u"Repair Order Receipt", [](qelLinePrinter& p, const RepairOrder& o) {
        employeeAndDate(p, o.EmployeeID, o.EntryDate);
        line(p, {{u"Telephone Number:", true}, {o.Telephone, false}, {qelString(), false}, {qelString(), false}});
        repairLines(p, o);
    });
}

void printAirtimePaymentReceipt(const qelString& paymentNumber) {
    printReceipt<AirtimePayment>(paymentNumber, u"Airtime Payment Receipt",
                                 [](qelLinePrinter& p, const AirtimePayment& a) {
        carrierAndCustomer(p, a.CarrierID, a.CustomerID);
        employeeAndDate(p, a.EmployeeID, a.EntryDate);
        line(p, {{u"IMEI:", true}, {a.IMEI, false}, {u"Mobile Number:", true}, {a.Telephone, false}});
        // Without a reference number the label is left empty and not bold, so the right half of
        // the payment line stays blank instead of showing a label with no value.
        const bool confirmed = !a.ReferenceNumber.isEmpty();
        line(p, {{u"Payment Amount:", true}, {money(a.PaymentAmount), false},
                 {confirmed ? qelString(u"Carrier Confimation:") : qelString(), confirmed}, {a.ReferenceNumber, false}});
        note(p, a.Description);
    });
}
