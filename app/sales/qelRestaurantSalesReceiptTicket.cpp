// The cart drawn as the on-screen ticket, and its mouse, wheel and keys.

#include "app/sales/qelRestaurantSalesReceipt.h"

#include "ui/core/qelDrawable.h"

struct qelRestaurantSalesReceipt::Columns {};

void qelRestaurantSalesReceipt::paint(qelDrawable*, const qelRect&) {}
void qelRestaurantSalesReceipt::mousePressed(MouseEvent*) {}
void qelRestaurantSalesReceipt::mouseWheel(MouseEvent*) {}
void qelRestaurantSalesReceipt::keyUp(KeyEvent*) {}
void qelRestaurantSalesReceipt::keyDown(KeyEvent*) {}
void qelRestaurantSalesReceipt::keyPageUp(KeyEvent*) {}
void qelRestaurantSalesReceipt::keyPageDown(KeyEvent*) {}
void qelRestaurantSalesReceipt::keyHome(KeyEvent*) {}
void qelRestaurantSalesReceipt::keyEnd(KeyEvent*) {}
