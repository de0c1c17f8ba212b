/*
 * Turns a list of entries into the journal's text and back, one line an entry. Escaping keeps raw
 * tabs and line feeds out of the fields, so the reader can split on them first and unescape each
 * piece afterwards. A reading is all or nothing: one bad line refuses the whole text.
 */
#include "records/TillJournalText.h"

namespace {

// The first line of a journal, and the start of its last ("end" and the
// number of entries): a journal without both was not written whole.
const std::string header = "QoPOS till journal 1";
const std::string ending = "end ";

std::string escaped(const std::string& field) {
    std::string out;
    for (char c : field) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

bool unescaped(const std::string& field, std::string& out) {
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // The backslash and the character after it are taken as a pair, so an escaped backslash
        // followed by t stays a backslash and a t. A backslash at the very end is refused.
        if (++i == field.size()) return false;
        const char c = field[i];
        if (c == '\\') out += '\\';
        else if (c == 't') out += '\t';
        else if (c == 'n') out += '\n';
        else if (c == 'r') out += '\r';
        else return false;
    }
    return true;
}

}  // namespace

std::string journalText(const std::vector<TillJournalEntry>& list) {
    std::string out = header + "\n";
    for (const TillJournalEntry& e : list) {
        out += escaped(e.kind.toUtf8());
        for (const qelString& f : e.fields) out += "\t" + escaped(f.toUtf8());
        out += "\n";
    }
    return out + ending + std::to_string(list.size()) + "\n";
}

bool readJournalText(const std::string& whole, std::vector<TillJournalEntry>& list) {
    list.clear();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < whole.size()) {
        const size_t end = whole.find('\n', start);
        // Each line ends in a line feed, so "end 12" cut to "end 1" is caught here.
        if (end == std::string::npos) return false;
        lines.push_back(whole.substr(start, end - start));
        start = end + 1;
    }
    // The first and last lines are not entries: four lines must end with "end 2", and an empty
    // journal is two lines with "end 0".
    if (lines.size() < 2 || lines.front() != header || lines.back() != ending + std::to_string(lines.size() - 2))
        return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        TillJournalEntry entry;
        size_t from = 0;
        bool first = true;
        for (;;) {
            const size_t tab = lines[i].find('\t', from);
            std::string field;
            if (!unescaped(lines[i].substr(from, tab == std::string::npos ? std::string::npos : tab - from), field)) {
                list.clear();
                return false;
            }
            if (first) entry.kind.assignUtf8(field);
            else entry.fields.push_back(qelString().assignUtf8(field));
            first = false;
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        // An entry without fields would have no key, and put and take read fields.front() without
        // a test.
        if (entry.kind.isEmpty() || entry.fields.empty()) {
            list.clear();
            return false;
        }
        list.push_back(entry);
    }
    return true;
}

