/*
 * Turns a Tiled map in XML, with the tilesets and templates it names, into a TiledMap, or throws a
 * TmxError that names the file and, where known, the line. The text passes a UTF-8 check and the
 * XML parser, then a recursive walk copies it out, checking sizes and counts before they allocate
 * or divide. The map's tile size is read first, then its tilesets, then its layers, because object
 * limits need the first and gids the second. External tilesets and templates are kept for the
 * length of one map, and an object made from a template may still add a tileset during the walk.
 * Tag and layer names are compared with the game's own once the walk is done.
 */
#include "platform/assets/TmxReader.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/core/ContentFile.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/Tags.h"

namespace gunline {

namespace fs = std::filesystem;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

// Limits far above any real level (the largest is 440 × 16 tiles with about 120 objects and
// 70 KB of XML), each refused with its own message rather than exhausting memory or time.
constexpr size_t kMaxTmxFileBytes = size_t(8) << 20;
// This is 4,194,304 tiles, so the raw values of a full layer, four bytes each, take 16 MiB. The
// same limit applies to the map's own width times height.
constexpr int64_t kMaxLayerTiles = int64_t(1) << 22;
constexpr size_t kMaxMapObjects = 10000;
constexpr int kMaxTilePixels = 4096;
constexpr int kMaxImagePixels = 65536;
// This is 1,048,576 tiles. It bounds both a written tile count and the ids of single tiles, since
// the highest id can raise the count.
constexpr int64_t kMaxTilesetTiles = int64_t(1) << 20;
/// Object positions and sizes, in world units (tiles) either way from the origin.
constexpr double kMaxObjectUnits = 1e6;

/// Only regular files, and none larger than any real map; `why` says what was wrong.
std::string readWholeFile(const std::string& path, bool& ok, std::string& why) {
    // The exception becomes a flag and a reason because the callers word their own message, saying
    // whether a map, a tileset or a template could not be opened. They name the path themselves,
    // so a leading "path: " is cut from the reason to keep it from appearing twice.
    try {
        std::string text = readContentFile(path, path, kMaxTmxFileBytes);
        ok = true;
        return text;
    } catch (const ContentError& e) {
        ok = false;
        why = e.what();
        if (why.rfind(path + ": ", 0) == 0) why = why.substr(path.size() + 2);
        return {};
    }
}

// Works on the text of the path alone, so the file need not exist. From the folder /game/maps,
// "../tiles/a.tsx" becomes /game/tiles/a.tsx. Normalizing matters beyond tidiness: the result is
// the key of the tileset and template caches, and two spellings of one path must meet there. A
// missing or empty name gives an empty string, which callers test for.
std::string resolvePath(const std::string& baseDir, const char* relative) {
    if (!relative || !*relative) return {};
    fs::path p(relative);
    if (p.is_absolute()) return p.lexically_normal().string();
    return (fs::path(baseDir) / p).lexically_normal().string();
}

std::string dirOf(const std::string& file) {
    return fs::path(file).parent_path().string();
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

/// One parsed XML file: the document and the file's name for messages.
struct XmlFile {
    // Relative names inside a document resolve against the folder of this path, so a tileset or
    // template carries its own path here and not the map's.
    std::string path;
    // The document owns its elements, so element pointers are good only while this XmlFile lives.
    // Whatever outlasts the read is copied into the Tiled structures.
    XMLDocument doc;
};

/// What a .tx template holds: the object and the tileset its gid counts from.
struct TemplateFile {
    // Its gid is kept as the template wrote it, counting from tilesetFirstGid. It has to be
    // translated before it means anything in a map.
    TiledMapObject object;
    std::string tilesetSource;  ///< resolved .tsx path, empty if the object is no tile
    int tilesetFirstGid = 0;
};

// One Reader serves one map. The caches, the map's folder and the object count are never reset, so
// a second read on the same Reader would carry on from the first one's state.
class Reader {
  public:
    // The path need not lead to a file that is opened here: it names the map in messages and is
    // the base for the files the map refers to.
    TiledMap read(const std::string& xml, const std::string& path) {
        std::error_code ec;
        // Must be set before the walk starts, because checkContentPath accepts files under this
        // folder. The error-code form keeps a failing lookup from throwing, and an empty folder
        // matches nothing in that check.
        mapDir_ = fs::absolute(fs::path(path), ec).lexically_normal().parent_path();
        XmlFile file;
        file.path = path;
        parse(file, xml);
        XMLElement* root = file.doc.RootElement();
        // A document can parse and still have no root element. In that case fail gets a null
        // element and the message leaves out the line and the tag.
        if (!root || std::strcmp(root->Name(), "map") != 0)
            fail(file, root, "the root element should be <map>");
        TiledMap map;
        map.path = path;
        map.name = fs::path(path).stem().string();
        readMap(file, *root, map);
        return map;
    }

  private:
    // --- errors and attributes -----------------------------------------------------------

    [[noreturn]] static void fail(const XmlFile& f, const XMLElement* e, const std::string& what) {
        std::string msg = f.path;
        if (e) msg += ":" + std::to_string(e->GetLineNum()) + ": <" + e->Name() + ">";
        throw TmxError(msg + ": " + what);
    }

    // The encoding is checked first, so that text quoted later from names and values in an error
    // message is already known to be UTF-8.
    static void parse(XmlFile& f, const std::string& xml) {
        checkUtf8(f, xml);
        if (f.doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
            std::string what = f.doc.ErrorStr() ? f.doc.ErrorStr() : "damaged XML";
            throw TmxError(f.path + ":" + std::to_string(f.doc.ErrorLineNum()) +
                           ": not well-formed XML (" + what + ")");
        }
    }

    // Only an absent attribute takes the fallback; one that is present but malformed stops the
    // read. For "12px" the conversion stops at the p and the character left over is refused. An
    // empty text, a leading space or plus sign, and a number too large for an int are refused as
    // well.
    static int intAttr(const XmlFile& f, const XMLElement& e, const char* name, int fallback) {
        const char* text = e.Attribute(name);
        if (!text) return fallback;
        int v = 0;
        auto [end, ec] = std::from_chars(text, text + std::strlen(text), v);
        if (ec != std::errc() || *end)
            fail(f, &e,
                 std::string("attribute ") + name + " should be a whole number, not \"" + text +
                     "\"");
        return v;
    }

    static int requiredPositive(const XmlFile& f, const XMLElement& e, const char* name) {
        // Presence is tested apart from the value so that a missing attribute is reported as
        // missing, and not as a 0 that should be above 0.
        if (!e.Attribute(name)) fail(f, &e, std::string("attribute ") + name + " is missing");
        int v = intAttr(f, e, name, 0);
        if (v <= 0) fail(f, &e, std::string("attribute ") + name + " should be above 0");
        return v;
    }

    static float floatAttr(const XmlFile& f, const XMLElement& e, const char* name,
                           float fallback) {
        const char* text = e.Attribute(name);
        if (!text) return fallback;
        char* end = nullptr;
        float v = std::strtof(text, &end);
        // The first test catches text with no number at all, including empty text, and the second
        // catches anything after the number.
        if (end == text || *end)
            fail(f, &e,
                 std::string("attribute ") + name + " should be a number, not \"" + text + "\"");
        // strtof accepts "inf" and "nan" and turns an overflow such as 1e50 into infinity. None of
        // these may get further, as they would defeat later range comparisons and arithmetic.
        if (!std::isfinite(v))
            fail(f, &e,
                 std::string("attribute ") + name + " should be a finite number, not \"" + text +
                     "\"");
        return v;
    }

    // The match is exact, so "True" or "yes" is an error and does not quietly become the fallback.
    static bool boolAttr(const XmlFile& f, const XMLElement& e, const char* name, bool fallback) {
        const char* text = e.Attribute(name);
        if (!text) return fallback;
        if (!std::strcmp(text, "1") || !std::strcmp(text, "true")) return true;
        if (!std::strcmp(text, "0") || !std::strcmp(text, "false")) return false;
        fail(f, &e, std::string("attribute ") + name + " should be 0 or 1, not \"" + text + "\"");
    }

    // Absent and empty come out the same. Callers that must tell them apart ask for the attribute
    // directly.
    static std::string strAttr(const XMLElement& e, const char* name) {
        const char* v = e.Attribute(name);
        return v ? v : "";
    }

    /// The class of an object, layer or tile: "class" since Tiled 1.9, "type" before.
    static std::string classAttr(const XMLElement& e) {
        // A "class" that is present wins even when it is empty; "type" is looked at only when
        // there is no "class" at all.
        if (const char* c = e.Attribute("class")) return c;
        return strAttr(e, "type");
    }

    // --- properties ----------------------------------------------------------------------

    static TiledPropertyType propertyType(const XmlFile& f, const XMLElement& e) {
        static const std::pair<const char*, TiledPropertyType> kTypes[] = {
            {"string", TiledPropertyType::String}, {"int", TiledPropertyType::Int},
            {"float", TiledPropertyType::Float},   {"bool", TiledPropertyType::Bool},
            {"color", TiledPropertyType::Color},   {"file", TiledPropertyType::File},
            {"object", TiledPropertyType::Object},
        };
        const char* t = e.Attribute("type");
        // A property written without a type is a string. An unknown type is refused below and not
        // read as a string, so a value the game cannot convert shows up at load.
        if (!t) return TiledPropertyType::String;
        for (auto& [name, type] : kTypes)
            if (!std::strcmp(t, name)) return type;
        fail(f, &e,
             std::string("property type \"") + t +
                 "\" is not supported (string, int, float, bool, color, file or object)");
    }

    // Checks the text against the declared type without converting it. The value stays a string,
    // and the typed reads convert it later, so this is the place where a bad value can still be
    // reported with its line.
    static void checkValue(const XmlFile& f, const XMLElement& e, const TiledProperty& p) {
        const std::string& v = p.value;
        auto bad = [&](const char* expected) {
            fail(f, &e,
                 "property \"" + p.name + "\" should be " + expected + ", not \"" + v + "\"");
        };
        switch (p.type) {
            case TiledPropertyType::Int:
            // An object property holds the id of another object, so it is checked as a whole
            // number. Whether such an object exists is not looked at here.
            case TiledPropertyType::Object: {
                long n = 0;
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                // All three tests are needed: empty text, a failed or overflowing conversion, and
                // characters left after the number, as in "3x".
                if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                    bad("a whole number");
                break;
            }
            case TiledPropertyType::Float: {
                char* end = nullptr;
                std::strtod(v.c_str(), &end);
                if (v.empty() || *end) bad("a number");
                break;
            }
            case TiledPropertyType::Bool:
                if (v != "true" && v != "false") bad("true or false");
                break;
            case TiledPropertyType::Color: {
                // An empty colour is allowed and counts as not set. Otherwise the text is a # with
                // six or eight hex digits, which is where the sizes 7 and 9 come from.
                bool ok = v.empty() ||
                          ((v.size() == 7 || v.size() == 9) && v[0] == '#' &&
                           v.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos);
                if (!ok) bad("a colour #AARRGGBB");
                break;
            }
            case TiledPropertyType::String:
            case TiledPropertyType::File:
                break;
        }
    }

    // A null element simply means there are no properties, so callers can pass the result of their
    // child lookup untested.
    static void readProperties(const XmlFile& f, const XMLElement* props, TiledProperties& out) {
        if (!props) return;
        for (const XMLElement* e = props->FirstChildElement("property"); e;
             e = e->NextSiblingElement("property")) {
            TiledProperty p;
            p.name = strAttr(*e, "name");
            if (p.name.empty()) fail(f, e, "a property needs a name");
            p.type = propertyType(f, *e);
            // The attribute comes first and the element's text is used only without one. With
            // neither, the value stays empty, which passes for a string, file or colour but fails
            // for a number or a bool.
            if (const char* v = e->Attribute("value")) {
                p.value = v;
            } else if (const char* text = e->GetText()) {
                p.value = text;  // multi-line strings are written as the element's text
            }
            checkValue(f, *e, p);
            // Resolved now because only here is it known which file wrote the path: a property in
            // a template counts from the template's folder, not from the map's. An empty value
            // stays empty.
            if (p.type == TiledPropertyType::File)
                p.value = resolvePath(dirOf(f.path), p.value.c_str());
            out.set(std::move(p));
        }
    }

    // --- tilesets ------------------------------------------------------------------------

    void readTilesetBody(const XmlFile& f, const XMLElement& e, TiledTileset& ts) {
        const std::string base = dirOf(f.path);
        ts.name = strAttr(e, "name");
        ts.tileWidth = requiredPositive(f, e, "tilewidth");
        ts.tileHeight = requiredPositive(f, e, "tileheight");
        ts.spacing = intAttr(f, e, "spacing", 0);
        ts.margin = intAttr(f, e, "margin", 0);
        ts.tileCount = intAttr(f, e, "tilecount", 0);
        ts.columns = intAttr(f, e, "columns", 0);
        if (const XMLElement* img = e.FirstChildElement("image")) {
            ts.image = resolvePath(base, img->Attribute("source"));
            if (ts.image.empty()) fail(f, img, "an image needs a source");
            checkContentPath(f, *img, ts.image, "image");
            ts.imageWidth = intAttr(f, *img, "width", 0);
            ts.imageHeight = intAttr(f, *img, "height", 0);
            // Must come before the divisions below. It guarantees a tile size of at least 1 and a
            // spacing of at least 0, so neither divisor can be 0, and it bounds the values so the
            // sums fit in an int.
            checkTilesetNumbers(f, e, *img, ts);
            // Derived only when the file gives no column count. The last column has no gap after
            // it, so one spacing is added before dividing. With an image 72 wide, margin 1,
            // spacing 2 and tiles 16 wide, (72 - 2 + 2) / 18 gives 4 columns.
            if (ts.columns == 0 && ts.imageWidth > 0)
                ts.columns = std::max(
                    0, (ts.imageWidth - 2 * ts.margin + ts.spacing) / (ts.tileWidth + ts.spacing));
            // Rows are counted the same way from the height. The product is taken in 64 bits and
            // checked before it is narrowed to an int.
            if (ts.tileCount == 0 && ts.columns > 0 && ts.imageHeight > 0)
                ts.tileCount =
                    checkedTileCount(f, e,
                                     int64_t(ts.columns) *
                                         std::max(0, (ts.imageHeight - 2 * ts.margin + ts.spacing) /
                                                         (ts.tileHeight + ts.spacing)));
        } else {
            // Passing the tileset element in place of an image tells the check that there is no
            // shared image, so it skips the tests on image size.
            checkTilesetNumbers(f, e, e, ts);
        }
        for (const XMLElement* t = e.FirstChildElement("tile"); t;
             t = t->NextSiblingElement("tile")) {
            TiledTile tile;
            // The fallback of -1 makes a missing id fail the range test below, so it needs no
            // message of its own.
            tile.id = intAttr(f, *t, "id", -1);
            if (tile.id < 0 || tile.id >= kMaxTilesetTiles)
                fail(f, t, "a tile needs an id from 0 to " + std::to_string(kMaxTilesetTiles - 1));
            tile.type = classAttr(*t);
            readProperties(f, t->FirstChildElement("properties"), tile.properties);
            if (const XMLElement* img = t->FirstChildElement("image")) {
                tile.image = resolvePath(base, img->Attribute("source"));
                if (!tile.image.empty()) checkContentPath(f, *img, tile.image, "image");
                tile.imageWidth = intAttr(f, *img, "width", 0);
                tile.imageHeight = intAttr(f, *img, "height", 0);
            }
            // Image collections may leave gaps in their ids; the range covers the highest.
            ts.tileCount = std::max(ts.tileCount, tile.id + 1);
            ts.tiles.push_back(std::move(tile));
        }
    }

    /// An external tileset, read once per map however often it is named.
    const TiledTileset& externalTileset(const XmlFile& from, const XMLElement& at,
                                        const std::string& path) {
        // The key is the resolved path. Only files that passed the folder check and parsed
        // completely get into the cache, so a hit needs no further checks. The returned reference
        // stays good while more tilesets are added, because a std::map does not move its entries.
        if (auto it = tilesets_.find(path); it != tilesets_.end()) return it->second;
        checkContentPath(from, at, path, "tileset");
        bool ok = false;
        std::string why;
        std::string text = readWholeFile(path, ok, why);
        if (!ok) fail(from, &at, "cannot open the tileset " + path + " (" + why + ")");
        XmlFile f;
        f.path = path;
        parse(f, text);
        XMLElement* root = f.doc.RootElement();
        if (!root || std::strcmp(root->Name(), "tileset") != 0)
            fail(f, root, "the root element should be <tileset>");
        TiledTileset ts;
        ts.source = path;
        readTilesetBody(f, *root, ts);
        return tilesets_.emplace(path, std::move(ts)).first->second;
    }

    void readTileset(const XmlFile& f, const XMLElement& e, TiledMap& map) {
        TiledTileset ts;
        if (const char* source = e.Attribute("source")) {
            // This takes a copy, because firstgid belongs to this map's use of the tileset. The
            // cached entry keeps none, and templates naming the same file share it.
            ts = externalTileset(f, e, resolvePath(dirOf(f.path), source));
        } else {
            readTilesetBody(f, e, ts);
        }
        ts.firstGid = requiredPositive(f, e, "firstgid");
        checkGidRange(f, e, ts);
        // Tilesets must come in rising gid order without overlap. If the last one starts at 1 and
        // has 100 tiles, the next may start at 101 or later. Comparing with the last is enough,
        // since the ones before it passed the same test, and mapGid relies on this order when it
        // takes the end of the last tileset as the next free gid.
        if (!map.tilesets.empty() && int64_t(ts.firstGid) < int64_t(map.tilesets.back().firstGid) +
                                                                map.tilesets.back().tileCount)
            fail(f, &e,
                 "firstgid " + std::to_string(ts.firstGid) + " overlaps the tileset before it");
        map.tilesets.push_back(std::move(ts));
    }

    // --- tile data -----------------------------------------------------------------------

    static std::string decodeBase64(const XmlFile& f, const XMLElement& e, const char* text) {
        static const auto kTable = [] {
            std::array<int8_t, 256> t{};
            t.fill(-1);
            const char* alphabet =
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            // Slots that are not part of the alphabet keep -1, which is how the loop recognizes a
            // foreign character. The cast to an unsigned byte matters here and at the lookup, as a
            // plain char above 127 could give a negative index.
            for (int i = 0; i < 64; ++i)
                t[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
            return t;
        }();
        std::string out;
        out.reserve(std::strlen(text) * 3 / 4);
        uint32_t acc = 0;
        int bits = 0;
        for (const char* p = text; *p; ++p) {
            char c = *p;
            if (isSpace(c)) continue;
            if (c == '=') break;
            int v = kTable[static_cast<uint8_t>(c)];
            if (v < 0) fail(f, &e, std::string("not base64: unexpected character '") + c + "'");
            // Older bits run off the top of the accumulator, which does no harm: at most 12 are
            // waiting at a time, and the mask below keeps just the byte wanted.
            acc = (acc << 6) | static_cast<uint32_t>(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out.push_back(static_cast<char>((acc >> bits) & 0xFF));
            }
        }
        return out;
    }

    // The output buffer has exactly the size the layer needs, so a small input that expands
    // enormously stops at that size and cannot use up memory. For a layer of 10 × 10 tiles,
    // expected is 400 bytes.
    static std::string inflate(const XmlFile& f, const XMLElement& e, const std::string& in,
                               size_t expected) {
        std::string out(expected, '\0');
        z_stream z{};
        // 15 window bits + 32: accept both zlib and gzip headers.
        if (inflateInit2(&z, 15 + 32) != Z_OK) fail(f, &e, "cannot start decompression");
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        // Z_FINISH asks for the whole stream in one call. Z_STREAM_END is then the only full
        // success, and running out of input or of room shows as Z_BUF_ERROR.
        int rc = ::inflate(&z, Z_FINISH);
        size_t produced = out.size() - z.avail_out;
        inflateEnd(&z);
        // A full output buffer without the stream's end means too much data. With room still left,
        // the same code means that the input ended early, and the next test reports that.
        if (rc == Z_BUF_ERROR && z.avail_out == 0)
            fail(f, &e,
                 "the compressed data holds more than the expected " +
                     std::to_string(expected / 4) + " tiles");
        if (rc != Z_STREAM_END)
            fail(f, &e,
                 std::string("damaged compressed data (") + (z.msg ? z.msg : "truncated") + ")");
        // A stream may end properly and still be short. The buffer is cut to what was produced so
        // that readData can count the tiles and report the difference.
        out.resize(produced);
        return out;
    }

    // The three encodings, tile elements, csv and base64, all fill one list of raw 32-bit values.
    // The count check and the splitting into gid and flags are then done once for all of them.
    // Width and height must be set and checked beforehand, because the memory reserved here
    // follows from them.
    static void readData(const XmlFile& f, const XMLElement& data, TiledLayer& layer) {
        const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
        std::vector<uint32_t> raw;
        raw.reserve(count);
        const std::string encoding = strAttr(data, "encoding");
        const std::string compression = strAttr(data, "compression");
        if (data.FirstChildElement("chunk"))
            fail(f, &data, "infinite maps are not supported; save the map as a fixed size");
        if (!compression.empty() && encoding != "base64")
            fail(f, &data, "compression needs base64 encoding");
        if (encoding.empty()) {
            for (const XMLElement* t = data.FirstChildElement("tile"); t;
                 t = t->NextSiblingElement("tile")) {
                // A tile element without a gid is an empty cell and still has to add its 0, or
                // each cell after it would move up by one.
                const char* g = t->Attribute("gid");
                uint32_t v = 0;
                if (g && (std::from_chars(g, g + std::strlen(g), v).ec != std::errc()))
                    fail(f, t, std::string("gid should be a whole number, not \"") + g + "\"");
                raw.push_back(v);
            }
        } else if (encoding == "csv") {
            const char* p = data.GetText() ? data.GetText() : "";
            // The end is found once: measuring the rest of the text at every cell made a wide
            // map's load grow with the square of its size.
            const char* const last = p + std::strlen(p);
            while (p < last) {
                while (p < last && (isSpace(*p) || *p == ',')) ++p;
                if (p == last) break;
                uint32_t v = 0;
                auto [end, ec] = std::from_chars(p, last, v);
                // The reported number counts from 1: with two values already read, a bad third one
                // is called tile 3. Text glued to a number, as in "5x", is caught on the next
                // turn, when the conversion starts at the x.
                if (ec != std::errc() || end == p)
                    fail(f, &data,
                         "csv tile " + std::to_string(raw.size() + 1) + " is not a whole number");
                raw.push_back(v);
                p = end;
            }
        } else if (encoding == "base64") {
            std::string bytes = decodeBase64(f, data, data.GetText() ? data.GetText() : "");
            if (compression == "zlib" || compression == "gzip") {
                bytes = inflate(f, data, bytes, count * 4);
            } else if (!compression.empty()) {
                fail(f, &data,
                     "compression \"" + compression + "\" is not supported (zlib or gzip)");
            }
            if (bytes.size() % 4) fail(f, &data, "base64 data is not a whole number of tiles");
            // Each tile is four bytes, lowest first, put together by shifts so that the result
            // does not depend on the byte order of the machine. The bytes 5, 0, 0, 128 give
            // 0x80000005. Going through uint8_t keeps a byte above 127 from being extended with
            // its sign.
            for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
                auto b = [&](size_t k) {
                    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + k]));
                };
                raw.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
            }
        } else {
            fail(f, &data, "encoding \"" + encoding + "\" is not supported (csv or base64)");
        }
        // The loops below index raw up to count, so this check has to come first. It covers data
        // that is too short or too long in any of the encodings.
        if (raw.size() != count)
            fail(f, &data,
                 "expected " + std::to_string(count) + " tiles (" + std::to_string(layer.width) +
                     " × " + std::to_string(layer.height) + "), found " +
                     std::to_string(raw.size()));
        layer.gids.resize(count);
        bool flipped = false;
        for (size_t i = 0; i < count; ++i) {
            layer.gids[i] = raw[i] & kTileGidMask;
            // The top four bits are the flags, so a raw value of 0x80000005 has flags 8.
            flipped |= (raw[i] >> 28) != 0;
        }
        // The flags array is filled only if at least one cell has a flag. For a layer without any
        // it stays empty, so code that reads flags must test for that before indexing.
        if (flipped) {
            layer.flags.resize(count);
            for (size_t i = 0; i < count; ++i) layer.flags[i] = static_cast<uint8_t>(raw[i] >> 28);
        }
    }

    // --- layers --------------------------------------------------------------------------

    static void readLayerCommon(const XmlFile& f, const XMLElement& e, TiledLayer& layer) {
        layer.line = e.GetLineNum();
        layer.id = intAttr(f, e, "id", 0);
        layer.name = strAttr(e, "name");
        layer.type = classAttr(e);
        layer.visible = boolAttr(f, e, "visible", true);
        layer.opacity = floatAttr(f, e, "opacity", 1);
        layer.offsetX = floatAttr(f, e, "offsetx", 0);
        layer.offsetY = floatAttr(f, e, "offsety", 0);
        readProperties(f, e.FirstChildElement("properties"), layer.properties);
    }

    static void checkGids(const XmlFile& f, const XMLElement& e, const TiledLayer& layer,
                          const TiledMap& map) {
        // The limit is one past the last gid of the furthest tileset. It starts at 1 so that a map
        // without tilesets accepts only 0, the empty cell.
        uint32_t end = 1;
        for (const TiledTileset& t : map.tilesets)
            end = std::max(end, static_cast<uint32_t>(int64_t(t.firstGid) + t.tileCount));
        for (size_t i = 0; i < layer.gids.size(); ++i)
            if (layer.gids[i] >= end)
                fail(f, &e,
                     "tile " + std::to_string(layer.gids[i]) + " at column " +
                         std::to_string(i % layer.width) + ", row " +
                         std::to_string(i / layer.width) + " is in no tileset of the map");
    }

    void readTileLayer(const XmlFile& f, const XMLElement& e, TiledMap& map, TiledLayer& layer) {
        layer.kind = TiledLayerKind::Tiles;
        readLayerCommon(f, e, layer);
        layer.width = requiredPositive(f, e, "width");
        layer.height = requiredPositive(f, e, "height");
        // Multiplied in 64 bits, since two valid ints can overflow an int, and compared before
        // readData reserves memory for the tiles.
        if (int64_t(layer.width) * layer.height > kMaxLayerTiles)
            fail(f, &e,
                 "the layer has " + std::to_string(int64_t(layer.width) * layer.height) +
                     " tiles, more than the " + std::to_string(kMaxLayerTiles) +
                     " a layer may have");
        const XMLElement* data = e.FirstChildElement("data");
        if (!data) fail(f, &e, "a tile layer needs a <data> element");
        readData(f, *data, layer);
        checkGids(f, *data, layer, map);
    }

    // Reads text such as "0,0 16,0 16,8" and appends to the list, so a caller that wants to
    // replace points clears it first. The numbers are stored as the file has them, without
    // conversion to world units. An empty attribute gives no points and is no error.
    static void readPoints(const XmlFile& f, const XMLElement& e, std::vector<Vec2>& out) {
        const char* p = e.Attribute("points");
        if (!p) fail(f, &e, "points are missing");
        while (*p) {
            while (isSpace(*p)) ++p;
            if (!*p) break;
            char* end = nullptr;
            float x = std::strtof(p, &end);
            // The comma must follow the x directly. The y needs no such test: whatever follows it
            // is skipped as space or fails as the next x.
            if (end == p || *end != ',')
                fail(f, &e, "points should be pairs x,y separated by spaces");
            p = end + 1;
            float y = std::strtof(p, &end);
            if (end == p) fail(f, &e, "points should be pairs x,y separated by spaces");
            if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e9f ||
                std::fabs(y) > 1e9f)
                fail(f, &e, "points should be finite numbers");
            out.push_back({x, y});
            p = end;
        }
    }

    /// Reads the attributes and children an object element sets, over what `o` holds already
    /// (a template's values, or defaults).
    void readObjectOver(const XmlFile& f, const XMLElement& e, TiledMapObject& o) {
        o.line = e.GetLineNum();
        o.id = intAttr(f, e, "id", o.id);
        if (const char* n = e.Attribute("name")) o.name = n;
        // Tested first because classAttr returns an empty string when neither attribute exists,
        // and that would wipe out the template's class.
        if (e.Attribute("class") || e.Attribute("type")) o.type = classAttr(e);
        o.x = floatAttr(f, e, "x", o.x);
        o.y = floatAttr(f, e, "y", o.y);
        o.width = floatAttr(f, e, "width", o.width);
        o.height = floatAttr(f, e, "height", o.height);
        o.rotation = floatAttr(f, e, "rotation", o.rotation);
        // Checks the merged values, so a number that came from the template is covered along with
        // those written here.
        checkObjectNumbers(f, e, o);
        o.visible = boolAttr(f, e, "visible", o.visible);
        if (const char* g = e.Attribute("gid")) {
            uint32_t raw = 0;
            if (std::from_chars(g, g + std::strlen(g), raw).ec != std::errc())
                fail(f, &e, std::string("gid should be a whole number, not \"") + g + "\"");
            // A gid written here replaces the flags as well, so flips from a template do not carry
            // over to it.
            o.gid = raw & kTileGidMask;
            o.flags = static_cast<uint8_t>(raw >> 28);
        }
        // The shape changes only if one of these children is present. Without any, the template's
        // shape stays, or the default one.
        if (e.FirstChildElement("ellipse")) o.shape = TiledShape::Ellipse;
        if (e.FirstChildElement("point")) o.shape = TiledShape::Point;
        if (e.FirstChildElement("text")) o.shape = TiledShape::Text;
        for (const char* kind : {"polygon", "polyline"})
            if (const XMLElement* poly = e.FirstChildElement(kind)) {
                // The fifth letter tells the two names apart: g in "polygon", l in "polyline".
                o.shape = kind[4] == 'g' ? TiledShape::Polygon : TiledShape::Polyline;
                // Without this the instance's corners would be added after those of its template.
                o.points.clear();
                readPoints(f, *poly, o.points);
            }
        readProperties(f, e.FirstChildElement("properties"), o.properties);
    }

    // Reads a template file once per map and keeps it, as externalTileset does for tilesets. What
    // is cached must stay independent of any one map position or gid range, because later
    // instances copy the same entry.
    const TemplateFile& objectTemplate(const XmlFile& from, const XMLElement& at,
                                       const std::string& path) {
        if (auto it = templates_.find(path); it != templates_.end()) return it->second;
        checkContentPath(from, at, path, "template");
        bool ok = false;
        std::string why;
        std::string text = readWholeFile(path, ok, why);
        if (!ok) fail(from, &at, "cannot open the template " + path + " (" + why + ")");
        XmlFile f;
        f.path = path;
        parse(f, text);
        XMLElement* root = f.doc.RootElement();
        if (!root || std::strcmp(root->Name(), "template") != 0)
            fail(f, root, "the root element should be <template>");
        const XMLElement* obj = root->FirstChildElement("object");
        if (!obj) fail(f, root, "a template needs an <object>");
        TemplateFile tpl;
        if (const XMLElement* ts = root->FirstChildElement("tileset")) {
            tpl.tilesetFirstGid = requiredPositive(f, *ts, "firstgid");
            tpl.tilesetSource = resolvePath(dirOf(path), ts->Attribute("source"));
            if (tpl.tilesetSource.empty())
                fail(f, ts, "a template's tileset must be an external .tsx");
            // The result is not used here. The call puts the tileset into the cache, where
            // readObject looks it up by the same path to check and translate the gid.
            externalTileset(f, *ts, tpl.tilesetSource);
        }
        readObjectOver(f, *obj, tpl.object);
        tpl.object.templateFile = path;
        return templates_.emplace(path, std::move(tpl)).first->second;
    }

    /// A template's gid counts from the template's own tileset; in the map it counts from
    /// that tileset's firstgid there, and the tileset joins the map if it is not in it yet.
    static uint32_t mapGid(const TemplateFile& tpl, const TiledTileset& ts, TiledMap& map) {
        // With a template whose tileset starts at 1, gid 5 is local tile 4. If the map has that
        // tileset starting at 101, the result is 105. The caller must have checked that the gid
        // lies in the template's tileset, as the unsigned subtraction would otherwise wrap around.
        uint32_t local = tpl.object.gid - static_cast<uint32_t>(tpl.tilesetFirstGid);
        for (const TiledTileset& t : map.tilesets)
            if (t.source == tpl.tilesetSource) return static_cast<uint32_t>(t.firstGid) + local;
        TiledTileset added = ts;
        added.firstGid = 1;
        if (!map.tilesets.empty()) {
            // A tileset new to the map goes right after the last one, which keeps the list in
            // rising order without overlap. Later instances of the template then find it by its
            // source and do not add it again.
            int64_t next = int64_t(map.tilesets.back().firstGid) + map.tilesets.back().tileCount;
            if (next + added.tileCount > int64_t(kTileGidMask))
                throw TmxError(map.path + ": the tilesets need more gids than a map has");
            added.firstGid = static_cast<int>(next);
        }
        map.tilesets.push_back(std::move(added));
        return static_cast<uint32_t>(map.tilesets.back().firstGid) + local;
    }

    TiledMapObject readObject(const XmlFile& f, const XMLElement& e, TiledMap& map) {
        TiledMapObject o;
        if (const char* t = e.Attribute("template")) {
            const std::string path = resolvePath(dirOf(f.path), t);
            const TemplateFile& tpl = objectTemplate(f, e, path);
            o = tpl.object;
            // Only a gid inherited from the template needs translating. One written on the
            // instance already counts from the map's tilesets and is read by readObjectOver below.
            if (o.gid && !e.Attribute("gid")) {
                auto ts = tilesets_.find(tpl.tilesetSource);
                if (tpl.tilesetSource.empty() || ts == tilesets_.end())
                    fail(f, &e,
                         "the template " + path + " places tile " + std::to_string(o.gid) +
                             " but names no tileset for it");
                // The lower bound is tested first, so the subtraction in the second test cannot
                // wrap below zero.
                if (o.gid < static_cast<uint32_t>(tpl.tilesetFirstGid) ||
                    o.gid - static_cast<uint32_t>(tpl.tilesetFirstGid) >=
                        static_cast<uint32_t>(ts->second.tileCount))
                    fail(f, &e,
                         "the template " + path + " places tile " + std::to_string(o.gid) +
                             ", which is not in its tileset " + tpl.tilesetSource);
                o.gid = mapGid(tpl, ts->second, map);
            }
            // Position and id are the instance's alone.
            o.x = o.y = 0;
            o.id = 0;
        }
        readObjectOver(f, e, o);
        // A gid of 0 marks a plain shape, which keeps its size as it is. For a tile object, a
        // width or height of 0, written or left out, becomes the tile size of its tileset. This
        // comes after the merge so that a size from the template or the instance wins.
        if (o.gid) {
            const TiledTileset* ts = map.tilesetFor(o.gid);
            if (!ts || !ts->contains(o.gid))
                fail(f, &e, "tile " + std::to_string(o.gid) + " is in no tileset of the map");
            if (o.width == 0) o.width = static_cast<float>(ts->tileWidth);
            if (o.height == 0) o.height = static_cast<float>(ts->tileHeight);
        }
        return o;
    }

    void readObjectLayer(const XmlFile& f, const XMLElement& e, TiledMap& map, TiledLayer& layer) {
        layer.kind = TiledLayerKind::Objects;
        readLayerCommon(f, e, layer);
        for (const XMLElement* o = e.FirstChildElement("object"); o;
             o = o->NextSiblingElement("object")) {
            // The count is a member because the limit holds for the whole map, over all object
            // layers and those inside groups. Object 10,000 is still accepted and the next one is
            // refused before it is read.
            if (++objectCount_ > kMaxMapObjects)
                fail(f, o,
                     "the map has more than the " + std::to_string(kMaxMapObjects) +
                         " objects a map may have");
            layer.objects.push_back(readObject(f, *o, map));
        }
    }

    void readImageLayer(const XmlFile& f, const XMLElement& e, TiledLayer& layer) {
        layer.kind = TiledLayerKind::Image;
        readLayerCommon(f, e, layer);
        // The image is optional here: a layer without one, or with an empty source, keeps an empty
        // path, unlike a tileset's shared image, which must have a source.
        if (const XMLElement* img = e.FirstChildElement("image")) {
            layer.image = resolvePath(dirOf(f.path), img->Attribute("source"));
            if (!layer.image.empty()) checkContentPath(f, *img, layer.image, "image");
        }
    }

    /// Layers in file order; a group holds its own.
    void readLayers(const XmlFile& f, const XMLElement& parent, TiledMap& map,
                    std::vector<TiledLayer>& out) {
        for (const XMLElement* e = parent.FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* n = e->Name();
            TiledLayer layer;
            if (!std::strcmp(n, "layer")) {
                readTileLayer(f, *e, map, layer);
            } else if (!std::strcmp(n, "objectgroup")) {
                readObjectLayer(f, *e, map, layer);
            } else if (!std::strcmp(n, "imagelayer")) {
                readImageLayer(f, *e, layer);
            } else if (!std::strcmp(n, "group")) {
                layer.kind = TiledLayerKind::Group;
                readLayerCommon(f, *e, layer);
                // The recursion fills the group's own list, and the group is moved into its
                // parent's list only afterwards, with its children complete.
                readLayers(f, *e, map, layer.layers);
            } else {
                continue;  // tilesets, properties, editor settings
            }
            out.push_back(std::move(layer));
        }
    }

    void readMap(const XmlFile& f, const XMLElement& e, TiledMap& map) {
        const std::string orientation = strAttr(e, "orientation");
        // An absent orientation counts as orthogonal.
        if (!orientation.empty() && orientation != "orthogonal")
            fail(f, &e, "only orthogonal maps are supported, not " + orientation);
        if (boolAttr(f, e, "infinite", false))
            fail(f, &e, "infinite maps are not supported; save the map as a fixed size");
        map.type = classAttr(e);
        map.width = requiredPositive(f, e, "width");
        map.height = requiredPositive(f, e, "height");
        map.tileWidth = requiredPositive(f, e, "tilewidth");
        map.tileHeight = requiredPositive(f, e, "tileheight");
        // A tile layer repeats this check with its own width and height, which it reads itself and
        // which need not match the map's.
        if (int64_t(map.width) * map.height > kMaxLayerTiles)
            fail(f, &e,
                 "the map has " + std::to_string(int64_t(map.width) * map.height) +
                     " tiles, more than the " + std::to_string(kMaxLayerTiles) + " a map may have");
        if (map.tileWidth > kMaxTilePixels || map.tileHeight > kMaxTilePixels)
            fail(f, &e,
                 "tiles should be at most " + std::to_string(kMaxTilePixels) +
                     " pixels wide and high");
        // Object numbers in the file are pixels, while the limit is in tiles, so it is scaled by
        // the larger tile side. With tiles of 16 × 16 it becomes 16,000,000 pixels. This has to be
        // set before any layer is read.
        maxObjectPixels_ = kMaxObjectUnits * std::max(map.tileWidth, map.tileHeight);
        if (const char* bg = e.Attribute("backgroundcolor")) {
            // Wrapped as a property so that the colour passes the same check and conversion as a
            // custom one.
            TiledProperty p("backgroundcolor", TiledPropertyType::Color, bg);
            checkValue(f, e, p);
            map.backgroundColor = p.asColor();
        }
        readProperties(f, e.FirstChildElement("properties"), map.properties);
        // Tilesets come before the layers in Tiled's files, but read them all first anyway so
        // that gids can be checked wherever a tileset is written.
        for (const XMLElement* t = e.FirstChildElement("tileset"); t;
             t = t->NextSiblingElement("tileset"))
            readTileset(f, *t, map);
        readLayers(f, e, map, map.layers);
    }

    // --- checks -------------------------------------------------------------------------

    /// Text from content becomes names, properties and messages: it must be UTF-8.
    static void checkUtf8(const XmlFile& f, const std::string& xml) {
        size_t bad = firstInvalidUtf8(xml);
        if (bad == std::string::npos) return;
        throw TmxError(f.path + ":" + std::to_string(lineOf(xml, bad)) +
                       ": not valid UTF-8 (byte " + std::to_string(bad) + ")");
    }

    /// Content names files only inside the assets folder or the folder of the map played.
    void checkContentPath(const XmlFile& f, const XMLElement& e, const std::string& path,
                          const char* kind) const {
        std::error_code ec;
        // Both sides are made absolute and normalized before comparing, so ".." parts cannot hide
        // where a path leads. Seen from /game/maps, /game/maps/a.png is "a.png" and accepted,
        // while /game/b.png is "../b.png" and is refused because it starts with "..". A path with
        // no relation to the folder gives an empty result and counts as outside.
        fs::path p = fs::absolute(fs::path(path), ec).lexically_normal();
        auto inside = [&p](const fs::path& dir) {
            if (dir.empty()) return false;
            auto rel = p.lexically_relative(dir);
            return !rel.empty() && *rel.begin() != "..";
        };
        fs::path assets = fs::absolute(fs::path(assetsRoot()), ec).lexically_normal();
        if (!inside(assets) && !inside(mapDir_))
            fail(f, &e,
                 std::string("the ") + kind + " " + path +
                     " is outside the assets folder and the map's own folder");
    }

    // Takes 64 bits so that a product of columns and rows can be judged before it is narrowed. It
    // returns the value to let the caller check and assign in one step.
    static int checkedTileCount(const XmlFile& f, const XMLElement& e, int64_t count) {
        if (count < 0 || count > kMaxTilesetTiles)
            fail(f, &e,
                 "a tileset has at most " + std::to_string(kMaxTilesetTiles) + " tiles, not " +
                     std::to_string(count));
        return static_cast<int>(count);
    }

    /// Sizes, margins and spacing that cut the image into tiles without dividing by zero or
    /// reaching outside it.
    static void checkTilesetNumbers(const XmlFile& f, const XMLElement& e, const XMLElement& img,
                                    const TiledTileset& ts) {
        auto within = [&](const XMLElement& at, const char* name, int v, int lo, int hi) {
            if (v < lo || v > hi)
                fail(f, &at,
                     std::string("attribute ") + name + " should be from " + std::to_string(lo) +
                         " to " + std::to_string(hi) + ", not " + std::to_string(v));
        };
        // These bounds come first because the sums further down rely on them to stay within an
        // int.
        within(e, "tilewidth", ts.tileWidth, 1, kMaxTilePixels);
        within(e, "tileheight", ts.tileHeight, 1, kMaxTilePixels);
        within(e, "spacing", ts.spacing, 0, kMaxTilePixels);
        within(e, "margin", ts.margin, 0, kMaxTilePixels);
        within(e, "columns", ts.columns, 0, kMaxImagePixels);
        checkedTileCount(f, e, ts.tileCount);
        if (&img == &e) return;
        within(img, "width", ts.imageWidth, 0, kMaxImagePixels);
        within(img, "height", ts.imageHeight, 0, kMaxImagePixels);
        // An image size of 0 means that it was not given, so there is nothing to compare with.
        // Otherwise at least one tile must fit between the margins.
        if (ts.imageWidth > 0 && 2 * ts.margin + ts.tileWidth > ts.imageWidth)
            fail(f, &e,
                 "the margin and tile width do not fit in the image's width of " +
                     std::to_string(ts.imageWidth));
        if (ts.imageHeight > 0 && 2 * ts.margin + ts.tileHeight > ts.imageHeight)
            fail(f, &e,
                 "the margin and tile height do not fit in the image's height of " +
                     std::to_string(ts.imageHeight));
        // The width taken up is both margins, the columns with their gaps, less the gap after the
        // last one. With margin 1, spacing 2 and tiles 16 wide, 4 columns need 2 + 72 - 2 = 72
        // pixels and fit an image 72 wide, while 5 need 90 and are refused.
        if (ts.imageWidth > 0 && ts.columns > 0 &&
            int64_t(ts.margin) * 2 + int64_t(ts.columns) * (ts.tileWidth + ts.spacing) -
                    ts.spacing >
                ts.imageWidth)
            fail(f, &e,
                 std::to_string(ts.columns) + " columns do not fit in the image's width of " +
                     std::to_string(ts.imageWidth));
    }

    static void checkGidRange(const XmlFile& f, const XMLElement& e, const TiledTileset& ts) {
        // The last gid used is firstGid + tileCount - 1, and it may equal the mask, hence the + 1.
        // Anything higher would run into the bits that hold the flags.
        if (int64_t(ts.firstGid) + ts.tileCount > int64_t(kTileGidMask) + 1)
            fail(f, &e,
                 "firstgid " + std::to_string(ts.firstGid) + " and " +
                     std::to_string(ts.tileCount) + " tiles go past the largest gid " +
                     std::to_string(kTileGidMask));
    }

    /// Positions and sizes reach the physics: finite, and within reach of any level.
    void checkObjectNumbers(const XmlFile& f, const XMLElement& e, const TiledMapObject& o) const {
        const std::pair<const char*, float> values[] = {
            {"x", o.x}, {"y", o.y}, {"width", o.width}, {"height", o.height}};
        for (auto [name, v] : values)
            if (!std::isfinite(v) || std::fabs(v) > maxObjectPixels_)
                fail(f, &e,
                     std::string("attribute ") + name + " should be a finite number within " +
                         std::to_string(static_cast<int64_t>(kMaxObjectUnits)) +
                         " tiles of the origin");
        if (!std::isfinite(o.rotation) || std::fabs(o.rotation) > 1e6f)
            fail(f, &e, "attribute rotation should be a finite number of degrees");
    }

    // Both caches are keyed by resolved path. They are std::map because references to their
    // entries are held while more files are read, and its entries stay in place.
    std::map<std::string, TiledTileset> tilesets_;
    std::map<std::string, TemplateFile> templates_;
    fs::path mapDir_;
    size_t objectCount_ = 0;
    /// Until the map's tile size is known: templates read with it come later anyway.
    double maxObjectPixels_ = kMaxObjectUnits * kMaxTilePixels;
};

}  // namespace

// Loads the text and leaves the rest to readString, which also takes the path so that messages and
// relative names work from the map's own file.
TiledMap TmxReader::readFile(const std::string& path) {
    bool ok = false;
    std::string why;
    std::string text = readWholeFile(path, ok, why);
    if (!ok) throw TmxError(path + ": cannot open the map file (" + why + ")");
    return readString(text, path);
}

namespace {

/// A tile layer's "tag" and "layer" properties name the ground's tag and layer: both must be
/// names the game knows.
void checkLayerNames(const std::vector<TiledLayer>& layers, const std::string& path) {
    // All kinds of layer are checked, and groups are entered through the recursion. A layer
    // without these properties passes; one that has them must name something known, so an empty
    // value is looked up like any other.
    for (const TiledLayer& l : layers) {
        if (const TiledProperty* tag = l.properties.find("tag"); tag && !Tags::known(tag->value))
            throw TmxError(path + ": layer \"" + l.name + "\": unknown tag \"" + tag->value + "\"");
        if (const TiledProperty* layer = l.properties.find("layer");
            layer && !Layers::get().known(layer->value))
            throw TmxError(path + ": layer \"" + l.name + "\": unknown layer \"" + layer->value +
                           "\"");
        checkLayerNames(l.layers, path);
    }
}

}  // namespace

TiledMap TmxReader::readString(const std::string& xml, const std::string& path) {
    // Made anew for each call, so no cached file or object count carries over from one map to the
    // next.
    Reader reader;
    TiledMap map;
    try {
        map = reader.read(xml, path);
    } catch (const TmxError&) {
        // Passed on unchanged, because it already names the file and the problem. Without this
        // handler the general one below could wrap the message a second time.
        throw;
    } catch (const std::exception& e) {
        // Whatever else stops the reader (memory, a library's own error) still names the map.
        throw TmxError(path + ": cannot be read (" + e.what() + ")");
    }
    // Runs outside the try block, on the finished map, and throws its own TmxError with the path
    // and the layer's name.
    checkLayerNames(map.layers, path);
    return map;
}

}  // namespace gunline
