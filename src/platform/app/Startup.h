#pragma once
// Start-up: what each part sets up when the program starts (its systems, its scenes, its
// sections of the --state dump) and undoes at exit. The steps are listed, in order, in one list
// per layer, read top to bottom: the engine's systems (EngineStartup.cpp), then the game's
// parts, then the tools (src/GameStartup.cpp). The app runs the lists in that order, and the
// exit steps of all of them backwards.
//
//     void startPhysics(AppContext& app) { app.own(std::make_unique<PhysicsWorld>()); }
//     const StartupStep kEngineStartup[] = {..., {"physics", startPhysics}, ...};

#include <memory>
#include <span>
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
    /// Set by a step that makes the run fail before it starts (a missing level file...).
    std::string fatalError;
    /// The scene the run starts in unless --scene names one (the game sets it).
    std::string startScene;

    /// A step that serves a command-line flag claims it; flags given but claimed by no step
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

/// One step of start-up: a part's set-up, and what it does at exit (the store flushes, the
/// recording closes), if anything.
struct StartupStep {
    const char* name;
    void (*start)(AppContext&);
    void (*exit)(AppContext&) = nullptr;
};
using StartupList = std::span<const StartupStep>;

/// The layers above the engine, each a list of steps in the order they run.
struct StartupLayers {
    StartupList game;
    StartupList tools;
};

/// The engine's own steps (EngineStartup.cpp).
StartupList engineStartup();

/// Runs every start step of the engine's list, then the game's, then the tools', until one
/// sets fatalError.
void runStartup(AppContext& app, const StartupLayers& layers);
/// Runs every exit step of the three lists, last first.
void runShutdown(AppContext& app, const StartupLayers& layers);

}  // namespace gunline
