#pragma once
// The orders of this business location that are still "New", the most
// recently changed first; a double click or Select reports the order number
// to the listener, Cancel reports that nothing was chosen.

#include "app/sales/App_RecordSelectorListener.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class ReadOnlyCursor;

class App_OpenOrdersPanel : public qelTablePanel, public qelMouseHandler, public qelActionHandler {
public:
    App_OpenOrdersPanel();
    ~App_OpenOrdersPanel() override;

    void setListener(App_RecordSelectorListener* l) { listener = l; }
    // Reads the open orders again.
    void refresh();

    void mouseEvent(MouseEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    qelGridMemory grid;
    qelButton selectButton;
    qelButton cancelButton;

private:
    void buildControls();
    void addOrderRow(ReadOnlyCursor& cursor);

    App_RecordSelectorListener* listener = nullptr;
};
