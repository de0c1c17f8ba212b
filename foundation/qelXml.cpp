#include "foundation/qelXml.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "ui/core/win32/Win32File.h"

namespace {

// Library texts may be null.
qelString textOf(const char* utf8) { return utf8 != nullptr ? utf8ToString(utf8) : qelString(); }

}  // namespace

qelXml::qelXml() : document(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {}

qelXml::~qelXml() = default;

bool qelXml::loadFile(const qelString& path) {
    loaded = 0;
    document->Clear();
    std::string bytes;
    if (!Win32File::loadBytes(path, bytes, maxFileBytes)) return false;
    loaded = document->Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS ? 1 : 0;
    if (!loaded) document->Clear();
    return loaded != 0;
}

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
