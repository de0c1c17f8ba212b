/*
 * Checks qelXml, a reader that loads a file through tinyxml2 and then answers queries by element
 * name, path or attribute. The fixture writes XML text into a test folder, loads it and passes on
 * whether that worked. Queries take an element to start from, or null to start from the document,
 * and answer with null or an empty string when there is nothing to find. A load, even a failed
 * one, replaces what was held before, so elements must be looked up again after it.
 */
#include "foundation/qelXml.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "fileTestFolder.h"

using fileTests::FileTestFolder;
using fileTests::text;
using fileTests::utf8;

namespace {

// The literal is split after \xBC because a hex escape takes in as many hex digits as follow it:
// the d of "d 12" would otherwise become part of the escape. K\xC3\xB6ln needs no split, since l
// is not a hex digit.
const char* const report =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<NAXML-MovementReport version=\"3.4\">\n"
    "  <TransmissionHeader>\n"
    "    <StoreLocationID>S\xC3\xBC" "d 12</StoreLocationID>\n"
    "    <VendorName empty=\"\" city=\"K\xC3\xB6ln &amp; Co\">A&lt;B</VendorName>\n"
    "  </TransmissionHeader>\n"
    "  <FGM><Tank>1</Tank><Tank>2</Tank><Pump>9</Pump><Tank>3</Tank></FGM>\n"
    "</NAXML-MovementReport>\n";

// GoogleTest builds a new fixture for each test, so every test begins with a reader that has
// loaded nothing.
class XmlTest : public ::testing::Test {
protected:
    bool load(const std::string& content, const char* name = "r.xml") {
        folder.writeRaw(name, content);
        return xml.loadFile(folder.path(name));
    }

    // Members are destroyed in reverse order, so the reader goes before the folder that its files
    // came from.
    FileTestFolder folder;
    qelXml xml;
};

}  // namespace

TEST_F(XmlTest, EveryQueryIsNeutralBeforeALoad) {
    EXPECT_EQ(xml.firstChildElement(qelString(), nullptr), nullptr);
    EXPECT_EQ(xml.findElement(text("a/b"), nullptr), nullptr);
    EXPECT_EQ(xml.nextSiblingElement(qelString(), nullptr), nullptr);
    EXPECT_EQ(xml.getText(nullptr).length(), 0);
    EXPECT_EQ(xml.getName(nullptr).length(), 0);
    EXPECT_EQ(xml.getChildText(text("a"), nullptr).length(), 0);
    EXPECT_EQ(xml.getAttribute(text("a"), nullptr).length(), 0);
    // A failed load must leave the reader in the same neutral state as no load, so callers may
    // query it without a null check of their own.
    EXPECT_FALSE(xml.loadFile(folder.path("missing.xml")));
    EXPECT_EQ(xml.firstChildElement(qelString(), nullptr), nullptr);
}

TEST_F(XmlTest, WalksByNamesAndDecodesTexts) {
    ASSERT_TRUE(load(report));
    // An empty name matches any element, and null stands for the document, so this call yields the
    // root element. With a name, as in the check for "Other", the root has to match it.
    tinyxml2::XMLElement* root = xml.firstChildElement(qelString(), nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(utf8(xml.getName(root)), "NAXML-MovementReport");
    EXPECT_EQ(xml.firstChildElement(text("Other"), nullptr), nullptr);

    tinyxml2::XMLElement* header = xml.firstChildElement(text("TransmissionHeader"), root);
    EXPECT_EQ(utf8(xml.getChildText(text("StoreLocationID"), header)), "S\xC3\xBC" "d 12");
    // With null as the start, the path begins below the root; the root's own name is not part of
    // it.
    tinyxml2::XMLElement* vendor = xml.findElement(text("TransmissionHeader/VendorName"), nullptr);
    ASSERT_NE(vendor, nullptr);
    EXPECT_EQ(utf8(xml.getText(vendor)), "A<B");
    EXPECT_EQ(utf8(xml.getAttribute(text("city"), vendor)), "K\xC3\xB6ln & Co");
    // An empty attribute and an absent one give the same answer, so getAttribute cannot tell them
    // apart.
    EXPECT_EQ(xml.getAttribute(text("empty"), vendor).length(), 0);
    EXPECT_EQ(xml.getAttribute(text("absent"), vendor).length(), 0);
    EXPECT_EQ(xml.getText(header).length(), 0) << "whitespace is kept, but an element child is not text";
    EXPECT_EQ(utf8(xml.getChildText(text("Absent"), header)), "");

    tinyxml2::XMLElement* fgm = xml.findElement(text("FGM"), nullptr);
    std::string tanks, all;
    // The name passed to nextSiblingElement filters the walk: it steps over the Pump between the
    // second and third Tank and collects 1, 2, 3. The loop below, with an empty name, visits the
    // Pump too and gives 1, 2, 9, 3.
    for (auto* tank = xml.firstChildElement(text("Tank"), fgm); tank; tank = xml.nextSiblingElement(text("Tank"), tank))
        tanks += utf8(xml.getText(tank));
    for (auto* item = xml.firstChildElement(qelString(), fgm); item; item = xml.nextSiblingElement(qelString(), item))
        all += utf8(xml.getText(item));
    EXPECT_EQ(tanks, "123");
    EXPECT_EQ(all, "1293");
}

// Doubled and trailing slashes are ignored and names are case-sensitive. A leading slash matters
// when no start is given: "/StoreLocationID" is then found although it lies two levels below the
// root, but not when the root itself is passed. A path that names the root finds nothing, and
// neither does one without any name.
TEST_F(XmlTest, FindElementFollowsPathRules) {
    ASSERT_TRUE(load(report));
    tinyxml2::XMLElement* root = xml.firstChildElement(qelString(), nullptr);
    tinyxml2::XMLElement* header = xml.findElement(text("TransmissionHeader"), nullptr);
    ASSERT_NE(header, nullptr);
    struct Case {
        const char* path;
        bool underRoot;  // start at the root element instead of none
        const char* found;  // name of the element found, or "" for none
    } cases[] = {
        {"TransmissionHeader/StoreLocationID", false, "StoreLocationID"},
        {"TransmissionHeader//StoreLocationID/", false, "StoreLocationID"},
        {"/StoreLocationID", false, "StoreLocationID"},
        {"/StoreLocationID", true, ""},
        {"TransmissionHeader/StoreLocationID", true, "StoreLocationID"},
        {"NAXML-MovementReport/TransmissionHeader", false, ""},
        {"transmissionheader", false, ""},
        {"FGM/Pump", false, "Pump"},
        {"FGM/Missing", false, ""},
        {"/", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // Adds the path to failure messages, since the rows share the same expectation line.
        SCOPED_TRACE(c.path);
        tinyxml2::XMLElement* found = xml.findElement(text(c.path), c.underRoot ? root : nullptr);
        EXPECT_EQ(found == nullptr ? std::string() : utf8(xml.getName(found)), c.found);
    }
    EXPECT_EQ(xml.findElement(text("/"), header), nullptr);
}

TEST_F(XmlTest, ASecondLoadReplacesTheFirst) {
    ASSERT_TRUE(load(report));
    ASSERT_TRUE(load("<other><x>1</x></other>", "second.xml"));
    EXPECT_EQ(utf8(xml.getName(xml.firstChildElement(qelString(), nullptr))), "other");
    EXPECT_EQ(xml.findElement(text("FGM"), nullptr), nullptr);
    // The unclosed element makes this load fail, and the document from the second file must be
    // gone as well; stale data would look like a successful read.
    EXPECT_FALSE(load("<broken>", "third.xml"));
    EXPECT_EQ(xml.firstChildElement(qelString(), nullptr), nullptr);
}

TEST_F(XmlTest, HostileFilesFailWithoutHarm) {
    std::string deep;
    // tinyxml2 descends into child elements by recursion, so 100000 open tags must end in a failed
    // load and not in an exhausted stack.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
        "<lolz>&lol3;</lolz>";
    // The explicit length of 6 keeps the NUL byte inside the fourth text; without it the string
    // would end at that byte. An empty file must fail too.
    for (const std::string& content : {deep, std::string("<a><b></a>"), std::string("<a attr=\"x></a>"),
                                       std::string("\xFF\xFE<\0a>", 6), std::string()}) {
        EXPECT_FALSE(load(content));
        EXPECT_EQ(xml.firstChildElement(qelString(), nullptr), nullptr);
    }
    // Entities are not expanded: the reference stays as it was written.
    if (load(laughs)) {
        // The reference &lol3; is 6 characters long, while full expansion would give 10 * 10 * 3 =
        // 300. The document may also be refused, which is why the load is not asserted.
        EXPECT_LE(xml.getText(xml.firstChildElement(qelString(), nullptr)).length(), 8);
    }
    // This path names the folder itself, which is not a readable file.
    EXPECT_FALSE(xml.loadFile(folder.path()));

    folder.writeRaw("huge.xml", "");
    // Sets the file's size to one byte over the limit without writing that much content. The cast
    // comes before the addition, so the sum is computed in off_t.
    ASSERT_EQ(::truncate(folder.native("huge.xml").c_str(), static_cast<off_t>(qelXml::maxFileBytes) + 1), 0);
    EXPECT_FALSE(xml.loadFile(folder.path("huge.xml")));
}

TEST_F(XmlTest, DocumentsTooDenseForTheirSizeAreRefused) {
    // Empty elements take far more memory as nodes than as text: such a file
    // is refused with a message, while a report of the usual shape loads.
    std::string empties = "<r>";
    // Four characters of text per element give the parser the least text for each node.
    for (int i = 0; i < 100000; ++i) empties += "<a/>";
    empties += "</r>";
    std::string attributes = "<r>";
    // Attributes need memory as well: 19 characters here hold one element and three attributes, so
    // counting elements alone would not be enough.
    for (int i = 0; i < 50000; ++i) attributes += "<a b='' c='' d=''/>";
    attributes += "</r>";
    for (const std::string& content : {empties, attributes}) {
        EXPECT_FALSE(load(content));
        EXPECT_EQ(xml.errorText(), "The XML file holds too many elements for its size to be read.");
        EXPECT_EQ(xml.firstChildElement(qelString(), nullptr), nullptr);
    }
    std::string items = "<r>\n";
    // Each line has about 56 characters for three elements and two texts, a share of text to nodes
    // that must still be accepted.
    for (int i = 0; i < 20000; ++i) items += "  <Item><Code>12345</Code><Desc>Some text</Desc></Item>\n";
    items += "</r>\n";
    for (const std::string& content : {items, std::string(report)}) {
        EXPECT_TRUE(load(content)) << xml.errorText();
        // The same reader failed twice above, so this also shows that a successful load clears the
        // earlier message.
        EXPECT_EQ(xml.errorText(), "");
    }
}
