/*
 * Fills a receipt document from an order and the names, notes and company details that come in
 * with ReceiptParties. The heading, the item rows and the totals are added in turn, each to its
 * own fields of the document. Amounts in the totals come from the order's own totals() and
 * balance() and are not summed from the rows. certificateNotes is separate: it makes notes keyed
 * by payment UID, the same key addTotals uses to look up tenderNotes.
 */
#include "app/sales/SaleReceipt.h"

#include "foundation/qelDateTime.h"
#include "app/sales/GiftCertificateBalance.h"
#include "records/GiftCertificate.h"
#include "records/OrderHeader.h"
#include "records/PaymentMethod.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelTextArea.h"

namespace {

// "MM/DD/YYYY" and "HH:MM" of a stamp that starts YYYYMMDDHHMM.
bool splitStamp(const qelString& stamp, qelString& date, qelString& time) {
    if (stamp.length() < 12) return false;
    // The twelve characters are checked before anything is written, so date and time stay
    // untouched on false. "202403051430" gives "03/05/2024" and "14:30".
    for (int i = 0; i < 12; ++i)
        if (stamp.charAt(i) < u'0' || stamp.charAt(i) > u'9') return false;
    date = stamp.mid(4, 2) + u"/" + stamp.mid(6, 2) + u"/" + stamp.mid(0, 4);
    time = stamp.mid(8, 2) + u":" + stamp.mid(10, 2);
    return true;
}

void addHeading(ReceiptDocument& doc, const OrderHeader& order, const ReceiptParties& parties) {
    const CompanyHeader& company = parties.company;
    // The name and address lines of the stored profile as they were set, as
    // every other document prints them; the web site before the e-mail.
    for (const qelString* text :
         {&company.companyName, &company.address, &company.address2, &company.telephone, &company.webSite,
          &company.email})
        if (!text->isEmpty()) doc.companyBlock.push_back(*text);
    doc.companyName = company.companyName;
    doc.companyAddressLine1 = company.address;
    doc.companyAddressLine2 = company.address2;
    qelString stamp = order.OrderDateTime, date, time;
    // An order whose stamp is missing or malformed prints the current time. The stamp is a copy,
    // so the order itself does not change.
    if (!splitStamp(stamp, date, time)) {
        getNowStamp(stamp);
        splitStamp(stamp, date, time);
    }
    doc.orderBlock = {qelString(u"Customer: ") + parties.customerName, qelString(u"Employee: ") + parties.cashierName,
                      qelString(u"Invoice#: ") + order.NativeID, qelString(u"Date: ") + date,
                      qelString(u"Time: ") + time};
    // A dine-in order's table and guests.
    if (!order.TableName.isEmpty()) {
        qelString table = qelString(u"[Table: ") + order.TableName;
        // A table with 4 guests prints as "[Table: 5, Guests: 4]"; with a count of 0 the guests
        // are left out.
        if (order.GuestCount > 0) table += qelString(u", Guests: ") + qelString::fromLong(order.GuestCount);
        doc.headerLines.push_back({table + u"]", qelAlignCenter});
    }
    // The promised time with its hour; none is printed while none was set.
    if (!order.DeliveryDateTime.isEmpty()) {
        const qelString promised = formatDisplayDateTime(order.DeliveryDateTime);
        // An order of any other type prints no promised time, even when one is set.
        if (order.OrderType.equalsNoCaseCStr(u"PICKUP"))
            doc.headerLines.push_back({qelString(u"[Pickup Date/Time: ") + promised + u"]", qelAlignCenter});
        else if (order.OrderType.equalsNoCaseCStr(u"DELIVERY"))
            doc.headerLines.push_back({qelString(u"[Delivery Date/Time: ") + promised + u"]", qelAlignCenter});
    }
    if (!parties.invoiceNote.isEmpty()) {
        std::vector<qelString> noteLines;
        splitTextLines(parties.invoiceNote, noteLines);
        for (const qelString& text : noteLines) doc.footerLines.push_back({text, qelAlignCenter});
        // The line holding one space sets the note apart from whatever is added to the footer
        // after it.
        doc.footerLines.push_back({qelString(u" "), qelAlignCenter});
    }
}

// An item is named with its kind when it is a return, and with the employee
// it is credited to.
qelString itemName(const OrderDetail& line, const ReceiptParties& parties) {
    qelString name = line.Name;
    if (line.isReturn()) name += u" (" + line.ItemType + u")";
    const auto employee = parties.lineEmployees.find(line.EmployeeID);
    // The ID must be a number above 0 and have a name in the map; otherwise the item prints
    // without an employee.
    if (line.EmployeeID.toLong() > 0 && employee != parties.lineEmployees.end() && !employee->second.isEmpty())
        name += qelString(u" (") + employee->second + u")";
    return name;
}

void addRows(ReceiptDocument& doc, const OrderHeader& order, const ReceiptParties& parties) {
    for (const OrderDetail& line : order.lines) {
        // The amount is quantity times unit price, so 2 at 4.50 print as 9.00.
        doc.rows.push_back({itemName(line, parties), line.OrderQuantity, line.OrderQuantity * line.UnitPrice, false,
                            line.isReturn()});
        // An add-on is priced a unit of its item.
        for (const OrderDetailAddOn& addOn : line.addOns)
            doc.rows.push_back({addOn.Description, 0.0, addOn.Price * line.OrderQuantity, true, false});
    }
}

void addTotals(ReceiptDocument& doc, const OrderHeader& order, const ReceiptParties& parties) {
    const OrderTotals t = order.totals();
    doc.subtotal = t.subtotal;
    doc.tax = t.tax;
    doc.discount = t.discount;
    doc.tipAmount = t.tip;
    doc.surcharge = t.surcharge;
    doc.total = t.total;
    doc.tipIsPercent = order.tipIsPercent();
    doc.tipValue = order.tipValue();
    for (const OrderPayment& p : order.payments) {
        const auto note = parties.tenderNotes.find(p.getUid());
        // A payment without a method name shows its type, so the tender still has a caption; one
        // without a note gets an empty text.
        doc.tenders.push_back({p.PaymentMethodName.isEmpty() ? p.PaymentType : p.PaymentMethodName, p.PaymentAmount,
                               note == parties.tenderNotes.end() ? qelString() : note->second});
    }
    const OrderBalance balance = order.balance();
    doc.paid = balance.paid;
    doc.due = balance.due;
    doc.change = balance.change;
}

}  // namespace

std::map<qelString, qelString> certificateNotes(const std::vector<OrderPayment>& payments) {
    std::map<qelString, qelString> notes;
    for (const OrderPayment& p : payments) {
        GiftCertificate certificate;
        double left = 0.0;
        // The order of the tests matters: the certificate has to be loaded before its NativeID is
        // read for the balance. A payment of another type, an unknown certificate or an unreadable
        // balance gets no note, and the loop goes on with the next payment.
        if (!p.PaymentType.equalsNoCase(PaymentMethod::typeGiftCard()) || !certificate.loadByNumberHash(p.ReferenceHash) ||
            !getGiftCertificateBalance(certificate.getNativeId(), left))
            continue;
        // The UID is the key, so payments need distinct UIDs before they come here; two with the
        // same one would share the last note.
        notes[p.getUid()] = qelString(u"Certificate \u2026") + certificate.CertificateNumber + u": " +
                            qelString::fromDouble(left, 2) + u" left";
    }
    return notes;
}

ReceiptDocument saleReceiptOf(const OrderHeader& order, const ReceiptParties& parties) {
    ReceiptDocument doc;
    addHeading(doc, order, parties);
    addRows(doc, order, parties);
    addTotals(doc, order, parties);
    return doc;
}
