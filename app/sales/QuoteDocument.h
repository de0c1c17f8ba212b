#pragma once
// The printed form of a stored quote: a one-page HTML document with the
// company, the customer, the lines and the totals, every outside text
// escaped, written under a fresh name into the program's private temporary
// folder and opened with the desktop's program for HTML.

#include "foundation/qelString.h"

class QuoteHeader;

// The document's text; empty for a quote without lines.
qelString buildQuoteHtml(const QuoteHeader& quote);
// Writes the document and opens it (xdg-open, by argument vector). The path
// written, empty when the quote has no lines or the file could not be
// written (nothing is opened then).
qelString openQuoteDocument(const QuoteHeader& quote);
// A quantity as the quote shows it: whole numbers without decimals, others
// with up to two.
qelString quoteQuantityText(double quantity);
