#include "foundation/qelDelimitedReader.h"

qelDelimitedReader::qelDelimitedReader(const char16_t* text, int length, char16_t delimiter)
    : text(text), length(length), delimiter(delimiter) {}

void qelDelimitedReader::quotedChar(char16_t c, qelString& field) {
    if (c == u'"') {
        if (position < length && text[position] == u'"') {
            ++position;
            field += u'"';
        } else {
            inQuotes = false;
        }
    } else if (c == u'\r' || c == u'\n') {
        if (c == u'\r' && position < length && text[position] == u'\n') ++position;
        field += u'\n';
    } else if (c == delimiter || c >= 0x20) {
        field += c;
    }
}

bool qelDelimitedReader::next(std::vector<qelString>& fields) {
    fields.clear();
    if (position >= length) return false;
    qelString field;
    bool fieldStart = true;
    inQuotes = false;
    while (position < length) {
        char16_t c = text[position++];
        if (inQuotes) {
            quotedChar(c, field);
        } else if (c == delimiter) {
            fields.push_back(field);
            field = qelString();
            fieldStart = true;
            continue;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && position < length && text[position] == u'\n') ++position;
            break;
        } else if (c == u'"' && fieldStart) {
            inQuotes = true;
        } else if (c >= 0x20) {
            field += c;
        }
        fieldStart = false;
    }
    fields.push_back(field);
    return true;
}
