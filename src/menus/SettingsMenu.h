#pragma once
// SettingsMenu: the settings screen, the same in the menu and over the level's pause popup.
// Every change is stored at once (GameSettings, KeyBindings) and applied at once: the volumes
// to the mixer, full screen to the window, the language to the rating prompt's texts, the
// keys to Input.
//
// A key binding slot, pressed, listens for the next key: that key is bound unless another
// control has it (refused, with a message naming that control), Escape cancels, Backspace or
// Delete empties the slot. While it listens the menus' key navigation is held, so that the
// key pressed is only bound.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Button;
class Dropdown;
class SceneObject;
class Slider;
class Text;

class SettingsMenu : public Behaviour {
    GUNLINE_COMPONENT(SettingsMenu)
  public:
    static inline SettingsMenu* Instance = nullptr;
    static constexpr float kShowTime = 0.3f;  ///< s of the grow-in

    Ref<SceneObject> screen;  ///< shown while open (its panel grows in)
    Ref<SceneObject> panel;
    Ref<Slider> musicSlider, effectsSlider;
    Ref<Text> musicValue, effectsValue;
    /// Full screen, pause on focus loss, screen shake, flashes.
    std::vector<Ref<Button>> toggles;
    Ref<Dropdown> language;
    /// Two slots per control, in the order of the controls (left, right, jump, shoot, autoFire,
    /// pause); each shows its key in a child "Key".
    std::vector<Ref<Button>> bindSlots;
    std::vector<Ref<Text>> padButtons;  ///< one per control
    Ref<Text> message;
    Color onColor{0.16f, 0.54f, 0.23f, 1}, onColorTop{0.35f, 0.82f, 0.42f, 1};
    Color offColor{0.23f, 0.27f, 0.32f, 1}, offColorTop{0.36f, 0.42f, 0.5f, 1};
    Color listenColor{0.75f, 0.55f, 0.1f, 1};

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    /// Opens the screen of the scene (from the menu's button or the pause popup).
    static void Open();
    static bool IsOpen();
    /// Open, or closed this very frame: the keys of this frame were the screen's.
    static bool HoldsKeys();

    void Show();
    void Close();
    void OnToggle(int index);
    void OnBindSlot(int index);
    void OnResetKeys();
    void OnMusicVolume(float value);
    void OnEffectsVolume(float value);
    void OnLanguage(int index);

    /// The language codes of the dropdown's options ("" for the system's language).
    static const std::vector<std::string>& LanguageCodes();

  private:
    void Refresh();
    void RefreshToggles();
    void RefreshSlots();
    void StopListening();
    void Say(const std::string& text);
    void Listen();

    int listening_ = -1;  ///< the slot waiting for a key, or -1
    long listenFrom_ = 0;
    long closedFrame_ = -1;
};

/// Applies the stored settings when the program starts: volumes, keys, full screen.
struct AppContext;
void applyStoredSettings(AppContext& app);

}  // namespace gunline
