/*
 * Checks an enciphered text's length against its column, a length equal to width still fitting,
 * and a journal's date; a failure goes through refuse, which sets the message.
 */
#include "records/RecordChecks.h"

#include "foundation/qelCipher.h"
#include "records/qelRecordValues.h"

bool secretFits(const char16_t* field, const qelString& plain, int width, qelString& message) {
    qelString stored = plain;
    if (encryptText(stored).length() <= width) return true;
    return refuse(message, qelString(field) + u" is too long to be stored");
}

bool checkEntryDate(qelString& entryDate, qelString& message) {
    if (qelRecordValues::isValidDate(entryDate.trim())) return true;
    return refuse(message, u"Entry Date not set");
}
