/*
 * Lists the sales tables and builds them. The detail and add-on tables stand in the list of
 * tables() but are not named in build(), so the two lists are not meant to match one to one.
 */
#include "records/SalesSchema.h"

#include "records/CardGiveBack.h"
#include "records/CashierShift.h"
#include "records/Expense.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderFullfilment.h"
#include "records/OrderDetailAddOn.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentAuthorization.h"
#include "records/QuoteDetail.h"
#include "records/QuoteDetailAddOn.h"
#include "records/QuoteHeader.h"
#include "records/Refund.h"
#include "records/ReturnRecord.h"
#include "records/SalesRecordIo.h"
#include "records/TaxPayment.h"

// StoredDataUpgrade goes through this list as well: a table left out would keep its protected
// columns under the old key when the data is re-keyed.
std::vector<const qelTableSchema*> SalesSchema::tables() {
    return {&OrderHeader::schema(),     &OrderDetail::schema(),      &OrderDetailAddOn::schema(),
            &QuoteHeader::schema(),     &QuoteDetail::schema(),      &QuoteDetailAddOn::schema(),
            &Layaway::schema(),         &OrderFullfilment::schema(), &Expense::schema(),
            &TaxPayment::schema(),      &OrderPayment::schema(),     &Refund::schema(),
            &GiftCertificate::schema(), &CashierShift::schema(),     &PaymentAuthorization::schema(),
            &ReturnRecord::schema(),    &CardGiveBack::schema()};
}

bool SalesSchema::build(IDatabase* db, qelString& report) {
    // The classes are built from left to right, and a failure does not stop the ones after it; the
    // result is true when all succeed.
    return SalesRecordIo::createSchemas<OrderHeader, QuoteHeader, Layaway, OrderFullfilment, Expense, TaxPayment,
                                        OrderPayment, Refund, GiftCertificate, CashierShift, PaymentAuthorization,
                                        ReturnRecord, CardGiveBack>(
        db, report);
}
