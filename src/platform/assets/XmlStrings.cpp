/*
 * Turns the text of a string resource into a list of its entries, stopping with a located
 * ContentError at the first check that fails. Reading from a path adds just a size-limited load in
 * front of the same parse.
 */
#include "platform/assets/XmlStrings.h"

#include <tinyxml2.h>

#include <cstring>

#include "platform/core/ContentFile.h"

namespace gunline {

namespace {

/// No string resource comes near this.
constexpr size_t kMaxStringsBytes = size_t(1) << 20;

}  // namespace

std::vector<std::string> XmlStrings::readString(const std::string& xml, const std::string& shown) {
    // Checked ahead of the parse, because tinyxml2 does not validate UTF-8 and broken bytes would
    // pass into the entries.
    if (size_t bad = firstInvalidUtf8(xml); bad != std::string::npos)
        throw ContentError(shown + ":" + std::to_string(lineOf(xml, bad)) + ": not UTF-8 text");
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        std::string what = doc.ErrorStr() ? doc.ErrorStr() : "damaged XML";
        throw ContentError(shown + ":" + std::to_string(doc.ErrorLineNum()) +
                           ": not well-formed XML (" + what + ")");
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) throw ContentError(shown + ":1: no root element");
    if (std::strcmp(root->Name(), "resources") != 0)
        throw ContentError(shown + ":" + std::to_string(root->GetLineNum()) + ": <" + root->Name() +
                           ">: the root must be <resources>");
    std::vector<std::string> entries;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("string"); e;
         e = e->NextSiblingElement("string")) {
        const char* text = e->GetText();
        // GetText gives null for an element without text, which becomes an empty entry, so later
        // entries keep their positions.
        entries.emplace_back(text ? text : "");
    }
    return entries;
}

std::vector<std::string> XmlStrings::readFile(const std::string& path, const std::string& shown) {
    return readString(readContentFile(path, shown, kMaxStringsBytes), shown);
}

}  // namespace gunline
