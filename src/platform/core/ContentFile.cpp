/*
 * Reads a content file within a size limit, and parses text into a JSON document or throws a
 * ContentError saying where it stopped. The parser feeds its events to TrackingSax, which passes
 * them on to nlohmann's document builder and keeps a stack with one frame per open container.
 * After a failure that stack still stands as it was, so parseJson reads the path from it and takes
 * line and column from the byte position, if the parser gave one.
 */
#include "platform/core/ContentFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace gunline {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readContentFile(const std::string& path, const std::string& shown, size_t maxBytes) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) throw ContentError(shown + ": no such file");
    if (!fs::is_regular_file(st)) throw ContentError(shown + ": not a regular file");
    // Measured before opening, so an oversized file is refused without a buffer being allocated
    // for it.
    uintmax_t size = fs::file_size(path, ec);
    if (ec) throw ContentError(shown + ": cannot be read (" + ec.message() + ")");
    if (size > maxBytes)
        throw ContentError(shown + ": is " + std::to_string(size) + " bytes, more than the " +
                           std::to_string(maxBytes) + " a content file may have");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(shown + ": cannot be read");
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that grew since it was measured is still read only up to the limit.
    text.resize(static_cast<size_t>(in.gcount()));
    // A short read sets eofbit and failbit but not badbit, so a file that shrank after it was
    // measured is accepted, cut to the bytes that were read.
    if (in.bad()) throw ContentError(shown + ": cannot be read");
    return text;
}

size_t firstInvalidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0, min = 0;
        // The high bits of the lead byte give the sequence length, and `min` is the smallest code
        // point that needs that many bytes. A stray continuation byte such as 0x80 matches no case
        // and is refused.
        if ((c & 0xE0) == 0xC0)
            len = 2, cp = c & 0x1F, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            len = 3, cp = c & 0x0F, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            len = 4, cp = c & 0x07, min = 0x10000;
        else
            return i;
        // A sequence cut off by the end of the text is reported at its lead byte; the check also
        // keeps the loop below inside the buffer.
        if (n - i < len) return i;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // The bytes C0 AF decode to 0x2F, below the two-byte minimum of 0x80, so that overlong
        // form is refused here although its bit patterns are right.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string_view::npos;
}

size_t lineOf(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<size_t>(
                   std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string jsonWhat(const std::exception& e) {
    std::string what = e.what();
    if (what.rfind("[json.exception.", 0) == 0)
        if (size_t at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    return what;
}

namespace {

/// Builds the document as nlohmann's own reader does, and keeps the path it is at, so that a
/// failure can say where it happened.
class TrackingSax {
  public:
    TrackingSax(json& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

    bool null() { return value(dom_.null()); }
    bool boolean(bool v) { return value(dom_.boolean(v)); }
    bool number_integer(json::number_integer_t v) { return value(dom_.number_integer(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return value(dom_.number_unsigned(v)); }
    bool number_float(json::number_float_t v, const json::string_t& s) {
        return value(dom_.number_float(v, s));
    }
    bool string(json::string_t& v) { return value(dom_.string(v)); }
    bool binary(json::binary_t& v) { return value(dom_.binary(v)); }
    // open() comes first, so a container past the depth limit stops the parse before the builder
    // receives it.
    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool key(json::string_t& k) {
        // The key stays in the frame until the next one replaces it, so a failure inside the value
        // is reported under this member.
        frames_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return close(dom_.end_object()); }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_array() { return close(dom_.end_array()); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) {
        error_ = jsonWhat(ex);
        position_ = position;
        return false;
    }

    // Writes the frames as a JSON Pointer, where `~` in a key becomes `~0` and `/` becomes `~1`.
    // For a failure at the second element of member "a" of the top object, the frames give /a/1.
    std::string path() const {
        std::string p;
        for (const Frame& f : frames_) {
            p += '/';
            if (f.array) {
                p += std::to_string(f.index);
            } else {
                for (char c : f.key)
                    p += c == '~'   ? std::string("~0")
                         : c == '/' ? std::string("~1")
                                    : std::string(1, c);
            }
        }
        return p.empty() ? "/" : p;
    }
    const std::string& error() const { return error_; }
    size_t position() const { return position_; }

  private:
    // One open container: `index` is the array element being read or due next, `key` the latest
    // key of an object.
    struct Frame {
        bool array = false;
        size_t index = 0;
        std::string key;
    };
    // Called once a value is complete; in an array it moves the index on, so after two elements
    // the index is 2, the place of the third.
    bool value(bool ok) {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return ok;
    }
    bool open(bool array) {
        // With a limit of 256, the container that would be the 257th open at once is refused.
        if (static_cast<int>(frames_.size()) >= maxDepth_) {
            error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        frames_.push_back({array, 0, {}});
        return true;
    }
    bool close(bool ok) {
        // The frame goes first, so that value() counts the finished container as an element of its
        // parent and not of itself.
        frames_.pop_back();
        return value(ok);
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int maxDepth_;
    std::vector<Frame> frames_;
    std::string error_;
    size_t position_ = std::string::npos;
};

}  // namespace

json parseJson(std::string_view text, const std::string& shown, int maxDepth) {
    json out;
    TrackingSax sax(out, maxDepth);
    bool ok = false;
    try {
        // The `true` asks for strict parsing, which refuses text left over after the document; the
        // `false` makes comments a syntax error.
        ok = json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true,
                             false);
    } catch (const std::exception& e) {
        throw ContentError(shown + ": " + jsonWhat(e));
    }
    if (ok) return out;
    std::string path = sax.path();
    if (path.size() > 120) path = path.substr(0, 120) + "...";
    // The depth limit stops the reader without a position: it stopped at the path's end.
    size_t at = sax.position() == std::string::npos ? 0 : std::min(sax.position(), text.size());
    // With a newline at offset 3 and a failure at offset 5, the line starts at 4 and the column is
    // 2.
    size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    std::string where = sax.position() == std::string::npos
                            ? std::string()
                            : " line " + std::to_string(lineOf(text, at)) + ", column " +
                                  std::to_string(at - lineStart + 1) + ":";
    std::string what = sax.error();
    // The reader quotes what it last read, which may be the very bytes that are not UTF-8.
    for (size_t bad; (bad = firstInvalidUtf8(what)) != std::string::npos;) what[bad] = '?';
    // The reader's syntax errors repeat the place; what follows it is the news.
    if (what.rfind("parse error", 0) == 0) {
        size_t colon = what.find(": ");
        what =
            "not valid JSON (" + (colon == std::string::npos ? what : what.substr(colon + 2)) + ")";
    } else if (what.empty()) {
        what = "not valid JSON";
    }
    throw ContentError(shown + ":" + where + " at " + path + ": " + what);
}

}  // namespace gunline
