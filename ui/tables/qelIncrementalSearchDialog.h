#pragma once
// The record picker behind the selection functions: the rows of one table in
// a database grid, narrowed while the user types. Every change of the search
// text opens the grid again with a LIKE condition on the chosen field or on
// all search fields (the typed text bound, its wildcards taken literally, the
// current location's rows only). Where the table has a trigram index of the
// fields, the index finds the rows for texts of three or more characters
// unless they are too many; other searches count no more than CountLimit
// rows ("1000+"). Showing all rows counts none: the label tells the rows
// read ("50+") until the grid takes the count for a row beyond them, and End
// reads the last page on its own. A key typed
// while a search still runs stops it, and the search runs again for the new
// text. Select or a double click hands back the row's key and text; extra
// buttons close the dialog with a command instead.

#include <cstdint>
#include <memory>
#include <vector>

#include "db/qelSqlValue.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSwitch.h"
#include "ui/widgets/qelTextField.h"

class IDatabase;

class qelIncrementalSearchDialog : public qelDialog,
                                   public qelMouseHandler,
                                   public qelDataChangeHandler,
                                   public qelSelectionHandler {
public:
    // The most rows a search without an index counts.
    static const int64_t CountLimit = 1000;
    // A text the index finds in no more rows than this is counted in full
    // and its rows read by their keys; one found in more is counted up to
    // CountLimit, its page found along the grid's order.
    static const int64_t SortedRowsLimit = 5000;
    // Rows found among fewer keys than this many times their number hold
    // the text densely.
    static const int64_t DenseShare = 32;

    struct ExtraButton {
        qelString command;
        qelString caption;
        qelButton button;
    };

    qelIncrementalSearchDialog();
    ~qelIncrementalSearchDialog() override;

    // --- set-up, before the dialog is shown ---
    void setSource(const qelString& table, const qelString& orderColumn, int ascending);
    void addColumn(const qelString& field, const qelString& caption, int columnWidth, int type, int alignment);
    void addSearchField(const qelString& column, const qelString& label);
    // A condition always applied; outside values are bound to its '?'
    // placeholders, never written into it.
    void setBaseFilter(const qelString& condition, const qelSqlParams& params = {});
    void setResultColumns(const qelString& keyColumn, const qelString& textColumn);
    void addButton(const qelString& caption, const qelString& command);

    // --- the outcome ---
    int getSelection(qelString& key, qelString& text) const;
    int getCommand(qelString& command) const;

    // --- dialog operations ---
    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    // A move in the grid may have counted its rows: the label follows.
    void selectionChanged(SelectionEvent* event) override;

    // The condition of the last search and the values bound to it.
    const qelString& getLastCondition() const { return lastCondition; }
    const qelSqlParams& getLastParams() const { return lastParams; }
    // The values bound to the last search's count.
    const qelSqlParams& getLastCountParams() const { return lastCountParams; }

    // The components, for the screens' tests.
    qelGridDatabase grid;
    qelLabel searchLabel;
    qelTextField searchText;
    qelLabel limitLabel;
    qelComboBox fieldChoice;
    // The number of rows found ("1000+" beyond CountLimit, "50+" while only
    // the rows read are known).
    qelLabel countLabel;
    qelCheckBox pauseSearch;
    qelCheckBox allFields;
    qelSwitch matchSwitch;
    qelButton selectButton;
    qelButton cancelButton;
    qelButton showAllButton;
    std::vector<std::unique_ptr<ExtraButton>> extraButtons;

private:
    // How an open counts its rows: all, up to CountLimit, or only when the
    // grid needs a row beyond those read.
    enum class Counting { All, UpToLimit, WhenNeeded };

    void runSearch();
    void showAll();
    void selectCurrent();
    // Opens the grid on the base filter, the condition (when given) and the
    // location, counted as asked. A count
    // condition, the same rows written for a faster count, counts them.
    void openWith(const qelString& condition, const qelSqlParams& params, Counting howCounted,
                  const qelString& countCondition = qelString(), const qelSqlParams& countParams = {});
    // Opens the grid on a search that the table's trigram index answers;
    // false when it cannot, or when LIKE alone finds the rows sooner.
    bool searchIndexed(IDatabase& db, const std::vector<qelString>& fields, const qelString& text,
                       const qelString& likeTerms, const qelSqlParams& likeParams);
    // The base filter, the condition (when given) and the location, and
    // the values bound to them.
    qelString wholeCondition(const qelString& condition) const;
    qelSqlParams wholeParams(const qelString& condition, const qelSqlParams& params) const;
    // Opens the grid so that a typed key stops the reads (and the limited
    // count); true when one did.
    bool openStoppedByKey();
    void showCount();
    qelString likeTerm(const qelString& column) const;

    int dialogWidth = 800;
    std::vector<qelString> searchFields;
    qelString table;
    qelString orderColumn;
    int ascending = 1;
    qelString keyColumn;
    qelString textColumn;
    qelString baseFilter;
    qelSqlParams baseParams;
    qelString resultKey;
    qelString resultText;
    qelString command;
    int chosen = 0;
    // How the grid's last open counts its rows.
    Counting counting = Counting::All;
    qelString lastCondition;
    qelSqlParams lastParams;
    qelSqlParams lastCountParams;
    // Set while a search stopped by a key waits to run again.
    int searchAgain = 0;
    std::shared_ptr<int> liveness = std::make_shared<int>(0);
};
