#pragma once
// The statuses an order is stored with, spelled once as the OrderHeader
// table keeps them.

#include "foundation/qelString.h"

enum class SaleStatus { New, Settled, Voided };

// The stored text of the status.
const char16_t* saleStatusText(SaleStatus status);
// Whether a stored status text names the status (in either case).
bool hasSaleStatus(const qelString& stored, SaleStatus status);
// The stored text as an SQL literal, for the few fixed conditions that are
// finished SQL texts; a query that takes values binds the text instead.
qelString saleStatusLiteral(SaleStatus status);
