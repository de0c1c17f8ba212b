#pragma once
// The day's purchase and store sale screens the dashboard opens. Each
// answers whether the user saved something there.

#include "foundation/qelString.h"

class qelComponent;
class GasStationStoreSale;

// The fuel invoices of the day.
bool showFuelPurchases(qelComponent* parent, const qelString& day);
// The store invoices of the day.
bool showStorePurchases(qelComponent* parent, const qelString& day);
// One store sale typed in: true with the form's values in sale.
bool enterStoreSale(qelComponent* parent, GasStationStoreSale& sale);
// The day's sales of one POS code.
bool showStoreSales(qelComponent* parent, const qelString& day, const qelString& posCode);
