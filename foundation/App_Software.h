#pragma once
// Product identity: the product name, the maker's identity texts and the
// edition of this run.

#include "foundation/qelString.h"

class App_Software {
public:
    static App_Software& getInstance();

    virtual ~App_Software() = default;
    App_Software(const App_Software&) = delete;
    App_Software& operator=(const App_Software&) = delete;

    qelString getProductName() const { return productName; }
    void setProductName(const qelString& name) { productName = name; }

    qelString getCompanyName() const { return companyName; }
    qelString getWebAddress() const { return webAddress; }
    qelString getSupportEmail() const { return supportEmail; }
    qelString getStreetAddress() const { return streetAddress; }
    qelString getCityStateZip() const { return cityStateZip; }

    void setRentalEdition();
    // The edition of that name ("QoRestaurant"...); false, with nothing
    // changed, for a name that is none.
    bool setEdition(const qelString& name);
    // The names setEdition takes, as one text: "QoRetail, QoWholesale, ...".
    static qelString editionNames();
    qelString getEditionName() const { return editionName; }

    bool isCellular() const;
    bool isGasStation() const;
    bool isRetail() const;
    bool isJewelry() const;
    bool isRestaurant() const;
    bool isSalon() const;
    bool isRental() const;
    bool isWholesale() const;
    // Whether the edition counts its drawer in cashier shifts (every one
    // but the gas station and wholesale, which have no shift screens).
    bool keepsCashierShifts() const;

    // The edition's name as spelled in the list of editions, else the company name.
    qelString getEditionDisplayName() const;

    void setFulfillmentEnabled(int flag) { fulfillmentEnabled = flag; }
    int isFulfillmentEnabled() const { return fulfillmentEnabled; }
    int isOptionEnabled() const { return optionEnabled; }

protected:
    App_Software();

    qelString productName;
    qelString companyName;
    qelString webAddress;
    qelString supportEmail;
    qelString streetAddress;
    qelString cityStateZip;
    qelString editionName;
    int fulfillmentEnabled = 0;
    int optionEnabled = 1;

private:
    bool isEdition(const char16_t* name) const;
};
