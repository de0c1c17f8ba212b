#pragma once
// The store's active payment methods as a combo box offers them: each by
// its name, keyed by its payment type, in the order of the names.

#include <functional>

class PaymentMethod;
class qelComboBox;

// Empties the box and adds the methods that pass keep (every one without
// it); answers how many were added.
int fillPaymentMethodChoices(qelComboBox& combo, const std::function<bool(const PaymentMethod&)>& keep = nullptr);
