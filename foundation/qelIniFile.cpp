/*
 * Turns settings text into sections and pairs, answers look-ups and edits on them, and writes the
 * whole back. load cuts the bytes into lines for parseLine, which appends to the last section, so
 * line order decides where a pair belongs. The getters and setValue share findPair, and edits stay
 * in memory until save or rewrite. What setValue refuses and save escapes mirrors how parseLine
 * reads a line, so these three have to change together.
 */
#include "foundation/qelIniFile.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelFile.h"

#include <string>


namespace {

qelString trimmed(const qelString& text) {
    qelString copy = text;
    copy.trim();
    return copy;
}

bool holdsAny(const qelString& text, const char16_t* characters) {
    for (int i = 0; i < text.length(); ++i) {
        for (const char16_t* c = characters; *c != 0; ++c) {
            if (text.charAt(i) == *c) return true;
        }
    }
    return false;
}

int indexOfChar(const qelString& text, char16_t wanted) {
    for (int i = 0; i < text.length(); ++i) {
        if (text.charAt(i) == wanted) return i;
    }
    return -1;
}

// The text up to the first CR or LF.
qelString beforeLineEnd(const qelString& text) {
    for (int i = 0; i < text.length(); ++i) {
        if (text.charAt(i) == u'\r' || text.charAt(i) == u'\n') return text.left(i);
    }
    return text;
}

}  // namespace

bool qelIniFile::load(const qelString& filePath) {
    std::string bytes;
    // The read comes before any member changes, so a refused file leaves the sections and path of
    // the previous load in place.
    if (!qelFile::loadBytes(filePath, bytes, maxFileBytes)) return false;
    path = filePath;
    sections.clear();
    leadingLines.clear();
    std::size_t start = 0;
    // Byte-order marks of other editors (some write one more on every save);
    // one kept as text would read back as a mark once the file is rewritten.
    while (bytes.compare(start, 3, "\xEF\xBB\xBF") == 0) start += 3;
    while (start < bytes.size()) {
        // A last line without LF ends at the size, which puts start one past it and ends the loop;
        // a final LF adds no empty line.
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        qelString line;
        line.assignUtf8(bytes.substr(start, end - start));
        parseLine(line);
        start = end + 1;
    }
    return true;
}

void qelIniFile::parseLine(const qelString& line) {
    qelString text = beforeLineEnd(line);
    if (text.charAt(0) == u'[') {
        // Only a "[" in the very first place opens a section. "[Main] x" has close 5 and gives the
        // four characters "Main"; without a "]" the rest of the line is the name.
        int close = indexOfChar(text, u']');
        sections.push_back(Section{trimmed(text.mid(1, close < 0 ? -1 : close - 1)), {}});
        return;
    }
    // The first "=" splits, so "a=b=c" is key "a" with value "b=c"; this is why setValue refuses
    // "=" in a key but not in a value.
    int equals = indexOfChar(text, u'=');
    qelString key = trimmed(equals < 0 ? text : text.left(equals));
    bool comment = key.charAt(0) == u';' || key.charAt(0) == u'#';
    // Before the first section even a key=value line is kept as plain text, so the getters do not
    // find it.
    if (sections.empty()) {
        leadingLines.push_back(text);
    } else if (equals < 0 || key.length() == 0 || comment) {
        sections.back().pairs.push_back(Pair{text, qelString(), true});
    } else {
        sections.back().pairs.push_back(Pair{key, trimmed(text.mid(equals + 1, -1))});
    }
}

// A section name may occur more than once: when the first such section lacks the key, the search
// goes on into the next one. The result points into a section's vector, so use it before a pair or
// section is added.
const qelIniFile::Pair* qelIniFile::findPair(const qelString& section, const qelString& key) const {
    qelString sectionName = trimmed(section), keyName = trimmed(key);
    for (const Section& candidate : sections) {
        if (!candidate.name.equalsNoCase(sectionName)) continue;
        for (const Pair& pair : candidate.pairs) {
            if (!pair.verbatim && pair.key.equalsNoCase(keyName)) return &pair;
        }
    }
    return nullptr;
}

qelIniFile::Pair* qelIniFile::findPair(const qelString& section, const qelString& key) {
    return const_cast<Pair*>(static_cast<const qelIniFile*>(this)->findPair(section, key));
}

qelString qelIniFile::getValue(const qelString& section, const qelString& key) const {
    const Pair* pair = findPair(section, key);
    return pair != nullptr ? pair->value : qelString();
}

bool qelIniFile::getNumber(const qelString& section, const qelString& key, double& value, qelString& reason) const {
    return readNumber(section, key, reason, [&value](const qelString& text, qelString& refused) {
        return qelAmountText::read(text, qelAmountText::plainStyle(), value, refused);
    });
}

bool qelIniFile::getWhole(const qelString& section, const qelString& key, int64_t& value, qelString& reason) const {
    return readNumber(section, key, reason, [&value](const qelString& text, qelString& refused) {
        return qelAmountText::readWhole(text, value, refused);
    });
}

bool qelIniFile::readNumber(const qelString& section, const qelString& key, qelString& reason,
                            const std::function<bool(const qelString&, qelString&)>& read) const {
    // Cleared first, so that a false with an empty reason means absent or blank, and a false with
    // a reason means that read refused the text.
    reason = qelString();
    // setValue stores a value with its outer blanks, so the text is trimmed here as well as in
    // parseLine.
    const qelString text = trimmed(getValue(section, key));
    if (text.length() == 0) return false;
    qelString refused;
    if (read(text, refused)) return true;
    reason = u"[" + section + u"] " + key + u": " + refused;
    return false;
}

bool qelIniFile::setValue(const qelString& section, const qelString& key, const qelString& value) {
    qelString sectionName = trimmed(section), keyName = trimmed(key);
    // A key that starts like a comment would read back as one.
    if (holdsAny(sectionName, u"\r\n]") || keyName.length() == 0 || holdsAny(keyName, u"\r\n=") ||
        keyName.charAt(0) == u';' || keyName.charAt(0) == u'#' || holdsAny(value, u"\r\n"))
        return false;
    if (Pair* pair = findPair(sectionName, keyName)) {
        pair->value = value;
        return true;
    }
    // Reached only when no section of this name holds the key, so adding it to the first one
    // cannot hide behind an earlier match.
    for (Section& candidate : sections) {
        if (candidate.name.equalsNoCase(sectionName)) {
            candidate.pairs.push_back(Pair{keyName, value});
            return true;
        }
    }
    sections.push_back(Section{sectionName, {Pair{keyName, value}}});
    return true;
}

bool qelIniFile::save(const qelString& filePath, bool overwrite) const {
    // Leading lines alone are not enough to write a file; at least one section is needed.
    if (filePath.length() == 0 || sections.empty()) return false;
    std::string bytes, text;
    for (const qelString& line : leadingLines) bytes += line.toUtf8() + "\r\n";
    for (const Section& section : sections) {
        section.name.toUtf8(text);
        bytes += "[" + text + "]\r\n";
        for (const Pair& pair : section.pairs) {
            pair.key.toUtf8(text);
            // Such a line goes out without "=". It cannot start with "[", since parseLine would
            // have made it a section.
            if (pair.verbatim) {
                bytes += text + "\r\n";
                continue;
            }
            // A key line must not start like a section line; the blank goes on reading.
            if (pair.key.charAt(0) == u'[') bytes += " ";
            bytes += text + "=";
            pair.value.toUtf8(text);
            bytes += text + "\r\n";
        }
    }
    return qelFile::replaceContent(filePath, bytes, overwrite, qelFile::privateMode);
}

// save leaves path alone, so this writes to the loaded file even after a save elsewhere; before a
// successful load it returns false.
bool qelIniFile::rewrite() const {
    if (path.length() == 0) return false;
    return save(path, true);
}
