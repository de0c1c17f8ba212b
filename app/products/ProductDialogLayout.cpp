// The product editor's two layouts (products and rentals; services) and what
// each edition and kind adds or hides.

#include "app/products/ProductDialog.h"
#include "foundation/App_Software.h"
#include "ui/core/qelTheme.h"

namespace {

// The size that gives a row or column the space left over by the fixed ones.
constexpr int fill = qelTablePanel::fillSize;
constexpr int line = 25;

const App_Software& edition() { return App_Software::getInstance(); }

void columns(qelTablePanel& p, std::initializer_list<int> sizes) {
    for (int s : sizes) p.addColumn(s);
}

// A caption over its field, in column c of the panel's next two rows; the
// caption spans the columns that span names.
void stack(qelTablePanel& p, qelComponent& caption, qelComponent& field, int column = 0, int span = 1) {
    // The field gets no span even when the caption does, which leaves the columns to its right
    // free for a button. In the price box the caption covers both columns while the cost details
    // button sits beside the cost field.
    const int row = p.addRow(line);
    p.addRow(line);
    p.add(&caption, column, row, span);
    p.add(&field, column, row + 1);
}

// A caption beside its field (and an optional button) in the panel's next row.
int pair(qelTablePanel& p, qelComponent& caption, qelComponent& field, qelComponent* extra = nullptr) {
    // Returns the row so that a caller can put something else into it. The optional third
    // component needs a panel with at least three columns, as the left detail panel has.
    const int row = p.addRow(line);
    p.add(&caption, 0, row);
    p.add(&field, 1, row);
    if (extra) p.add(extra, 2, row);
    return row;
}

}  // namespace

// The frame shared by both screens: seven columns and nine rows, with row 2 taking the spare
// height, row 7 as a gap and row 8 for the bottom buttons. With categories, column 0 holds the
// menu and its buttons and the rest swaps between two cards; without them, the detail panel takes
// the full width and a product is reached through the edit button.
void ProductDialog::layoutTopAndBottom(qelTablePanel* pane, bool withCategories) {
    pane->setInsets(20, 20, 20, 20);
    columns(*pane, {170, 170, 140, fill, 140, 140, 140});
    for (int r : {35, 10, fill, 30, 30, 30, 30, 15, 30}) pane->addRow(r);
    if (withCategories) {
        // Spans rows 0 to 2, so the menu reaches from the top down to the four category buttons in
        // rows 3 to 6.
        pane->add(&categoryMenu, 0, 0, 1, 3);
        pane->add(&addCategoryButton, 0, 3);
        pane->add(&renameCategoryButton, 0, 4);
        pane->add(&deleteCategoryButton, 0, 5);
        pane->add(&rearrangeCategoriesButton, 0, 6);
        pane->add(&newButton, 6, 0);
        // These two names are the ones that showDetailCard and closePressed pass to showCard; they
        // must stay the same in all places.
        cards.addCard(u"CategoryItems", &itemGrid);
        cards.addCard(u"ItemDetail", &detailPanel);
        // From column 1 over six columns and from row 2 over five rows, that is columns 1 to 6 and
        // rows 2 to 6, ending just above the gap.
        pane->add(&cards, 1, 2, 6, 5);
        pane->add(&rearrangeItemsButton, 1, 8);
    } else {
        pane->add(&editButton, 0, 0);
        pane->add(&newButton, 1, 0);
        pane->add(&detailPanel, 0, 2, 7, 5);
    }
    pane->add(&saveButton, 4, 8);
    pane->add(&saveCloseButton, 5, 8);
    pane->add(&closeButton, 6, 8);
}

void ProductDialog::layoutProductScreen() {
    setSize(1100, 1000);
    const bool restaurant = edition().isRestaurant();
    layoutTopAndBottom(getContentPane(), restaurant);
    // The columns and rows of the detail panel come first because layoutDetailBox then places its
    // box in cell 0, 0. The photo goes beside it in the 180 wide column, and the tabs span both
    // columns below.
    columns(detailPanel, {fill, 180});
    // The left side of the detail box needs at most seven rows of 25, or 175, which fits in this
    // height; further rows there have to be weighed against it.
    detailPanel.addRow(260);
    detailPanel.addRow(fill);
    layoutDetailBox(u"Product Detail");
    photoBox.setTitle(u"Product Photo");
    photoBox.setInsets(5, 5, 5, 5);
    columns(photoBox, {fill});
    for (int r : {10, fill, 30}) photoBox.addRow(r);
    photoBox.add(&picture, 0, 1);
    photoBox.add(&selectPhotoButton, 0, 2);
    detailPanel.add(&photoBox, 1, 0);
    detailPanel.add(&tabs, 0, 1, 2);
    // Fills the panels that layoutDetailBox has already placed. The tab pages are built after
    // them, and which pages exist depends on the kind and edition: a rental in the jewelry edition
    // gets all three.
    layoutDetailLeft();
    layoutDetailRight();
    layoutOtherInfo();
    // A rental's length and period belong to rentals, made in Rental Setup.
    if (isKind(u"Rental")) layoutRentalPage();
    if (!isService() && edition().isJewelry()) layoutJewelryPage();
    setThemeColors();
    // Runs after the building steps, since it settles captions and visibility for the whole screen
    // by kind, whatever the edition placed.
    applyKindVisibility();
}

void ProductDialog::layoutDetailBox(const char16_t* title) {
    detailBox.setTitle(title);
    detailBox.setInsets(5, 5, 5, 5);
    // Two equal halves; the caller fills the left and right panels afterwards, differently for
    // products and services.
    columns(detailBox, {fill, fill});
    detailBox.addRow(fill);
    detailBox.add(&detailLeft, 0, 0);
    detailBox.add(&detailRight, 1, 0);
    detailPanel.add(&detailBox, 0, 0);
}

// The number of rows depends on the edition: five, or six when wholesale adds the department.
// Callers therefore append with addRow and never count on a fixed row number after this.
void ProductDialog::layoutIdentity() {
    columns(detailLeft, {fill, 160, 40});
    pair(detailLeft, nameLabel, nameField);
    pair(detailLeft, categoryLabel, categoryList, &newCategoryButton);
    if (edition().isWholesale()) pair(detailLeft, departmentLabel, departmentList, &newDepartmentButton);
    pair(detailLeft, skuLabel, skuField);
    // In a row of its own, under the SKU field in the middle column.
    detailLeft.add(&renameSkuButton, 1, detailLeft.addRow(line));
    pair(detailLeft, skuTypeLabel, skuTypeList);
}

void ProductDialog::layoutDetailLeft() {
    layoutIdentity();
    pair(detailLeft, binNumberLabel, binNumberField);
}

// Each edition leaves out the rows it has no use for, so rows are appended as they are needed and
// those below move up.
void ProductDialog::layoutDetailRight() {
    const App_Software& e = edition();
    columns(detailRight, {fill, 200});
    if (!e.isRestaurant() && !e.isGasStation() && !e.isJewelry()) {
        const int row = detailRight.addRow(line);
        detailRight.add(&serializedCheck, 0, row);
        detailRight.add(&productPartsButton, 1, row);
        // Shares its cell with the parts button above. updatePartsButtons, run whenever the
        // serialized box is pressed and at the end of the layout, looks after this pair.
        detailRight.add(&productInventoryButton, 1, row);
    }
    if (e.isRestaurant()) {
        const int row = detailRight.addRow(line);
        detailRight.add(&comboCheck, 0, row);
        detailRight.add(&comboItemsButton, 1, row);
    }
    if (!e.isRestaurant() && !e.isGasStation()) {
        const int row = pair(detailRight, releaseDateLabel, releaseDateField);
        // The release date and the service duration occupy the same cells. applyKindVisibility
        // shows the duration for services only and the release date for the other kinds, so they
        // never appear on top of each other.
        detailRight.add(&serviceDurationLabel, 0, row);
        detailRight.add(&serviceDurationField, 1, row);
    }
    if (!e.isGasStation() && !e.isSalon()) pair(detailRight, addOnLabel, addOnList);
    if (!e.isRestaurant()) pair(detailRight, vendorSkuLabel, vendorSkuField);
    detailRight.add(&customFieldsButton, 1, detailRight.addRow(line));
    pair(detailRight, binAisleLabel, binAisleField);
}

void ProductDialog::layoutOtherInfo() {
    const App_Software& e = edition();
    // Four boxes side by side: prices in a fixed 200, then tax, inventory and attributes sharing
    // the remaining width equally.
    columns(otherInfoPage, {200, fill, fill, fill});
    otherInfoPage.addRow(fill);
    otherInfoPage.setInsets(5, 5, 5, 5);
    for (qelTablePanel* box : {&priceBox, &taxBox, &inventoryBox, &attributeBox}) box->setInsets(5, 10, 5, 10);

    columns(priceBox, {fill, 84});
    stack(priceBox, priceLabel, priceField, 0, 2);
    // The row count before stacking is the index of the caption's row, so the field lies one
    // below. With the price in rows 0 and 1, costRow is 2, and the button goes to row 3 beside the
    // cost field.
    const int costRow = static_cast<int>(priceBox.getRows().size());
    stack(priceBox, costLabel, costField, 0, 2);
    priceBox.add(&costDetailsButton, 1, costRow + 1);
    stack(priceBox, wholesaleLabel, wholesaleField, 0, 2);
    stack(priceBox, returnPriceLabel, returnPriceField, 0, 2);
    if (e.isRetail() || e.isWholesale() || e.isJewelry()) {
        const int row = priceBox.addRow(line);
        priceBox.add(&consignmentCheck, 0, row);
        priceBox.add(&consignmentButton, 1, row);
    }

    columns(taxBox, {fill});
    taxBox.add(&taxExemptCheck, 0, taxBox.addRow(line));
    taxBox.add(&vatIncludedCheck, 0, taxBox.addRow(line));
    stack(taxBox, vatAmountLabel, vatAmountField);
    if (!e.isRestaurant() && !e.isGasStation()) stack(taxBox, commissionLabel, commissionField);

    // Without this option the inventory box stays empty, but it is still placed on the page below,
    // so the other three boxes keep their positions and widths.
    if (e.isOptionEnabled()) {
        columns(inventoryBox, {fill});
        stack(inventoryBox, minimumLabel, minimumField);
        stack(inventoryBox, maximumLabel, maximumField);
        stack(inventoryBox, reorderLabel, reorderField);
        stack(inventoryBox, currentInventoryLabel, currentInventoryField);
        inventoryBox.add(&recalculateButton, 0, inventoryBox.addRow(30));
    }

    columns(attributeBox, {100, fill});
    if (!e.isRestaurant()) {
        // The first row holds the karat for jewelry and the make elsewhere; the restaurant edition
        // has neither.
        if (e.isJewelry())
            pair(attributeBox, karatLabel, karatList);
        else
            pair(attributeBox, makeLabel, makeField);
    }
    pair(attributeBox, weightLabel, weightField);
    // A restaurant item has button colours in place of size, style and colour: they are what the
    // item grid draws its buttons with.
    if (!e.isRestaurant()) {
        pair(attributeBox, sizeLabel, sizeField);
        pair(attributeBox, styleLabel, styleField);
        pair(attributeBox, colorLabel, colorField);
    } else {
        // The long colour captions stand over their fields, across the box.
        stack(attributeBox, backgroundLabel, backgroundColorField, 0, 2);
        stack(attributeBox, foregroundLabel, foregroundColorField, 0, 2);
        attributeBox.add(&resetColorsButton, 1, attributeBox.addRow(30));
    }

    otherInfoPage.add(&priceBox, 0, 0);
    otherInfoPage.add(&taxBox, 1, 0);
    otherInfoPage.add(&inventoryBox, 2, 0);
    otherInfoPage.add(&attributeBox, 3, 0);
    tabs.addTab(u"Other Info", 1, &otherInfoPage, 0, qelString());
}

void ProductDialog::layoutRentalPage() {
    rentalPage.setInsets(10, 10, 10, 10);
    // Column 2 is a 20 wide gap between the two caption and field pairs, which is why the second
    // pair starts at column 3.
    columns(rentalPage, {160, 100, 20, 160, 160, fill});
    const int row = rentalPage.addRow(line);
    rentalPage.add(&rentalLengthLabel, 0, row);
    rentalPage.add(&rentalLengthSpinner, 1, row);
    rentalPage.add(&rentalPeriodLabel, 3, row);
    rentalPage.add(&rentalPeriodList, 4, row);
    tabs.addTab(u"Rental Info", 2, &rentalPage, 0, qelString());
}

void ProductDialog::layoutJewelryPage() {
    jewelryPage.setInsets(10, 10, 10, 10);
    columns(jewelryPage, {130, fill, 130, fill, 130, fill});
    for (int i = 0; i < JewelryFieldCount; ++i) {
        // Three caption and field pairs to a row, filled from left to right. A new row starts at
        // every third index; the others reuse the last row. Index 7 gives remainder 1, so it goes
        // to columns 2 and 3 of row 2. The 24 fields fill eight rows.
        const int row = i % 3 == 0 ? jewelryPage.addRow(line) : static_cast<int>(jewelryPage.getRows().size()) - 1;
        jewelryPage.add(&jewelryLabels[static_cast<size_t>(i)], (i % 3) * 2, row);
        jewelryPage.add(&jewelryFields[static_cast<size_t>(i)], (i % 3) * 2 + 1, row);
    }
    tabs.addTab(u"Product Additional Properties", 3, &jewelryPage, 0, qelString());
}

// A service has neither photo nor tabs: everything stands in the one detail box, so the window is
// lower than the product screen and the detail panel has a single cell.
void ProductDialog::layoutServiceScreen() {
    setSize(1100, 600);
    layoutTopAndBottom(getContentPane(), false);
    columns(detailPanel, {fill});
    detailPanel.addRow(fill);
    layoutDetailBox(u"Service Detail");
    layoutServiceDetail();
    setThemeColors();
    applyKindVisibility();
}

void ProductDialog::layoutServiceDetail() {
    const App_Software& e = edition();
    layoutIdentity();
    // An empty row separating the identity fields from the prices.
    detailLeft.addRow(line);
    pair(detailLeft, priceLabel, priceField);
    pair(detailLeft, costLabel, costField);
    detailLeft.add(&costDetailsButton, 1, detailLeft.addRow(line));
    pair(detailLeft, wholesaleLabel, wholesaleField);
    pair(detailLeft, returnPriceLabel, returnPriceField);

    columns(detailRight, {fill, 200});
    pair(detailRight, serviceDurationLabel, serviceDurationField);
    detailRight.add(&customFieldsButton, 1, detailRight.addRow(line));
    while (detailRight.getRows().size() < 7) detailRight.addRow(line);
    // The right side is first padded to seven rows, so this box lands in row 7: beside the service
    // cost normally, or beside the price when the department row pushes the left side down by one.
    // Rows added above it take up padding first and do not move it until there are more than
    // seven.
    detailRight.add(&taxExemptCheck, 1, detailRight.addRow(line));
    detailRight.add(&vatIncludedCheck, 1, detailRight.addRow(line));
    pair(detailRight, vatAmountLabel, vatAmountField);
    if (!e.isRestaurant() && !e.isGasStation()) pair(detailRight, commissionLabel, commissionField);
    // These captions are right aligned on the service screen only; the product layout does not
    // touch their alignment.
    for (qelLabel* l : {&priceLabel, &costLabel, &wholesaleLabel, &returnPriceLabel, &serviceDurationLabel,
                        &vatAmountLabel, &commissionLabel})
        l->setAlignment(qelAlignRight);
}

// Starting colours for the button colour fields until a product is shown. Both layouts call this,
// so it runs before windowOpening takes its comparison copy of the screen.
void ProductDialog::setThemeColors() {
    backgroundColorField.setColor(themeButtonBackgroundColor());
    foregroundColorField.setColor(themeButtonForegroundColor());
}

// Sets captions and visibility by kind alone and places nothing. A rental, for example, reads
// "Product Name", "Rental Fee:", "Rental Cost:" and "Color Code:".
void ProductDialog::applyKindVisibility() {
    const bool service = isService();
    const bool rental = isKind(u"Rental");
    nameLabel.setText(service ? u"Service Name" : u"Product Name");
    priceLabel.setText(rental ? u"Rental Fee:" : u"Price:");
    costLabel.setText(service ? u"Service Cost:" : rental ? u"Rental Cost:" : u"Product Cost:");
    colorLabel.setText(service || rental ? u"Color Code:" : u"Color:");
    const int shown = service ? 0 : 1;
    // Everything here is hidden for services and shown for products and rentals. The list names
    // components whether or not the edition placed them, so one list serves all editions; a new
    // field that services lack belongs in it.
    for (qelComponent* c : std::initializer_list<qelComponent*>{&attributeBox,
                                                                &inventoryBox,
                                                                &serializedCheck,
                                                                &vendorSkuLabel,
                                                                &vendorSkuField,
                                                                &sizeLabel,
                                                                &sizeField,
                                                                &colorLabel,
                                                                &colorField,
                                                                &makeLabel,
                                                                &makeField,
                                                                &styleLabel,
                                                                &styleField,
                                                                &weightLabel,
                                                                &weightField,
                                                                &karatLabel,
                                                                &karatList,
                                                                &releaseDateLabel,
                                                                &releaseDateField,
                                                                &backgroundLabel,
                                                                &backgroundColorField,
                                                                &foregroundLabel,
                                                                &foregroundColorField,
                                                                &resetColorsButton,
                                                                &minimumLabel,
                                                                &minimumField,
                                                                &maximumLabel,
                                                                &maximumField,
                                                                &reorderLabel,
                                                                &reorderField,
                                                                &currentInventoryLabel,
                                                                &currentInventoryField,
                                                                &recalculateButton,
                                                                &rentalLengthLabel,
                                                                &rentalLengthSpinner,
                                                                &rentalPeriodLabel,
                                                                &rentalPeriodList,
                                                                &binNumberLabel,
                                                                &binNumberField,
                                                                &binAisleLabel,
                                                                &binAisleField})
        c->setVisible(shown);
    // Wholesale and return prices are for ordinary products only. A rental passes the list above
    // with 1 but gets 0 here, so it keeps its other fields and loses these two.
    const int prices = !service && !rental ? 1 : 0;
    for (qelComponent* c :
         {static_cast<qelComponent*>(&wholesaleLabel), static_cast<qelComponent*>(&wholesaleField),
          static_cast<qelComponent*>(&returnPriceLabel), static_cast<qelComponent*>(&returnPriceField)})
        c->setVisible(prices);
    serviceDurationLabel.setVisible(service ? 1 : 0);
    serviceDurationField.setVisible(service ? 1 : 0);
    // Comes last because the loop has just set the visibility of the serialized box, which goes
    // with these buttons.
    updatePartsButtons();
}
