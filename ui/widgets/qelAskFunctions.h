#pragma once
// The message boxes and the one-call questions every screen uses. Each ask
// function builds its dialog on its own stack, shows it modally over the
// parent (the main window when null), writes the outputs only when the user
// confirmed and answers 1, else 0 with the outputs untouched.

#include <initializer_list>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelString.h"

class qelComponent;

void showInfoMessage(qelComponent* parent, const qelString& text, const qelString& title);
void showWarningMessage(qelComponent* parent, const qelString& text, const qelString& title);
// The amount typed into a field, read whole (empty is 0); a refused one is
// said in a warning box with its reason and the field takes the focus.
bool takeTypedAmount(qelComponent& field, const qelString& typed, double& value);
void showErrorMessage(qelComponent* parent, const qelString& text, const qelString& title);
// buttons 5 Yes/No, 6 Yes/No/Cancel, 7 OK/Cancel, other Yes/No; answers 1 Yes,
// 2 No, 3 OK, 4 Cancel or closed.
int askQuestion(qelComponent* parent, const qelString& text, const qelString& title, int buttons);
// An editor's "discard changes?" question before it leaves its record: asked
// only when one of the texts that name the record holds more than blanks;
// true when the editor may go on.
bool confirmDiscardChanges(qelComponent* parent, std::initializer_list<qelString> namingTexts);
// The same question for an editor that knows whether anything changed:
// asked only when something did.
bool confirmDiscardChanges(qelComponent* parent, bool changed);

int askString(qelComponent* parent, const qelString& prompt, qelString& value, const int& passwordFlag,
              const qelString& title, int fieldSpan = -1, int dialogWidth = 0);
int askNote(qelComponent* parent, const qelString& prompt, qelString& text, const qelString& title);
int askMaskedString(qelComponent* parent, const qelString& prompt, qelString& value, const qelString& mask,
                    const qelString& title);
int askNumber(qelComponent* parent, double minValue, double maxValue, int decimals, const qelString& prompt,
              qelString& value, const qelString& title);
int askDiscount(qelComponent* parent, double ignored, qelString& value, int& fixedAmount, const qelString& title);
// An inverted range (min above max) is refused at once with 0.
int pickNumber(qelComponent* parent, int min, int max, int& value, const qelString& title,
               const qelString& captionPrefix);
int askDrive(qelComponent* parent, qelString& drive, const qelString& title);
int askListItem(qelComponent* parent, const std::vector<qelString>& items, qelString& selected, const qelString& title);
// A null parent answers 0 at once (no dialog).
int askColor(qelComponent* parent, qelColor& colour);
int askFont(qelComponent* parent, qelString& fontName, double& size, int& bold, int& italic, int& underline);
// The calendars open on the dates passed in (today for a missing or invalid one).
int askDate(qelComponent* parent, qelString& dateText, int& day, int& month, int& year, const qelString& title);
int askYearMonth(qelComponent* parent, qelString& text, int& month, int& year, const qelString& title);
int askDateTime(qelComponent* parent, const qelString& prompt, qelString& date, qelString& time,
                const qelString& title);
int askTime(qelComponent* parent, const qelString& prompt, qelString& time, const qelString& title);
int askDateRange(qelComponent* parent, qelString& startDate, qelString& endDate, const qelString& title);
int askTwoValues(qelComponent* parent, const qelString& label1, qelString& value1, const qelString& label2,
                 qelString& value2, const qelString& title, int span1 = 6, int span2 = 6, int dialogWidth = 0);
int askThreeValues(qelComponent* parent, const qelString& label1, qelString& value1, const qelString& label2,
                   qelString& value2, const qelString& label3, qelString& value3, const qelString& title,
                   int span1 = 6, int span2 = 6, int span3 = 6, int dialogWidth = 0);
int askFourValues(qelComponent* parent, const qelString& label1, qelString& value1, const qelString& label2,
                  qelString& value2, const qelString& label3, qelString& value3, const qelString& label4,
                  qelString& value4, const qelString& title, int span1 = 6, int span2 = 6, int span3 = 6,
                  int span4 = 6, int dialogWidth = 0);
int showPictureZoom(qelComponent* parent, const qelString& imagePath, const qelString& title);
