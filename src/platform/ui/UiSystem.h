#pragma once
// UiSystem: hands pointers to the canvas controls at the start of each frame (before any
// Update): each touch that begins on a touch target presses the control it belongs to, its
// moves drag it, and its end releases it (a click when it ends inside). Scripted clicks
// (Input::takeClicks, paths like "Canvas/PauseButton") are a pointer press and release at the
// element's centre, hit-tested as a mouse is, so a covered button does not get them; a path
// ending in "#N" opens the dropdown there and presses its option N.

#include <map>
#include <memory>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace gunline {

class Graphic;
class Selectable;
struct Touch;

class UiSystem final : public EngineSystem {
  public:
    UiSystem() = default;
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    int order() const override { return 10; }
    void beginFrame() override;

    /// One pointer event, canvas pixels (the frame's touches go through here; tests call it).
    void pointer(int fingerId, Vec2 canvasPoint, int phase);
    /// A scripted click by object path; false (logged) when the element there is not what the
    /// press reached (missing, hidden, covered, or no control).
    bool clickPath(std::string_view path);
    /// Whether the press being handled is a scripted click (a recording already holds it).
    static bool inScriptedClick() { return scriptedClick_; }
    /// The control a canvas point would press, or null.
    Selectable* controlAt(Vec2 canvasPoint) const;
    /// The topmost touch target at a canvas point, or null.
    Graphic* targetAt(Vec2 canvasPoint) const;

  private:
    struct Press {
        std::weak_ptr<Behaviour> keep;
        Selectable* control = nullptr;
    };
    Selectable* live(const Press& p) const;
    bool tapScripted(Vec2 canvasPoint);
    static bool scriptedClick_;
    std::map<int, Press> presses_;
};

}  // namespace gunline
