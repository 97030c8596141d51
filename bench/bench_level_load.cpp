// Loading a level: reading a 400 × 30 Tiled map with 300 objects and building its object tree.
// The map is written into a temporary folder at set-up: a csv ground layer with gaps and
// platforms, an external tileset, and objects with properties, a fifth of them from a template.
// Reports milliseconds per load (the Time column): parse + build, and each apart.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets/LevelBuilder.h"
#include "platform/assets/TmxReader.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gunline;

namespace {

constexpr int kColumns = 400, kRows = 30, kObjects = 300;

std::string writeLevel() {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "gunline_bench_level_load";
    fs::create_directories(dir);
    std::ofstream(dir / "ground.tsx") << R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset name="ground" tilewidth="32" tileheight="32" tilecount="16" columns="4">
 <image source="ground.png" width="128" height="128"/>
</tileset>
)";
    std::ofstream(dir / "crate.tx") << R"(<?xml version="1.0" encoding="UTF-8"?>
<template>
 <tileset firstgid="1" source="ground.tsx"/>
 <object name="Box" type="Crate" gid="5" width="32" height="32">
  <properties><property name="hp" type="int" value="3"/></properties>
 </object>
</template>
)";
    std::ostringstream m;
    m << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width=")"
      << kColumns << "\" height=\"" << kRows << R"(" tilewidth="32" tileheight="32" infinite="0">
 <tileset firstgid="1" source="ground.tsx"/>
 <layer id="1" name="Ground" width=")"
      << kColumns << "\" height=\"" << kRows << "\">\n  <data encoding=\"csv\">\n";
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            bool floor = r >= kRows - 3 && c % 41 < 36;
            bool platform = r == 18 + (c / 23) % 6 && c % 23 < 6;
            m << (floor ? 1 + c % 3 : platform ? 4 : 0);
            if (r != kRows - 1 || c != kColumns - 1) m << ',';
        }
        m << '\n';
    }
    m << "</data>\n </layer>\n";
    int id = 1;
    for (int g = 0; g < 3; ++g) {
        m << " <objectgroup id=\"" << g + 2 << "\" name=\"Group" << g << "\">\n";
        for (int i = 0; i < kObjects / 3; ++i, ++id) {
            float x = static_cast<float>((id * 131) % (kColumns * 32)),
                  y = static_cast<float>(64 + (id * 17) % 800);
            if (id % 5 == 0) {
                m << "  <object id=\"" << id << "\" template=\"crate.tx\" x=\"" << x << "\" y=\""
                  << y << "\"/>\n";
                continue;
            }
            m << "  <object id=\"" << id << "\" name=\"Sniper0" << id % 4
              << "\" type=\"Enemy\" x=\"" << x << "\" y=\"" << y
              << "\" width=\"32\" height=\"64\">\n"
              << "   <properties>\n"
              << "    <property name=\"hp\" type=\"int\" value=\"" << 10 + id % 7 << "\"/>\n"
              << "    <property name=\"speed\" type=\"float\" value=\"2.5\"/>\n"
              << "    <property name=\"loot\" value=\"Coin 1\"/>\n"
              << "   </properties>\n  </object>\n";
        }
        m << " </objectgroup>\n";
    }
    m << "</map>\n";
    std::string path = (dir / "bench_level.tmx").string();
    std::ofstream(path) << m.str();
    return path;
}

const std::string& levelPath() {
    static const std::string path = writeLevel();
    return path;
}

void BM_LevelLoad(benchmark::State& state) {
    Engine engine;
    const std::string& path = levelPath();
    for (auto _ : state) {
        SceneObject& root = LevelBuilder::loadFile(path);
        benchmark::DoNotOptimize(&root);
        state.PauseTiming();
        engine.destroyImmediate(root);
        engine.frame(1.0 / 60.0);  // lets the engine drop its queues of the torn-down objects
        state.ResumeTiming();
    }
}

void BM_LevelParse(benchmark::State& state) {
    const std::string& path = levelPath();
    for (auto _ : state) {
        TiledMap map = TmxReader::readFile(path);
        benchmark::DoNotOptimize(map.layers.data());
    }
}

void BM_LevelBuild(benchmark::State& state) {
    Engine engine;
    const TiledMap map = TmxReader::readFile(levelPath());
    for (auto _ : state) {
        SceneObject& root = LevelBuilder::build(map);
        benchmark::DoNotOptimize(&root);
        state.PauseTiming();
        engine.destroyImmediate(root);
        engine.frame(1.0 / 60.0);  // lets the engine drop its queues of the torn-down objects
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
