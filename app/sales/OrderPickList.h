#pragma once
// The pick list of a stored order on the line printer: the order's number
// and where it ships, then every line with the quantities ordered, shipped
// and remaining. The user chooses the printer; nothing is printed for an
// order that is missing or has no lines.

#include "foundation/qelString.h"

void printOrderPickList(const qelString& orderKey);
