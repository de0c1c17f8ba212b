#include "foundation/qelXml.h"
#include "foundation/qelFile.h"

#include <tinyxml2.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>


namespace {

// Library texts may be null.
qelString textOf(const char* utf8) { return utf8 != nullptr ? utf8ToString(utf8) : qelString(); }

// Peak memory of reading a document may reach this many times its size; a
// small document (whose parser takes a few blocks whatever it holds) may
// take up to the floor.
constexpr std::size_t kMemoryPerByte = 16;
constexpr std::size_t kMemoryFloor = std::size_t(64) << 10;

// An upper bound of the memory that parsing the bytes takes: the file and the
// parser's copy of it, a node for every tag that opens (elements, comments,
// declarations) and every text between tags, an attribute for every '=' in a
// tag.
std::size_t parseCost(const std::string& bytes) {
    std::size_t tags = 0, texts = 0, attributes = 0;
    bool inTag = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '<') {
            inTag = true;
            if (i + 1 >= bytes.size() || bytes[i + 1] != '/') ++tags;
        } else if (c == '>') {
            inTag = false;
            if (i + 1 < bytes.size() && bytes[i + 1] != '<') ++texts;
        } else if (c == '=' && inTag) {
            ++attributes;
        }
    }
    return 2 * bytes.size() + tags * sizeof(tinyxml2::XMLElement) + texts * sizeof(tinyxml2::XMLText) +
           attributes * sizeof(tinyxml2::XMLAttribute);
}

}  // namespace

bool qelXml::fail(const char* message) {
    error = message;
    loaded = 0;
    document->Clear();
    return false;
}

bool qelXml::loadFile(const qelString& path) {
    loaded = 0;
    error.clear();
    document->Clear();
    std::string bytes;
    if (!qelFile::loadBytes(path, bytes, maxFileBytes)) return fail("The XML file cannot be read or is too large.");
    if (parseCost(bytes) > std::max(kMemoryPerByte * bytes.size(), kMemoryFloor))
        return fail("The XML file holds too many elements for its size to be read.");
    try {
        loaded = document->Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS ? 1 : 0;
    } catch (const std::exception&) {
        return fail("The XML file is too large to be read.");
    }
    if (!loaded) return fail("The XML file is not well formed.");
    return true;
}

qelXml::qelXml() : document(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {}

qelXml::~qelXml() = default;

tinyxml2::XMLElement* qelXml::firstChildElement(const qelString& name, tinyxml2::XMLElement* parent) const {
    if (!loaded) return nullptr;
    std::string wanted = stringToUtf8(name);
    const char* match = wanted.empty() ? nullptr : wanted.c_str();
    return parent != nullptr ? parent->FirstChildElement(match) : document->FirstChildElement(match);
}

tinyxml2::XMLElement* qelXml::nextSiblingElement(const qelString& name, tinyxml2::XMLElement* element) const {
    if (!loaded || element == nullptr) return nullptr;
    std::string wanted = stringToUtf8(name);
    return element->NextSiblingElement(wanted.empty() ? nullptr : wanted.c_str());
}

qelString qelXml::getText(tinyxml2::XMLElement* element) const {
    if (!loaded || element == nullptr) return qelString();
    return textOf(element->GetText());
}

qelString qelXml::getName(tinyxml2::XMLElement* element) const {
    if (!loaded || element == nullptr) return qelString();
    return textOf(element->Name());
}

qelString qelXml::getChildText(const qelString& name, tinyxml2::XMLElement* parent) const {
    return getText(firstChildElement(name, parent));
}

qelString qelXml::getAttribute(const qelString& name, tinyxml2::XMLElement* element) const {
    if (!loaded || element == nullptr) return qelString();
    return textOf(element->Attribute(stringToUtf8(name).c_str()));
}

tinyxml2::XMLElement* qelXml::findElement(const qelString& path, tinyxml2::XMLElement* start) const {
    if (!loaded || path.length() == 0) return nullptr;
    std::vector<qelString> parts;
    path.tokenize(parts, qelString(u"/"));
    if (parts.empty()) return nullptr;
    tinyxml2::XMLElement* current = start != nullptr ? start : document->RootElement();
    for (std::size_t i = 0; i < parts.size() && current != nullptr; ++i) {
        if (parts[i].length() == 0 && i == 0 && start != nullptr) return nullptr;
        current = current->FirstChildElement(parts[i].length() == 0 ? nullptr : stringToUtf8(parts[i]).c_str());
    }
    if (current == nullptr || !textOf(current->Name()).equalsNoCase(parts.back())) return nullptr;
    return current;
}
