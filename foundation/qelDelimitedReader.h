#pragma once
// Splits delimited text into records and fields. A field that starts with a
// quotation mark runs to the closing mark and may hold the delimiter and line
// ends; two marks inside it stand for one. Elsewhere a quotation mark is an
// ordinary character. CR, LF and CR LF end a record; other control
// characters (a tab among them, unless it is the delimiter) are dropped.

#include <vector>

#include "foundation/qelString.h"

class qelDelimitedReader {
public:
    // The text must outlive the reader.
    qelDelimitedReader(const char16_t* text, int length, char16_t delimiter);

    // The next record with every field, a last empty one included (an empty
    // line gives one empty field). False when the text is used up.
    bool next(std::vector<qelString>& fields);

private:
    void quotedChar(char16_t c, qelString& field);

    const char16_t* text;
    int length;
    int position = 0;
    char16_t delimiter;
    bool inQuotes = false;
};
