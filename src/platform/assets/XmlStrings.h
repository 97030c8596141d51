#pragma once
// Reads a string resource: root element "resources" holding "string" elements whose texts are
// the entries, in order. Attributes and elements of other names are ignored.
//
// Every problem is one ContentError naming the file and the line:
//     "RateGame/Languages/values-pt/strings.xml:3: not well-formed XML (...)"

#include <string>
#include <vector>

namespace gunline {

class XmlStrings {
  public:
    /// The entries of the resource file at `path`, named `shown` in messages. Throws
    /// ContentError.
    static std::vector<std::string> readFile(const std::string& path, const std::string& shown);
    /// The entries of a resource given as text.
    static std::vector<std::string> readString(const std::string& xml, const std::string& shown);
};

}  // namespace gunline
