#pragma once
// Reaching the rows of the split-tender dialog as a user does: a row by its
// payment type, a cell's text, and a click or double click on a row.

#include <string>

#include "app/payments/App_OrderPaymentsDialog.h"
#include "tests/app/payments/PaymentsTestSupport.h"

namespace paymentstest {

inline std::string cellOf(App_OrderPaymentsDialog& d, int64_t row, const char* column) {
    qelString text;
    d.grid.getCellValue(row, q(column), text);
    return ascii(text);
}

inline int64_t rowOfType(App_OrderPaymentsDialog& d, const char* type) {
    for (int64_t row = 0; row < d.grid.getRowCount(); ++row)
        if (cellOf(d, row, "paymentmethodtype") == type) return row;
    return -1;
}

// Where a row's amount cell is drawn, after a paint.
inline void pointAt(App_OrderPaymentsDialog& d, int64_t row, int& x, int& y) {
    d.repaint();
    const qelRect header = d.grid.getHeaderRect();
    const GridColumn& amount = d.grid.getColumn(d.grid.findColumn(q("paymentamount")));
    x = amount.drawnX + amount.drawnWidth / 2;
    y = header.y + header.height + static_cast<int>(row) * 48 + 24;
}

inline void doubleClickRow(App_OrderPaymentsDialog& d, int64_t row) {
    int x = 0, y = 0;
    pointAt(d, row, x, y);
    clickIn(d, x, y);
    sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
    sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
}

inline void selectRow(App_OrderPaymentsDialog& d, int64_t row) {
    int x = 0, y = 0;
    pointAt(d, row, x, y);
    clickIn(d, x, y);
}

}  // namespace paymentstest
