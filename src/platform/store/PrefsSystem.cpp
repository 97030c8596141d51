#include "platform/store/PrefsSystem.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/app/Startup.h"

namespace gunline {

PrefsSystem::PrefsSystem(Engine& engine, const std::string& path)
    : engine_(engine), prefs_(std::make_unique<Prefs>(path)) {
    prefs_->makeCurrent();
}

PrefsSystem::~PrefsSystem() {
    engine_.removeSystem(*this);
}

void PrefsSystem::dumpState(nlohmann::json& doc) const {
    doc["prefs"] = prefs_->toJson();
    doc["prefsStore"] = {{"path", prefs_->path()},
                         {"persistent", prefs_->persistent()},
                         {"wasReset", prefs_->wasReset()},
                         {"setAside", prefs_->setAsidePath()}};
}

// Before the game's start-up steps, which may read the store as they set up.
void openStore(AppContext& app) {
    app.claim("--save-dir");
    app.claim("--prefs");
    auto& system =
        app.own(std::make_unique<PrefsSystem>(app.engine, Prefs::defaultPath(app.options.saveDir)));
    if (system.prefs().refusedNewer()) {
        // Playing on would earn what cannot be kept; the newer game's file stays as it is.
        app.fatalError = "the preference store " + system.prefs().path() +
                         " belongs to a newer version of the game; update the game, or play with "
                         "another store (--save-dir)";
        return;
    }
    if (app.options.prefs.empty()) return;
    try {
        system.prefs().importJsonFile(app.options.prefs);
    } catch (const std::exception& e) {
        app.fatalError = std::string("--prefs ") + e.what();
        return;
    }
    system.prefs().save();
}

void saveStore(AppContext& app) {
    if (auto* system = app.engine.system<PrefsSystem>()) system->prefs().save();
}

}  // namespace gunline
