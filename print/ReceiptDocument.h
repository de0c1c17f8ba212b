#pragma once
// The customer receipt on paper, from plain values: the company and order
// blocks, extra text lines, the item rows, the totals with each tender and
// the balance or change, and the footer. It prints on the receipt printer
// (a roll, or a full page) and flows over as many pages as it needs, each
// starting with the header again.

#include <vector>

#include "foundation/qelString.h"

// A line's amount as the receipt and the on-screen ticket show it: a return
// takes its money back, so it stands with a minus (a return of nothing is
// 0.00, never "-0.00").
qelString lineAmountText(double amount, bool isReturn);

struct ReceiptTextLine {
    qelString text;
    int alignment = 0;  // the codes of qelDrawable::drawTextInRect
};

// One row under the column titles: an item, or an add-on under its item.
struct ReceiptRow {
    qelString name;  // as printed, with its marks
    double quantity = 0.0;
    // The row's money: an item's quantity x price (a return's without its
    // sign), an add-on's price for every unit of its item.
    double amount = 0.0;
    bool isAddOn = false;
    bool isReturn = false;
};

struct ReceiptTender {
    qelString method;
    double amount = 0.0;
    // A line under the tender (a certificate's number and what is left on
    // it); none when empty.
    qelString note;
};

class ReceiptDocument {
public:
    // The company's lines, and those of the order, as they head the receipt.
    std::vector<qelString> companyBlock;
    std::vector<qelString> orderBlock;
    // The first three company texts, beside the totals on a full page and
    // again at the bottom of a roll.
    qelString companyName, companyAddressLine1, companyAddressLine2;
    std::vector<ReceiptTextLine> headerLines;
    std::vector<ReceiptTextLine> footerLines;
    std::vector<ReceiptRow> rows;
    double subtotal = 0.0, tax = 0.0, discount = 0.0, tipAmount = 0.0, surcharge = 0.0, total = 0.0;
    // The tip as it was given: an amount, or a percentage.
    double tipValue = 0.0;
    bool tipIsPercent = false;
    // What was paid; each tender on its own row, the paid amount on one row
    // when there are none.
    double paid = 0.0;
    std::vector<ReceiptTender> tenders;
    // The order's balance: what is still to pay (below zero, money goes
    // back), and the money given back as a positive amount.
    double due = 0.0;
    double change = 0.0;

    // On the receipt printer: the copies asked for when it is named, else
    // those of the print dialog. Nothing without rows, or when the printer
    // or the question is cancelled.
    void print() const;
};
