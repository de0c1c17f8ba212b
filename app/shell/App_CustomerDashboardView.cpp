// The home dashboard's customer view: the search by last name, first name or
// telephone, the selected customer, and the buttons of the work that needs a
// customer.

#include "app/shell/App_CustomerDashboard.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/ShellScreens.h"
#include "foundation/qelApplication.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/OrderHeader.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

const char16_t* const kNoCustomerTitle = u"No customer selected";

// One search term: the column, its operator and the field that holds its value.
struct SearchTerm {
    const char16_t* column;
    const char16_t* op;
    // Not owned; points at a search field of the dashboard, whose text is read when the filters
    // are added.
    qelTextField* field;
};

}  // namespace

// Sets up the components of the customer view and wires them to this object, but places none of
// the panels or buttons in the content area; layOutCustomerView does that when no dashboard takes
// the space.
void App_CustomerDashboard::buildCustomerView() {
    const struct {
        qelButton* button;
        const char16_t* caption;
        const char16_t* file;
        // True for a button that keeps the colours it already has; the loop then skips the two
        // colours, so their empty entries are never applied.
        bool themed;
        qelColor background;
        qelColor text;
    } buttons[] = {
        {&newCustomerButton, u"New Customer", u"add.gif", false, {255, 204, 255}, {0, 0, 0}},
        {&editCustomerButton, u"Edit Customer", u"edit.gif", false, {204, 255, 204}, {0, 0, 0}},
        {&sendEmailButton, u"Send Email", u"sendemail.gif", true, {}, {}},
        {&newOrderButton, u"New Order", u"neworder.gif", false, {255, 255, 0}, {0, 0, 0}},
        {&editOrderButton, u"Edit Order", u"editorder.gif", false, {0, 128, 192}, {255, 255, 255}},
        {&giftCardButton, u"Gift Card", u"giftcard.gif", false, {226, 213, 158}, {0, 0, 0}},
    };
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setActionHandler(this);
        b.button->setImage(standardButtonImagePath(b.file));
        if (b.themed) continue;
        b.button->setBackgroundColor(b.background);
        b.button->setForegroundColor(b.text);
    }
    // Every edit in one of the three fields arrives in dataChanged, which starts the search
    // without a button.
    for (qelTextField* f : {&lastNameField, &firstNameField, &telephoneField}) f->setDataChangeHandler(this);

    resultsTable.setTitle(u"SEARCH RESULTS");
    resultsTable.addColumn(u"FirstName", u"First Name", 30, qelAlignLeft, 0, qelTable::Text);
    resultsTable.addColumn(u"LastName", u"Last Name", 30, qelAlignLeft, 0, qelTable::Text);
    resultsTable.addColumn(u"Telephone", u"Telephone", 20, qelAlignLeft, 0, qelTable::Text);
    // The cell to click for choosing a customer; the click arrives in constantCellClicked through
    // the listener set below.
    resultsTable.addColumn(u"Select", u"Select", 10, qelAlignCenter, 0, qelTable::Constant);
    resultsTable.setTableListener(this);

    showCustomerLines(u"No Customer Is Selected", {});
    separator.setHorizontal(1);

    searchPanel.setTitle(u"CUSTOMER SEARCH");
    for (int i = 0; i < 3; ++i) searchPanel.addRow(25);
    searchPanel.addColumn(120);
    searchPanel.addColumn(fill);
    searchPanel.addColumn(fill);
    lastNameLabel.setText(u"Last Name:");
    firstNameLabel.setText(u"First Name:");
    telephoneLabel.setText(u"Telephone:");
    searchPanel.add(&lastNameLabel, 0, 0);
    // Both name fields span the two filling columns. The telephone field further down spans only
    // one and so is half as wide.
    searchPanel.add(&lastNameField, 1, 0, 2, 1);
    searchPanel.add(&firstNameLabel, 0, 1);
    searchPanel.add(&firstNameField, 1, 1, 2, 1);
    searchPanel.add(&telephoneLabel, 0, 2);
    searchPanel.add(&telephoneField, 1, 2, 1, 1);

    selectedCustomerPanel.setTitle(u"SELECTED CUSTOMER");
    selectedCustomerPanel.addRow(fill);
    selectedCustomerPanel.addColumn(fill);
    selectedCustomerPanel.add(&selectedCustomerGrid, 0, 0);
}

// The numbers after a component are column, row, columns spanned and rows spanned. The search
// panel takes columns 0 to 2 and rows 0 to 3, that is 120 + 120 + 210 = 450 wide and 20 + 50 + 50
// + 20 = 140 high. The buttons start at column 4, behind the 10 wide gap, and each spans two rows:
// 20 + 50 or 50 + 20, so 70 in both bands. A change to a row size therefore moves panels and
// buttons together.
void App_CustomerDashboard::layOutCustomerView() {
    for (int size : {20, 50, 50, 20, 15, fill, 35, fill, 50}) contentArea.addRow(size);
    for (int size : {120, 120, 210, 10, fill, fill, fill, fill, fill}) contentArea.addColumn(size);
    contentArea.add(&searchPanel, 0, 0, 3, 4);
    contentArea.add(&separator, 0, 4, 9, 1);
    contentArea.add(&resultsTable, 0, 5, 3, 2);
    contentArea.add(&selectedCustomerPanel, 0, 7, 3, 2);
    contentArea.add(&newOrderButton, 4, 2, 1, 2);
    contentArea.add(&newCustomerButton, 5, 0, 1, 2);
    contentArea.add(&editOrderButton, 5, 2, 1, 2);
    contentArea.add(&editCustomerButton, 6, 0, 1, 2);
    contentArea.add(&sendEmailButton, 7, 0, 1, 2);
    contentArea.add(&giftCardButton, 8, 2, 1, 2);
}

// Rebuilds the grid from nothing: row 0 stays empty as a margin, row 1 holds the name and each
// plain line gets a row of its own after that. For the walk-in customer the address text stands in
// row 2 and the telephone text in row 3.
void App_CustomerDashboard::showCustomerLines(const qelString& name, const std::vector<qelString>& plainLines) {
    const qelColor text = themeWindowForegroundColor();
    const qelColor background = themeWindowBackgroundColor();
    // Painting is off while the grid is taken apart and refilled, so no half-filled state shows;
    // it must be switched on again at the end.
    selectedCustomerGrid.setPaintEnabled(0);
    selectedCustomerGrid.clear();
    selectedCustomerGrid.addColumn(100);
    selectedCustomerGrid.addRow(15);
    selectedCustomerGrid.addRow(15);
    selectedCustomerGrid.setCell(1, 0, name, qelAlignLeft, 1, 0, qelString(), 12, 0, background, text);
    for (const qelString& line : plainLines) {
        const int row = selectedCustomerGrid.addRow(15);
        selectedCustomerGrid.setCell(row, 0, line, qelAlignLeft, 0, 0, qelString(), 0, 0, background, text);
    }
    selectedCustomerGrid.setPaintEnabled(1);
}

// --- search ---

void App_CustomerDashboard::dataChanged(ChangeEvent* event) {
    const int64_t source = event->getSourceId();
    SearchTerm lastName{u"LastName", u"StartsWith", &lastNameField};
    SearchTerm firstName{u"FirstName", u"StartsWith", &firstNameField};
    SearchTerm telephone{u"Telephone", u"Contains", &telephoneField};
    // The changed field's term goes first because the test below looks only at the front one.
    // Emptying a field therefore starts no search, even if the others hold text, and the table
    // keeps its last results.
    std::vector<SearchTerm> terms;
    if (source == lastNameField.getId()) terms = {lastName, firstName, telephone};
    else if (source == firstNameField.getId()) terms = {firstName, lastName, telephone};
    else if (source == telephoneField.getId()) terms = {telephone, firstName, lastName};
    else return;
    // Only the changed field decides whether a search runs.
    if (terms.front().field->getText().isEmpty()) return;
    // The other fields narrow the search if they are filled. With Sm as last name and Jo as first
    // name, an edit of the last name filters on LastName starting with Sm and FirstName starting
    // with Jo; the empty telephone adds nothing.
    for (const SearchTerm& t : terms) {
        const qelString value = t.field->getText();
        if (!value.isEmpty()) resultsTable.addFilter(t.column, t.op, value, 0, 0);
    }
    resultsTable.open(Customer::tableName(), true);
}

void App_CustomerDashboard::constantCellClicked(qelTable* table, int64_t row, const qelString&) {
    if (table != &resultsTable) return;
    qelString key;
    // The key is read by column name although it is not among the columns set up for display. A
    // row that gives no key leaves the selection alone.
    if (resultsTable.getCellValue(row, u"qeluid", key)) selectCustomer(key);
}

// --- the selected customer ---

bool App_CustomerDashboard::isWalkIn(const qelString& customerId) const {
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    return customerId.equalsNoCase(walkIn);
}

void App_CustomerDashboard::selectCustomer(const qelString& customerId) {
    // Keys are compared without regard to case. Because a repeated key stops here, editCustomer
    // has to empty the selected key before it can select the same customer again.
    if (customerId.isEmpty() || customerId.equalsNoCase(selectedCustomerId)) return;
    // The walk-in customer is shown with fixed texts and no record is loaded. The listener gets an
    // empty name and the flag 1, whereas getSelectedCustomer reports the name Walk-in Customer.
    if (isWalkIn(customerId)) {
        selectedCustomerId = customerId;
        selectedCustomerName = u"Walk-in Customer";
        showCustomerLines(selectedCustomerName, {u"Address Unknown", u"Telephone Unknown"});
        if (customerListener) customerListener->customerChanged(selectedCustomerId, qelString(), 1);
        return;
    }
    Customer customer;
    // Loaded before any member changes, so an unknown key leaves the previous customer selected
    // and displayed.
    if (!customer.loadByUid(customerId)) return;
    selectedCustomerId = customerId;
    selectedCustomerName = customer.FirstName + u" " + customer.LastName;
    std::vector<qelString> lines;
    // Empty parts are left out, so a customer without a second address line shows the telephone
    // directly below the first.
    for (const qelString* line : {&customer.AddressLine1, &customer.AddressLine2, &customer.Telephone})
        if (!line->isEmpty()) lines.push_back(*line);
    showCustomerLines(selectedCustomerName, lines);
    // Called last, so a listener that asks getSelectedCustomer in return already gets the new
    // customer.
    if (customerListener) customerListener->customerChanged(selectedCustomerId, selectedCustomerName, 0);
}

// Empties the grid completely, rows and column included; showCustomerLines adds them again at the
// next selection. The listener hears of the change as an empty key.
void App_CustomerDashboard::clearSelectedCustomer() {
    selectedCustomerId = qelString();
    selectedCustomerName = qelString();
    selectedCustomerGrid.clear();
    selectedCustomerGrid.repaint();
    if (customerListener) customerListener->customerChanged(qelString(), qelString(), 0);
}

// Reports even when the selection has not changed, which selectCustomer does not do. The order and
// edit commands call it after their screen.
void App_CustomerDashboard::confirmSelection() {
    if (customerListener)
        customerListener->customerChanged(selectedCustomerId, qelString(), isWalkIn(selectedCustomerId) ? 1 : 0);
}

// --- buttons ---

bool App_CustomerDashboard::runCustomerViewButton(int64_t sourceId) {
    // True means that the button was one of these, not that its command succeeded; actionPerformed
    // then looks no further. False lets it try the tool bar.
    if (sourceId == newCustomerButton.getId()) newCustomer();
    else if (sourceId == editCustomerButton.getId()) editCustomer();
    else if (sourceId == sendEmailButton.getId()) sendEmail();
    else if (sourceId == newOrderButton.getId()) newOrder();
    else if (sourceId == editOrderButton.getId()) editOrder();
    else if (sourceId == giftCardButton.getId())
        openShellScreen(this, u"The gift certificate screen", [this](ShellScreens& s) { return s.showGiftCertificates(this); });
    else return false;
    return true;
}

// The short form appears only if the editor could not be shown. Closing the editor without saving
// ends the command and leaves the selection as it was.
void App_CustomerDashboard::newCustomer() {
    int saved = 0;
    qelString savedId;
    ShellScreens* screens = getShellScreens();
    if (screens && screens->showCustomerEditor(this, qelString(), saved, savedId)) {
        if (saved) selectCustomer(savedId);
        return;
    }
    // Without the customer editor a new customer is made with the short form.
    Customer customer;
    // Passing the new key to selectCustomer loads the record again and informs the listener.
    if (RecordSelector::quickAddCustomer(this, customer)) selectCustomer(customer.getUid());
}

void App_CustomerDashboard::editCustomer() {
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please select a customer first, and then click Edit Customer again to update the customer "
                         u"information",
                         u"No selected customer");
        return;
    }
    if (isWalkIn(selectedCustomerId)) {
        showErrorMessage(u"You cannot update the Walk-in customer information", u"No valid customer is selected");
        return;
    }
    int saved = 0;
    qelString savedId;
    // A copy, because the member is emptied below while its key is still needed to select the
    // customer again.
    const qelString id = selectedCustomerId;
    if (!openShellScreen(this, u"The customer editor",
                         [&](ShellScreens& s) { return s.showCustomerEditor(this, id, saved, savedId); }))
        return;
    if (!saved) return;
    // Selected again, so that the grid shows the edited data and the listener hears the new name.
    selectedCustomerId = qelString();
    // Gets past the check for a repeated key because the member is now empty, then reloads the
    // record. The listener is told twice: here with the name, and by confirmSelection with the
    // same key and an empty name.
    selectCustomer(id);
    confirmSelection();
}

// The conditions are checked from the general to the particular: permission, selected customer,
// e-mail available, address. The user is asked for input only after the first three hold.
void App_CustomerDashboard::sendEmail() {
    if (!getCurrentUserPermissions()->SendMarketingMaterial) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return;
    }
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"There is no customer currently selected", kNoCustomerTitle);
        return;
    }
    ShellScreens* screens = getShellScreens();
    // No shell screens counts as e-mail not being in the build. That return also guarantees that
    // the pointer is not null when sendEmail uses it further down.
    const int state = screens ? screens->getEmailState() : ShellScreens::EmailNotInBuild;
    if (state == ShellScreens::EmailNotInBuild) {
        sayNotInThisBuild(this, u"E-mail");
        return;
    }
    if (state != ShellScreens::EmailReady) {
        showErrorMessage(u"E-mail is not set up", u"Error sending email");
        return;
    }
    qelString address;
    // The walk-in customer stands for no particular person, so the address is asked for each time.
    // Cancelling ends the command without a message.
    if (isWalkIn(selectedCustomerId)) {
        if (!askString(this, u"Email Address:", address, 0, u"Please enter the email address", -1, -1)) return;
    } else {
        Customer customer;
        // Only the key and the name of the selected customer are kept, so the address comes fresh
        // from the record.
        if (!customer.loadByUid(selectedCustomerId)) {
            showErrorMessage(u"Error retrieving the email address of the currently selected customer",
                             u"Database Retrieval Error");
            return;
        }
        address = customer.Email;
    }
    // Covers both sources: a customer record without an address and a prompt confirmed with
    // nothing in it.
    if (address.isEmpty()) {
        showErrorMessage(u"Selected customer does not have an email address setup", u"Email address not configured");
        return;
    }
    qelString message(u"Type the email message here...");
    // Cancelling here sends nothing; otherwise message holds the text that is sent.
    if (!askNote(this, u"Send Email To: " + address, message, qelString())) return;
    qelString error;
    if (!screens->sendEmail(address, u"Email", message, error)) {
        showErrorMessage(error, u"Error sending email");
        return;
    }
    showInfoMessage(u"Email sent to " + address, u"Email sent...");
}

// Needs a selected customer, and the walk-in customer counts as one. The selection is reported
// again after the order screen whether or not an order was saved.
void App_CustomerDashboard::newOrder() {
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please select a customer, click New Customer, or click Walk-in customer first in order to "
                         u"create a new order",
                         kNoCustomerTitle);
        return;
    }
    ShellScreens* screens = saleScreens(this);
    if (!screens) return;
    qelString savedOrderId;
    screens->showNewOrder(this, u"Pickup", savedOrderId, selectedCustomerId);
    confirmSelection();
}

void App_CustomerDashboard::editOrder() {
    ShellScreens* screens = saleScreens(this);
    if (!screens) return;
    qelString number, orderId;
    if (!askTwoValues(this, u"Order Number:", number, u"(OR) Order ID:", orderId,
                      u"Enter the order number or order ID and click OK", -1, -1, -1))
        return;
    OrderHeader order;
    // The order number wins: the ID is tried only when the number is empty. A wrong number
    // together with a valid ID is therefore not found, and two empty fields lead to the same
    // message.
    const bool found = !number.isEmpty() ? order.loadByNativeId(number)
                                         : !orderId.isEmpty() && order.loadByUid(orderId);
    if (!found) {
        showErrorMessage(u"The order number you have specified is invalid", u"Order not found");
        return;
    }
    // The order's customer becomes the selected one before the order opens, so the grid and the
    // listener already match it. An empty or unknown customer key keeps the earlier selection.
    selectCustomer(order.CustomerID);
    screens->showOrder(this, order.getUid());
    confirmSelection();
}
