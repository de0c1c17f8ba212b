#include "app/editions/restaurant/App_RestaurantLayoutDialog.h"

#include "app/editions/restaurant/LayoutItemDialog.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

bool overlaps(const FloorLayoutItem& a, const FloorLayoutItem& b) {
    return a.StartColumn < b.StartColumn + b.ColumnSpan && b.StartColumn < a.StartColumn + a.ColumnSpan &&
           a.StartRow < b.StartRow + b.RowSpan && b.StartRow < a.StartRow + a.RowSpan;
}

}  // namespace

App_RestaurantLayoutDialog::App_RestaurantLayoutDialog() = default;

App_RestaurantLayoutDialog::~App_RestaurantLayoutDialog() = default;

void App_RestaurantLayoutDialog::windowOpening(WindowEvent*) {
    setTitle(u"Restaurant Floor Layout Designer");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    heading.setAlignment(0);
    heading.setText(u"Restaurant Tables Setup");
    heading.setFont(defaultFontName(), 18, 1, 1);
    heading.setForegroundColor(qelColor(158, 0, 0));
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 120, 120}) pane->addColumn(c);
    for (int r : {fill, 10, 35}) pane->addRow(r);
    pane->add(&iconGrid, 0, 0, 3, 1);
    pane->add(&heading, 0, 2);
    pane->add(&okButton, 1, 2);
    pane->add(&cancelButton, 2, 2);
    iconGrid.setRowCount(LayoutItemDialog::gridSize);
    iconGrid.setColumnCount(LayoutItemDialog::gridSize);
    iconGrid.setRowGap(5);
    iconGrid.setColumnGap(5);
    iconGrid.setActionHandler(this);
    iconGrid.setShowCellGrid(1);
    iconGrid.setDesignMode(1, this);
    loadTables();
}

void App_RestaurantLayoutDialog::loadTables() {
    iconGrid.removeAllIcons();
    std::vector<FloorLayoutItem> tables;
    FloorLayoutItem::loadList(tables);
    for (const FloorLayoutItem& t : tables) LayoutItemDialog::addTableIcon(iconGrid, t);
}

void App_RestaurantLayoutDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void App_RestaurantLayoutDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void App_RestaurantLayoutDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == okButton.getId()) acceptPressed();
    else if (event->getSourceId() == cancelButton.getId()) cancelPressed();
}

bool App_RestaurantLayoutDialog::placeIsFree(const FloorLayoutItem& table, qelString& message) {
    const int size = LayoutItemDialog::gridSize;
    if (table.StartRow < 0 || table.StartColumn < 0 || table.ColumnSpan < 1 || table.RowSpan < 1 ||
        table.StartColumn + table.ColumnSpan > size || table.StartRow + table.RowSpan > size) {
        message = u"The table does not fit inside the floor plan";
        return false;
    }
    std::vector<FloorLayoutItem> tables;
    FloorLayoutItem::loadList(tables);
    for (const FloorLayoutItem& other : tables)
        if (!other.getUid().equalsNoCase(table.getUid()) && overlaps(table, other)) {
            message = qelString(u"The table would cover table ") + other.Name;
            return false;
        }
    return true;
}

bool App_RestaurantLayoutDialog::store(FloorLayoutItem& table, bool quiet) {
    qelString message;
    if (placeIsFree(table, message) && table.save(message)) return true;
    if (!quiet) showErrorMessage(message, qelString());
    return false;
}

void App_RestaurantLayoutDialog::copyForm(const LayoutItemDialog& form, FloorLayoutItem& table) {
    table.Name = form.name;
    table.ActionName = form.actionName;
    table.ImagePath = form.imagePath;
    table.BackgroundColor = form.background;
    table.ForegroundColor = form.foreground;
    table.ColumnSpan = form.columnSpan;
    table.RowSpan = form.rowSpan;
}

int App_RestaurantLayoutDialog::runForm(LayoutItemDialog& form, FloorLayoutItem& table, int row, int column,
                                        qelString& caption, qelString& text, qelString& picture,
                                        qelColor& background, qelColor& foreground, int& columnSpan, int& rowSpan) {
    form.startRow = row;
    form.startColumn = column;
    form.showModal(this);
    if (!form.result) return 0;
    copyForm(form, table);
    table.StartRow = row;
    table.StartColumn = column;
    if (!store(table, false)) return 0;
    caption = table.Name;
    text = table.ActionName;
    picture = LayoutItemDialog::picturePath(table.ImagePath);
    background = table.BackgroundColor;
    foreground = table.ForegroundColor;
    columnSpan = table.ColumnSpan;
    rowSpan = table.RowSpan;
    return 1;
}

int App_RestaurantLayoutDialog::addIconRequested(int row, int column, qelString& key, qelString& caption,
                                                 qelString& text, qelString& picture, qelColor& background,
                                                 qelColor& foreground, int& columnSpan, int& rowSpan) {
    LayoutItemDialog form;
    FloorLayoutItem table;
    if (!runForm(form, table, row, column, caption, text, picture, background, foreground, columnSpan, rowSpan))
        return 0;
    key = table.getUid();
    return 1;
}

int App_RestaurantLayoutDialog::editIconRequested(int row, int column, qelString& key, qelString& caption,
                                                  qelString& text, qelString& picture, qelColor& background,
                                                  qelColor& foreground, int& columnSpan, int& rowSpan) {
    FloorLayoutItem table;
    if (!table.loadByUid(key)) return 0;
    LayoutItemDialog form;
    form.name = caption;
    form.actionName = text;
    form.imagePath = table.ImagePath;
    form.background = background;
    form.foreground = foreground;
    form.columnSpan = columnSpan;
    form.rowSpan = rowSpan;
    return runForm(form, table, row, column, caption, text, picture, background, foreground, columnSpan, rowSpan);
}

int App_RestaurantLayoutDialog::deleteIconRequested(int, int, const qelString& key, const qelString& caption,
                                                    const qelString&) {
    FloorLayoutItem table;
    if (!table.loadByUid(key)) return 0;
    // A table with guests or an order keeps its row, so the order can free it.
    if (!table.isFree() || !table.OrderID.isEmpty()) {
        showErrorMessage(qelString(u"Table ") + table.Name + u" is " + table.Status +
                             u"; free it before deleting it",
                         qelString());
        return 0;
    }
    if (askQuestion(qelString(u"Are you sure you want to delete table ") + caption + u"?", u"Confirm Deletion", 5) !=
        1)
        return 0;
    return FloorLayoutItem::remove(key) ? 1 : 0;
}

int App_RestaurantLayoutDialog::moveIconRequested(int row, int column, const qelString& key, int columnSpan,
                                                  int rowSpan) {
    FloorLayoutItem table;
    if (!table.loadByUid(key)) return 0;
    table.StartRow = row;
    table.StartColumn = column;
    table.ColumnSpan = columnSpan;
    table.RowSpan = rowSpan;
    return store(table, true) ? 1 : 0;
}
