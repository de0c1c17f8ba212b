#pragma once
// Small shared helpers: typable characters, the clipboard, card track 1,
// loan payments, the start-up connection, display forms of column values and
// a few actions of the main frame and the administration panel.

#include <sys/types.h>

#include <string>
#include <vector>

#include "foundation/qelString.h"

class IDatabase;

// True when a text field accepts the character from the keyboard.
bool isTypableChar(char16_t c);

// 1 when the text was put on the clipboard, else 0.
int copyTextToClipboard(const qelString& text);
// 1 when text was read from the clipboard, else 0 (text untouched).
int getClipboardText(qelString& text);

// Reads "%B" account "^" name "^" YYMM ...; 1 when usable, else 0.
int parseCardTrack1(const qelString& track, qelString& account, qelString& expiry, qelString& nameOnCard);

// Level payment of a loan; also stored in payment.
double computeLoanPayment(double principal, double annualRatePercent, int payments, double& payment);

// Connects with the settings file's values; 1 when connected, else 0 after
// the "Connection Error" message.
int connectDatabase(IDatabase* database, const qelString& settingsPath);

// A quantity with up to two decimals and no trailing zeros ("2.5", "3"); the
// display type quantityDisplay of formatCellForDisplay shows a stored one so,
// whatever text the database gave for it ("9", "9.0", "9.00").
qelString formatQuantityText(double quantity);
constexpr int quantityDisplay = 21;

// A stored telephone number as the mask shows it ("(###) ###-####" unless
// another is given): when it has as many digits as the mask has places,
// otherwise as it is stored.
qelString telephoneText(const qelString& stored, const qelString& mask = qelString());
constexpr int telephoneDisplay = 16;

// Display form of a stored value by column type.
qelString formatCellForDisplay(const qelString& value, int columnType, const qelString& mask, int secondInteger,
                               int decimals);

// Copies the file unless something stands at the target already.
bool copyFileKeepExisting(const qelString& source, const qelString& target);

// Starts the configured calculator program (see setCalculatorProgram);
// false when there is none to start.
bool startCalculator();
// Program started by startCalculator: a name looked up on PATH or a full
// path. Empty (the default) means the first of gnome-calculator, galculator
// and xcalc found on PATH.
void setCalculatorProgram(const qelString& program);
// Full path of the calculator that startCalculator would start, or empty.
qelString findCalculatorProgram();

// Asks for a drive and hands it to the database object's backup. Returns the
// backup's result (0 when nothing was made or the user cancelled).
int backupDatabaseToDrive(IDatabase* database);
void showManualRestoreMessage();
void showEncryptionDeveloperNote();

// Full path of an executable found on PATH (never the current folder), or empty.
qelString findProgramOnPath(const qelString& name);
// Starts the program at argv[0] (a full path) with the argument vector, no
// shell; it inherits standard input, output and error and no other file of
// this process (a database socket, a lock, a pipe). 0 when not started.
pid_t spawnWithStandardStreams(const std::vector<std::string>& argv);
// Starts a program with an argument vector, without a shell; true when started.
bool startProgram(const qelString& program, const std::vector<qelString>& arguments);
// Starts it the same way and watches it for up to waitMilliseconds: false
// when it cannot be started or ends with a failure within that time (a
// desktop opener that finds no viewer); true when it ended well or still runs.
bool startProgramWatched(const qelString& program, const std::vector<qelString>& arguments, int waitMilliseconds);
