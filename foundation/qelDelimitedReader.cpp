/*
 * Reads characters through get and peekIs, which call refill when the current piece is used up, so
 * next sees one unbroken text. The kind of source makes no difference to next, and quotedChar
 * handles what stands inside quotation marks.
 */
#include "foundation/qelDelimitedReader.h"

qelDelimitedReader::qelDelimitedReader(const char16_t* text, int length, char16_t delimiter)
    : text(text), length(length > 0 ? size_t(length) : 0), delimiter(delimiter) {}

qelDelimitedReader::qelDelimitedReader(Source source, char16_t delimiter)
    : source(std::move(source)), delimiter(delimiter) {}

// The next pieces replace what was read already.
bool qelDelimitedReader::refill() {
    // A reader over a whole text has no source and ends here.
    if (!source) return false;
    buffer.erase(0, position);
    position = 0;
    bool more = true;
    while (more && buffer.empty()) more = source(buffer);
    // Set again each time, because appending may move the buffer's memory.
    text = buffer.data();
    length = buffer.size();
    return length > 0;
}

bool qelDelimitedReader::get(char16_t& c) {
    if (position >= length && !refill()) return false;
    c = text[position++];
    ++recordLength;
    return true;
}

// Takes the character only if it matches. A CR LF or a doubled quotation mark split between two
// pieces is still recognised.
bool qelDelimitedReader::peekIs(char16_t c) {
    if (position >= length && !refill()) return false;
    if (text[position] != c) return false;
    ++position;
    ++recordLength;
    return true;
}

void qelDelimitedReader::quotedChar(char16_t c, qelString& field) {
    if (c == u'"') {
        if (peekIs(u'"')) field += u'"';
        else inQuotes = false;
    } else if (c == u'\r' || c == u'\n') {
        if (c == u'\r') peekIs(u'\n');
        field += u'\n';
    } else if (c == delimiter || c >= 0x20) {
        field += c;
    }
}

bool qelDelimitedReader::next(std::vector<qelString>& fields) {
    fields.clear();
    // Checked before a record starts, so a line end at the very end adds no empty record.
    if (tooLong || (position >= length && !refill())) return false;
    qelString field;
    bool fieldStart = true;
    inQuotes = false;
    recordLength = 0;
    char16_t c = 0;
    while (get(c)) {
        if (recordLength > maxRecordLength) {
            tooLong = true;
            fields.clear();
            return false;
        }
        if (inQuotes) {
            quotedChar(c, field);
        } else if (c == delimiter) {
            fields.push_back(field);
            field = qelString();
            fieldStart = true;
            continue;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r') peekIs(u'\n');
            break;
        } else if (c == u'"' && fieldStart) {
            inQuotes = true;
        } else if (c >= 0x20) {
            field += c;
        }
        // Text behind a closing mark joins the field: "ab"c gives abc.
        fieldStart = false;
    }
    fields.push_back(field);
    ++records;
    return true;
}
