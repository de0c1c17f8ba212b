#pragma once
// "Business Profile": the company profile panel in a window of its own.

#include "app/setup/CompanyProfilePanel.h"
#include "ui/core/qelDialog.h"

class CompanyProfileDialog : public qelDialog {
public:
    CompanyProfileDialog();
    ~CompanyProfileDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;

    CompanyProfilePanel panel;
    int result = 0;
};
