#pragma once
// BossBar: a boss's health bar on the screen. It is an instance of a bar template (a canvas of
// its own: a panel, the boss's name and a filled image), made at the root of the scene so that
// no world transform of the boss moves or mirrors it, and titled with the boss's name. Its boss
// shows it only while it is awake and switched on, and takes it away when it goes.

#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Image;
class SceneObject;

class BossBar {
  public:
    static constexpr const char* kFillPath = "Frame/Track/Fill";
    static constexpr const char* kTitlePath = "Frame/Name";

    /// Makes the bar once from `bar` (nothing when the name is empty or unknown), hidden.
    void Make(const AssetField<AssetKind::Template>& bar, const std::string& title);
    /// The image whose fill shows the health; null without a bar.
    Image* Fill() const;
    void Show(bool on);
    /// Destroys the bar.
    void Remove();

  private:
    Ref<SceneObject> bar_;
};

}  // namespace gunline
