/*
 * Turns a SaleStatus into its stored text; the comparison and the SQL literal both go through
 * saleStatusText, so a changed spelling reaches them too.
 */
#include "records/SaleStatus.h"

#include "db/qelSqlDialect.h"

const char16_t* saleStatusText(SaleStatus status) {
    switch (status) {
        case SaleStatus::Settled: return u"Settled";
        case SaleStatus::Voided: return u"Voided";
        case SaleStatus::New: break;
    }
    return u"New";
}

bool hasSaleStatus(const qelString& stored, SaleStatus status) {
    return stored.equalsNoCaseCStr(saleStatusText(status));
}

qelString saleStatusLiteral(SaleStatus status) { return qelSqlDialect().quoteLiteral(qelString(saleStatusText(status))); }
