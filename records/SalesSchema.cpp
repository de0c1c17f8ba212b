#include "records/SalesSchema.h"

#include "records/CashierShift.h"
#include "records/Expense.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentAuthorization.h"
#include "records/QuoteHeader.h"
#include "records/Refund.h"
#include "records/SalesRecordIo.h"
#include "records/TaxPayment.h"

bool SalesSchema::build(IDatabase* db, qelString& report) {
    return SalesRecordIo::createSchemas<OrderHeader, QuoteHeader, Layaway, OrderFullfilment, Expense, TaxPayment,
                                        OrderPayment, Refund, GiftCertificate, CashierShift, PaymentAuthorization>(
        db, report);
}
