#pragma once
// Tags: the table of known tag names. The engine's own are "Untagged" and "MainCamera" (the
// camera it draws with); the game adds its table at start-up. A tag is checked against the
// table where data sets it (templates, scenes, maps: an error that names the file) and, in a
// debug build, wherever code names one (setTag, compareTag, findWithTag), so that a misspelt
// tag is found at once instead of answering false for ever.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class Tags {
  public:
    static void add(std::string_view tag);
    static void add(std::initializer_list<std::string_view> tags);
    static bool known(std::string_view tag);
    static const std::vector<std::string>& all();
};

/// Debug builds: a tag or layer name code uses that the tables do not know stops the program
/// with a message naming it (release builds go on). Nothing in a release build.
void checkKnownName(const char* kind, std::string_view name, bool known);

#ifdef NDEBUG
#define GUNLINE_CHECK_TAG(tag) ((void)0)
#else
#define GUNLINE_CHECK_TAG(tag) ::gunline::checkKnownName("tag", (tag), ::gunline::Tags::known(tag))
#endif

}  // namespace gunline
