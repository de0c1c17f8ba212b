/*
 * Turns the kind of an order line into its stored text or an SQL literal and back; unknown text
 * reads as a sale.
 */
#include "records/LineKind.h"

#include "db/qelSqlDialect.h"

const char16_t* lineKindText(LineKind kind) { return kind == LineKind::Return ? u"RETURN" : u"SALE"; }

LineKind lineKindOf(const qelString& stored) {
    return stored.equalsNoCaseCStr(lineKindText(LineKind::Return)) ? LineKind::Return : LineKind::Sale;
}

qelString lineKindLiteral(LineKind kind) { return qelSqlDialect().quoteLiteral(qelString(lineKindText(kind))); }
