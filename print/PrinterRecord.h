#pragma once
// One configured printer: the record of the printer settings file and the
// page set-up that printouts receive.

#include "foundation/qelString.h"

struct PrinterRecord {
    static constexpr int reportPrinter = 10;
    static constexpr int stationPrinter = 11;
    static constexpr int kitchenPrinter = 12;

    qelString printerName;  // empty: the print dialog asks
    int isActive = 1;
    int isReceiptPrinter = 0;
    int extraFlag = 0;
    int printerType = 0;
    qelString port;
    qelString fontName = u"Arial";
    double fontSize = 10.0;
    double marginLeft = 5.0;
    double marginTop = 5.0;
    double marginRight = 5.0;
    double marginBottom = 5.0;
};
