// XML files: any input loads or fails cleanly, and every query on what was
// loaded answers without harm.

#include <tinyxml2.h>

#include <cstdint>
#include <string>

#include "foundation/qelFile.h"
#include "foundation/qelXml.h"
#include "ui/core/win32/Win32File.h"

namespace {

// Visits every element, asking each query once; builds the path down to it.
void visit(const qelXml& xml, tinyxml2::XMLElement* element, const qelString& path, int depth) {
    for (; element != nullptr; element = xml.nextSiblingElement(qelString(), element)) {
        qelString name = xml.getName(element);
        qelString below = path.length() > 0 ? path + qelString(u"/") + name : name;
        if (depth > 0) xml.findElement(below, nullptr);
        xml.getText(element);
        xml.getChildText(name, element);
        if (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute()) {
            xml.getAttribute(utf8ToString(attribute->Name()), element);
        }
        visit(xml, xml.firstChildElement(qelString(), element), depth == 0 ? qelString() : below, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelString path = qelFile::getTempFolder() + qelString(u"input.xml");
    if (!Win32File::replaceContent(path, std::string(reinterpret_cast<const char*>(data), size), true)) return 0;
    qelXml xml;
    if (!xml.loadFile(path)) return 0;
    visit(xml, xml.firstChildElement(qelString(), nullptr), qelString(), 0);
    std::string text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    qelString probe = utf8ToString(text);
    xml.findElement(probe, nullptr);
    xml.findElement(probe, xml.firstChildElement(qelString(), nullptr));
    return 0;
}
