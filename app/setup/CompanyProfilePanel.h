#pragma once
// The company profile as receipts head with it: the name and address lines
// to read, the telephone, fax and e-mail address to edit, and the list of
// the business locations. The panel builds and fills itself when made.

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

    // Stores the three contact fields when one of them changed; closes the
    // window that holds the panel once they are stored. 1 when stored.
    int saveProfile();
    void actionPerformed(ActionEvent* event) override;

    qelLabel telephoneLabel, faxLabel, emailLabel;
    qelLabel nameLabel, addressLabel, address2Label;
    qelTextField emailField, faxField;
    qelSeparator separator;
    qelTextField telephoneField;
    qelGridMemory locations;
    qelButton saveButton, cancelButton;

private:
    void fillLocations();

    qelString loadedTelephone, loadedFax, loadedEmail;
};
