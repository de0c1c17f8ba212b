#pragma once
// What an order line is: a sale, or a return that gives its amount back.
// Spelled once as the OrderDetail table keeps it.

#include "foundation/qelString.h"

enum class LineKind { Sale, Return };

// The stored text of the kind.
const char16_t* lineKindText(LineKind kind);
// The kind a stored text names: a return when it says so (in either case),
// a sale otherwise.
LineKind lineKindOf(const qelString& stored);
// The stored text as an SQL literal, for the fixed conditions of finished SQL
// texts; a query that takes values binds the text instead.
qelString lineKindLiteral(LineKind kind);
