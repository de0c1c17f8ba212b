#pragma once
// A priced offer to a customer: the header, its lines and their add-ons,
// loaded, saved and removed as a whole in one transaction.

#include <vector>

#include "records/QuoteDetail.h"
#include "records/qelRecord.h"

class QuoteHeader : public qelRecord<QuoteHeader> {
public:
    std::vector<QuoteDetail> lines;
    double DiscountAmount = 0.0;
    double DiscountPercent = 0.0;
    qelString QuoteDate;
    qelString CustomerID;
    qelString EmployeeID;
    int IsConverted = 0;
    qelString QuoteNote;
    double SurchargeAmount = 0.0;
    double QuoteTotal = 0.0;

    QuoteHeader() { clear(); }
    static const qelRecordTable<QuoteHeader>& table();
    // The three quote tables.
    static bool createSchema(IDatabase* db, qelString& report);

    bool clear();
    void removeAllLines() { lines.clear(); }
    int addLine(const qelString& productId, const qelString& sku, const qelString& categoryId, const qelString& name,
                double quantity, double unitPrice, const qelString& employeeId);
    int getLineCount() const { return static_cast<int>(lines.size()); }
    bool getLine(int index, QuoteDetail& line) const;
    double getLineTotal(int index) const;
    double getDiscountPercent() const { return DiscountPercent; }
    int setDiscountPercent(double rate);
    // The one total of a quote, which the screen, the document and the save
    // read; false for a quote without lines (only the surcharge is set). It
    // differs from an order's (computeOrderTotals), so that every stored
    // quote keeps its total: a line priced zero or below adds nothing, and
    // nothing is rounded on the way (the save rounds the discount and the
    // total once, the screen and the document as they show them); a quote
    // carries no taxes and no tip. Its lines' amounts are an order line's.
    bool computeTotals(double& subtotal, double& discount, double& surcharge, double& total) const;

    bool save(qelString& message);
    bool loadByUid(const qelString& key);
    bool loadByNativeId(const qelString& number);
    bool loadAddOns();
    static bool remove(const qelString& key);

private:
    bool writeRows(qelString& message);
};
