#pragma once
// An engine with the play fixtures (tests/fixtures/play) as its assets folder and the game-wide
// data and store at their start values, for the tests of the gameplay scene's parts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataGameGlobal.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/Prefs.h"

namespace gunline::testing {

class PlayFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot_ = assetsRoot();
        setAssetsRoot(std::string(GUNLINE_TEST_FIXTURES) + "/play");
        Templates::clear();
        prefs = std::make_unique<Prefs>();
        prefs->makeCurrent();
        DataGameGlobal::ResetToDefaults();
        Log::setConsoleLevel(LogLevel::Error);
    }
    void TearDown() override {
        prefs.reset();
        DataGameGlobal::ResetToDefaults();
        setAssetsRoot(savedRoot_);
        Templates::clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    /// The game's own assets folder in place of the fixtures (real clips, templates, levels).
    void useGameAssets() {
        setAssetsRoot(savedRoot_);
        Templates::clear();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    Engine engine;
    std::unique_ptr<Prefs> prefs;

  private:
    std::string savedRoot_;
};

}  // namespace gunline::testing
