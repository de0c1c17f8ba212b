#pragma once
// One customer's most recent transactions of each kind (purchases, payments,
// returns, refunds, layaways and, by edition, deliveries, rentals, repairs,
// airtime payments and appointments) as titled tables of one multi-section
// grid, under a summary of the customer's whole balance as its one definition
// counts it.

#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelMultiGrid.h"

class ReadOnlyCursor;
struct qelSqlStatement;

class App_CustomerHistoryPanel : public qelTablePanel {
public:
    // The most rows a table shows.
    static constexpr int rowLimit = 10;
    // Table keys; a table exists only in the editions that have it.
    enum Table { Rentals, Summary, Purchases, Payments, Returns, Refunds, ItemsDelivered, LayawayPurchases,
                 LayawayPayments, Repairs, AirtimePayments, Appointments, TableCount };

    App_CustomerHistoryPanel();
    ~App_CustomerHistoryPanel() override;

    // Fills the tables for that customer; the walk-in customer and an
    // unknown key leave them empty.
    void loadCustomer(const qelString& customerId);

    // The grid's key of the table, -1 when the running edition has none.
    int tableKey(Table table) const { return tableKeys[table]; }

    qelMultiGrid grid;

private:
    void buildSections();
    void clearTables();
    // Adds a row to the table unless it holds rowLimit rows; -1 when full.
    int addTableRow(Table table, int footer = 0);
    void set(Table table, int row, const char16_t* column, const qelString& value);
    // Runs the statement and hands each row to fill until the table is full.
    template <class Fill>
    void fillFrom(Table table, const qelSqlStatement& statement, Fill fill);
    void loadPurchases();
    void loadPayments();
    void loadReturns();
    void loadRefunds();
    void loadRecordTables();
    void loadSummary();

    int tableKeys[TableCount];
    int rowCounts[TableCount];
    qelString customerId;
};
