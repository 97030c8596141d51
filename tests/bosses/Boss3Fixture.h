#pragma once
// A small arena for the king slime, Mr. O and the sand king: the boss fixture's physics,
// templates and stand-in hero (who records the level's end), a trace to read back, the camera
// shakes, and the steps of waking a boss as its arena does.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/MiniBossController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"

namespace gunline::testing {

class Boss3Test : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        tracePath_ = std::filesystem::temp_directory_path() /
                     ("boss3-" + std::to_string(::getpid()) + ".jsonl");
        Trace::open(tracePath_.string());
        gameRandom().reseed(11);
    }
    void TearDown() override {
        Trace::close();
        std::filesystem::remove(tracePath_);
        BossTest::TearDown();
    }

    void shakeCamera() override { ++shakes; }

    /// Spawns boss `name` at `at` and lets it hide itself, as it waits in a level.
    SceneObject& waitingBoss(const std::string& name, Vec2 at) {
        SceneObject& boss = spawn(name, at);
        seconds(0.6);
        EXPECT_FALSE(boss.activeSelf()) << name << " hides itself until its arena is entered";
        return boss;
    }
    /// What the arena entry does: switch it on, then "activeBoss".
    void wake(SceneObject& boss) {
        boss.setActive(true);
        boss.sendMessage("activeBoss");
    }
    /// Health `hp` of `max`, set on its controller after the difficulty's scaling.
    MiniBossController& health(SceneObject& boss, int max, int hp) {
        MiniBossController* c = boss.getComponent<MiniBossController>();
        EXPECT_NE(c, nullptr);
        c->StartHealth();  // its own start would fill it up again
        c->MaxHealthEnemy = max;
        c->CurrentHealthEnemy = hp;
        return *c;
    }
    /// Game times at which the boss's skeleton started (or ended) animation `name`.
    std::vector<double>& starts(SceneObject& boss, const std::string& name) {
        auto& list = starts_[name];
        skeletonOf(boss).state().onStart.add([&list, name](TrackEntry& e) {
            if (e.name() == name) list.push_back(gameClock().time());
        });
        return list;
    }
    std::vector<double>& ends(SceneObject& boss, const std::string& name) {
        auto& list = ends_[name];
        skeletonOf(boss).state().onComplete.add([&list, name](TrackEntry& e) {
            if (e.name() == name) list.push_back(gameClock().time());
        });
        return list;
    }
    SkeletonAnimation& skeletonOf(SceneObject& boss) {
        SkeletonAnimation* s = boss.getComponentInChildren<SkeletonAnimation>(true);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    std::string playing(SceneObject& boss) {
        TrackEntry* e = skeletonOf(boss).state().current(0);
        return e ? std::string(e->name()) : std::string();
    }
    /// Frames until `done` holds, at most `limit` s; true if it did.
    template <class F>
    bool until(F done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    /// The trace events named `ev` written so far.
    std::vector<nlohmann::json> events(const std::string& ev) {
        Trace::close();
        std::ifstream in(tracePath_);
        for (std::string line; std::getline(in, line);)
            seen_.push_back(nlohmann::json::parse(line));
        Trace::open(tracePath_.string());
        std::vector<nlohmann::json> found;
        for (const auto& j : seen_)
            if (j.value("ev", "") == ev) found.push_back(j);
        return found;
    }

    int shakes = 0;

  private:
    std::filesystem::path tracePath_;
    std::vector<nlohmann::json> seen_;
    std::map<std::string, std::vector<double>> starts_, ends_;
};

}  // namespace gunline::testing
