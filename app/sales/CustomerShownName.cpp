#include "app/sales/CustomerShownName.h"

#include "foundation/qelApplication.h"
#include "records/Customer.h"

qelString customerShownName(const qelString& customerId) {
    if (customerId.isEmpty()) return qelString();
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (customerId.equalsNoCase(walkIn)) return qelString(u"Walk-in Customer");
    Customer customer;
    if (!customer.loadByUid(customerId)) return qelString();
    return customer.FirstName + u" " + customer.LastName;
}
