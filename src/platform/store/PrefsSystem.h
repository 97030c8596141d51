#pragma once
// PrefsSystem: the engine's hold on the preference store for one run of the game. It opens the
// store at start-up (--save-dir, --prefs), makes it Prefs::current(), puts every key in the
// --state dump and saves what is left unsaved when the game exits.

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"

namespace gunline {

class PrefsSystem final : public EngineSystem {
  public:
    /// Opens the store file at `path` and makes it current.
    PrefsSystem(Engine& engine, const std::string& path);
    ~PrefsSystem() override;

    Prefs& prefs() { return *prefs_; }
    /// "prefs": every key with its type and value; "prefsStore": the file and whether it was reset.
    void dumpState(nlohmann::json& doc) const override;

  private:
    Engine& engine_;
    std::unique_ptr<Prefs> prefs_;
};

}  // namespace gunline
