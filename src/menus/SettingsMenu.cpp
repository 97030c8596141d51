/*
 * Keeps the widgets of the settings screen and the stored settings in step. Refresh paints the
 * widgets from the store; the widgets' messages arrive in OnMessage, whose handlers write the
 * store, apply the change and repaint what it affects. Binding a key spans several frames:
 * OnBindSlot marks a slot as listening, Update polls Listen from the next frame on, and
 * StopListening ends it and gives the navigation its keys back. applyStoredSettings needs no
 * screen and brings the stored values into effect at startup.
 */
#include "menus/SettingsMenu.h"

#include <array>
#include <cmath>

#include "data/GameSettings.h"
#include "offers/XMLRate.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/app/Backend.h"
#include "platform/app/Startup.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Message.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiShape.h"
#include "play/KeyBindings.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SettingsMenu);

namespace {

/// The switches in the order of the screen's toggles.
struct Toggle {
    std::string_view key;
    bool absent;  ///< its value when never stored
};
// The position is the index that OnToggle receives and that `toggles` is read by, so both orders
// must agree. Index 0 is treated as full screen by number, not by key, so that row has to stay
// first.
constexpr std::array<Toggle, 4> kToggles = {{
    {GameSettings::KeyFullscreen, false},
    {GameSettings::KeyPauseOnFocusLoss, true},
    {GameSettings::KeyScreenShake, true},
    {GameSettings::KeyFlashes, true},
}};

// Bounds the pad labels and the bind slots, so it has to match the number of Control values, which
// are cast from plain indexes.
constexpr int kControls = 6;

// The slots of one control lie side by side: with two per control, slot 5 belongs to control 5 / 2
// = 2 and is its slot 5 % 2 = 1.
Control controlOfSlot(int index) {
    return static_cast<Control>(index / KeyBindings::kSlots);
}

long frameNow() {
    return gameClock().frameCount();
}

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void SettingsMenu::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, screen);
    GUNLINE_FIELD(f, panel);
    GUNLINE_FIELD(f, musicSlider);
    GUNLINE_FIELD(f, effectsSlider);
    GUNLINE_FIELD(f, musicValue);
    GUNLINE_FIELD(f, effectsValue);
    GUNLINE_FIELD(f, toggles);
    GUNLINE_FIELD(f, language);
    GUNLINE_FIELD(f, bindSlots);
    GUNLINE_FIELD(f, padButtons);
    GUNLINE_FIELD(f, message);
    GUNLINE_FIELD(f, onColor);
    GUNLINE_FIELD(f, onColorTop);
    GUNLINE_FIELD(f, offColor);
    GUNLINE_FIELD(f, offColorTop);
    GUNLINE_FIELD(f, listenColor);
}

// Parallel to the option names added in Start: option 2 is "Português" here and "pt" there. A
// language must be inserted at the same place in both lists, or the dropdown stores the wrong
// code.
const std::vector<std::string>& SettingsMenu::LanguageCodes() {
    static const std::vector<std::string> codes = {"", "en", "pt", "es", "fr", "de", "ru", "vi"};
    return codes;
}

void SettingsMenu::Awake() {
    Instance = this;
}

// The pointer is cleared only if it is still this one, so a screen that woke later keeps its
// place. Releasing the keys covers a screen destroyed while a slot was listening, which would
// otherwise leave the navigation held.
void SettingsMenu::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    UiNavigation::holdKeys(false);
}

void SettingsMenu::Start() {
    if (language) {
        language->clearOptions();
        language->addOptions({"System", "English", "Português", "Español", "Français", "Deutsch",
                              "Русский", "Tiếng Việt"});
    }
    // Stops at the shorter of the two counts, so a scene with fewer labels than controls is fine.
    for (int c = 0; c < kControls && c < static_cast<int>(padButtons.size()); ++c)
        if (Text* t = padButtons[static_cast<size_t>(c)].get())
            t->text = KeyBindings::PadButtons(static_cast<Control>(c));
    Refresh();
    show(screen.get(), false);
}

void SettingsMenu::OnMessage(const Message& m) {
    static constexpr MessageRow<SettingsMenu> kRows[] = {
        {"Show", &SettingsMenu::Show},
        {"Close", &SettingsMenu::Close},
        {"OnToggle", &SettingsMenu::OnToggle},
        {"OnBindSlot", &SettingsMenu::OnBindSlot},
        {"OnResetKeys", &SettingsMenu::OnResetKeys},
        {"OnMusicVolume", &SettingsMenu::OnMusicVolume},
        {"OnEffectsVolume", &SettingsMenu::OnEffectsVolume},
        {"OnLanguage", &SettingsMenu::OnLanguage},
    };
    answerMessage(*this, m, kRows);
}

void SettingsMenu::Open() {
    if (Instance) Instance->Show();
}

bool SettingsMenu::IsOpen() {
    return Instance && Instance->screen && Instance->screen->activeInHierarchy();
}

// Closing in frame 120 still answers true for the rest of frame 120 and false from 121 on, so a
// key that closed the screen can be kept from acting on what lies behind it.
bool SettingsMenu::HoldsKeys() {
    return IsOpen() || (Instance && Instance->closedFrame_ == frameNow());
}

void SettingsMenu::Show() {
    if (!screen) return;
    SoundController::PlayButtonTap();
    // The widgets are brought up to date while the screen is still hidden, since settings such as
    // full screen may have changed since it was last open.
    Refresh();
    Say("");
    screen->setActive(true);
    if (panel) {
        panel->transform().setLocalScale({0.6f, 0.6f, 1});
        // Grows from 0.6 to full size on real time, so the animation does not depend on the game
        // clock running.
        tween::scale(panel->transform(), 1.0f, kShowTime).setEase(Ease::OutBack).setRealtime(true);
    }
    trace("popup_shown").add("name", screen->name());
}

// A call while the screen is not open does nothing, not even the tap. Listening ends before the
// screen is hidden, otherwise Update would go on binding keys to an invisible slot. The save here
// also stores the volumes, which their sliders change without saving.
void SettingsMenu::Close() {
    if (!IsOpen()) return;
    SoundController::PlayButtonTap();
    StopListening();
    show(screen.get(), false);
    closedFrame_ = frameNow();
    Prefs::current().save();
}

// The values are set without notifying, so that painting is not answered as if the player had
// moved a slider or picked a language. A stored language code missing from the list leaves the
// dropdown as it was.
void SettingsMenu::Refresh() {
    if (musicSlider) musicSlider->setValueWithoutNotify(float(GameSettings::MusicVolume()));
    if (effectsSlider) effectsSlider->setValueWithoutNotify(float(GameSettings::EffectsVolume()));
    if (musicValue) musicValue->text = std::to_string(GameSettings::MusicVolume()) + " %";
    if (effectsValue) effectsValue->text = std::to_string(GameSettings::EffectsVolume()) + " %";
    if (language) {
        const auto& codes = LanguageCodes();
        std::string chosen = GameSettings::Language();
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == chosen) language->setValueWithoutNotify(static_cast<int>(i));
    }
    RefreshToggles();
    RefreshSlots();
}

void SettingsMenu::RefreshToggles() {
    for (size_t i = 0; i < kToggles.size() && i < toggles.size(); ++i) {
        Button* b = toggles[i].get();
        if (!b) continue;
        // Full screen counts as on if either the window or the stored switch says so, because the
        // window can be in that mode without the setting. The other switches come from the store
        // alone, with the table's value when never stored.
        bool on = i == 0 ? Device::fullscreen() || GameSettings::Fullscreen()
                         : GameSettings::Switch(kToggles[i].key, kToggles[i].absent);
        if (auto* track = b->object().getComponent<UiShape>()) {
            track->color = on ? onColor : offColor;
            track->colorTop = on ? onColorTop : offColorTop;
        }
        SceneObject& o = b->object();
        show(o.findChild("KnobOn"), on);
        show(o.findChild("KnobOff"), !on);
        if (SceneObject* state = o.findChild("State"))
            if (auto* t = state->getComponent<Text>()) t->text = on ? "ON" : "OFF";
    }
}

void SettingsMenu::RefreshSlots() {
    for (int i = 0; i < static_cast<int>(bindSlots.size()); ++i) {
        Button* b = bindSlots[static_cast<size_t>(i)].get();
        if (!b) continue;
        Control c = controlOfSlot(i);
        const std::string key = KeyBindings::Of(c)[static_cast<size_t>(i % KeyBindings::kSlots)];
        // The listening slot shows its prompt even when it already has a key; an empty slot shows
        // "-".
        std::string shown = i == listening_ ? "press a key" : key.empty() ? "-" : key;
        if (SceneObject* k = b->object().findChild("Key"))
            if (auto* t = k->getComponent<Text>()) t->text = shown;
        if (auto* face = b->object().getComponent<UiShape>())
            face->outlineColor = i == listening_ ? listenColor : Color{0.04f, 0.07f, 0.09f, 1};
    }
}

void SettingsMenu::Say(const std::string& text) {
    if (message) message->text = text;
}

void SettingsMenu::OnToggle(int index) {
    if (index < 0 || index >= static_cast<int>(kToggles.size())) return;
    SoundController::PlayButtonTap();
    const Toggle& t = kToggles[static_cast<size_t>(index)];
    // Flips the state the toggle shows, using the same test as RefreshToggles. With a full-screen
    // window and a stored value of false, the toggle shows ON and one press gives false, which
    // leaves full screen.
    bool on = index == 0 ? !(Device::fullscreen() || GameSettings::Fullscreen())
                         : !GameSettings::Switch(t.key, t.absent);
    GameSettings::SetSwitch(t.key, on);
    Prefs::current().save();
    if (index == 0) Device::setFullscreen(on);
    trace("setting").add("key", std::string(t.key)).add("value", on ? 1 : 0);
    RefreshToggles();
}

// The slider's value is rounded to a whole percent, 49.6 to 50. Label and trace read the volume
// back from GameSettings instead of using `percent`, so they report what was kept.
void SettingsMenu::OnMusicVolume(float value) {
    int percent = static_cast<int>(std::lround(value));
    // A drag changes it every frame: stored when the screen closes (or the game ends).
    GameSettings::SetVolume(GameSettings::KeyMusicVolume, percent);
    if (musicValue) musicValue->text = std::to_string(GameSettings::MusicVolume()) + " %";
    trace("setting")
        .add("key", std::string(GameSettings::KeyMusicVolume))
        .add("value", GameSettings::MusicVolume());
}

void SettingsMenu::OnEffectsVolume(float value) {
    int percent = static_cast<int>(std::lround(value));
    GameSettings::SetVolume(GameSettings::KeyEffectsVolume, percent);
    if (effectsValue) effectsValue->text = std::to_string(GameSettings::EffectsVolume()) + " %";
    trace("setting")
        .add("key", std::string(GameSettings::KeyEffectsVolume))
        .add("value", GameSettings::EffectsVolume());
    SoundController::PlayButtonTap();  // what the new level sounds like
}

void SettingsMenu::OnLanguage(int index) {
    const auto& codes = LanguageCodes();
    if (index < 0 || index >= static_cast<int>(codes.size())) return;
    GameSettings::SetLanguage(codes[static_cast<size_t>(index)]);
    Prefs::current().save();
    // Runs after the new code is set and before the trace, which reports the language the texts
    // ended up with and not the stored code, empty for the "System" option.
    XMLRate::ChooseForSystemLanguage();
    trace("setting")
        .add("key", std::string(GameSettings::KeyLanguage))
        .add("value", XMLRate::Current().language);
}

// The index must fit both the scene's buttons and the controls: with 6 controls of two slots, 0 to
// 11. A higher one would be cast to a Control that does not exist. Choosing another slot while one
// is listening simply moves the listening there.
void SettingsMenu::OnBindSlot(int index) {
    if (index < 0 || index >= static_cast<int>(bindSlots.size()) ||
        index >= kControls * KeyBindings::kSlots)
        return;
    SoundController::PlayButtonTap();
    listening_ = index;
    // The key (or click) that chose the slot is not the one to bind.
    listenFrom_ = frameNow() + 1;
    UiNavigation::holdKeys(true);
    Say("Press a key for " + std::string(KeyBindings::DisplayName(controlOfSlot(index))) +
        " (Escape cancels, Backspace clears)");
    RefreshSlots();
}

void SettingsMenu::OnResetKeys() {
    SoundController::PlayButtonTap();
    // Listening ends first, so that the next key pressed cannot overwrite a default just restored.
    // The message follows and replaces the prompt.
    StopListening();
    KeyBindings::ResetToDefaults();
    Say("Keys reset to defaults");
    RefreshSlots();
}

// Can be called when nothing is listening. The slots are repainted because the one that was
// waiting still shows its prompt. The message line is left alone, so callers set their own text.
void SettingsMenu::StopListening() {
    listening_ = -1;
    UiNavigation::holdKeys(false);
    RefreshSlots();
}

void SettingsMenu::Update() {
    if (listening_ >= 0 && frameNow() >= listenFrom_) Listen();
}

// Handles one key per call: each branch returns, so of two keys pressed in the same frame the
// second is dropped. The cancelling and clearing keys are tested before Bind and therefore cannot
// be bound from this screen. Control and slot are worked out before StopListening, which resets
// `listening_` to -1. A refused key leaves the slot listening, with the reason shown.
void SettingsMenu::Listen() {
    for (const std::string& key : Input::get().keysDownThisFrame()) {
        Control c = controlOfSlot(listening_);
        int slot = listening_ % KeyBindings::kSlots;
        if (key == "Escape" || key == "Pad B") {
            Say("");
            StopListening();
            // The Escape that cancels does not also close the screen.
            closedFrame_ = frameNow();
            return;
        }
        if (key == "Backspace" || key == "Delete") {
            KeyBindings::Clear(c, slot);
            Say(std::string(KeyBindings::DisplayName(c)) + ": slot cleared");
            StopListening();
            return;
        }
        KeyBindings::Answer a = KeyBindings::Bind(c, slot, key);
        if (!a.bound) {
            Say(a.refusal);  // keep listening for another key
            return;
        }
        Say(std::string(KeyBindings::DisplayName(c)) + ": " + key);
        StopListening();
        return;
    }
}

// Volumes go first, since the trace reads them back from the audio groups. Full screen is only
// ever switched on here: a stored "off" leaves the window as it is, and a window mode given at
// launch takes precedence over the setting. A headless backend skips it.
void applyStoredSettings(AppContext& app) {
    GameSettings::ApplyVolumes();
    KeyBindings::Apply();
    trace("settings_applied")
        .add("music", AudioListener::groupVolume(AudioGroup::Music))
        .add("effects", AudioListener::groupVolume(AudioGroup::Effects));
    if (!Device::windowModeGiven() && GameSettings::Fullscreen() && !app.backend.headless())
        Device::setFullscreen(true);
}

}  // namespace gunline
