// The sale screen: construction, its controls, the two edition layouts and
// the entry operations that run it.

#include "app/sales/App_SaleDialog.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// One action button: its command id, its caption, colours, and the editions
// that show it.
struct ActionButton {
    int command;
    const char16_t* caption;
    qelColor background;
    qelColor text;
    bool (*shown)();
};

bool allEditions() { return true; }
bool restaurantOnly() { return App_Software::getInstance().isRestaurant(); }
bool notRestaurant() { return !App_Software::getInstance().isRestaurant(); }
bool notWholesale() { return !App_Software::getInstance().isWholesale(); }
bool wholesaleOnly() { return App_Software::getInstance().isWholesale(); }

const qelColor black(0, 0, 0);
const qelColor white(255, 255, 255);

qelString saveCaption() { return restaurantOnly() ? u"Save" : u"Hold Sale"; }
qelString payCaption() { return wholesaleOnly() ? u"Pay/Save" : u"Pay and Finalize"; }
qelString voidCaption() { return restaurantOnly() ? u"Void Ticket" : u"Void Sale"; }

// Gives both history grids the same column keys; only the heading of Name differs, Service in one
// and Product in the other.
void addHistoryColumns(qelGridMemory& grid, const char16_t* nameCaption) {
    grid.addColumn(u"LastUpdateDate", u"Date", 1, qelAlignCenter, 0, qelGridDate);
    grid.addColumn(u"Name", nameCaption, 2, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"OrderQuantity", u"Qty", 1, qelAlignCenter, 0, qelGridText);
    grid.addColumn(u"UnitPrice", u"Price", 1, qelAlignRight, 0, qelGridAmount);
    grid.addColumn(u"ItemType", u"Type", 1, qelAlignCenter, 0, qelGridText);
    grid.addColumn(u"ProductID", u"ProductID", 1, qelAlignLeft, 0, qelGridText, qelString(), 9, 2, white, black, 0, 0,
                   0, 1, 0, qelString(), qelString(), 255);
}

}  // namespace

App_SaleDialog::App_SaleDialog(const qelString& customer) {
    orderType = u"Pickup";
    customerId = customer;
    // Taken from the constructor's argument; both layouts read it to decide whether the customer
    // buttons are placed at all.
    noCustomerGiven = customer.isEmpty() ? 1 : 0;
    order.clear();
    // The cart shows the sale's own order: its rows are the order's lines.
    cart.showOrder(order);
    refreshControlStates();
    Category system;
    // If no such category is found, systemCategoryId keeps its initial value.
    if (system.loadByNameAndCategoryType(u"System", u"STOCK")) systemCategoryId = system.getUid();
}

App_SaleDialog::~App_SaleDialog() = default;

// True in every edition but wholesale, the one whose action grid has a Settle Order button.
bool App_SaleDialog::settlesOnPayment() const { return !App_Software::getInstance().isWholesale(); }

void App_SaleDialog::windowOpening(WindowEvent*) {
    setSize(2800, 2200);
    setMaximized();
    setCentered(1);
    // Clears a result left from an earlier opening; the show methods read this flag once the
    // window has closed.
    resultFlag = 0;
    buildControls();
    getContentPane()->setInsets(20, 20, 20, 20);
    if (App_Software::getInstance().isRestaurant()) layOutRestaurant();
    else layOutOtherEditions();
    if (!customerId.isEmpty()) setCustomer(customerId);
    refreshControlStates();
    updateBalanceDisplay();
    // Trims a copy, so customerNote itself keeps its text. A note made only of blanks becomes
    // empty here and does not open the note editor.
    qelString note = customerNote;
    note.trim();
    if (!note.isEmpty()) editCustomerAlertNote();
    focusSku();
}

// Prepares the controls without regard to which layout will place them: holdSaleButton, for one,
// is set up under wholesale too, though that edition does not place it.
void App_SaleDialog::buildControls() {
    setUpButton(findProductButton, u"Find Product", u"find.gif", this);
    setUpButton(findServiceButton, u"Find Service", u"find.gif", this);
    setUpButton(sellGiftCertificateButton, u"Sell Gift Certificate", u"giftcard.gif", this);
    setUpButton(holdSaleButton, u"Hold Sale", u"download.gif", this);
    setUpButton(findCustomerButton, u"Find Customer", nullptr, this);
    setUpButton(newCustomerButton, u"New Customer", nullptr, this);
    setUpButton(walkInCustomerButton, u"Walk-In Customer", nullptr, this);
    setUpButton(customerNoteButton, u"Customer Note", nullptr, this);
    setUpButton(noteHistoryButton, u"Note History", nullptr, this);
    for (qelButton* b : {&infoButton1, &infoButton2, &infoButton3}) b->setActionHandler(this);
    skuField.setActionHandler(this);
    nameField.setActionHandler(this);
    qelString user = getApplication().getUserName();
    userLabel.setText(qelString(u"User: ") + user.makeUpper());
    skuLabel.setText(App_Software::getInstance().isCellular() ? u"CODE/IMEI: [Enter] " : u"CODE (SKU): [Enter] ");
    nameLabel.setText(u"PRODUCT NAME: [Enter] ");

    // Eight rows of two: buttons a finger can press, wide enough for a name.
    productGrid.setRowCount(8);
    productGrid.setColumnCount(2);
    productGrid.setLayoutMode(0);
    productGrid.setActionHandler(this);
    addActionButtons();
    serviceHistoryGrid.setTitle(u"CUSTOMER SERVICE HISTORY");
    productHistoryGrid.setTitle(u"CUSTOMER PRODUCT HISTORY");
    addHistoryColumns(serviceHistoryGrid, u"Service");
    addHistoryColumns(productHistoryGrid, u"Product");
    for (qelGridMemory* grid : {&serviceHistoryGrid, &productHistoryGrid}) {
        grid->setShowRowNumbers(0);
        grid->setMouseHandler(this);
    }
    cart.setShowCheckColumn(0);
    cart.setDataChangeHandler(this);
    cart.setMouseHandler(this);
    reloadCategories();
}

// The order of the table is the order of the buttons, and each command number becomes text to
// serve as the item's key. Of the 14 entries, 12 show when only isRestaurant is true (no Return
// Item or Settle Order) and 11 when only isWholesale is true (no Add Item Modifier, Serviced By or
// Save).
void App_SaleDialog::addActionButtons() {
    const ActionButton buttons[] = {
        {AddModifierCommand, u"Add Item Modifier", qelColor(217, 206, 178), black, restaurantOnly},
        {DiscountItemCommand, u"Discount Item", qelColor(255, 255, 255), black, allEditions},
        {DiscountOrderCommand, u"Discount Order", qelColor(255, 255, 255), black, allEditions},
        {PromotionCommand, u"Apply Promotion", qelColor(239, 255, 205), black, allEditions},
        {ReturnItemCommand, u"Return Item", qelColor(224, 228, 204), black, notRestaurant},
        {SurchargeCommand, u"Add Surcharge", qelColor(167, 219, 216), black, allEditions},
        {ServicedByCommand, u"Serviced By", qelColor(153, 184, 152), black, restaurantOnly},
        {SaveCommand, nullptr, qelColor(96, 89, 81), white, notWholesale},
        {CreditEmployeeCommand, u"Credit To Employee", qelColor(236, 229, 206), black, allEditions},
        {PayCommand, nullptr, qelColor(251, 238, 194), black, allEditions},
        {SettleCommand, u"Settle Order", qelColor(97, 166, 171), black, wholesaleOnly},
        {PrintCommand, u"Print", qelColor(245, 244, 215), black, allEditions},
        {VoidCommand, nullptr, qelColor(149, 31, 43), white, allEditions},
        {ExitCommand, u"Exit", qelColor(209, 49, 61), white, allEditions},
    };
    actionGrid.setLayoutMode(0);
    actionGrid.setActionHandler(this);
    for (const ActionButton& b : buttons) {
        if (!b.shown()) continue;
        // A null caption marks a button whose wording depends on the edition. Only Save and Pay
        // are tested by command and the rest falls through to voidCaption, so another entry with a
        // null caption would need its own test here.
        qelString caption = b.caption ? qelString(b.caption)
                            : b.command == SaveCommand ? saveCaption()
                            : b.command == PayCommand  ? payCaption()
                                                       : voidCaption();
        actionGrid.addItem(caption, qelString::fromLong(b.command), qelString(), b.background, b.text);
    }
    // One button above the other: the column is too narrow for a row of them.
    actionGrid.setColumnCount(1);
    // Set after the loop, because the count covers only the entries this edition shows.
    actionGrid.setRowCount(actionGrid.itemCount());
}

void App_SaleDialog::placeCustomerButtons() {
    customerPanel.addColumn(fill);
    // This local array hides the sale's own order within the method. The loop below runs to a
    // fixed 5, so a sixth button would need that bound raised too.
    qelButton* order[] = {&newCustomerButton, &findCustomerButton, &walkInCustomerButton, &customerNoteButton,
                          &noteHistoryButton};
    for (int row = 0; row < 5; ++row) {
        customerPanel.addRow(fill);
        customerPanel.add(order[row], 0, row);
    }
}

// The numbers given to add are column, row, columns spanned and rows spanned. There are ten rows:
// the product grid covers rows 0 to 7, row 8 is a gap of 5 and the summary sits in row 9, while
// the cart runs through all ten.
void App_SaleDialog::layOutRestaurant() {
    qelTablePanel* pane = getContentPane();
    for (int r : {30, 30, 30, 30, 30, 5, fill, fill, 5, 130}) pane->addRow(r);
    for (int c : {160, 5, 180, 5, fill, 5, 160}) pane->addColumn(c);
    pane->add(&productGrid, 0, 0, 3, 8);
    pane->add(&summaryPanel, 0, 9, 3, 1);
    pane->add(&cart, 4, 0, 1, 10);
    // With no customer given, the right column is shared: customer buttons in rows 0 to 4, a gap
    // in row 5, actions in rows 6 to 9. Otherwise the actions take the whole column.
    if (noCustomerGiven) {
        pane->add(&customerPanel, 6, 0, 1, 5);
        pane->add(&actionGrid, 6, 6, 1, 4);
        placeCustomerButtons();
    } else {
        pane->add(&actionGrid, 6, 0, 1, 10);
    }
    summaryPanel.setTitle(u"Summary");
    for (int r : {30, 30, 30}) summaryPanel.addRow(r);
    for (int c : {fill, 5, fill}) summaryPanel.addColumn(c);
    qelLabel* labels[] = {&infoLabel1, &infoLabel2, &infoLabel3};
    qelButton* buttons[] = {&infoButton1, &infoButton2, &infoButton3};
    for (int row = 0; row < 3; ++row) {
        summaryPanel.add(labels[row], 0, row);
        summaryPanel.add(buttons[row], 2, row);
    }
}

// Uses 5 rows and 7 columns, counted from 0, where the odd ones measure 5 and serve as gaps.
// Product entry stands on the left, the cart spans columns 2 to 4, the two histories share row 4
// below it, and the user name and actions are on the right.
void App_SaleDialog::layOutOtherEditions() {
    qelTablePanel* pane = getContentPane();
    for (int r : {35, 5, fill, 5, 180}) pane->addRow(r);
    for (int c : {180, 5, 400, 5, fill, 5, 180}) pane->addColumn(c);
    if (noCustomerGiven) {
        pane->add(&addToCartPanel, 0, 0, 1, 3);
        pane->add(&customerPanel, 0, 4, 1, 1);
        const std::pair<qelButton*, qelColor> colours[] = {
            {&findCustomerButton, qelColor(239, 255, 205)},  {&newCustomerButton, qelColor(240, 240, 216)},
            {&walkInCustomerButton, qelColor(241, 212, 175)}, {&customerNoteButton, qelColor(235, 235, 188)},
            {&noteHistoryButton, qelColor(239, 252, 194)}};
        for (const auto& [button, background] : colours) {
            button->setBackgroundColor(background);
            button->setForegroundColor(black);
        }
        placeCustomerButtons();
    } else {
        // With no customer panel in row 4, the entry panel grows from 3 rows to all 5.
        pane->add(&addToCartPanel, 0, 0, 1, 5);
    }
    pane->add(&cart, 2, 0, 3, 3);
    pane->add(&serviceHistoryGrid, 2, 4, 1, 1);
    pane->add(&productHistoryGrid, 4, 4, 3, 1);
    pane->add(&userLabel, 6, 0, 1, 1);
    pane->add(&actionGrid, 6, 2, 1, 1);

    addToCartPanel.setTitle(u"ADD TO CART");
    // This narrow row is row 0, so the rows of 30 added next are numbers 1 to 14 and the calls
    // below can use the loop's numbering. Rows left empty, such as 5 and 8, separate the groups of
    // controls.
    addToCartPanel.addRow(5);
    for (int r = 1; r <= 14; ++r) addToCartPanel.addRow(30);
    addToCartPanel.addColumn(fill);
    addToCartPanel.add(&skuLabel, 0, 1);
    addToCartPanel.add(&skuField, 0, 2);
    addToCartPanel.add(&nameLabel, 0, 3);
    addToCartPanel.add(&nameField, 0, 4);
    addToCartPanel.add(&findProductButton, 0, 6);
    addToCartPanel.add(&findServiceButton, 0, 7);
    addToCartPanel.add(&sellGiftCertificateButton, 0, 9);
    if (!App_Software::getInstance().isWholesale()) addToCartPanel.add(&holdSaleButton, 0, 13);
}

void App_SaleDialog::focusSku() {
    // Without a peer the request is skipped, so the method can also be called before the window
    // exists.
    if (getPeer()) skuField.requestFocus();
}

void App_SaleDialog::closeWithResult(int result) {
    // Stored before closing, since the show method that opened the window returns it afterwards.
    resultFlag = result;
    closeWindow();
}

void App_SaleDialog::acceptPressed() { closeWithResult(1); }

void App_SaleDialog::cancelPressed() { closeWithResult(0); }

int App_SaleDialog::windowClosing(WindowEvent*) { return confirmSaveChanges() > 0 ? 1 : 0; }

// --- entry operations ---

int App_SaleDialog::showOrder(qelComponent* parent, const qelString& orderId) {
    // Loading comes first, so an order that cannot be loaded opens no window. A returned 0 can
    // therefore mean a failed load or a window closed without being accepted.
    if (!loadOrder(orderId)) return 0;
    setTitle(qelString(u"Order Number: ") + getOrderNumber());
    showModal(parent);
    return resultFlag;
}

int App_SaleDialog::showOrderByNumber(qelComponent* parent, const qelString& orderNumber) {
    if (!loadOrderByNumber(orderNumber)) return 0;
    setTitle(qelString(u"Order Number: ") + getOrderNumber());
    showModal(parent);
    return resultFlag;
}

// Writes savedOrderIdOut only when the result flag is set; after a cancel the caller's string is
// left as it was.
int App_SaleDialog::showNewOrder(qelComponent* parent, const qelString& type, qelString& savedOrderIdOut,
                                 const qelString& customer, const std::vector<SaleStartLine>& lines,
                                 const qelString& reference, const qelString& referenceKind) {
    prepareNewOrder(lines, type, customer, reference, referenceKind);
    setTitle(u"New Order");
    showModal(parent);
    if (!resultFlag) return 0;
    savedOrderIdOut = savedOrderId;
    return 1;
}

int App_SaleDialog::showNewPickupOrder(qelComponent* parent, qelString& savedOrderIdOut,
                                       const std::vector<SaleStartLine>& lines, const qelString& reference,
                                       const qelString& referenceKind) {
    // The empty string is the customer: a pickup order opened this way starts without one.
    return showNewOrder(parent, u"Pickup", savedOrderIdOut, qelString(), lines, reference, referenceKind);
}

// Returns 0 without opening a window when the quote cannot be loaded. The quote panel registers
// itself as order listener before calling this, because the call does not return until the modal
// window has closed.
int App_SaleDialog::showQuoteAsOrder(qelComponent* parent, const qelString& quoteId) {
    if (!loadQuoteAsOrder(quoteId)) return 0;
    showModal(parent);
    return resultFlag;
}
