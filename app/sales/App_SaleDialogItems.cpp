// Putting products into the cart: a sale line with its serial part, stock,
// rental and add-on checks; a gift certificate sold as a line; a return
// line; and a new price for the selected line.

#include "app/sales/App_SaleDialog.h"

#include "app/sales/RentalAvailability.h"
#include "app/sales/SaleScreens.h"
#include "app/shell/SearchDialog.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Category.h"
#include "records/EmployeePermissions.h"
#include "records/GiftCertificate.h"
#include "records/Karat.h"
#include "records/ProductPart.h"
#include "records/TaxRate.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

// The questions below add or return an item only on this answer; any other result counts as a
// refusal.
constexpr int yes = 1;
constexpr int yesNo = 5;

}  // namespace

// Gives addItem the serials already on lines of this sale, to pass to the part picker. Any line
// with a serial counts, a return line too; lines without one are skipped.
std::vector<qelString> App_SaleDialog::serialsInSale() const {
    std::vector<qelString> serials;
    for (const OrderDetail& line : order.lines)
        if (!line.SerialNumber.isEmpty()) serials.push_back(line.SerialNumber);
    return serials;
}

// Outside jewelry mode this is the plain name. In it, a weight of "5g" and a karat named "14K"
// turn "Ring" into "Ring (5g/14K)"; with only one of them the slash goes, and with neither the
// brackets go too. A KaratID that does not load counts as no karat.
qelString App_SaleDialog::itemName(const Product& item) const {
    if (!App_Software::getInstance().isJewelry()) return item.Name;
    qelString detail = item.Weight;
    Karat karat;
    if (!item.KaratID.isEmpty() && karat.loadByUid(item.KaratID))
        detail = detail.isEmpty() ? karat.Name : detail + u"/" + karat.Name;
    return detail.isEmpty() ? item.Name : item.Name + u" (" + detail + u")";
}

// Stays 1 without asking when this is not a restaurant, or when the order type is neither DineIn
// nor Pickup, as with Delivery.
int App_SaleDialog::chooseSeat() {
    int seat = 1;
    if (!App_Software::getInstance().isRestaurant()) return seat;
    if (orderType.equalsNoCaseCStr(u"DineIn")) pickNumber(this, 1, 12, seat, u"Seat Selection", u"Seat");
    else if (orderType.equalsNoCaseCStr(u"Pickup")) pickNumber(this, 1, 100, seat, u"Ticket Selection", u"Ticket");
    return seat;
}

// Stamps a line with the moment of the call. Callers fill in the rest: addItem sets seat, serial
// and add-ons, while loadQuoteAsOrder uses one stamp for all its lines, so they share the same
// time.
OrderDetail::RungUp App_SaleDialog::rungUpNow(const qelString& name) {
    OrderDetail::RungUp rungUp;
    rungUp.name = name;
    getTodayDate(rungUp.date);
    getNowTime(rungUp.time);
    getNowStamp(rungUp.rentalStart);
    return rungUp;
}

// Every check that can refuse comes before the cart is touched, so a false result leaves the
// lines, the modified mark and the entry fields as they were. Keep new checks above holdPainting.
bool App_SaleDialog::addItem(Product& item, const qelString& giftCertificateId, int quantity) {
    if (!editable) return false;
    ProductPart part;
    int cancelled = 0;
    qelString serial;
    // There are three outcomes: a part was picked and gives the serial; the picker was cancelled
    // and nothing is added; or neither, and the item goes on without a serial.
    if (pickProductPart(this, item.getUid(), part, cancelled, 1, serialsInSale())) serial = part.SerialNumber;
    else if (cancelled) return false;
    // A rental goes out and comes back by its serial number.
    if (item.IsRentalProduct && serial.isEmpty()) {
        showErrorMessage(item.Name + u" is a rental product without serial numbers, so it cannot be rented out and "
                                     u"returned: tick \"Is Serialized\" in Rental Setup and add its serial numbers "
                                     u"with \"Product Parts\"",
                         u"Rental product not added");
        return false;
    }

    // Both start at 1, so the question is asked only if the lookup sets inStock to 0.
    int inStock = 1, out = 1;
    qelString message;
    Product::getStockStateFromOrders(item.getUid(), inStock, out, message);
    if (!inStock && askQuestion(u"This product does not appear to be in stock, are you sure you want to add it anyway?",
                                u"Item out of stock", yesNo) != yes)
        return false;

    if (item.IsRentalProduct) {
        // A false result stops the sale of the item, while a warning that comes with true is only
        // shown and the item is still added.
        qelString warning;
        if (!checkRentalAvailability(this, item.IsRentalProduct, item.getUid(), serial, customerId, warning))
            return false;
        if (!warning.isEmpty()) showWarningMessage(warning, u"Warning");
    }

    std::vector<SaleScreens::Choice> addOns;
    SaleScreens* screens = getSaleScreens();
    // Without sale screens the item is added with no add-ons; with them, a false result from the
    // chooser drops the whole item.
    if (!item.ProductAddOn.isEmpty() && screens && !screens->chooseAddOns(this, item.ProductAddOn, addOns))
        return false;

    // Asked after the last check that can refuse, so nobody picks a seat for an item that is then
    // not added.
    const qelString seat = qelString::fromLong(chooseSeat());
    OrderDetail::RungUp rungUp = rungUpNow(itemName(item));
    rungUp.seat = seat;
    rungUp.serialNumber = serial;
    rungUp.categoryId = productGridCategoryId;
    rungUp.giftCertificateId = giftCertificateId;
    for (const SaleScreens::Choice& a : addOns) {
        OrderDetailAddOn addOn;
        addOn.Description = a.name;
        // The trip through two-decimal text keeps the add-on's price in whole cents.
        addOn.Price = qelString::fromDouble(a.priceText.toDouble(), 2).toDouble();
        rungUp.addOns.push_back(addOn);
    }
    OrderDetail line;
    line.initRungUp(item, quantity, rungUp, currentTaxRates());

    // The ticket draws the new line once, complete, with the totals.
    cart.holdPainting();
    // The line is moved into the cart here, so from now on it is reached by its index i.
    const int i = cart.addLine(std::move(line));
    // A gift certificate line stands for one certificate with its own key, so its quantity stays
    // fixed even when the option is on.
    if (!App_Software::getInstance().isOptionEnabled() || OrderDetail::isGiftCertificateSku(item.Sku))
        cart.setLineQuantityAdjustable(i, 0);
    cart.selectLine(i);
    // The totals are brought up to date while the ticket is not drawn, so
    // that it is drawn once, with them.
    updateBalanceDisplay();
    // Pairs with holdPainting above: a return added between the two would leave the ticket
    // undrawn.
    cart.resumePainting();
    setEntryText(skuField, qelString());
    setEntryText(nameField, qelString());
    modified = 1;
    return true;
}

// Reloads the rates only when their table has changed. A failed load is remembered as well, giving
// nullptr until the next change. The pointer is to the dialog's own keptRates, which a later call
// may reload, so use it at once.
const TaxRate* App_SaleDialog::currentTaxRates() {
    if (!qelRecordStore::unchangedSince(TaxRate::tableName(), keptRatesStamp)) keptRatesFound = keptRates.loadCurrent();
    return keptRatesFound ? &keptRates : nullptr;
}

// An unknown SKU returns before the focus moves; once the product loads, focus goes back to the
// SKU field whether or not it was added.
bool App_SaleDialog::addItemBySku(const qelString& sku, const qelString& giftCertificateId, int quantity) {
    if (!editable) return false;
    Product item;
    if (!item.loadBySku(sku)) return false;
    const bool added = addItem(item, giftCertificateId, quantity);
    focusSku();
    return added;
}

void App_SaleDialog::sellGiftCertificate() {
    if (!editable) return;
    Product card;
    if (!card.loadBySku(OrderDetail::giftCertificateSku)) {
        qelString message;
        // The key is kept in the dialog, so another attempt after a failed product save reuses
        // this category instead of saving a second one.
        if (systemCategoryId.isEmpty()) {
            Category system;
            system.Name = u"System";
            system.CategoryType = u"STOCK";
            if (!system.save(message)) {
                showErrorMessage(u"Error loading system categories", qelString());
                return;
            }
            systemCategoryId = system.getUid();
        }
        card.clear();
        card.Name = u"Gift Certificate";
        card.Sku = OrderDetail::giftCertificateSku;
        card.CategoryID = systemCategoryId;
        card.Price = 1.00;
        card.ProductCost = 1.00;
        if (!card.save(message)) {
            showErrorMessage(u"Unable to retrieve the product info for sku 'giftcard'.",
                             u"Product with SKU 'giftcard' does not exist");
            return;
        }
    }
    SaleScreens* screens = getSaleScreens();
    qelString number;
    // The sale's customer buys it, the walk-in customer too.
    qelString buyer = customerId;
    if (buyer.isEmpty()) getApplication().getWalkInCustomerId(buyer);
    if (!screens) {
        showInfoMessage(u"The gift certificate screen is not part of this build", u"Sell Gift Certificate");
    } else if (screens->issueGiftCertificate(this, buyer, number) && !number.isEmpty()) {
        GiftCertificate certificate;
        if (certificate.loadByCertificateNumber(number)) {
            // The price is set on the product in memory and not saved: a certificate bought for
            // 50.00 is rung up from a card priced 50.00, while the stored product keeps its own
            // price.
            card.Price = certificate.PurchaseValue;
            // The certificate's key travels on the line, which is how discardNewGiftCertificates
            // finds it if the sale is dropped unsaved.
            addItem(card, certificate.getUid(), 1);
        } else {
            showErrorMessage(u"Unable to retrieve the gift certificate info", u"Something went wrong");
        }
    }
    focusSku();
}

bool App_SaleDialog::returnItem(Product& item, int quantity, const OrderDetail* sold) {
    if (!editable) return false;
    int inStock = 1, out = 1;
    qelString message;
    Product::getStockStateFromOrders(item.getUid(), inStock, out, message);
    // The reverse of the check in addItem: here the cashier is asked when the item is not out.
    if (!out && askQuestion(u"This product appears to be in stock already, are you sure you want to return it anyway?",
                            u"Item does not seem to be out", yesNo) != yes)
        return false;
    TaxRate rates;
    rates.loadCurrent();
    OrderDetail line;
    line.initReturn(item, quantity, rungUpNow(itemName(item)), sold, rates);
    cart.holdPainting();
    const int i = cart.addLine(std::move(line));
    if (!App_Software::getInstance().isOptionEnabled()) cart.setLineQuantityAdjustable(i, 0);
    cart.selectLine(i);
    cart.resumePainting();
    modified = 1;
    updateBalanceDisplay();
    return true;
}

void App_SaleDialog::changeItemPrice() {
    if (!editable || !hasRight(&EmployeePermissions::DiscountOrders)) return;
    const int i = cart.getSelectedIndex();
    if (i < 0) {
        showErrorMessage(u"Please select an item first!", u"Nothing selected.");
        focusSku();
        return;
    }
    qelString value = qelString::fromDouble(cart.getLines()[static_cast<size_t>(i)].unitPrice(), 2);
    const int notPassword = 0;
    if (askString(this, u"New price:", value, notPassword, u"Item Price...", 2)) {
        const double price = value.toDouble();
        // The selected row may be an add-on; then addOn is set and its price changes, leaving the
        // item's own UnitPrice alone.
        cart.changeLine(i, [price](OrderDetail& line, OrderDetailAddOn* addOn) {
            (addOn ? addOn->Price : line.UnitPrice) = price;
            return true;
        });
        modified = 1;
        updateBalanceDisplay();
    }
    focusSku();
}
