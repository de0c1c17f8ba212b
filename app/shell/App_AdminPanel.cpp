#include "app/shell/App_AdminPanel.h"

#include "foundation/qelApplication.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"

App_AdminPanel::App_AdminPanel() {
    titleLabel.setText(u"Administration");
    titleLabel.setFont(u"Arial", 18, 1, 0);
    titleLabel.setAlignment(qelAlignLeft);
    exitButton.setText(u"Exit Administration");
    exitButton.setImage(getApplication().getImagesFolder() + getPathSeparator() + u"exit.gif");
    exitButton.setActionHandler(this);
    setInsets(10, 10, 10, 10);
    addColumn(fillSize);
    addColumn(200);
    addRow(40);
    addRow(fillSize);
    addRow(40);
    add(&titleLabel, 0, 0, 2);
    add(&exitButton, 1, 2);
}

App_AdminPanel::~App_AdminPanel() = default;

void App_AdminPanel::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == exitButton.getId() && exitListener) exitListener->exitRequested(getId());
}
