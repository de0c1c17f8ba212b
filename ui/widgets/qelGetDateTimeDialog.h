#pragma once
// Asks for a date with a time in one masked field. OK refuses a date or time
// that does not exist (an emptied field included).

#include "ui/widgets/qelDateTimeField.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"

class qelGetDateTimeDialog : public qelStandardDialog {
public:
    qelGetDateTimeDialog();
    ~qelGetDateTimeDialog() override;

    // A date not 8 characters long means today, an empty time now.
    void setDateTime(const qelString& date, const qelString& time);
    // "YYYYMMDD" of a real day and "HHMM" of a real time.
    static int isValidMoment(const qelString& date, const qelString& time);

    qelString prompt;
    qelString title;
    qelLabel promptLabel;
    qelDateTimeField field;

protected:
    void buildForm() override;
    int acceptInput() override;
};
