#pragma once
// A sale: the header row, its lines and their add-ons, as one model that is
// loaded and saved as a whole. The save is one transaction that also moves
// stock, serial parts, the customer's balance and the payment rows; any
// failure leaves the database as it was.

#include <vector>

#include "records/OrderDetail.h"
#include "records/OrderPayment.h"
#include "records/OrderTotals.h"
#include "records/qelRecord.h"

class OrderFullfilment;

class OrderHeader : public qelRecord<OrderHeader> {
public:
    std::vector<OrderDetail> lines;
    qelString OrderDate;
    qelString OrderDateTime;
    qelString OrderType;
    qelString CustomerID;
    qelString EmployeeID;
    qelString ShipToName;
    qelString ShipToAddressLine1;
    qelString ShipToAddressLine2;
    qelString ShipToTelephone;
    qelString ShippingMethod;
    qelString OrderStatus;
    qelString OrderDeliveryStatus;
    qelString DeliveredByEmployeeID;
    qelString DeliveryDateTime;
    qelString ServicedByEmployeeID;
    qelString OrderNote;
    double GratuityAmount = 0.0;
    double GratuityPercent = 0.0;
    qelString GratuityPaidToEmployeeNo;
    double SurchargeAmount = 0.0;
    double OrderTotal = 0.0;
    double PaymentsTotal = 0.0;
    qelString ReferenceID;
    qelString ReferenceType;
    // A dine-in order's table (its floor layout item and name) and guests,
    // kept after the table is free for others.
    qelString TableID;
    qelString TableName;
    int GuestCount = 0;
    // The payment rows read with the order (by loadByUid) or left by the
    // last save, oldest first.
    std::vector<OrderPayment> payments;
    // The tenders the cashier is working on, stored and new: the tender
    // screens fill this list (a new card holds its number and code only in
    // memory, PaymentEntry), while payments stays the rows as the store
    // holds them, against which a save finds the stored cards taken off and
    // the rows to keep. No save writes this list itself: it is given the
    // rows to store.
    std::vector<PaymentEntry> tenders;
    // What a return gives back, by tender, until the sale's save stores each
    // as a refund of the order.
    std::vector<PaymentEntry> refunds;

    // Made with every member as clear leaves it.
    OrderHeader() {
        takeDefaults();
        dateNow();
    }
    OrderHeader(const OrderHeader&) = default;
    OrderHeader(OrderHeader&&) = default;
    OrderHeader& operator=(const OrderHeader&) = default;
    OrderHeader& operator=(OrderHeader&&) = default;
    // The room of its lines is kept for the next order whose lines the
    // thread rings up: a till makes and lets go of an order every sale.
    ~OrderHeader();
    static const qelRecordTable<OrderHeader>& table();
    // The three order tables.
    static bool createSchema(IDatabase* db, qelString& report);

    bool clear();

    // Lines and totals.
    int getLineCount() const { return static_cast<int>(lines.size()); }
    bool getLine(int index, OrderDetail& line) const;
    void removeAllLines() { lines.clear(); }
    // The new line's index; -1 when a percentage discount lies outside 0 to
    // 100 or an amount discount is negative (nothing is added). The VAT
    // amount per unit counts only on a VAT-included line.
    int addLine(const qelString& productId, const qelString& sku, const qelString& serialNumber,
                const qelString& categoryId, const qelString& name, double quantity, double unitPrice,
                const qelString& employeeId, double tax1Rate, double tax2Rate, double tax3Rate, double discountValue,
                bool discountIsAmount, const qelString& seatOrCheckNo, bool taxExempt, bool vatIncluded,
                const qelString& rentalStart, const qelString& itemType, const qelString& dueDate,
                double vatAmountPerUnit = 0.0);
    bool addAddOn(int index, const qelString& description, double price);
    // Every line as a new save writes it (OrderDetail::asNewLine); a line
    // without a due date is due by the payment term ("NET-15" ... "NET-90",
    // else today). A line whose discount no line may take is left out with
    // its add-ons.
    void renewLines(const qelString& paymentTerm);
    bool setLineShippedQuantity(int index, double quantity, qelString& message);
    bool setLineKitchenPrintedQuantity(int index, double quantity);
    bool markAllLinesPrintedToKitchen();
    // The stored lines of the order as sent to the kitchen in full.
    static bool markLinesPrintedToKitchen(const qelString& orderKey, qelString& message);
    bool setLineGiftCertificateId(int index, const qelString& id);
    bool setLinePromotionId(int index, const qelString& id);
    bool computeLineAmountsAt(int index, double& tax1, double& tax2, double& tax3, double& discount) const;
    // The order's one total (computeOrderTotals). False for an order without
    // lines (only gratuity and surcharge are set).
    bool computeTotals(double& subtotal, double& tax, double& discount, double& gratuity, double& surcharge,
                       double& total) const;
    // The total a save stores and moves onto the balance: 0 without lines.
    double totalToStore() const;
    // The same, the lines' tax amounts set to the cents they are stored
    // with (allocateLineTaxes) in the same pass over the lines.
    double allocateTaxesAndTotal();
    OrderTotals totals() const;
    // What its tenders make of the order's total (computeOrderBalance): the
    // order's own payments, or the tenders and refunds given.
    OrderBalance balance() const;
    // What the tenders and refunds being taken make of it.
    OrderBalance balanceOfTenders() const { return balance(tenders, refunds); }
    template <class Tender>
    OrderBalance balance(const std::vector<Tender>& tenders, const std::vector<PaymentEntry>& refunds = {}) const {
        return computeOrderBalance(totals().total, tenderCents(tenders), tenderCents(refunds));
    }
    // The stored tip is a percentage (GratuityPercent, 0.01 or more) rather
    // than an amount (GratuityAmount).
    bool tipIsPercent() const { return GratuityPercent >= 0.01; }
    // The tip as it was given: the percentage, or the amount.
    double tipValue() const { return tipIsPercent() ? GratuityPercent : GratuityAmount; }

    // Loading. A failed load leaves the model cleared.
    bool loadByUid(const qelString& key);
    bool loadByNativeId(const qelString& number);
    bool loadAddOns();
    static bool findOrderUidByReference(const qelString& referenceId, const qelString& referenceType,
                                        qelString& key);

    // Saves the whole order. payments is the order's full list: entries with
    // a key are stored rows that stay as they are; entries without one are
    // new. A stored row that was read with the order and is missing from the
    // list is deleted. With replacePayments false the payment rows are left
    // alone.
    bool save(const std::vector<OrderPayment>& paymentList, bool replacePayments, qelString& message);
    bool save(const std::vector<PaymentEntry>& paymentList, bool replacePayments, qelString& message);
    // As save, for an order that is its caller's own copy: a save that fails
    // may leave it half changed, and the caller throws it away. The caller
    // records the card charges first (recordCharges).
    bool saveWorkingCopy(const std::vector<OrderPayment>& paymentList, bool replacePayments, qelString& message);
    // A card charge of the payments that no authorisation row holds yet (the
    // charge could only keep it in the till's journal, or the payment came
    // from elsewhere) gets one, committed on its own before the save's
    // transaction, so that it can be captured or voided whatever becomes of
    // the save. Asked once a save, outside its transaction.
    bool recordCharges(const std::vector<OrderPayment>& paymentList, qelString& message) const;
    // The shipment rows and the order (with its new shipped quantities) in
    // one transaction; payments are left alone.
    bool saveFulfilment(std::vector<OrderFullfilment>& shipments, qelString& message);

    static bool sumPayments(const qelString& orderKey, double& sum);
    // The payment rows as stored and their total, read again after a step of
    // a save added rows of its own.
    bool reloadPayments();
    static bool updatePaymentsTotal(const qelString& orderKey);
    static bool setStatus(const qelString& keyOrNumber, const qelString& status);
    static bool setStatus(const qelString& keyOrNumber, const qelString& status, qelString& message);
    // As setStatus, for an order as it was just read or saved.
    static bool changeStatus(const OrderHeader& order, const qelString& status, qelString& message);
    static bool voidOrder(const qelString& keyOrNumber);
    static bool voidOrder(const qelString& keyOrNumber, qelString& message);
    // The steps of a void inside the caller's transaction, once the order's
    // header and then its products and customer are locked, paid is what
    // its payments hold and refunded what went back of them: refused while
    // anything paid is not refunded; otherwise the balance and the lines
    // take back what the order moved and it is voided.
    static bool voidLocked(const qelString& orderKey, const qelString& customerId, double total, double paid,
                           double refunded, qelString& message);
    // Once a void is committed: the gift certificates the order sold that
    // nothing spent go.
    static void dropUnusedCertificates(const OrderHeader& order);
    static bool setDeliveryStatus(const qelString& keyOrNumber, const qelString& deliveryStatus,
                                  const qelString& deliveredBy, const qelString& deliveryDateTime);

    // Keys of the payment rows read with the order.
    std::vector<qelString> loadedPaymentIds;

private:
    // The order's date and time: now, of one read of the clock.
    void dateNow();
    bool validIndex(int index) const { return index >= 0 && index < getLineCount(); }
    // The total a save stores of the order's totals.
    double totalToStore(const OrderTotals& t) const;
    bool loadLines();
    bool loadOrderPayments();
    // The checks and defaults of a save.
    bool readyToSave(qelString& message);
    // The save's transaction, on this order itself.
    bool writeWhole(const std::vector<OrderPayment>& paymentList, bool replacePayments, qelString& message);
    static bool findByKeyOrNumber(const qelString& keyOrNumber, OrderHeader& order);
};
