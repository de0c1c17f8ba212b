#include "app/payments/PaymentMethodChoices.h"

#include "records/PaymentMethod.h"
#include "ui/widgets/qelComboBox.h"

int fillPaymentMethodChoices(qelComboBox& combo, const std::function<bool(const PaymentMethod&)>& keep) {
    combo.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAll(methods);
    int added = 0;
    for (const PaymentMethod& m : methods) {
        if (keep && !keep(m)) continue;
        combo.addItem(m.Name, m.PaymentType, 1);
        ++added;
    }
    return added;
}
