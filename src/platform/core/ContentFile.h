#pragma once
// Reading content files the same careful way everywhere: only regular files, never more than
// a size no real file comes near, text checked as UTF-8, and JSON whose every failure (bad
// syntax, a number that does not fit, nesting without end) is one message with the file, the
// line and column, and the JSON path where the reader stopped.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gunline {

/// A content file that cannot be read; what() is "file: ..." or "file:line:column: ...".
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Far above any real map, template, skeleton or sound (the largest is well under 1 MiB).
inline constexpr size_t kMaxContentFileBytes = size_t(16) << 20;
/// Objects and arrays nested deeper than this are refused by parseJson.
inline constexpr int kMaxJsonDepth = 256;

/// Positions, sizes, speeds and other numbers of content stay within ±this (world units, or
/// units per second): far beyond any level, and small enough that physics stays exact.
inline constexpr double kMaxContentMagnitude = 1e6;
inline constexpr const char* kBoundedNumber = "a finite number within ±1000000";
inline bool withinContentBound(double v) {
    return v >= -kMaxContentMagnitude && v <= kMaxContentMagnitude;
}

/// The whole of a regular file no larger than `maxBytes`. Throws ContentError naming it as
/// `shown`: missing, not a regular file (a device or a pipe never ends), too large, unreadable.
std::string readContentFile(const std::string& path, const std::string& shown,
                            size_t maxBytes = kMaxContentFileBytes);

/// The offset of the first byte of `text` that is not well-formed UTF-8 (overlong forms,
/// surrogates and code points past U+10FFFF included), or npos if the text is valid.
size_t firstInvalidUtf8(std::string_view text);
/// 1-based line of a byte offset in `text`.
size_t lineOf(std::string_view text, size_t offset);

/// Parses JSON text. Throws ContentError "shown:line:column: at /json/path: what went wrong".
nlohmann::json parseJson(std::string_view text, const std::string& shown,
                         int maxDepth = kMaxJsonDepth);

/// The words of a nlohmann exception without its "[json.exception.type_error.302] " prefix.
std::string jsonWhat(const std::exception& e);

}  // namespace gunline
