/*
 * Maps costing rows to their table and checks a row's values. The product and the description
 * together identify an ingredient: validate looks that pair up through
 * loadByProductIdAndDescription and refuses a second row carrying it.
 */
#include "records/ProductCosting.h"

#include "records/RecordChecks.h"

const qelRecordTable<ProductCosting>& ProductCosting::table() {
    static const qelRecordTable<ProductCosting> t = qelRecordTable<ProductCosting>(u"ProductCosting")
        .text(u"ProductID", &ProductCosting::ProductID, 40)
        .text(u"Description", &ProductCosting::Description, 80)
        .amount(u"Quantity", &ProductCosting::Quantity)
        .text(u"MeasurementUnit", &ProductCosting::MeasurementUnit, 20)
        .amount(u"Cost", &ProductCosting::Cost)
        .index(u"ProductID");
    return t;
}

bool ProductCosting::loadByProductIdAndDescription(const qelString& productId, const qelString& description) {
    return loadWhere({{u"ProductID", u"=", productId}, {u"Description", u"=", description}});
}

bool ProductCosting::validate(qelString& message) {
    if (ProductID.length() == 0) return refuse(message, u"ProductID is not set");
    if (Description.length() == 0) return refuse(message, u"Description is not set");
    // The negated test refuses NaN too, since NaN > 0.01 is false.
    if (!(Quantity > 0.01)) return refuse(message, u"Quantity must be set");
    ProductCosting other;
    // The row found may be this record itself, so it counts as a duplicate only when its key
    // differs.
    if (other.loadByProductIdAndDescription(ProductID, Description) && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"This description already exists for this product");
    return true;
}
