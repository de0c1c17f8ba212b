#pragma once
// One stored report line: for every column "<key>value</key>", back to back.
// Values are stored with "&", "<" and ">" escaped, so that no value can end
// its own tag or open another; tags are matched by their whole name,
// ignoring case.

#include "foundation/qelString.h"

class qelTaggedLine {
public:
    static void append(qelString& line, const qelString& key, const qelString& value);
    // The value of the tag, unescaped; empty when the tag or its end is missing.
    static qelString value(const qelString& line, const qelString& key);

private:
    static qelString escape(const qelString& value);
    static qelString unescape(const qelString& stored);
};
