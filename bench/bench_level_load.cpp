// Loading levels: level 1's own map, and the same map made 4, 16 and 64 times as wide (each
// tile row repeated, the objects kept), each read from its file and built into a level tree
// (TmxReader + LevelBuilder, as the game's level build starts). Reports the median of several
// loads of each, and how the time grows with the width: a load linear in the map's size grows
// four times from one width to the next. Also the outpost, a level drawn as colour images:
// its four images read and every pixel's template placed (LevelGenerator).
//
//     build/bench/bench_level_load [--repeat N] [--figures]

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/LevelBuilder.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "play/LevelGenerator.h"
#include "play/TagsAndLayers.h"
#include "support/Figures.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Level 1's map with every tile layer `times` as wide, written into `dir`; its path.
std::string widened(const std::string& source, int times, const fs::path& dir) {
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    std::string map = text.str();
    // Tilesets are named relative to the level's folder: point them at it.
    const std::string from = "source=\"../",
                      to = "source=\"" + (fs::path(source).parent_path() / "..").string() + "/";
    for (size_t at = map.find(from); at != std::string::npos; at = map.find(from, at + to.size()))
        map.replace(at, from.size(), to);
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t start = map.find("<data encoding=\"csv\">", pos);
        if (start == std::string::npos) break;
        start += std::strlen("<data encoding=\"csv\">");
        size_t end = map.find("</data>", start);
        out += map.substr(pos, start - pos) + "\n";
        std::stringstream rows(map.substr(start, end - start));
        std::string row;
        std::vector<std::string> lines;
        while (std::getline(rows, row)) {
            while (!row.empty() && (row.back() == ',' || row.back() == '\r' || row.back() == ' '))
                row.pop_back();
            if (!row.empty()) lines.push_back(row);
        }
        for (size_t r = 0; r < lines.size(); ++r) {
            for (int k = 0; k < times; ++k) out += (k ? "," : "") + lines[r];
            out += r + 1 < lines.size() ? ",\n" : "\n";
        }
        pos = end;
    }
    out += map.substr(pos);
    // Widths of the map and of its tile layers.
    int columns = 0;
    if (size_t w = out.find("width=\""); w != std::string::npos)
        columns = std::atoi(out.c_str() + w + 7);
    const std::string oldWidth = "width=\"" + std::to_string(columns) + "\"",
                      newWidth = "width=\"" + std::to_string(columns * times) + "\"";
    for (size_t at = out.find(oldWidth); at != std::string::npos;
         at = out.find(oldWidth, at + newWidth.size()))
        out.replace(at, oldWidth.size(), newWidth);
    std::string path = (dir / ("level01_x" + std::to_string(times) + ".tmx")).string();
    std::ofstream(path) << out;
    return path;
}

/// Milliseconds for each load of the map: read, build, and the tree taken down again (not timed).
std::vector<double> loads(const std::string& path, int repeat) {
    std::vector<double> ms;
    Engine engine;
    for (int i = 0; i < repeat; ++i) {
        double t0 = now();
        SceneObject& root = LevelBuilder::loadFile(path);
        ms.push_back((now() - t0) * 1e3);
        engine.destroyImmediate(root);
        engine.frame(1.0 / 60.0);
    }
    return ms;
}

/// Milliseconds for each generation of the colour level in `folder`.
std::vector<double> draws(const std::string& folder, int repeat) {
    std::vector<double> ms;
    Engine engine;
    setAssetsRoot(GUNLINE_SOURCE_ASSETS);
    RegisterTagsAndLayers();
    const std::vector<ColorToPrefab> table = LevelGenerator::ReadColourTable(
        std::string(GUNLINE_SOURCE_ASSETS) + "/" + LevelGenerator::kColourTable + ".json");
    for (int i = 0; i < repeat; ++i) {
        SceneObject& root = engine.createObject("LevelGenerator");
        auto& generator = root.addComponent<LevelGenerator>();
        generator.colorMappings = table;
        double t0 = now();
        generator.LoadLevelImages(folder);
        generator.GenerateLevel();
        ms.push_back((now() - t0) * 1e3);
        engine.destroyImmediate(root);
        engine.frame(1.0 / 60.0);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 7;
    bench::Figures figures("bench_level_load", argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--figures")) {
            std::fprintf(stderr, "usage: bench_level_load [--repeat N] [--figures]\n");
            return 2;
        }
    }
    Log::setConsoleLevel(LogLevel::Error);
    const std::string source = std::string(GUNLINE_SOURCE_ASSETS) + "/levels/level01.tmx";
    const fs::path dir = bench::freshFolder("gunline_bench_level_load");
    const int widths[] = {1, 4, 16, 64};
    double median[4] = {};
    for (int k = 0; k < 4; ++k) {
        std::string path = k == 0 ? source : widened(source, widths[k], dir);
        std::vector<double> ms = loads(path, k == 3 ? std::max(3, repeat / 2) : repeat);
        median[k] = bench::percentile(ms, 0.5);
        figures.detail(
            "level 1 x%-2d (%5d columns): median %8.2f ms, slowest %8.2f ms of %zu loads",
            widths[k], 260 * widths[k], median[k], bench::percentile(ms, 1.0), ms.size());
    }
    fs::remove_all(dir);
    std::vector<double> outpost =
        draws(std::string(GUNLINE_SOURCE_ASSETS) + "/levels/colour/outpost", repeat);
    figures.detail("the outpost (180 x 14 pixels): median %8.2f ms, slowest %8.2f ms of %zu",
                   bench::percentile(outpost, 0.5), bench::percentile(outpost, 1.0),
                   outpost.size());
    figures.add("the outpost drawn from its colour images, median", bench::percentile(outpost, 0.5),
                "ms", "<= 20", 20);
    figures.add("level 1's map read and built, median", median[0], "ms", "<= 10", 10);
    figures.add("level 1 x64 (16,640 columns) read and built, median", median[3], "ms", "<= 100",
                100);
    // Linear: four times the width, four times the time (the small map's fixed costs aside).
    figures.add("growth from 4,160 to 16,640 columns (linear: 4)", median[3] / median[2], "x",
                "<= 5", 5);
    return figures.finish();
}
