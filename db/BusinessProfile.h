#pragma once
// The company profile: name and address of the business, stored in table
// BusinessProfile (its texts enciphered by the profile screens).

#include "foundation/qelString.h"

class BusinessProfile {
public:
    virtual ~BusinessProfile() = default;

    qelString locationNumber;
    qelString companyName;
    qelString address;
    qelString address2;
    qelString city;
    qelString state;
    qelString zipCode;
    qelString telephone;
    qelString fax;
    qelString email;
    qelString webSite;
    // The stored row's NativeID; empty when no profile was found.
    qelString nativeId;
};
