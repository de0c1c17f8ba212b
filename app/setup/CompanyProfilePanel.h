#pragma once
// The company profile as every receipt, report, purchase order and gift
// certificate heads with it: the name, the two address lines, the telephone,
// e-mail and web address (edited by an administrator, read-only for others),
// the fax, and the list of the business locations. The panel builds and
// fills itself when made.

#include <vector>

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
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
    qelTextField emailField, faxField;
    qelSeparator separator;
    qelTextField telephoneField;
    qelTextField webSiteField;
    qelGridMemory locations;
    qelButton saveButton, cancelButton;

private:
    void fillLocations();
    // The fields that a save stores, the name and address ones first.
    std::vector<qelTextField*> editedFields();

    std::vector<qelString> loadedTexts;
};
