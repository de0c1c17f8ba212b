// The pull reader of the forecourt's journal files: the forms of XML it
// reads, token by token, and the malformed or oversized ones it refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/editions/gas/NaxmlJournalReader.h"
#include "tests/app/editions/gas/GasTestSupport.h"

using namespace gastest;

namespace {

// The tokens of the text as "<name a=v>", "[text]", "</name>"; or "!" and
// the reason of the refusal.
std::string tokens(const std::string& xml) {
    // Each call reads from a folder of its own, so a case cannot pick up the file of the one
    // before.
    dbtest::TempFolder folder;
    std::string path = folder.path + "/t.xml";
    writeFile(path, xml);
    NaxmlJournalReader reader;
    qelString message;
    // A refusal by open() and one by next() come out in the same "!" form, so the cases below need
    // not say which step refused.
    if (!reader.open(path, message)) return "!" + ascii(message);
    // Without this the texts could be read past, as the test of skipped texts shows, and no
    // "[text]" could be relied on here.
    reader.keepTexts(true);
    std::string out;
    for (;;) {
        switch (reader.next()) {
        case NaxmlJournalReader::StartTag:
            out += "<" + reader.name();
            // Only "status" is asked for. Another attribute, such as other="1" in the cases below,
            // still has to be parsed, but leaves no trace in the result.
            if (const std::string* a = reader.attribute("status")) out += " status=" + *a;
            out += ">";
            break;
        case NaxmlJournalReader::EndTag: out += "</" + reader.name() + ">"; break;
        case NaxmlJournalReader::Text: out += "[" + reader.text() + "]"; break;
        case NaxmlJournalReader::End: return out;
        // The tokens gathered so far are dropped: "<a></b>" gives the reason alone, not "<a>"
        // followed by it.
        case NaxmlJournalReader::Failed: return "!" + ascii(reader.error());
        }
    }
}

// An empty element gives a start and an end tag like any other. A comment inside a text splits it
// in two, so "1<!-- -->2" comes as "[1][2]", while line ends of either form become a single "\n"
// within one text. Blanks around the root give no token. The DOCTYPE is passed over as a whole,
// even with "]" and ">" inside its comments and instructions, and the entity it declares is not
// applied: "&x;" stays as written.
TEST(NaxmlJournalReader, ReadsTheFormsOfXml) {
    struct Case {
        std::string xml, expected;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<a><b>1</b><c/></a>\n", "<a><b>[1]</b><c></c></a>"},
        {"\xEF\xBB\xBF<a>x</a>", "<a>[x]</a>"},
        {"<a status='cancel' other=\"1\" >t</a >", "<a status=cancel>[t]</a>"},
        {"<a status=\"a&amp;b&#65;&#x42;&lt;\">1</a>", "<a status=a&bAB<>[1]</a>"},
        {"<a>&lt;&gt;&amp;&quot;&apos;&#233;&#x20AC;</a>", "<a>[<>&\"'\xC3\xA9\xE2\x82\xAC]</a>"},
        // Unknown entities, bare ampersands and references to no character stay as written.
        {"<a>&xxe; & &#0; &#xD800;</a>", "<a>[&xxe; & &#0; &#xD800;]</a>"},
        {"<a><![CDATA[<not> &amp; a tag]]></a>", "<a>[<not> &amp; a tag]</a>"},
        {"<a>1<!-- a comment with <tags> -->2<?pi x?></a>", "<a>[1][2]</a>"},
        {"<a>line\r\nend\rhere</a>", "<a>[line\nend\nhere]</a>"},
        {"<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\"><!-- ] > --><?p ]>?>]>\n<a>&x;</a>",
         "<a>[&x;]</a>"},
        {"<!-- before --><a/><!-- after -->\n", "<a></a>"},
    };
    for (const Case& c : cases) EXPECT_EQ(tokens(c.xml), c.expected) << c.xml;
}

// The short cases each break one rule of form, such as a second root, CDATA outside the root or a
// byte order mark cut short. The long ones go one level or one byte past a limit of the reader,
// and each limit has its own message.
TEST(NaxmlJournalReader, RefusesMalformedAndOversizedFiles) {
    const std::string notWellFormed = "!The XML file is not well formed.";
    std::string deep;
    // One level more than allowed. The elements are not closed either, so the expected message
    // also shows that the depth is noticed before the missing end tags.
    for (int i = 0; i < NaxmlJournalReader::maxDepth + 1; ++i) deep += "<a>";
    struct Case {
        std::string xml, expected;
    } cases[] = {
        {"", notWellFormed},
        {"text", notWellFormed},
        {"<a>", notWellFormed},
        {"<a></b>", notWellFormed},
        {"<a/><b/>", notWellFormed},
        {"<a/>text", notWellFormed},
        {"<a x=1/>", notWellFormed},
        {"<a x=\"1\"y=\"2\"/>", notWellFormed},
        {"<a x=\"<\"/>", notWellFormed},
        {"<a><!-- open</a>", notWellFormed},
        {"<a><![CDATA[open</a>", notWellFormed},
        {"<![CDATA[x]]><a/>", notWellFormed},
        {"<a/><!DOCTYPE a>", notWellFormed},
        {"<1a/>", notWellFormed},
        {"\xEF\xBB<a/>", notWellFormed},
        {deep, "!The XML file nests its elements too deeply to be read."},
        {"<a>" + std::string(NaxmlJournalReader::maxTokenBytes + 1, 'x') + "</a>",
         "!The XML file holds a text too long to be read."},
        {"<a x=\"" + std::string(NaxmlJournalReader::maxTokenBytes + 1, 'x') + "\"/>",
         "!The XML file holds a tag too long to be read."},
        {"<" + std::string(NaxmlJournalReader::maxNameBytes + 1, 'a') + "/>",
         "!The XML file holds a name too long to be read."},
    };
    // The oversized cases are longer than the reader's limits, so a failure prints only their
    // first 80 characters.
    for (const Case& c : cases) EXPECT_EQ(tokens(c.xml), c.expected) << c.xml.substr(0, 80);
}

// The text in "b" is three times the length at which a kept text is allowed, so reading past it
// must not gather it first.
TEST(NaxmlJournalReader, SkippedTextsAreNotLimitedAndLinksAreNotFollowed) {
    dbtest::TempFolder folder;
    std::string path = folder.path + "/t.xml";
    // A long text that nobody keeps is read past.
    writeFile(path, "<a><b>" + std::string(NaxmlJournalReader::maxTokenBytes * 3, 'x') + "</b><c>1</c></a>");
    NaxmlJournalReader reader;
    qelString message;
    ASSERT_TRUE(reader.open(path, message));
    std::string kept;
    for (NaxmlJournalReader::Token t; (t = reader.next()) != NaxmlJournalReader::End;) {
        // The loop ends only at End, so a failed read has to leave the test here instead of being
        // asked for the next token.
        ASSERT_NE(t, NaxmlJournalReader::Failed) << ascii(reader.error());
        // The choice is made at each start tag and holds for the text that follows it: off for "a"
        // and "b", on for "c".
        if (t == NaxmlJournalReader::StartTag) reader.keepTexts(reader.name() == "c");
        if (t == NaxmlJournalReader::Text) kept += reader.text();
    }
    EXPECT_EQ(kept, "1");
    std::string link = folder.path + "/link.xml";
    // The link leads to the file just read to its end without failure, so what open() refuses
    // below is the link and not the content.
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    NaxmlJournalReader linked;
    EXPECT_FALSE(linked.open(link, message));
    EXPECT_EQ(ascii(message), "The XML file cannot be read.");
}

TEST(NaxmlJournalReader, StopsAtTheSizeCapWhateverTheFileSaidBefore) {
    // A file that grows past the cap after its size was looked at.
    dbtest::TempFolder folder;
    std::string path = folder.path + "/big.xml";
    {
        std::ofstream out(path, std::ios::binary);
        out << "<a>";
        std::string blanks(1 << 20, ' ');
        // The count starts at 3 for the "<a>" already written. With a cap of 64 MiB the loop
        // writes 64 blocks of 1 MiB and stops, leaving the file 3 bytes past the cap before its
        // end tag.
        for (std::uint64_t written = 3; written <= NaxmlJournalReader::maxFileBytes; written += blanks.size())
            out << blanks;
        out << "</a>";
    }
    NaxmlJournalReader reader;
    qelString message;
    // Opening has to succeed, so that the refusal checked below comes from next() while reading.
    ASSERT_TRUE(reader.open(path, message));
    NaxmlJournalReader::Token t;
    // Either token ends the loop, so a reader that ignored the cap would fail the check below and
    // not hang the test.
    while ((t = reader.next()) != NaxmlJournalReader::Failed && t != NaxmlJournalReader::End) {
    }
    EXPECT_EQ(t, NaxmlJournalReader::Failed);
    EXPECT_EQ(ascii(reader.error()), "The file is larger than 64 MiB.");
}

}  // namespace
