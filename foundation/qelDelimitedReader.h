#pragma once
// Splits delimited text into records and fields. A field that starts with a
// quotation mark runs to the closing mark and may hold the delimiter and line
// ends; two marks inside it stand for one. Elsewhere a quotation mark is an
// ordinary character. CR, LF and CR LF end a record; other control
// characters (a tab among them, unless it is the delimiter) are dropped.
// The text comes whole or piece by piece from a source, so that a file is
// read in bounded memory; a record longer than the longest allowed stops
// the reading.

#include <functional>
#include <string>
#include <vector>

#include "foundation/qelString.h"

class qelDelimitedReader {
public:
    // Appends the next piece of text to piece; false when there is no more.
    using Source = std::function<bool(std::u16string& piece)>;

    // The records of a whole text, which must outlive the reader.
    qelDelimitedReader(const char16_t* text, int length, char16_t delimiter);
    qelDelimitedReader(Source source, char16_t delimiter);

    // The next record with every field, a last empty one included (an empty
    // line gives one empty field). False when the text is used up, or when a
    // record is longer than the longest allowed (see isTooLong).
    bool next(std::vector<qelString>& fields);

    // Characters a record may take, line ends and quotes included.
    void setMaxRecordLength(int characters) { maxRecordLength = characters; }
    // The reading stopped at a record longer than the longest allowed.
    bool isTooLong() const { return tooLong; }
    // Records handed out so far.
    int recordCount() const { return records; }

    static constexpr int defaultMaxRecordLength = 1 << 20;

private:
    bool get(char16_t& c);
    bool peekIs(char16_t c);
    bool refill();
    void quotedChar(char16_t c, qelString& field);

    Source source;
    std::u16string buffer;
    const char16_t* text = nullptr;
    size_t length = 0;
    size_t position = 0;
    char16_t delimiter;
    bool inQuotes = false;
    int maxRecordLength = defaultMaxRecordLength;
    int recordLength = 0;
    bool tooLong = false;
    int records = 0;
};
