#pragma once
// A pull reader of one XML file: the file is read piece by piece and its
// start tags, texts and end tags are handed out one at a time, so memory
// stays bounded by one tag or text whatever the file's size. A document
// type is skipped: its entities are never read or expanded, and a reference
// to one stays as written. Nesting, tags, kept texts and the file are
// limited in size; going past a limit fails the reading.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/qelString.h"

class NaxmlJournalReader {
public:
    enum Token { StartTag, EndTag, Text, End, Failed };

    static constexpr int maxDepth = 256;
    static constexpr std::size_t maxTokenBytes = 64u << 10;
    static constexpr std::size_t maxNameBytes = 1024;
    static constexpr std::uint64_t maxFileBytes = 64u << 20;

    NaxmlJournalReader() = default;
    ~NaxmlJournalReader();
    NaxmlJournalReader(const NaxmlJournalReader&) = delete;
    NaxmlJournalReader& operator=(const NaxmlJournalReader&) = delete;

    // Opens a regular file (a link is not followed); false with the reason.
    bool open(const std::string& path, qelString& message);

    // The next token. An empty element gives a StartTag and an EndTag. A
    // Text is handed out only while texts are kept; End once the root
    // element has closed and only blanks, comments and instructions follow.
    Token next();

    // Whether the texts that follow are kept (entities and line ends read).
    void keepTexts(bool keep) { keeping = keep; }

    // The name of the last tag, its attributes, the last text.
    const std::string& name() const { return tagName; }
    const std::string* attribute(std::string_view attributeName) const;
    const std::string& text() const { return textBytes; }
    // Open elements, the current start tag's own included.
    int depth() const { return static_cast<int>(open_.size()); }
    const qelString& error() const { return problem; }

private:
    int peek() {
        if (at == end && !refill()) return -1;
        return static_cast<unsigned char>(*at);
    }
    int get() {
        int c = peek();
        if (c >= 0) ++at;
        return c;
    }
    bool refill();
    Token fail(const char16_t* why);
    Token malformed() { return fail(u"The XML file is not well formed."); }

    // After "<!" and "<": a comment, a CDATA section or a document type;
    // a start tag. Skipped is what hands out no token.
    enum Step { Skipped, Handed, Broken };
    Step declaration(Token& token);
    Token startTag();
    Token endTag();
    Step textRun(int first);
    bool expect(std::string_view word);
    bool readUntil(std::string_view closing, std::string* out);
    bool skipDocumentType();
    bool readName(std::string& out);
    bool readAttributes(bool& empty);
    bool readQuoted(std::string& out);
    void readReference(std::string& out);
    bool textWithinLimit();
    void skipBlanks();

    int fd = -1;
    std::vector<char> buffer;
    const char* at = nullptr;
    const char* end = nullptr;
    std::uint64_t readBytes = 0;

    std::vector<std::string> open_;
    std::string tagName, textBytes;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::size_t tagBytes = 0;
    bool keeping = false, started = false, rootSeen = false, pendingEnd = false, failed = false;
    qelString problem;
};
