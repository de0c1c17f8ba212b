/*
 * Keeps the product's identity texts and the edition of this run in one shared object. The maker's
 * texts come from compile definitions, or the fallbacks below, and are converted when the object
 * is made. The edition starts empty and is set by name or by setRentalEdition; the edition
 * questions compare it with the constants here, so all eight answer no until then.
 */
#include "foundation/App_Software.h"


// The maker's identity texts are build settings (UTF-8 compile definitions).
#ifndef QOPOS_COMPANY_NAME
#define QOPOS_COMPANY_NAME "Qo Software"
#endif
#ifndef QOPOS_WEB_ADDRESS
#define QOPOS_WEB_ADDRESS "www.example.com"
#endif
#ifndef QOPOS_SUPPORT_EMAIL
#define QOPOS_SUPPORT_EMAIL "support@example.com"
#endif
#ifndef QOPOS_STREET_ADDRESS
#define QOPOS_STREET_ADDRESS "100 Main Street"
#endif
#ifndef QOPOS_CITY_STATE_ZIP
#define QOPOS_CITY_STATE_ZIP "Springfield, ST 00000"
#endif

namespace {
const char16_t* const productNameDefault = u"QoPointOfSale";

// These spellings are what setEdition accepts and stores and what the edition questions compare,
// so changing one changes the name a caller has to pass.
const char16_t* const cellularName = u"QoCellular";
const char16_t* const gasStationName = u"QoGasStation";
const char16_t* const retailName = u"QoRetail";
const char16_t* const jewelryName = u"QoJewelry";
const char16_t* const wholesaleName = u"QoWholesale";
const char16_t* const restaurantName = u"QoRestaurant";
const char16_t* const salonName = u"QoSalon";
const char16_t* const rentalName = u"QoRental";
}  // namespace

App_Software::App_Software() {
    productName = productNameDefault;
    companyName = utf8ToString(QOPOS_COMPANY_NAME);
    webAddress = utf8ToString(QOPOS_WEB_ADDRESS);
    supportEmail = utf8ToString(QOPOS_SUPPORT_EMAIL);
    streetAddress = utf8ToString(QOPOS_STREET_ADDRESS);
    cityStateZip = utf8ToString(QOPOS_CITY_STATE_ZIP);
}

// Made at the first call, and only once even when several threads make that call together.
App_Software& App_Software::getInstance() {
    // Never destroyed: it must outlive every global that may still ask it.
    static App_Software* instance = new App_Software();
    return *instance;
}

void App_Software::setRentalEdition() {
    editionName = rentalName;
    optionEnabled = 1;
}

namespace {

// Both setEdition and editionNames go through this list, the latter in this order.
// getEditionDisplayName has a list of its own, so a new edition belongs in both.
const char16_t* const kEditions[] = {retailName, wholesaleName, salonName,    restaurantName,
                                     gasStationName, jewelryName, cellularName, rentalName};

}  // namespace

qelString App_Software::editionNames() {
    qelString names;
    for (const char16_t* known : kEditions) names += names.isEmpty() ? qelString(known) : qelString(u", ") + known;
    return names;
}

bool App_Software::setEdition(const qelString& name) {
    for (const char16_t* known : kEditions)
        if (name.equalsNoCaseCStr(known)) {
            // The listed spelling is stored, not the caller's: "qosalon" becomes "QoSalon".
            editionName = known;
            optionEnabled = 1;
            return true;
        }
    return false;
}

bool App_Software::isEdition(const char16_t* name) const { return editionName.equalsNoCaseCStr(name); }

bool App_Software::isCellular() const { return isEdition(cellularName); }
bool App_Software::isGasStation() const { return isEdition(gasStationName); }
bool App_Software::isRetail() const { return isEdition(retailName); }
bool App_Software::isJewelry() const { return isEdition(jewelryName); }
bool App_Software::isRestaurant() const { return isEdition(restaurantName); }
bool App_Software::isSalon() const { return isEdition(salonName); }
bool App_Software::isRental() const { return isEdition(rentalName); }
bool App_Software::isWholesale() const { return isEdition(wholesaleName); }

// Also true while no edition is set, as it only rules two out.
bool App_Software::keepsCashierShifts() const { return !isGasStation() && !isWholesale(); }

qelString App_Software::getEditionDisplayName() const {
    static const char16_t* const order[] = {cellularName, gasStationName, retailName, jewelryName,
                                            wholesaleName, restaurantName, salonName, rentalName};
    for (const char16_t* name : order) {
        if (isEdition(name)) return qelString(name);
    }
    // Reached when no edition has been set, since the empty name matches none in the list.
    return companyName;
}
