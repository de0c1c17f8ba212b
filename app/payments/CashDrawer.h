#pragma once
// The cash drawer: its settings file "qelDrawer.dat" (one record of 898
// bytes, texts in UTF-16 little-endian), opening it by its kick codes on a
// port or by a one-line page on the receipt printer, and the log of every
// opening, "qelDrawerLog.txt", both in the data folder.
//
// A port is one of the names COM1 to COM4 and USB1 to USB4; the section
// "CashDrawer" of the settings file maps each to its device (COM1 to COM4
// are /dev/ttyS0 to /dev/ttyS3 and USB1 to USB4 /dev/usb/lp0 to lp3 unless
// it says otherwise) and gives the serial line's speed ("Speed", 9600). The
// device is opened for writing only, never created, and must be a character
// device; a serial line is set to raw 8N1.

#include <vector>

#include "foundation/qelString.h"

struct DrawerSettings {
    bool onReceiptPrinter = false;
    qelString portName;
    qelString portType{u"Serial Port"};
    qelString openCodes;
    qelString reserved;
    bool openOnPaid = false;
    bool showButton = false;
};

// The record as the file holds it, and back; decoding needs all 898 bytes.
std::vector<unsigned char> encodeDrawerSettings(const DrawerSettings& settings);
bool decodeDrawerSettings(const std::vector<unsigned char>& record, DrawerSettings& settings);

// True when the file exists and held a whole record (else settings is left).
bool readDrawerSettings(DrawerSettings& settings);
// Creates or replaces the file; true when the whole record was written.
bool writeDrawerSettings(const DrawerSettings& settings);

// The kick codes: decimal numbers split at commas and blanks, each written as
// its low byte (a part that is no number gives 0).
std::vector<unsigned char> drawerKickBytes(const qelString& openCodes);
// The device a port name stands for; empty for any other name.
qelString drawerDevicePath(const qelString& portName);

// Opens the drawer with the saved settings and logs it; every failure is
// shown. user and reason go into the log line (the logged-in user when user
// is blank).
void openCashDrawer(const qelString& user, const qelString& reason);
// The same with settings that were not saved (the set-up's test); true when
// the drawer was opened.
bool openCashDrawerWith(const DrawerSettings& settings, const qelString& user, const qelString& reason);
// Appends one line for an opening; nothing when the log cannot be opened.
void appendDrawerLog(const qelString& user, const qelString& reason);
