/*
 * Keeps one process-wide list of tag names without duplicates, and stops the program when a
 * checked name is not known.
 */
#include "platform/core/Tags.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gunline {

namespace {
// Built on first use, so tags can be added during static initialisation.
std::vector<std::string>& table() {
    static std::vector<std::string> tags{"Untagged", "MainCamera"};
    return tags;
}
}  // namespace

void Tags::add(std::string_view tag) {
    if (!tag.empty() && !known(tag)) table().emplace_back(tag);
}

void Tags::add(std::initializer_list<std::string_view> tags) {
    for (std::string_view t : tags) add(t);
}

bool Tags::known(std::string_view tag) {
    const auto& t = table();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

const std::vector<std::string>& Tags::all() {
    return table();
}

void checkKnownName(const char* kind, std::string_view name, bool known) {
    if (known) return;
    // The precision bounds the print, because a string_view need not end in a null.
    std::fprintf(stderr, "gunline: unknown %s \"%.*s\" named in code (a misspelling?)\n", kind,
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace gunline
