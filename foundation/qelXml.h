#pragma once
// Reads one XML file and lets the caller walk it by element names. Elements
// belong to the document: they stay valid until the next load or the
// destruction of this object.

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/qelString.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

class qelXml {
public:
    // Larger files are refused by loadFile.
    static constexpr std::size_t maxFileBytes = 64u << 20;

    qelXml();
    virtual ~qelXml();
    qelXml(const qelXml&) = delete;
    qelXml& operator=(const qelXml&) = delete;

    // True when the file was read and parsed. A file whose parse would take
    // more than 16 times its size in memory is refused; errorText says why.
    bool loadFile(const qelString& path);
    const std::string& errorText() const { return error; }

    // An empty name matches any element; a null parent means the top level.
    tinyxml2::XMLElement* firstChildElement(const qelString& name, tinyxml2::XMLElement* parent) const;
    tinyxml2::XMLElement* nextSiblingElement(const qelString& name, tinyxml2::XMLElement* element) const;
    qelString getText(tinyxml2::XMLElement* element) const;
    qelString getName(tinyxml2::XMLElement* element) const;
    qelString getChildText(const qelString& name, tinyxml2::XMLElement* parent) const;
    qelString getAttribute(const qelString& name, tinyxml2::XMLElement* element) const;
    // A path of names separated by "/" below start (or below the root).
    tinyxml2::XMLElement* findElement(const qelString& path, tinyxml2::XMLElement* start) const;

private:
    bool fail(const char* message);

    std::unique_ptr<tinyxml2::XMLDocument> document;
    int loaded = 0;
    std::string error;
};
