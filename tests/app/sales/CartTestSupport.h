#pragma once
// The cart's tests: lines as the sale screen hands them to the cart, and
// the screen's acts on a row's line.

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "records/OrderDetail.h"

// A line of the kind, quantity, name and price at seat 1 (noKitchenTicket 1:
// it never goes to the kitchen).
inline OrderDetail cartLine(const qelString& kind, double quantity, const qelString& name, double price,
                            int noKitchenTicket = 0) {
    OrderDetail line;
    line.ItemType = kind;
    line.OrderQuantity = quantity;
    line.Name = name;
    line.UnitPrice = price;
    line.SeatOrCheckNo = u"1";
    line.unstored.noKitchenTicket = noKitchenTicket;
    return line;
}

// The line with its taxes: exempt, VAT included (with its VAT a unit) or its
// three rates.
inline OrderDetail taxed(OrderDetail line, int exempt, int vatIncluded, double vatPerUnit, double rate1,
                         double rate2 = 0, double rate3 = 0) {
    line.IsTaxExempt = exempt;
    line.VATIncluded = vatIncluded;
    line.VATAmountPerUnit = vatPerUnit;
    line.Tax1Rate = rate1;
    line.Tax2Rate = rate2;
    line.Tax3Rate = rate3;
    return line;
}

// The cashier's discount of the row's line, as the sale screen gives it:
// false, with the reason in message, when the line may not take it.
inline bool discountRow(qelRestaurantSalesReceipt& cart, int row, double value, int isAmount, qelString& message) {
    bool accepted = true;
    message = qelString();
    cart.changeLine(row, [&](OrderDetail& line, OrderDetailAddOn*) {
        accepted = line.setDiscount(value, isAmount != 0, message);
        return accepted && !line.isReturn();
    });
    return accepted;
}

// A new price of the row: its add-on's, or its line's.
inline void priceRow(qelRestaurantSalesReceipt& cart, int row, double price) {
    cart.changeLine(row, [price](OrderDetail& line, OrderDetailAddOn* addOn) {
        (addOn ? addOn->Price : line.UnitPrice) = price;
        return true;
    });
}
