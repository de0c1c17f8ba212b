#include "ui/tables/qelIncrementalSearchDialog.h"

#include <algorithm>
#include <chrono>

#include "db/IDatabase.h"
#include "db/qelTrigramIndex.h"
#include "foundation/qelApplication.h"
#include "ui/core/qelEventLoop.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

const char16_t* const kContains = u"Contains";
const char16_t* const kStartsWith = u"Starts with";
// The escape character of the LIKE patterns.
const char16_t kEscape = u'!';

// The typed text with its wildcards and the escape character taken literally.
qelString escapeLike(const qelString& text) {
    qelString out;
    for (char16_t ch : text.view()) {
        if (ch == u'%' || ch == u'_' || ch == kEscape) out += kEscape;
        out += ch;
    }
    return out;
}

}  // namespace

qelIncrementalSearchDialog::qelIncrementalSearchDialog() {
    grid.setTitle(qelString(u"Records"));
    setTitle(qelString(u"Search Dialog"));
    setEscapeCancels(1);
    searchLabel.setText(qelString(u"Search Text:"));
    limitLabel.setText(qelString(u"Limit Search to:"));
    pauseSearch.setText(qelString(u"Pause Search"));
    pauseSearch.setChecked(0);
    allFields.setText(qelString(u"Search All Fields"));
    allFields.setChecked(1);
    matchSwitch.setLabels(qelString(kStartsWith), qelString(kContains));
    matchSwitch.setState(qelString(kContains));
}

qelIncrementalSearchDialog::~qelIncrementalSearchDialog() = default;

// --- set-up ---

void qelIncrementalSearchDialog::setSource(const qelString& sourceTable, const qelString& order, int up) {
    table = sourceTable;
    orderColumn = order;
    ascending = up;
}

void qelIncrementalSearchDialog::addColumn(const qelString& field, const qelString& caption, int columnWidth, int type,
                                           int alignment) {
    grid.addColumn(field, caption, columnWidth, alignment, 0, type, qelString(), 9, 2, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), 1, 0, 0, 1, 0, qelString(), qelString(), 255);
}

void qelIncrementalSearchDialog::addSearchField(const qelString& column, const qelString& label) {
    searchFields.push_back(column);
    fieldChoice.addItem(label, column, 1);
}

void qelIncrementalSearchDialog::setBaseFilter(const qelString& condition, const qelSqlParams& params) {
    baseFilter = condition;
    baseParams = params;
}

void qelIncrementalSearchDialog::setResultColumns(const qelString& key, const qelString& text) {
    keyColumn = key;
    textColumn = text;
}

void qelIncrementalSearchDialog::addButton(const qelString& caption, const qelString& buttonCommand) {
    if (caption.isEmpty() || buttonCommand.isEmpty()) return;
    auto extra = std::make_unique<ExtraButton>();
    extra->caption = caption;
    extra->command = buttonCommand;
    extraButtons.push_back(std::move(extra));
}

// --- the outcome ---

int qelIncrementalSearchDialog::getSelection(qelString& key, qelString& text) const {
    if (!chosen && resultKey.isEmpty()) return 0;
    key = resultKey;
    text = resultText;
    return 1;
}

int qelIncrementalSearchDialog::getCommand(qelString& out) const {
    if (command.isEmpty()) return 0;
    out = command;
    return 1;
}

// --- building ---

void qelIncrementalSearchDialog::windowOpening(WindowEvent*) {
    setSize(dialogWidth, 600);
    setCentered(1);
    chosen = 0;
    resultKey = resultText = command = qelString();
    cancelButton.setText(qelString(u"Cancel"));
    cancelButton.setImage(standardButtonImagePath(u"cancel.gif"), 0);
    selectButton.setText(qelString(u"Select"));
    selectButton.setImage(standardButtonImagePath(u"select.gif"), 0);
    showAllButton.setText(qelString(u"Show All Records"));
    showAllButton.setImage(standardButtonImagePath(u"showall.gif"), 0);
    for (qelButton* b : {&cancelButton, &selectButton, &showAllButton}) b->setActionHandler(this);
    searchLabel.setAlignment(2);

    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int w : {140, 5, 200, 5, qelTablePanel::fillSize, 10, 90, 90}) pane->addColumn(w);
    for (int h : {30, 30, 2, 30, 2, 30, 10, qelTablePanel::fillSize, 10, 30}) pane->addRow(h);
    pane->add(&searchLabel, 0, 0);
    pane->add(&searchText, 2, 0);
    pane->add(&pauseSearch, 4, 0);
    pane->add(&matchSwitch, 2, 1);
    pane->add(&limitLabel, 0, 3);
    pane->add(&fieldChoice, 2, 3);
    pane->add(&allFields, 4, 3);
    pane->add(&showAllButton, 2, 5);
    pane->add(&countLabel, 4, 5);
    pane->add(&grid, 0, 7, 8);
    // Only four extra buttons have a place.
    for (size_t i = 0; i < extraButtons.size() && i < 4; ++i) {
        ExtraButton& extra = *extraButtons[i];
        extra.button.setText(extra.caption);
        extra.button.setActionHandler(this);
        if (extra.caption.contains(u"New", false) || extra.caption.contains(u"Add", false))
            extra.button.setImage(standardButtonImagePath(u"add.gif"), 0);
        pane->add(&extra.button, 6, static_cast<int>(i), 2);
    }
    pane->add(&selectButton, 6, 9);
    pane->add(&cancelButton, 7, 9);

    grid.setMouseHandler(this);
    grid.setSelectionHandler(this);
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    searchText.setDataChangeHandler(this);
    pauseSearch.setActionHandler(this);
    matchSwitch.setActionHandler(this);
    searchText.requestFocus();
    showAll();
}

// --- searching ---

qelString qelIncrementalSearchDialog::likeTerm(const qelString& column) const {
    return column + u" like ? escape '!'";
}

qelString qelIncrementalSearchDialog::wholeCondition(const qelString& condition) const {
    qelString clause = baseFilter;
    if (!condition.isEmpty())
        clause = clause.isEmpty() ? qelString(u"(") + condition + u")" : clause + u" and (" + condition + u")";
    // Only the rows of the store the program runs for.
    if (getApplication().getDatabase())
        clause = clause.isEmpty() ? qelString(u"locationid = ?") : clause + u" and locationid = ?";
    return clause;
}

qelSqlParams qelIncrementalSearchDialog::wholeParams(const qelString& condition, const qelSqlParams& params) const {
    qelSqlParams bound = baseFilter.isEmpty() ? qelSqlParams() : baseParams;
    if (!condition.isEmpty()) bound.insert(bound.end(), params.begin(), params.end());
    if (IDatabase* db = getApplication().getDatabase()) bound.emplace_back(db->GetLocationId());
    return bound;
}

void qelIncrementalSearchDialog::openWith(const qelString& condition, const qelSqlParams& params, Counting howCounted,
                                          const qelString& countCondition, const qelSqlParams& countParams) {
    lastCondition = wholeCondition(condition);
    lastParams = wholeParams(condition, params);
    grid.setWhereClause(lastCondition, lastParams);
    lastCountParams = lastParams;
    if (!countCondition.isEmpty()) {
        lastCountParams = wholeParams(countCondition, countParams);
        grid.setCountClause(wholeCondition(countCondition), lastCountParams);
    }
    counting = howCounted;
    grid.setCountLimit(counting == Counting::UpToLimit ? CountLimit + 1 : 0);
    if (openStoppedByKey()) {
        // The search runs again once the key is handled, unless the key
        // itself starts one.
        grid.close();
        countLabel.setText(qelString());
        searchAgain = 1;
        std::weak_ptr<int> alive = liveness;
        qelEventLoop::postCall([this, alive] {
            if (alive.lock() && searchAgain) runSearch();
        });
        return;
    }
    showCount();
}

bool qelIncrementalSearchDialog::openStoppedByKey() {
    IDatabase* db = getApplication().getDatabase();
    if (!db) {
        grid.open(table, orderColumn, ascending);
        return false;
    }
    // The platform's queue is looked at every few milliseconds at most.
    auto lastLook = std::chrono::steady_clock::time_point();
    db->SetInterruptCheck([&lastLook] {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastLook < std::chrono::milliseconds(5)) return false;
        lastLook = now;
        return qelEventLoop::hasPendingKey();
    });
    grid.open(table, orderColumn, ascending);
    // The first page and the count, taken when the grid is first drawn,
    // may be stopped too.
    if (grid.isOpen()) {
        int exact = 0;
        if (counting == Counting::WhenNeeded)
            grid.getKnownRowCount(exact);
        else
            grid.getRowCount();
    }
    const bool stopped = db->WasInterrupted();
    db->SetInterruptCheck(nullptr);
    return stopped;
}

void qelIncrementalSearchDialog::showCount() {
    int exact = 1;
    const int64_t count = counting == Counting::WhenNeeded ? grid.getKnownRowCount(exact) : grid.getRowCount();
    qelString text;
    if (counting == Counting::UpToLimit && count > CountLimit)
        text = qelString::fromInt64(CountLimit) + u"+ records";
    else if (!exact)
        text = qelString::fromInt64(count) + u"+ records";
    else
        text = qelString::fromInt64(count) + (count == 1 ? u" record" : u" records");
    // Each move in the grid asks again: the label is drawn only when it changes.
    if (text != countLabel.getText()) countLabel.setText(text);
    // A count taken after the grid was drawn tells its footer the pages it
    // showed as not known.
    int counted = 0;
    grid.getKnownRowCount(counted);
    if (counted && grid.pagerAwaitsCount()) grid.repaint();
}

void qelIncrementalSearchDialog::runSearch() {
    searchAgain = 0;
    const qelString text = searchText.getText();
    if (pauseSearch.isChecked() || searchFields.empty() || text.isEmpty()) return;
    const qelString start = matchSwitch.getState().equalsNoCaseCStr(kContains) ? qelString(u"%") : qelString();
    const qelString pattern = start + escapeLike(text) + u"%";
    std::vector<qelString> fields = searchFields;
    const qelString chosenField = fieldChoice.getSelectedKey();
    if (!allFields.isChecked() && !chosenField.isEmpty()) fields = {chosenField};
    qelString condition;
    qelSqlParams params;
    for (const qelString& field : fields) {
        if (!condition.isEmpty()) condition += u" or ";
        condition += likeTerm(field);
        params.emplace_back(pattern);
    }
    IDatabase* db = getApplication().getDatabase();
    if (!db || !searchIndexed(*db, fields, text, condition, params)) openWith(condition, params, Counting::UpToLimit);
}

bool qelIncrementalSearchDialog::searchIndexed(IDatabase& db, const std::vector<qelString>& fields,
                                               const qelString& text, const qelString& likeTerms,
                                               const qelSqlParams& likeParams) {
    const qelTrigramIndex::Match match = qelTrigramIndex::match(db, table, fields, text);
    int64_t lastKey = 0;
    const int64_t found = qelTrigramIndex::countFound(db, match, SortedRowsLimit, lastKey);
    if (found < 0) return false;
    // The index finds the rows that can match; the LIKE terms keep their meaning.
    auto indexed = [&](qelTrigramIndex::Reading reading, int64_t firstFound, qelString& condition,
                       qelSqlParams& params) {
        qelTrigramIndex::condition(match, reading, firstFound, condition, params);
        condition = condition + u" and (" + likeTerms + u")";
        params.insert(params.end(), likeParams.begin(), likeParams.end());
    };
    qelString byKey, firstByKey, inOrder;
    qelSqlParams byKeyParams, firstParams, inOrderParams;
    indexed(qelTrigramIndex::ByKey, 0, byKey, byKeyParams);
    if (found <= SortedRowsLimit) {
        openWith(byKey, byKeyParams, Counting::All);
        return true;
    }
    // More: counted up to the limit, mostly among the first rows found.
    indexed(qelTrigramIndex::ByKey, 4 * (CountLimit + 1), firstByKey, firstParams);
    // Rows that hold the text densely turn up soon along the grid's order by
    // LIKE alone; sparser ones are walked with each key checked against the
    // keys found.
    const bool dense = found * DenseShare > lastKey;
    if (!dense) indexed(qelTrigramIndex::InOrder, 0, inOrder, inOrderParams);
    const qelString& page = dense ? likeTerms : inOrder;
    const qelSqlParams& pageParams = dense ? likeParams : inOrderParams;
    openWith(page, pageParams, Counting::UpToLimit, firstByKey, firstParams);
    // Too few of the first rows found passed the other terms: all are counted.
    if (grid.isOpen() && grid.getRowCount() <= CountLimit) openWith(page, pageParams, Counting::UpToLimit, byKey, byKeyParams);
    return true;
}

void qelIncrementalSearchDialog::showAll() { openWith(qelString(), {}, Counting::WhenNeeded); }

// --- choosing ---

void qelIncrementalSearchDialog::selectCurrent() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        ::showErrorMessage(this, qelString(u"Nothing selected"), qelString(u"Please select an item first!"));
        return;
    }
    grid.getCellValue(row, keyColumn, resultKey);
    std::vector<qelString> parts;
    textColumn.tokenize(parts, qelString(u"+"));
    resultText = qelString();
    if (parts.size() <= 1) {
        grid.getCellValue(row, textColumn, resultText);
    } else {
        for (const qelString& part : parts) {
            qelString value;
            if (!grid.getCellValue(row, part, value)) continue;
            if (!resultText.isEmpty()) resultText += u' ';
            resultText += value;
        }
    }
    chosen = 1;
    closeWindow();
}

void qelIncrementalSearchDialog::acceptPressed() { selectCurrent(); }

void qelIncrementalSearchDialog::cancelPressed() {
    chosen = 0;
    closeWindow();
}

void qelIncrementalSearchDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == selectButton.getId()) {
        selectCurrent();
    } else if (source == cancelButton.getId()) {
        cancelPressed();
    } else if (source == showAllButton.getId()) {
        showAll();
    } else if (source == pauseSearch.getId()) {
        const bool paused = pauseSearch.isChecked();
        pauseSearch.setText(qelString(paused ? u"Resume Search" : u"Pause Search"));
        if (!paused) runSearch();
    } else if (source == matchSwitch.getId()) {
        runSearch();
    } else {
        for (const auto& extra : extraButtons)
            if (source == extra->button.getId()) {
                command = extra->command;
                chosen = 0;
                closeWindow();
                return;
            }
    }
}

void qelIncrementalSearchDialog::mouseEvent(MouseEvent* event) {
    if (event->button > 1) selectCurrent();
}

void qelIncrementalSearchDialog::dataChanged(ChangeEvent*) { runSearch(); }

void qelIncrementalSearchDialog::selectionChanged(SelectionEvent*) {
    if (grid.isOpen()) showCount();
}
