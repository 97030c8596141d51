#pragma once
// A fresh in-memory store as Prefs::current() and the game-wide data at its start values, for
// the tests of the saved records.

#include <gtest/gtest.h>

#include <memory>

#include "data/DataGameGlobal.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace gunline::testing {

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        prefs = std::make_unique<Prefs>();
        prefs->makeCurrent();
        DataGameGlobal::ResetToDefaults();
    }
    void TearDown() override {
        prefs.reset();
        DataGameGlobal::ResetToDefaults();
    }

    /// Runs `fn` and returns the number of error lines it logged.
    template <class F>
    static int errorsLoggedBy(F&& fn) {
        ::testing::internal::CaptureStderr();
        fn();
        std::string text = ::testing::internal::GetCapturedStderr();
        int lines = 0;
        for (size_t at = text.find("error:"); at != std::string::npos;
             at = text.find("error:", at + 1))
            ++lines;
        return lines;
    }

    std::unique_ptr<Prefs> prefs;
};

}  // namespace gunline::testing
