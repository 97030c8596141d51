// Puts the physics world into the game's engine, with the collision matrix of the assets.

#include <filesystem>
#include <stdexcept>

#include "platform/app/Startup.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/physics/PhysicsWorld.h"

namespace gunline {

void startPhysics(AppContext& app) {
    PhysicsWorld& world = app.own(std::make_unique<PhysicsWorld>());
    std::string path = assetPath("physics.json");
    if (!std::filesystem::exists(path)) {
        Log::warn(path, ": missing; every layer touches every other");
        return;
    }
    try {
        world.loadSettings(path);
    } catch (const std::exception& e) {
        app.fatalError = e.what();
    }
}
}  // namespace gunline
