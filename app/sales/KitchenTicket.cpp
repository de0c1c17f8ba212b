/*
 * Turns an order's lines into a ticket document, prints it and then updates the order. Lines are
 * marked as sent only after print() reports success, so a failed print leaves the same quantities
 * waiting for the next attempt.
 */
#include "app/sales/KitchenTicket.h"

#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"

KitchenTicketDocument kitchenTicketOf(const OrderHeader& order, const qelString& table, const qelString& customer) {
    KitchenTicketDocument doc;
    // The table's number, as the staff know it.
    doc.heading = {qelString(u"Table: ") + table, qelString(u"Order Number: ") + order.NativeID,
                   qelString(u"Customer: ") + customer};
    qelString now;
    getNowStamp(now);
    doc.printedAt = formatDisplayDateTime(now);
    for (const OrderDetail& line : order.lines) {
        // A line marked for no kitchen ticket stays off it, add-ons and all.
        if (line.unstored.noKitchenTicket) continue;
        KitchenTicketLine item{line.Name, line.OrderQuantity, line.OrderQuantityPrintedToKitchen, {}};
        // One printed unit is enough: with 0 of 3 units sent each add-on is flagged as new, with 1
        // of 3 the flag is already false.
        const bool addOnsSent = line.OrderQuantityPrintedToKitchen >= 1;
        for (const OrderDetailAddOn& addOn : line.addOns) item.addOns.push_back({addOn.Description, !addOnsSent});
        doc.lines.push_back(item);
    }
    return doc;
}

bool printKitchenTicket(OrderHeader& order, const qelString& table, const qelString& customer) {
    if (order.lines.empty()) return true;
    if (!kitchenTicketOf(order, table, customer).print()) return false;
    order.markAllLinesPrintedToKitchen();
    return true;
}
