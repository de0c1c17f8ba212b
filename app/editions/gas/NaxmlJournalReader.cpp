/*
 * Turns the bytes of one XML file into tokens that the caller pulls one by one with next(). open()
 * comes first; after it peek() and get() draw on a buffer that refill() overwrites, so whatever
 * must outlive a character is copied into tagName, attributes or textBytes. The stack of open
 * element names in open_ drives the checks for one root, matching end tags and depth. A failure is
 * sticky: fail() records the reason and each later next() returns Failed.
 */
#include "app/editions/gas/NaxmlJournalReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kChunkBytes = 64u << 10;

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Works on single bytes, so each byte of a multi-byte UTF-8 letter passes as a name character. The
// -1 that peek() gives at the end of input matches nothing here, which ends the loops over names.
bool isNameStart(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
bool isNameChar(int c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A character of XML 1.0 (the blanks, and no surrogate or non-character).
bool isXmlChar(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Goes through UTF-16 because wideToUtf8 takes such units; above 0xFFFF a surrogate pair is
// needed. For 0x1F600 the offset is 0xF600, giving 0xD83D and 0xDE00.
void appendUtf8(std::string& out, unsigned long c) {
    std::u16string units;
    if (c < 0x10000) {
        units.push_back(static_cast<char16_t>(c));
    } else {
        units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    out += wideToUtf8(units);
}

// "#65" or "#x41" as the character it names; false when it names none.
bool characterReference(const std::string& ref, unsigned long& c) {
    bool hex = ref.size() > 2 && (ref[1] == 'x');
    std::size_t from = hex ? 2 : 1;
    // At least one digit and at most eight, leading zeros counted, so the sum below cannot
    // overflow 32 bits. "#x41" gives 4 * 16 + 1 = 65.
    if (ref.size() <= from || ref.size() - from > 8) return false;
    c = 0;
    for (std::size_t i = from; i < ref.size(); ++i) {
        char d = ref[i];
        int v = d >= '0' && d <= '9' ? d - '0' : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
        if (v < 0) return false;
        c = c * (hex ? 16 : 10) + static_cast<unsigned long>(v);
    }
    return isXmlChar(c);
}

}  // namespace

NaxmlJournalReader::~NaxmlJournalReader() {
    if (fd >= 0) ::close(fd);
}

bool NaxmlJournalReader::open(const std::string& path, qelString& message) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {};
    // The type is checked on the opened descriptor, not on the path, so it holds for the very file
    // that is read. A directory can be opened for reading but is refused here.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        message = u"The XML file cannot be read.";
        return false;
    }
    buffer.resize(kChunkBytes);
    // An empty range makes the first peek() call refill().
    at = end = buffer.data();
    return true;
}

bool NaxmlJournalReader::refill() {
    if (fd < 0 || failed) return false;
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(u"The XML file cannot be read.");
            return false;
        }
        // The end of the file is not a failure here; next() decides whether the document was
        // complete at that point.
        if (n == 0) return false;
        readBytes += static_cast<std::uint64_t>(n);
        // Counted before the new bytes are handed out; a file of exactly 64 MiB still passes.
        if (readBytes > maxFileBytes) {
            fail(u"The file is larger than 64 MiB.");
            return false;
        }
        at = buffer.data();
        end = at + n;
        return true;
    }
}

NaxmlJournalReader::Token NaxmlJournalReader::fail(const char16_t* why) {
    // The first reason wins. Callers may therefore answer a false result with malformed() without
    // hiding an earlier read error or passed limit.
    if (!failed) problem = why;
    failed = true;
    return Failed;
}

const std::string* NaxmlJournalReader::attribute(std::string_view attributeName) const {
    // With a repeated name the first value is found. The pointer holds until next() reads another
    // start tag, which clears the list; an end tag leaves it alone.
    for (const auto& a : attributes)
        if (a.first == attributeName) return &a.second;
    return nullptr;
}

NaxmlJournalReader::Token NaxmlJournalReader::next() {
    if (failed) return Failed;
    // The second half of an empty element such as <a/>. Its name stayed in open_ until now, so
    // depth() counted it while the StartTag was current.
    if (pendingEnd) {
        pendingEnd = false;
        tagName = open_.back();
        open_.pop_back();
        return EndTag;
    }
    if (!started) {
        started = true;
        // A byte order mark.
        if (peek() == 0xEF && !(get() == 0xEF && get() == 0xBB && get() == 0xBF)) return malformed();
    }
    for (;;) {
        int c = get();
        if (c < 0) {
            if (failed) return Failed;
            return rootSeen && open_.empty() ? End : malformed();
        }
        if (c != '<') {
            // Outside the root only blanks.
            if (open_.empty()) {
                if (!isBlank(c)) return malformed();
                continue;
            }
            Step s = textRun(c);
            if (s == Broken) return Failed;
            if (s == Handed) return Text;
            continue;
        }
        int d = peek();
        if (d == '/') {
            get();
            return endTag();
        }
        if (d == '?') {
            get();
            if (!readUntil("?>", nullptr)) return malformed();
            continue;
        }
        if (d == '!') {
            get();
            Token token = Failed;
            Step s = declaration(token);
            if (s == Broken) return failed ? Failed : malformed();
            if (s == Handed) return token;
            continue;
        }
        return startTag();
    }
}

bool NaxmlJournalReader::expect(std::string_view word) {
    // Characters read before a mismatch are not put back, so callers treat false as the end of the
    // reading.
    for (char w : word)
        if (get() != static_cast<unsigned char>(w)) return false;
    return true;
}

bool NaxmlJournalReader::readUntil(std::string_view closing, std::string* out) {
    // The last characters read, to find the closing text.
    char window[4] = {};
    const std::size_t n = closing.size();
    std::size_t seen = 0;
    for (;;) {
        int c = get();
        if (c < 0) return false;
        // Sliding the window finds a closing text that overlaps its own beginning: in "a]]]>" the
        // last three characters still match "]]>". The closing text may have at most four
        // characters, the size of the window.
        for (std::size_t i = 0; i + 1 < n; ++i) window[i] = window[i + 1];
        window[n - 1] = static_cast<char>(c);
        ++seen;
        if (out) {
            out->push_back(static_cast<char>(c));
            // The closing text is collected too and cut off at the match, hence the extra n in the
            // limit.
            if (out->size() > maxTokenBytes + n) {
                fail(u"The XML file holds a text too long to be read.");
                return false;
            }
        }
        if (seen >= n && std::string_view(window, n) == closing) {
            if (out) out->resize(out->size() - n);
            return true;
        }
    }
}

NaxmlJournalReader::Step NaxmlJournalReader::declaration(Token& token) {
    int c = peek();
    if (c == '-') return expect("--") && readUntil("-->", nullptr) ? Skipped : Broken;
    if (c == '[') {
        if (open_.empty() || !expect("[CDATA[")) return Broken;
        if (!keeping) return readUntil("]]>", nullptr) ? Skipped : Broken;
        // A CDATA section is a Text of its own, even when empty: "a<![CDATA[b]]>c" arrives as
        // three Texts. A caller that wants the whole content must join them, as each one replaces
        // textBytes.
        textBytes.clear();
        if (!readUntil("]]>", &textBytes)) return Broken;
        token = Text;
        return Handed;
    }
    if (rootSeen || !expect("DOCTYPE") || !skipDocumentType()) return Broken;
    return Skipped;
}

// The document type with its internal subset, whose declarations are
// passed over unread.
bool NaxmlJournalReader::skipDocumentType() {
    int brackets = 0;
    for (;;) {
        int c = get();
        if (c < 0) return false;
        // Quoted literals are passed over whole, since a bracket or ">" inside them must not
        // count. In <!DOCTYPE a [<!ENTITY b "]>">]> the quoted "]>" is ignored, the next ">" lies
        // inside the bracket, and the last one ends the type.
        if (c == '"' || c == '\'') {
            int q = c;
            while ((c = get()) != q)
                if (c < 0) return false;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            if (--brackets < 0) return false;
        } else if (c == '<' && brackets > 0) {
            // Instructions and comments are skipped as units; an apostrophe in a comment would
            // otherwise be taken for the start of a literal.
            if (peek() == '?') {
                if (!readUntil("?>", nullptr)) return false;
            } else if (peek() == '!') {
                get();
                if (peek() == '-' && !(expect("--") && readUntil("-->", nullptr))) return false;
            }
        } else if (c == '>' && brackets == 0) {
            return true;
        }
    }
}

bool NaxmlJournalReader::readName(std::string& out) {
    out.clear();
    if (!isNameStart(peek())) return false;
    while (isNameChar(peek())) {
        out.push_back(static_cast<char>(get()));
        if (out.size() > maxNameBytes) {
            fail(u"The XML file holds a name too long to be read.");
            return false;
        }
    }
    // tagBytes is shared by the names and values of one tag; startTag() sets it back to zero.
    tagBytes += out.size();
    return true;
}

void NaxmlJournalReader::skipBlanks() {
    while (isBlank(peek())) get();
}

NaxmlJournalReader::Token NaxmlJournalReader::startTag() {
    // One root element.
    if (rootSeen && open_.empty()) return malformed();
    tagBytes = 0;
    bool empty = false;
    if (!readName(tagName) || !readAttributes(empty)) return failed ? Failed : malformed();
    // Checked before the push, so 256 open elements are allowed and the next one fails.
    if (static_cast<int>(open_.size()) >= maxDepth) return fail(u"The XML file nests its elements too deeply to be read.");
    rootSeen = true;
    open_.push_back(tagName);
    pendingEnd = empty;
    return StartTag;
}

bool NaxmlJournalReader::readAttributes(bool& empty) {
    attributes.clear();
    for (;;) {
        bool blank = isBlank(peek());
        skipBlanks();
        int c = peek();
        if (c == '>' || c == '/') {
            get();
            empty = c == '/';
            return !empty || get() == '>';
        }
        std::string name, value;
        // A blank must stand before each attribute: a="1"b="2" is refused, while none is needed
        // before ">" or "/>".
        if (!blank || !readName(name)) return false;
        skipBlanks();
        if (get() != '=') return false;
        skipBlanks();
        if (!readQuoted(value)) return false;
        attributes.emplace_back(std::move(name), std::move(value));
    }
}

bool NaxmlJournalReader::readQuoted(std::string& out) {
    int q = get();
    if (q != '"' && q != '\'') return false;
    for (;;) {
        int c = get();
        if (c < 0 || c == '<') return false;
        if (c == q) return true;
        if (c == '&') {
            // What a reference yields is not turned into a space, so "&#10;" keeps its line end
            // while a raw one is replaced below.
            readReference(out);
        } else if (isBlank(c)) {
            // Line ends and tabs read as spaces; CR LF as one.
            if (c == '\r' && peek() == '\n') get();
            out.push_back(' ');
        } else {
            out.push_back(static_cast<char>(c));
        }
        if (++tagBytes > maxTokenBytes) {
            fail(u"The XML file holds a tag too long to be read.");
            return false;
        }
    }
}

// After "&": one of the five entities of XML or a character reference;
// anything else stays as written.
void NaxmlJournalReader::readReference(std::string& out) {
    std::string ref;
    for (;;) {
        int c = peek();
        if (c == ';') {
            get();
            break;
        }
        // The character that stops the name is only peeked at and stays for the caller. In "a & b"
        // the "&" is written out with nothing after it and the blank is read next. The bound of 32
        // keeps a stray "&" from collecting a long run.
        if (c < 0 || ref.size() >= 32 || !(isNameChar(c) || c == '#')) {
            out.push_back('&');
            out += ref;
            return;
        }
        ref.push_back(static_cast<char>(get()));
    }
    unsigned long code = 0;
    if (ref == "lt") out.push_back('<');
    else if (ref == "gt") out.push_back('>');
    else if (ref == "amp") out.push_back('&');
    else if (ref == "quot") out.push_back('"');
    else if (ref == "apos") out.push_back('\'');
    else if (!ref.empty() && ref[0] == '#' && characterReference(ref, code)) appendUtf8(out, code);
    else out.append("&").append(ref).append(";");
}

bool NaxmlJournalReader::textWithinLimit() {
    if (textBytes.size() <= maxTokenBytes) return true;
    fail(u"The XML file holds a text too long to be read.");
    return false;
}

// The text up to the next markup; kept only while texts are kept.
NaxmlJournalReader::Step NaxmlJournalReader::textRun(int first) {
    if (keeping) textBytes.clear();
    for (int c = first;;) {
        if (keeping) {
            if (c == '&') {
                readReference(textBytes);
            } else if (c == '\r') {
                // CR LF and a lone CR read as one line end.
                if (peek() == '\n') get();
                textBytes.push_back('\n');
            } else {
                textBytes.push_back(static_cast<char>(c));
            }
            if (!textWithinLimit()) return Broken;
        }
        // The "<" is left unread because next() starts its markup with it. If the input ends here
        // the text so far is still handed out, and the following next() reports the failure.
        c = peek();
        if (c < 0 || c == '<') break;
        get();
    }
    return keeping ? Handed : Skipped;
}

NaxmlJournalReader::Token NaxmlJournalReader::endTag() {
    std::string name;
    if (!readName(name)) return failed ? Failed : malformed();
    skipBlanks();
    // The emptiness test must come before back(), which needs an element. The name is popped
    // before the token is returned, so at an EndTag depth() no longer counts the closed element.
    if (get() != '>' || open_.empty() || open_.back() != name) return malformed();
    tagName = std::move(name);
    open_.pop_back();
    return EndTag;
}
