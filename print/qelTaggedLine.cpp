/*
 * Writes a key's value into a stored line and finds it again by searching the text for its tag.
 * Escaping on the way in is what makes the search work: a raw "<" inside a value would be taken
 * for the start of its closing tag. Keys are written as they are, so they must hold no markup
 * themselves.
 */
#include "print/qelTaggedLine.h"

void qelTaggedLine::append(qelString& line, const qelString& key, const qelString& value) {
    line += u"<";
    line += key;
    line += u">";
    line += escape(value);
    line += u"</";
    line += key;
    line += u">";
}

qelString qelTaggedLine::value(const qelString& line, const qelString& key) {
    if (key.isEmpty()) return qelString();
    const qelString open = qelString(u"<") + key + u">";
    // When a key occurs twice in a line, the first one answers.
    const int at = line.indexOf(open, 0, false);
    if (at < 0) return qelString();
    const int start = at + open.length();
    // A stored value holds no "<", so the next one starts its closing tag.
    const int end = line.indexOf(qelString(u"<"), start, true);
    // The 3 counts "</" and ">": for the key "Qty" the six characters "</Qty>" are compared.
    if (end < 0 || line.mid(end, key.length() + 3).compareNoCase(qelString(u"</") + key + u">") != 0)
        return qelString();
    return unescape(line.mid(start, end - start));
}

qelString qelTaggedLine::escape(const qelString& value) {
    qelString stored;
    for (int i = 0; i < value.length(); ++i) {
        const char16_t c = value.charAt(i);
        if (c == u'&') {
            stored += u"&amp;";
        } else if (c == u'<') {
            stored += u"&lt;";
        } else if (c == u'>') {
            stored += u"&gt;";
        } else {
            stored.appendChar(c);
        }
    }
    return stored;
}

qelString qelTaggedLine::unescape(const qelString& stored) {
    if (!stored.contains(u"&")) return stored;
    qelString value;
    for (int i = 0; i < stored.length(); ++i) {
        const char16_t c = stored.charAt(i);
        if (c == u'&' && stored.mid(i, 5) == u"&amp;") {
            value.appendChar(u'&');
            // With the loop's own step this passes the whole entity, so its end is not decoded
            // again: "&amp;lt;" gives "&lt;", not "<".
            i += 4;
        } else if (c == u'&' && stored.mid(i, 4) == u"&lt;") {
            value.appendChar(u'<');
            i += 3;
        } else if (c == u'&' && stored.mid(i, 4) == u"&gt;") {
            value.appendChar(u'>');
            i += 3;
        } else {
            value.appendChar(c);
        }
    }
    return value;
}
