#pragma once
// The cart of every edition's sale screen (the restaurant's as well as the
// shop's, the salon's and the others): it shows an order (records/OrderHeader)
// and hands it the cashier's acts. Its rows are the order's lines and their
// add-ons themselves; the widget keeps only what the screen needs of a row.
// Its totals are the order's one total; it draws itself as the on-screen
// ticket. The kitchen ticket and the receipt are made from the order
// (KitchenTicket, SaleReceipt).

#include <functional>
#include <map>
#include <vector>

#include "foundation/qelObject.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/ReceiptDocument.h"
#include "records/LineKind.h"
#include "records/OrderHeader.h"
#include "records/qelRecordValues.h"
#include "ui/core/qelComponent.h"

class qelDrawable;

// One extra text line above or below the items.
class qelReceiptTextLine : public qelObject {
public:
    qelString text;
    int alignment = 0;  // the codes of qelDrawable::drawTextInRect
    qelRect rect;       // where it was drawn last

    qelReceiptTextLine() = default;
    qelReceiptTextLine(const qelString& t, int align) : text(t), alignment(align) {}
};

// One row of the cart: an order line, or one of its add-ons under it. The
// row holds only what the screen needs (its id for selection and for its
// add-ons, whether + and - may change it, where it was drawn); every field
// of the line is the order line's own, read through the row.
class qelCartRow {
public:
    int lineId = -1;
    int parentLineId = -1;
    int isAddOn = 0;
    int quantityAdjustable = 1;
    // Where the ticket drew the row and its cells.
    qelRect rowRect, checkRect, minusRect, plusRect, quantityRect, deleteRect;

    // The order line of the row (an add-on row: its item's line), and its add-on.
    const OrderDetail& line() const { return (*lines)[static_cast<size_t>(lineIndex)]; }
    const OrderDetailAddOn* addOn() const {
        return isAddOn ? &line().addOns[static_cast<size_t>(addOnIndex)] : nullptr;
    }
    // The row's own line: null for an add-on's row.
    const OrderDetail* item() const { return isAddOn ? nullptr : &line(); }
    // An add-on is one unit of its item, priced by its own price.
    const qelString& name() const { return isAddOn ? addOn()->Description : line().Name; }
    double quantity() const { return isAddOn ? 1.0 : line().OrderQuantity; }
    double unitPrice() const { return isAddOn ? addOn()->Price : line().UnitPrice; }
    double quantityPrintedToKitchen() const {
        return isAddOn ? addOn()->printedToKitchen : line().OrderQuantityPrintedToKitchen;
    }
    int noKitchenTicket() const { return isAddOn ? addOn()->noKitchenTicket : line().unstored.noKitchenTicket; }
    bool isReturn() const { return !isAddOn && line().isReturn(); }
    // The line's amount as the ticket and the receipt show it: a return
    // takes its money back, so it stands with a minus.
    qelString amountText() const;

private:
    friend class qelRestaurantSalesReceipt;
    const std::vector<OrderDetail>* lines = nullptr;
    int lineIndex = -1;
    int addOnIndex = -1;
};

// A row's amount as the ticket and the receipt show it. An add-on is priced
// a unit of its item, so its row shows that price for every unit.
qelString rowAmountText(const std::vector<qelCartRow>& rows, size_t index);

class qelRestaurantSalesReceipt : public qelComponent {
public:
    qelRestaurantSalesReceipt();
    ~qelRestaurantSalesReceipt() override;

    // --- the ticket: painting, mouse, wheel and keys ---
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    // A press with the click count of 2 in event->button.
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;

    // --- header data (setters repaint unless said otherwise) ---
    // The number, status, time, driver and promised time are the shown
    // order's own: the setters write them into it.
    void setOrderNumber(const qelString& text);
    void setOrderType(const qelString& text);
    void setOrderStatusText(const qelString& text);
    void setOrderTime(const qelString& text);
    qelString getOrderStatusText() const { return sale->OrderStatus; }
    qelString getOrderTime() const { return sale->OrderDateTime; }
    // The shown order's header changed behind the cart: the ticket is drawn again.
    void headerChanged();
    // The customer's name as the ticket shows it (the order keeps its key).
    void setCustomerName(const qelString& name);
    void setTableInfo(const qelString& number, const qelString& id, const qelString& customerId, int guests);
    void getTableInfo(qelString& number, qelString& id, qelString& customerId, int& guests) const;
    // No repaint.
    void setServer(const qelString& id, const qelString& name);
    void getServer(qelString& id, qelString& name) const;
    void setDeliveredBy(const qelString& id);
    qelString getDeliveredBy() const { return sale->DeliveredByEmployeeID; }
    void setPromisedDateTime(const qelString& text);
    qelString getPromisedDateTime() const { return sale->DeliveryDateTime; }
    // Repaints only when the flag changes.
    void setShowCheckColumn(int flag);
    void addHeaderTextLine(const qelString& text, int alignment);
    void addFooterTextLine(const qelString& text, int alignment);
    int isModified() const { return modified; }
    void clearModified() { modified = 0; }
    // Changes between the two are drawn once, at the resume, and only the
    // rows and totals they touched (the whole ticket when its layout moved).
    // A paint of the whole screen in between still draws the whole ticket.
    void holdPainting() { ++paintHolds; }
    void resumePainting();

    // --- totals: the shown order's own ---
    // Computes the totals now; the ticket shows them when they changed.
    void recompute();
    // Computes the totals when a change left them stale, without a paint.
    void ensureTotals();
    void getTotals(double& subtotalOut, double& taxOut, double& discountOut, double& tipOut, double& surchargeOut,
                   double& totalOut);
    void setTip(double value, int isPercent, const qelString& employeeId);
    void getTip(double& value, int& isPercent, double& amount, qelString& employeeId);
    // False, with the reason in message, for a negative amount (nothing changes).
    bool setSurcharge(double amount, qelString& message);
    void getSurcharge(double& amount);
    // Every line that is not a RETURN line, add-on lines included, takes the
    // discount. False, with the reason in message, for a percentage outside
    // 0 to 100, a negative amount, or an amount above a line's amount
    // (nothing changes).
    bool setDiscountForAll(double value, int isAmount, qelString& message);

    // --- the order shown ---
    // The cart shows the order given (it must outlive the cart, or be shown
    // another first) instead of its own; its rows are made again from the
    // order's lines. A cart shown no order shows one of its own.
    void showOrder(OrderHeader& order);
    // The order's lines changed behind the cart (a load): its rows are made
    // again, every row adjustable.
    void showOrderLines();
    const OrderHeader& getOrder() const { return *sale; }

    // --- lines: adding and removing ---
    // The line joins the order shown as its last, its add-ons under it; its
    // row (the line's, not an add-on's) is selected and is the index given.
    int addLine(OrderDetail line);
    // -1 when no item line has parentLineId (its line id is used up all the same).
    int addAddOnLine(const qelString& name, const qelString& priceText, int parentLineId, int noKitchenTicket = 0,
                     int reservedValue = 0);
    void removeLine(int index);
    void clearLines();
    bool incrementSelectedQuantity();
    bool decrementSelectedQuantity();

    // --- selection and counts ---
    int getLineCount(int& count) const;
    int getSelectedIndex() const;
    void selectLine(int index);
    int getLineId(int index) const;
    int getLineParentId(int index) const;
    int isAddOnLine(int index) const;
    // Whether + and - change the row's quantity (nothing outside the rows).
    void setLineQuantityAdjustable(int index, int flag);

    // --- a row's line changed ---
    // change is handed the order line of the row at index, with the row's
    // add-on (an item's row: null), and answers whether it changed either;
    // what changed is drawn again with the totals, the add-ons' prices
    // summed again, and the cart is modified. False, with change not
    // called, outside the rows.
    using LineChange = std::function<bool(OrderDetail& line, OrderDetailAddOn* addOn)>;
    bool changeLine(int index, const LineChange& change);

    // --- what the last paint laid out ---
    const std::vector<qelCartRow>& getLines() const { return lines; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getPageRows() const { return pageRows; }
    qelRect getScrollUpRect() const { return scrollUpRect; }
    qelRect getScrollDownRect() const { return scrollDownRect; }

private:
    // A row at index whose line (and add-on) the order still has.
    bool validIndex(int index) const;
    // The order line of the row at index to change: null outside the rows,
    // and for an add-on row unless its item's line is wanted.
    OrderDetail* itemLine(int index, bool ofAddOn = false);
    OrderDetailAddOn* addOnAt(int index);
    // The rows' places in the order's lines, after rows came or went.
    void numberRows();
    // A line's field changed: the cart is modified, the line and the totals
    // are drawn again.
    void changed(int index);
    void stepSelection(int steps);
    void scrollToSelectionAbove();
    void scrollToSelectionBelow();
    void clickLine(int index, MouseEvent* event);
    void notifyChange();

    // The cell columns of the item rows, from the right edge leftwards, each
    // overlapping its right neighbour by one pixel.
    struct Columns {
        int buttonWidth = 0;
        int amountX = 0;
        int deleteX = 0;
        int plusX = 0;
        int quantityX = 0;
        int quantityWidth = 0;
        int minusX = 0;
        int checkX = 0;
        int checkWidth = 0;
        int textX = 0;
        int textWidth = 0;
    };
    // One row of the totals block.
    struct TotalRow {
        qelString label;
        double value;
        bool separator;
    };
    // Where the last whole paint put the parts of the ticket, so that a
    // change draws only the rows and totals it touched.
    struct Layout {
        bool valid = false;
        qelRect bounds, area, body;
        Columns columns;
        int lineHeight = 0;
        int rowsTop = 0;       // the first item row
        int rowsLimit = 0;     // the top of the totals block
        int gap = 0;           // the scroll arrows' band above it
        int totalRows = 0;     // rows of the totals block
        int firstRow = 0, lastRow = -1;
        bool arrows = false, upEnabled = false, downEnabled = false;
    };
    // What changed since the ticket was drawn.
    struct Damage {
        bool all = false;
        bool totals = false;
        int shiftedFrom = -1;  // every line from this one on moved
        std::vector<int> lines;
    };

    // Totals brought up to date when a change left them stale.
    void totalsChanged();
    std::vector<TotalRow> totalRows() const;
    // Marking what to draw again, and drawing it (at once unless painting is off).
    void invalidateAll();
    void invalidateLine(int index);
    void invalidateLinesFrom(int index);
    void flushChanges();
    bool paintChanges(qelDrawable* g);
    void setSelectedRow(int index);

    // Painting, in the order the ticket is drawn.
    Columns layoutColumns(qelDrawable* g, const qelRect& body) const;
    void paintTitleBand(qelDrawable* g, const qelRect& area, int lh);
    int paintHeaderTexts(qelDrawable* g, const qelRect& body, int rowY, int lh);
    int paintColumnHeader(qelDrawable* g, const qelRect& body, const Columns& c, int rowY, int lh);
    int paintFooterTexts(qelDrawable* g, const qelRect& body, int rowY, int lh);
    int paintTotals(qelDrawable* g, const qelRect& body, int rowY, int limit, int lh);
    void paintRows(qelDrawable* g, const qelRect& body, const Columns& c, int rowY, int limit, int lh);
    qelRect visibleRowRect(int index) const;
    // Where a row and its cells stand, for the mouse.
    void placeRow(qelCartRow& line, const Columns& c, const qelRect& row) const;
    void paintRow(qelDrawable* g, int index, const Columns& c, const qelRect& row, int selected);
    void paintScrollArrows(qelDrawable* g, const qelRect& body, int top, int gap);

    int nextLineId = 1;
    std::vector<qelReceiptTextLine> headerTextLines;
    // The order shown, and the one the cart shows when given none.
    OrderHeader ownOrder;
    OrderHeader* sale = &ownOrder;
    std::vector<qelCartRow> lines;
    std::vector<qelReceiptTextLine> footerTextLines;
    int modified = 0;
    qelString customerName;
    qelString orderType;
    qelString tableCustomerId;
    qelString serverId, serverName;
    int showCheckColumn = 1;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int selectedRow = 0;
    int pageRows = 0;
    int wheelRemainder = 0;
    qelRect scrollUpRect, scrollDownRect;
    // The shown order's one total (OrderHeader::totals), as the ticket, the
    // balance and the receipt show it; its tip and surcharge are the order's.
    OrderTotals shown;
    bool totalsStale = false;
    Layout layout;
    Damage damage;
    int paintHolds = 0;
};
