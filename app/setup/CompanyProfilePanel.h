#pragma once
// The company profile as every receipt, report, purchase order and gift
// certificate heads with it: the name, the two address lines, the telephone,
// e-mail and web address (edited by an administrator, read-only for others),
// the fax, and the list of the business locations. The telephone and fax
// take the shop's telephone mask; the built-in profile's number shows as
// none. The panel builds and fills itself when made.

#include <vector>

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelTextField.h"

class CompanyProfilePanel : public qelTablePanel, public qelActionHandler {
public:
    CompanyProfilePanel();
    ~CompanyProfilePanel() override;

    // Stores the fields when one of them changed; closes the window that
    // holds the panel once they are stored. A profile without a name is not
    // stored. 1 when stored.
    int saveProfile();
    void actionPerformed(ActionEvent* event) override;

    qelLabel telephoneLabel, faxLabel, emailLabel, webSiteLabel;
    qelLabel nameLabel, addressLabel, address2Label;
    qelTextField nameField, addressField, address2Field;
    qelTextField emailField;
    qelMaskedField faxField;
    qelSeparator separator;
    qelMaskedField telephoneField;
    qelTextField webSiteField;
    qelGridMemory locations;
    qelButton saveButton, cancelButton;

private:
    void fillLocations();
    // The texts that a save stores, in the order name, address, address 2,
    // telephone, fax, e-mail, web address; numbers as shown.
    std::vector<qelString> editedTexts() const;

    std::vector<qelString> loadedTexts;
};
