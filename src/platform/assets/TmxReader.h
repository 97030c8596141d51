#pragma once
// Reads Tiled maps (.tmx) with their external tilesets (.tsx) and object templates (.tx).
//
// Supported: orthogonal, finite maps; tile layers in XML, csv, base64, base64+zlib and
// base64+gzip; embedded and external tilesets (image paths relative to the file that names
// them); object layers, groups and image layers; typed custom properties (string, int, float,
// bool, color, file, object); templates, whose values sit under the instance's own.
//
// Every problem is one TmxError whose message names the file, the line and the element:
//     "levels/level01.tmx:14: <data>: expected 12000 tiles, found 11999"

#include <stdexcept>
#include <string>

#include "platform/assets/TiledMap.h"

namespace gunline {

class TmxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TmxReader {
  public:
    /// Reads a map file. Throws TmxError.
    static TiledMap readFile(const std::string& path);
    /// Reads a map from text; `path` names it in messages and anchors its relative paths.
    static TiledMap readString(const std::string& xml, const std::string& path);
};

}  // namespace gunline
