/*
 * Writes an order with its lines, add-ons and payments inside a transaction that the caller opens
 * and commits, and moves stock, parts and balances to match. run writes the order's own rows
 * first, then locks and moves the rows shared with other sales, and settles the remaining payments
 * last. A stored order's lines are deleted and inserted anew, so what the old ones moved is read
 * beforehand and taken back. lockInPlace sets one lock order for headers, products, customers and
 * certificates, which the void and the payment saves follow too. A step that fails returns false
 * and relies on the caller's rollback.
 */
#include "records/OrderSave.h"

#include "db/ReadOnlyCursor.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/SaleMoves.h"
#include "records/Customer.h"
#include "records/GiftCertificate.h"
#include "records/Product.h"
#include "records/RowLock.h"
#include "records/SaleStatus.h"
#include "records/SaveFaults.h"

#include "records/SalesRecordIo.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const char16_t* const failedStep = u"The order could not be saved";

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// A step that the test hook makes fail.
bool faulted(qelString& message) {
    // Called ahead of the writing steps, so a test can stop the save at one of them and see that
    // the rollback leaves nothing behind.
    if (!SaveFaults::fails()) return false;
    message = failedStep;
    return true;
}

}  // namespace

// Reads what the stored lines really moved, not what their quantities suggest, so a take-back
// reverses exactly that. The rows are appended to out, and the field numbers follow the order of
// the SELECT list.
bool OrderSave::readStoredLines(const qelString& orderKey, std::vector<StoredLine>& out, qelString& message) {
    ReadOnlyCursor cursor;
    qelString sql = qelString(u"SELECT ") + q(u"ProductID") + u", " + q(u"SerialNumber") + u", " +
                    q(u"StockMovedQuantity") + u", " + q(u"PartStockMoved") + u" FROM " +
                    qelRecordStore::quoted(OrderDetail::tableName()) + u" WHERE " + SalesRecordIo::matches(u"OrderID");
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(orderKey)})) {
        message = cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext()) {
        StoredLine line;
        line.productId = cursor.GetFieldValueAt(0);
        line.serialNumber = cursor.GetFieldValueAt(1);
        line.stockMoved = cursor.GetFieldValueAt(2).toDouble();
        line.partMoved = cursor.GetFieldValueAt(3).toInt();
        out.push_back(line);
    }
    // The loop ends in the same way at the last row and at a failed fetch. Without this test a
    // half-read list would pass, and the take-back would miss the other lines.
    if (cursor.HasError()) {
        message = cursor.GetLastError();
        return false;
    }
    return true;
}

namespace {

// A payment as its row has it; writePayments trusts these values over the caller's copy.
struct StoredPayment {
    qelString key, customerId;
    double amount = 0.0;
};

bool readStoredPayments(const qelString& orderKey, std::vector<StoredPayment>& out, qelString& message) {
    ReadOnlyCursor cursor;
    qelString sql = qelString(u"SELECT ") + q(u"qeluid") + u", " + q(u"CustomerID") + u", " + q(u"PaymentAmount") +
                    u" FROM " + qelRecordStore::quoted(OrderPayment::tableName()) + u" WHERE " +
                    SalesRecordIo::matches(u"OrderID");
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(orderKey)})) {
        message = cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext())
        out.push_back({cursor.GetFieldValueAt(0), cursor.GetFieldValueAt(1), cursor.GetFieldValueAt(2).toDouble()});
    // A cut-off list would make stored payments look absent, so a read that breaks off fails the
    // save.
    if (cursor.HasError()) {
        message = cursor.GetLastError();
        return false;
    }
    return true;
}

bool containsKey(const std::vector<qelString>& keys, const qelString& key) {
    for (const qelString& k : keys)
        if (k.equalsNoCase(key)) return true;
    return false;
}

}  // namespace

OrderSave::OrderSave(OrderHeader& o, const std::vector<OrderPayment>& p, bool replace)
    : order(o), payments(p), replacePayments(replace) {}

// Locks the header row and reads it. The indexes below follow the column list, so the two must
// change together. Customer and total serve to take the old balance move back, the rest to put
// columns that the save doesn't own back into the object.
bool OrderSave::readHeader(const qelString& key, StoredHeader& s, qelString& message) {
    std::vector<qelString> v;
    if (!RowLock::read(OrderHeader::tableName(), key,
                                     {qelString(u"OrderStatus"), qelString(u"CustomerID"), qelString(u"OrderTotal"),
                                      qelString(u"OrderDeliveryStatus"), qelString(u"DeliveredByEmployeeID"),
                                      qelString(u"DeliveryDateTime"), qelString(u"NativeID")},
                                     v, message))
        return false;
    s.status = v[0];
    s.customerId = v[1];
    s.total = v[2].toDouble();
    s.deliveryStatus = v[3];
    s.deliveredBy = v[4];
    s.deliveryDateTime = v[5];
    s.nativeId = v[6];
    return true;
}

bool OrderSave::run(qelString& message) {
    // Each payment names its method: a type's name is read once for the
    // whole save, unless a read ahead of the save holds it already. A lone
    // payment reads its name once as it is.
    std::optional<SaleLookups::ReadAhead> methodNames;
    if (payments.size() > 1 && !SaleLookups::ReadAhead::active()) {
        std::vector<qelString> types;
        for (const OrderPayment& p : payments) types.push_back(p.PaymentType);
        methodNames.emplace(std::vector<qelString>(), qelString(), types);
    }
    // Kept for the later steps, because writeHeader gives a new order its key and qeluid then no
    // longer tells.
    inserting = order.qeluid.isEmpty();
    std::vector<StoredLine> storedLines;
    if (!inserting) {
        // The header's lock comes first, so two saves of one order run one after the other and the
        // second sees the lines and total that the first left.
        if (!lockInOrder(order.qeluid, stored, message)) return false;
        // The locked row decides, as the caller's copy may have been loaded before another till
        // voided the order.
        if (hasSaleStatus(stored.status, SaleStatus::Voided)) {
            message = u"A voided order cannot be saved again";
            return false;
        }
        // Must come before dropLines, which deletes the rows that hold these figures.
        if (!readStoredLines(order.qeluid, storedLines, message)) return false;
    }
    // The stored line taxes add up to the order's tax.
    order.OrderTotal = order.allocateTaxesAndTotal();
    fillShipTo();
    // The order's own rows first; the rows that other tills' sales move as
    // well (stock, parts, balances, certificates) are locked last, so that
    // they stay locked for the end of the save only.
    if (!writeHeader(message)) return false;
    if (!inserting && !dropLines(order.qeluid, false, message)) return false;
    // The order is fixed by what each step needs: add-ons carry the keys that writeLines sets, and
    // lockMovedRows subtracts the early payments from the balance move.
    if (!writeLines(message) || !writeAddOns(message) || !writeEarlyPayments(message) ||
        !lockMovedRows(storedLines, message))
        return false;
    // The parts that the stored order moved go back before the new moves.
    if (!moveBack(storedLines, false, message) || !markLineParts(message)) return false;
    // Certificate payments are written here, when their certificates are locked. The total comes
    // after them because it is summed from the final list.
    return writePayments(message) && storePaymentsTotal(message) && !faulted(message);
}

// Takes the locks by value, as lockInPlace sorts, extends and empties the lists it is given.
bool OrderSave::lockInOrder(Locks locks, qelString& message, std::vector<StoredHeader>* stored) {
    return lockInPlace(locks, message, stored);
}

// The sequence is headers, products, customers, certificates, with keys in order inside each kind.
// Two savers that need the same rows then wait for one another in turn; a different sequence could
// leave each holding what the other wants.
bool OrderSave::lockInPlace(Locks& locks, qelString& message, std::vector<StoredHeader>* stored) {
    // Positions are sorted, not the headers, so the results keep the caller's order. For the
    // headers B, A the positions become 1, 0: A is locked first and its values go to the second
    // place of stored.
    std::vector<size_t> byKey(locks.headers.size());
    for (size_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](size_t a, size_t b) { return RowLock::keyBefore(locks.headers[a], locks.headers[b]); });
    if (stored) stored->assign(locks.headers.size(), StoredHeader());
    StoredHeader header;
    for (size_t i : byKey) {
        if (!readHeader(locks.headers[i], header, message)) return false;
        if (stored) (*stored)[i] = header;
    }
    // A change of 0.0 asks for the product's lock without moving its stock. The lines are read
    // after the headers are locked, so a save of the same order can't replace them in between.
    if (!locks.storedLinesOf.isEmpty()) {
        std::vector<StoredLine> storedLines;
        if (!readStoredLines(locks.storedLinesOf, storedLines, message)) return false;
        for (const StoredLine& line : storedLines) locks.stock.emplace_back(line.productId, 0.0);
    }
    // A customer whose balance never moves is taken out, so that row isn't locked either and sales
    // to it don't wait for one another.
    std::erase_if(locks.balances, [](const KeyedMove& move) { return SaleMoves::balanceNeverMoves(move.first); });
    return moveByKey(Product::schema().name(), locks.stock, SaleMoves::moveStock, message) &&
           moveByKey(Customer::schema().name(), locks.balances, SaleMoves::moveBalance, message) &&
           RowLock::lockAll(GiftCertificate::schema().name(), std::move(locks.certificates), message);
}

bool OrderSave::lockInOrder(const qelString& headerKey, StoredHeader& stored, qelString& message) {
    std::vector<StoredHeader> read;
    if (!lockInOrder({.headers = {headerKey}}, message, &read)) return false;
    stored = std::move(read[0]);
    return true;
}

namespace {

// The move of a key to the list's next place, into the room of the key that
// stood there at the last save: a sale's keys are copied without taking
// memory.
void putMove(std::vector<OrderSave::KeyedMove>& moves, size_t& used, const qelString& key, double change) {
    // The list may still hold entries of the last sale beyond used. The caller must cut them off
    // when it has put its last move.
    if (used < moves.size()) {
        moves[used].first.assign(key);
        moves[used].second = change;
    } else {
        moves.emplace_back(key, change);
    }
    ++used;
}

}  // namespace

bool OrderSave::lockMovedRows(const std::vector<StoredLine>& storedLines, qelString& message) {
    // The take-back of the stored lines and the moves of the new ones, in
    // a room of this thread's own kept from sale to sale.
    static thread_local Locks moves;
    size_t stock = 0, balances = 0;
    // A stored line that sold 2 has -2 here, so +2 goes back. If the new line sells 3, -3 follows
    // for the same product, and the stock ends one lower than before.
    for (const StoredLine& line : storedLines) putMove(moves.stock, stock, line.productId, -line.stockMoved);
    for (const OrderDetail& line : order.lines) putMove(moves.stock, stock, line.ProductID, line.StockMovedQuantity);
    // The old total comes off the customer it was stored with, who may be another than the order's
    // customer now.
    if (!inserting) putMove(moves.balances, balances, stored.customerId, -stored.total);
    // Early payments were saved without a balance move, so they are counted here: a total of
    // 100.00 with 40.00 paid early moves the balance by +60.00 at once.
    putMove(moves.balances, balances, order.CustomerID, order.OrderTotal - paidEarly);
    // The customers of the stored payments, whose balances the payments'
    // removal or move reaches at the end of the save.
    if (!inserting && replacePayments) {
        // The moves of 0.0 only lock these customers now, in key order with the others. Left to
        // writePayments, they would be locked one by one after the products and out of order.
        std::vector<StoredPayment> storedPayments;
        if (!readStoredPayments(order.qeluid, storedPayments, message)) return false;
        for (const StoredPayment& s : storedPayments) putMove(moves.balances, balances, s.customerId, 0.0);
    }
    // Drops what an earlier sale left over: if it had five stock moves and this one has three, the
    // last two would otherwise be applied again.
    moves.stock.resize(stock);
    moves.balances.resize(balances);
    // The gift certificates that new payments spend.
    moves.certificates.clear();
    for (const OrderPayment& p : payments) {
        // Stored payments have spent their certificate already, and other payment types have none
        // to lock.
        if (!replacePayments || !p.qeluid.isEmpty() || !spendsCertificate(p)) continue;
        GiftCertificate certificate;
        // A number that can't be loaded isn't an error here; lockToSpend decides about it when the
        // payment is written.
        if (certificate.loadByCertificateNumber(p.PaymentReferenceNo))
            moves.certificates.push_back(certificate.getUid());
    }
    // The lists are handed over in place, without the copy that lockInOrder would make, so their
    // memory serves the next sale.
    const bool locked = lockInPlace(moves, message, nullptr);
    // The room of a long order is not kept for the sales after it.
    if (moves.stock.size() > 64) moves = Locks();
    return locked;
}

bool OrderSave::moveByKey(const qelString& table, std::vector<KeyedMove>& moves,
                          bool (*move)(const qelString&, double, qelString&), qelString& message) {
    // Each row is locked by its first move, or by a lock of its own when
    // nothing moves it.
    RowLock::sortByKey(moves);
    // The outer loop takes one key at a time and the inner one its run of moves. For A +2, A -3
    // and B 0.0, A is moved twice and B is just locked. The sort above must bring equal keys
    // together.
    for (size_t i = 0; i < moves.size();) {
        const qelString& key = moves[i].first;
        bool moved = false;
        for (; i < moves.size() && moves[i].first == key; ++i) {
            // A change that rounds to zero cents isn't worth a write, but the row still gets its
            // lock below if no other move touches it.
            if (qelMoney::cents(moves[i].second) == 0) continue;
            if (faulted(message) || !move(key, moves[i].second, message)) return false;
            moved = true;
        }
        if (!moved && !RowLock::lockOne(table, key, message)) return false;
    }
    return true;
}

void OrderSave::fillShipTo() {
    // Trimmed first, so a name of blanks counts as empty.
    order.ShipToName.trim();
    if (!order.ShipToName.isEmpty()) return;
    qelString name, line1, line2, telephone;
    // A customer address that can't be looked up doesn't stop the sale; the ship-to fields just
    // stay as they are.
    if (!SaleLookups::customerAddress(order.CustomerID, name, line1, line2, telephone)) return;
    order.ShipToName = std::move(name);
    order.ShipToAddressLine1.trim();
    // A street already entered keeps its second line and telephone. Otherwise the three are
    // replaced together, so parts of two addresses don't mix.
    if (!order.ShipToAddressLine1.isEmpty()) return;
    order.ShipToAddressLine1 = std::move(line1);
    order.ShipToAddressLine2 = std::move(line2);
    order.ShipToTelephone = std::move(telephone);
}

bool OrderSave::writeHeader(qelString& message) {
    if (faulted(message)) return false;
    if (inserting) {
        // A new order's payments are those the save writes: their total is
        // written with the header, and stored again only if it came out
        // otherwise.
        double sum = 0.0;
        // When the payments aren't replaced, the list isn't written, so a new order starts with a
        // total of 0.
        if (replacePayments)
            for (const OrderPayment& p : payments) sum += p.PaymentAmount;
        order.PaymentsTotal = qelMoney::round(sum);
    }
    if (inserting) {
        qelString key, number;
        if (!OrderHeader::table().insert(order, key, number, message)) return false;
        // Kept so that storePaymentsTotal can tell whether the row already has the right total.
        insertedPaymentsTotal = order.PaymentsTotal;
        order.qeluid = std::move(key);
        order.NativeID = std::move(number);
        return true;
    }
    std::vector<FieldValue> values = OrderHeader::table().values(order, false, true);
    if (!OrderHeader::table().schema().checkWidths(values, message)) return false;
    // Starts from the stored number, and an empty one after the update falls back to it below, so
    // the order doesn't lose its number.
    qelString number = stored.nativeId;
    if (!qelRecordStore::update(OrderHeader::tableName(), order.qeluid, values, number, message)) return false;
    // The columns that status and delivery changes own stay as stored.
    order.OrderStatus = stored.status;
    order.OrderDeliveryStatus = stored.deliveryStatus;
    order.DeliveredByEmployeeID = stored.deliveredBy;
    order.DeliveryDateTime = stored.deliveryDateTime;
    order.NativeID = number.isEmpty() ? stored.nativeId : number;
    return true;
}

// Used for a void, where the save's combined stock move doesn't run, so moveBack returns the stock
// as well. The lines are read first because dropLines zeroes or deletes the figures.
bool OrderSave::takeBackLines(const qelString& orderKey, bool keepLines, qelString& message) {
    std::vector<StoredLine> storedLines;
    return readStoredLines(orderKey, storedLines, message) && moveBack(storedLines, true, message) &&
           dropLines(orderKey, keepLines, message);
}

// The caller must hold the locks of the products. With stock false just the parts go back: in a
// save, lockMovedRows has already returned the stock.
bool OrderSave::moveBack(const std::vector<StoredLine>& storedLines, bool stock, qelString& message) {
    for (const StoredLine& line : storedLines) {
        if (stock && line.stockMoved != 0.0 &&
            (faulted(message) || !SaleMoves::moveStock(line.productId, -line.stockMoved, message)))
            return false;
        // A mark of -1 is a part that was sold, and undoing it passes true, as a return does; +1
        // is a part that came back, and undoing it passes false, as a sale does. The two empty
        // texts are the rental start and the customer.
        if (line.partMoved != 0) {
            // found is not tested: a part that no longer exists has nothing to put back, and the
            // save goes on.
            bool found = false;
            if (faulted(message) || !SaleMoves::markPart(line.productId, line.serialNumber, line.partMoved < 0,
                                                         qelString(), qelString(), found, message))
                return false;
        }
    }
    return true;
}

bool OrderSave::dropLines(const qelString& orderKey, bool keepLines, qelString& message) {
    // Lines that stay must lose their marks, or a later take-back would return the same stock and
    // parts again.
    if (keepLines)
        return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderDetail::tableName()) +
                                           u" SET " + q(u"StockMovedQuantity") + u" = 0, " + q(u"PartStockMoved") +
                                           u" = 0 WHERE " + SalesRecordIo::matches(u"OrderID"),
                                       {qelSqlValue(orderKey)}, message);
    // Both kinds of row are deleted by the order's key, as writeLines and writeAddOns insert them
    // anew.
    return SalesRecordIo::deleteWhere(OrderDetail::tableName(), u"OrderID", orderKey, message) &&
           SalesRecordIo::deleteWhere(OrderDetailAddOn::tableName(), u"OrderID", orderKey, message);
}

bool OrderSave::writeLines(qelString& message) {
    // The views point into the lines' own texts, so no ProductID may change before productFacts
    // has returned.
    std::vector<std::u16string_view> ids;
    ids.reserve(order.lines.size());
    for (const OrderDetail& line : order.lines) ids.push_back(line.ProductID.view());
    SaleLookups::FactsByProduct facts;
    if (!SaleLookups::productFacts(ids, facts)) {
        message = u"The order's products cannot be read";
        return false;
    }
    // Gets one entry per line in the order of the lines; markLineParts reads it by the same index.
    rentalByLine.clear();
    for (OrderDetail& line : order.lines)
        if (!writeLine(line, facts.of(line.ProductID), message)) return false;
    return true;
}

bool OrderSave::writeLine(OrderDetail& line, const SaleLookups::ProductFacts& facts, qelString& message) {
    if (faulted(message)) return false;
    // Without fulfilment a line counts as shipped in full when it is sold. The stock moves by the
    // shipped quantity, so this has to come first.
    if (!App_Software::getInstance().isFulfillmentEnabled()) line.ShippedQuantity = line.OrderQuantity;
    line.OrderID = order.qeluid;
    line.CustomerID = order.CustomerID;
    if (line.EmployeeID.isEmpty()) line.EmployeeID = getApplication().getUserId();
    // A line of a stored order still has its old key here, although its row was deleted, and gets
    // the new one after the insert. The key is what tells an old line from one just sold.
    if (line.qeluid.isEmpty()) {
        // Cost and commission are those of the sale: a stored line keeps its
        // own. A gift certificate is stored value sold at its value: it costs
        // what it sells for.
        line.ProductCost = OrderDetail::isGiftCertificateSku(line.Sku) ? line.UnitPrice : facts.cost;
        // A rate below 0.01 becomes 0. The small tolerance lets through a 0.01 that came out a
        // trace lower as a double.
        line.CommissionRate = facts.commissionRate >= 0.01 - 1e-9 ? facts.commissionRate : 0.0;
    }
    // The stock moves with the other shared rows after the lines are
    // written; so does a part, whose mark the line gets then.
    line.StockMovedQuantity = 0.0;
    line.PartStockMoved = 0;
    // A gift certificate is stored value and a service is work: neither is stock.
    if (facts.found && !facts.serialized && !facts.rental && !facts.service &&
        !OrderDetail::isGiftCertificateSku(line.Sku)) {
        // Selling 3 gives -3 and returning 3 gives +3. The figure is stored with the line, and
        // lockMovedRows then moves the product by it.
        double change = line.isReturn() ? line.ShippedQuantity : -line.ShippedQuantity;
        if (qelMoney::cents(change) != 0) line.StockMovedQuantity = change;
    }
    rentalByLine.push_back(facts.rental);
    qelString key, number;
    if (!OrderDetail::table().insert(line, key, number, message)) return false;
    line.qeluid = std::move(key);
    line.NativeID = std::move(number);
    return true;
}

bool OrderSave::markLineParts(qelString& message) {
    for (size_t i = 0; i < order.lines.size(); ++i)
        if (!markLinePart(order.lines[i], rentalByLine[i], message)) return false;
    return true;
}

bool OrderSave::markLinePart(OrderDetail& line, bool rental, qelString& message) {
    // Parts are found by serial number, so a line without one has nothing to mark.
    if (line.SerialNumber.isEmpty()) return true;
    bool found = false;
    // Rental start and customer go with a part that is let out; a sale or a return passes them
    // empty.
    bool rented = rental && !line.isReturn();
    if (faulted(message) ||
        !SaleMoves::markPart(line.ProductID, line.SerialNumber, line.isReturn(),
                             rented ? line.RentalStartDateTime : qelString(), rented ? line.CustomerID : qelString(),
                             found, message))
        return false;
    // With no such part the mark stays 0, so a later moveBack doesn't touch a part that this line
    // didn't move.
    if (!found) return true;
    line.PartStockMoved = line.isReturn() ? 1 : -1;
    // The row was inserted with 0 before the parts were locked, so the mark is written to it now.
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderDetail::tableName()) +
                                       u" SET " + q(u"PartStockMoved") + u" = ? WHERE " + q(u"qeluid") + u" = ?",
                                   {qelSqlValue(qelString::fromInt(line.PartStockMoved)), qelSqlValue(line.qeluid)},
                                   message);
}

bool OrderSave::writeAddOns(qelString& message) {
    for (OrderDetail& line : order.lines) {
        for (OrderDetailAddOn& addOn : line.addOns) {
            if (faulted(message)) return false;
            addOn.OrderID = order.qeluid;
            // The line's key is the one writeLines has just set; with the old key the add-on would
            // point to a deleted row.
            addOn.OrderDetailID = line.qeluid;
            qelString key, number;
            if (!OrderDetailAddOn::table().insert(addOn, key, number, message)) return false;
            addOn.qeluid = std::move(key);
            addOn.NativeID = std::move(number);
        }
    }
    return true;
}

bool OrderSave::writePayments(qelString& message) {
    // The payments stay as stored and are just read into the order, so that storePaymentsTotal
    // sums the actual rows.
    if (!replacePayments) {
        if (OrderPayment::loadAllForOrder(order.qeluid, order.payments)) return true;
        message = u"The order's payments cannot be read";
        return false;
    }
    // A key made by this save has no payments yet.
    std::vector<StoredPayment> storedPayments;
    if (!inserting && !readStoredPayments(order.qeluid, storedPayments, message)) return false;
    // Those this save has written already are new ones.
    std::erase_if(storedPayments, [&](const StoredPayment& s) {
        for (size_t i = 0; i < payments.size(); ++i)
            if (writtenEarly(i) && earlyRows[i].qeluid.equalsNoCase(s.key)) return true;
        return false;
    });
    std::vector<qelString> listed, storedKeys;
    // Listed payments with a key claim rows that exist; a stored row that none of them claims was
    // removed from the list or added elsewhere.
    for (const OrderPayment& p : payments)
        if (!p.qeluid.isEmpty()) listed.push_back(p.qeluid);
    std::vector<OrderPayment> kept;
    for (const StoredPayment& s : storedPayments) {
        storedKeys.push_back(s.key);
        if (!containsKey(listed, s.key)) {
            // Removed from the list: gone, with its amount. A row added
            // elsewhere since the order was read is not ours to remove.
            if (!containsKey(order.loadedPaymentIds, s.key)) {
                // The row joins the order's payments and counts in the total, though the caller's
                // list doesn't know it.
                kept.emplace_back();
                if (!kept.back().loadByUid(s.key)) {
                    message = u"The order's payments cannot be read";
                    return false;
                }
            } else if (faulted(message) || !OrderPayment::remove(s.key, message)) {
                return false;
            }
            continue;
        }
        // A kept row stays as stored, whatever the list's copy says.
        for (const OrderPayment& p : payments)
            if (p.qeluid.equalsNoCase(s.key)) kept.push_back(p);
        // The row's amount wins: if the list says 25.00 and the row 20.00, 20.00 is kept, as that
        // is what the balance was moved by.
        kept.back().PaymentAmount = s.amount;
        kept.back().CustomerID = s.customerId;
        if (s.customerId.equalsNoCase(order.CustomerID)) continue;
        // The order changed customer: its kept payments follow.
        kept.back().CustomerID = order.CustomerID;
        // For a payment of 20.00 the old customer's balance moves by +20.00 and the new one's by
        // -20.00. lockMovedRows has locked both rows already, so no lock is taken out of order
        // here.
        if (faulted(message) ||
            !qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderPayment::tableName()) +
                                         u" SET " + q(u"CustomerID") + u" = ? WHERE " + q(u"qeluid") + u" = ?",
                                     {qelSqlValue(order.CustomerID), qelSqlValue(s.key)}, message) ||
            !lockInOrder({.balances = {{s.customerId, s.amount}, {order.CustomerID, -s.amount}}}, message))
            return false;
    }
    // A new order paid with early payments alone keeps their rows as they are.
    bool allEarly = true;
    // An empty list leaves allEarly true; if no stored row was kept either, the order ends with no
    // payments.
    for (size_t i = 0; allEarly && i < payments.size(); ++i) allEarly = writtenEarly(i);
    if (kept.empty() && allEarly) {
        order.payments = std::move(earlyRows);
        return true;
    }
    for (size_t i = 0; i < payments.size(); ++i) {
        const OrderPayment& entry = payments[i];
        if (writtenEarly(i)) {
            kept.push_back(std::move(earlyRows[i]));
            continue;
        }
        if (!entry.qeluid.isEmpty()) {
            // Handled with the stored rows above; adding it again would count it twice in the
            // total.
            if (containsKey(storedKeys, entry.qeluid)) continue;
            kept.emplace_back();
            // A listed key that isn't among this order's rows should be a payment of the customer
            // that belongs to no order yet.
            if (takeOpenPayment(entry, kept.back(), message)) continue;
            // The statement ran but matched no row, so there is no database text to show and this
            // one explains the refusal.
            if (message.isEmpty()) message = u"A payment of this order was removed meanwhile; load the order again";
            return false;
        }
        kept.push_back(entry);
        // What is left are new gift-card payments. They weren't part of paidEarly, so their own
        // save moves the balance.
        if (!writeNewPayment(kept.back(), true, message)) return false;
    }
    order.payments = std::move(kept);
    return true;
}

// Writes the new payments that spend no certificate before the shared rows are locked, which
// shortens the time those locks are held. Their amounts go into paidEarly and reach the balance
// with the order's total in one move.
bool OrderSave::writeEarlyPayments(qelString& message) {
    paidEarly = 0.0;
    earlyRows.clear();
    if (!replacePayments) return true;
    // A row stands where its payment stands, made as a copy of it in place:
    // a row made empty and then copied would make its texts twice.
    earlyRows.reserve(payments.size());
    for (size_t i = 0; i < payments.size(); ++i) {
        const OrderPayment& entry = payments[i];
        if (!entry.qeluid.isEmpty() || spendsCertificate(entry)) {
            // An empty row keeps the positions equal. For a new cash payment, a gift card and a
            // stored payment, the list becomes one written row and two empty ones, which
            // writePayments fills in by index.
            earlyRows.emplace_back();
            continue;
        }
        earlyRows.push_back(entry);
        if (!writeNewPayment(earlyRows[i], false, message)) return false;
        paidEarly += qelMoney::round(earlyRows[i].PaymentAmount);
    }
    return true;
}

bool OrderSave::spendsCertificate(const OrderPayment& payment) {
    return payment.PaymentType.equalsNoCase(SaleLookups::giftCardType());
}

bool OrderSave::writeNewPayment(OrderPayment& row, bool moveBalance, qelString& message) {
    if (faulted(message)) return false;
    // Has to come before the save, which cuts the reference down to its last four, so the
    // certificate could no longer be found by number.
    if (spendsCertificate(row) && !GiftCertificate::lockToSpend(row.PaymentReferenceNo, row.PaymentAmount, message))
        return false;
    row.OrderID = order.qeluid;
    row.CustomerID = order.CustomerID;
    // A new payment is dated on the day it is written, whatever date the entry had.
    getTodayDate(row.PaymentDate);
    // The row's save marks its card charge recorded.
    return moveBalance ? row.save(message) : row.saveLeavingBalance(message);
}

// The WHERE part demands that the payment still has the same customer and layaway item and belongs
// to no order, so two orders can't both take it. No balance moves here; the payment just gets its
// order.
bool OrderSave::takeOpenPayment(const OrderPayment& entry, OrderPayment& row, qelString& message) {
    if (faulted(message)) return false;
    const qelString none;
    if (!qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderPayment::tableName()) + u" SET " +
                                     q(u"OrderID") + u" = ? WHERE " + q(u"qeluid") + u" = ? AND " + q(u"CustomerID") +
                                     u" = ? AND " + q(u"OrderID") + u" = ? AND " + q(u"LayawayItemID") + u" = ?",
                                 {qelSqlValue(order.qeluid), qelSqlValue(entry.qeluid), qelSqlValue(order.CustomerID),
                                  qelSqlValue(none), qelSqlValue(entry.LayawayItemID)},
                                 message))
        return false;
    // An update that matches no row isn't an error, so the row is read back to see whether it
    // really belongs to this order now.
    return row.loadByUid(entry.qeluid) && row.OrderID == order.qeluid;
}

bool OrderSave::storePaymentsTotal(qelString& message) {
    if (faulted(message)) return false;
    double sum = 0.0;
    // The list is made anew from the final payments, so the next save of this object can tell a
    // payment the user removed from one added elsewhere.
    order.loadedPaymentIds.clear();
    for (const OrderPayment& p : order.payments) {
        sum += p.PaymentAmount;
        order.loadedPaymentIds.push_back(p.qeluid);
    }
    order.PaymentsTotal = qelMoney::round(sum);
    // Compared in cents, as sums of doubles may differ by a trace. If a new order went in with
    // 25.00 and its rows add up to 25.00, the second write is spared.
    if (inserting && qelMoney::cents(order.PaymentsTotal) == qelMoney::cents(insertedPaymentsTotal))
        return true;
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderHeader::tableName()) +
                                       u" SET " + q(u"PaymentsTotal") + u" = ? WHERE " + q(u"qeluid") + u" = ?",
                                   {qelSqlValue(qelString::fromDouble(order.PaymentsTotal, 2)),
                                    qelSqlValue(order.qeluid)},
                                   message);
}
