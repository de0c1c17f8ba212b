#pragma once
// The kitchen ticket of an order: the units of its lines the kitchen has not
// had yet, each with its add-ons, under the table, the order's number and
// the customer; a line marked for no kitchen ticket is left off. An add-on went to the kitchen with its item once a unit of
// the item did.

#include "print/KitchenTicketDocument.h"

class OrderHeader;

// The ticket's document, printed as of now.
KitchenTicketDocument kitchenTicketOf(const OrderHeader& order, const qelString& table, const qelString& customer);

// Prints the ticket, then marks every line of the order as sent in full,
// those left off it too.
// False, marking nothing, when it could not be printed; true when it was,
// or when nothing was waiting.
bool printKitchenTicket(OrderHeader& order, const qelString& table, const qelString& customer);
