#pragma once
// What the entry screens of gift certificates and promotions share: their
// date fields, which hold month, day and year ("##/##/####") while the
// records keep "YYYYMMDD", and the captions, pictures and rows of a form.

#include <initializer_list>

#include "foundation/qelString.h"

class qelActionHandler;
class qelButton;
class qelComponent;
class qelLabel;
class qelTablePanel;

// The field's eight digits (month, day, year) as "YYYYMMDD" into stored; an
// empty field means no end date, "20991231". False, stored untouched, for
// anything else: a date is kept whole or not at all.
bool toStorageDate(const qelString& fieldDigits, qelString& stored);
// As toStorageDate for the date field the caption names ("expiration"); a
// date that is not whole is refused with a message over the screen. False
// when refused.
bool readFieldDate(qelComponent& screen, const qelString& fieldDigits, const qelString& caption, qelString& stored);
// A stored "YYYYMMDD" date as the field shows it ("MM/DD/YYYY"); empty for
// any other text.
qelString toFieldDate(const qelString& stored);

struct FormButton {
    qelButton* button;
    const char16_t* caption;
    const char16_t* picture;
};
// Caption, picture of the images folder and handler of each button.
void setUpFormButtons(std::initializer_list<FormButton> buttons, qelActionHandler* handler);
void setLabelTexts(std::initializer_list<std::pair<qelLabel*, const char16_t*>> labels);
// A new row of height 30: the label in the first column, the field from the
// second over span columns. The row's index.
int addLabelledRow(qelTablePanel& pane, qelLabel& label, qelComponent& field, int span = 1);
// Enables or disables the components together.
void setAllEnabled(std::initializer_list<qelComponent*> components, bool enabled);
