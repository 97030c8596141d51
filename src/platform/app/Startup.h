#pragma once
// Start-up hooks: each part of the engine and of the game registers what it sets up when the
// program starts (its systems, its scenes, its sections of the --state dump), so the app
// needs to know none of them. Hooks run in ascending order: engine parts below 100, game
// parts from 100.
//
//     static const StartupHook physics(10, [](AppContext& app) { app.own(std::make_unique<Physics>()); });

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Options.h"
#include "platform/core/Engine.h"

namespace gunline {

class Backend;

struct AppContext {
    Engine& engine;
    const Options& options;
    Backend& backend;
    std::string assetsDir;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    /// Set by a hook that makes the run fail before it starts (a missing level file...).
    std::string fatalError;
    /// The scene the run starts in unless --scene names one (the game sets it).
    std::string startScene;

    /// A hook that serves a command-line flag claims it; flags given but claimed by no hook
    /// are answered with "not available yet".
    void claim(const std::string& flag) { claimed.push_back(flag); }
    std::vector<std::string> claimed;

    /// The owned systems leave the engine before they go, so that the scene teardown that
    /// follows (the engine outlives this context) never reaches a system already freed.
    ~AppContext() {
        for (auto& s : systems) engine.removeSystem(*s);
    }

    template <class T>
    T& own(std::unique_ptr<T> system) {
        T& ref = *system;
        engine.addSystem(ref);
        systems.push_back(std::move(system));
        return ref;
    }
};

class StartupHook {
public:
    using Fn = std::function<void(AppContext&)>;
    StartupHook(int order, Fn fn);
    /// Hooks run at exit, in reverse order (the store flushes, the trace closes).
    StartupHook(int order, Fn atStart, Fn atExit);
    static void runAll(AppContext& app);
    static void runExit(AppContext& app);
};

}  // namespace gunline
