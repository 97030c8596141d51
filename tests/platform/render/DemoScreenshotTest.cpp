// The real program renders the demo scene headless into a PNG and reports its camera.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell, then checks the files it leaves: two screenshots and a
// JSON state dump. Colours are compared loosely, by channel, at a few points.
TEST(DemoScreenshot, HeadlessRunWritesTheRequestedFramesAndTheCamera) {
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("gunline_demo_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path png = dir / "demo.png", early = dir / "first.png", state = dir / "state.json";
    std::string cmd = std::string(GUNLINE_BINARY) +
                      " --headless --scene Demo --frames 12 --screenshot " + png.string() +
                      "@10 --screenshot " + early.string() + "@1 --state " + state.string() +
                      " 2>" + (dir / "err.txt").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_TRUE(fs::exists(early));

    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to a fixed byte order, so that px can read red, green and blue as bytes 0, 1 and 2
    // whatever format the PNG was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(s->w, 1280);
    ASSERT_EQ(s->h, 720);
    auto px = [&](int x, int y) {
        // Rows are stepped by pitch, which is in bytes and may be larger than 4 × width. Row 0 is
        // the top of the picture.
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto sky = px(640, 300), ground = px(1000, 700), button = px(520, 660);
    EXPECT_GT(sky[2], 200);                // the camera's blue sky
    EXPECT_GT(ground[1], ground[0] + 50);  // the green ground strip
    EXPECT_GT(button[0], 200);             // the orange button
    EXPECT_LT(button[2], 100);
    SDL_FreeSurface(s);

    std::ifstream in(state);
    nlohmann::json doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["camera"]["orthographicSize"], 5.0);
    // The width follows from the height and the window's shape: 2 × 5 × 1280 / 720 = 17.78.
    EXPECT_NEAR(doc["camera"]["halfWidth"].get<double>() * 2, 17.78, 0.01);
    fs::remove_all(dir);
}

TEST(DemoScreenshot, AFrameTheRunNeverReachesIsReported) {
    fs::path dir = fs::temp_directory_path() / ("gunline_demo_late_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path err = dir / "err.txt";
    // The run ends after 3 frames, long before the frame 500 asked for.
    std::string cmd = std::string(GUNLINE_BINARY) +
                      " --headless --scene Demo --frames 3 --screenshot " +
                      (dir / "late.png").string() + "@500 2>" + err.string();
    // A screenshot that was never taken does not fail the run: the exit code stays 0 and only
    // stderr tells of it.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "late.png"));
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("late.png@500 not taken"), std::string::npos) << text;
    fs::remove_all(dir);
}

}  // namespace
