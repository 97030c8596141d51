#pragma once
// The input system: first in every frame. It applies the --input script's changes that are
// due, makes the frame's input states (Input::beginFrame) and writes --record lines.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace gunline {

class InputSystem final : public EngineSystem {
  public:
    /// Before every other system: the frame's input is ready when they run.
    int order() const override { return -1000; }

    explicit InputSystem(Engine& engine) : engine_(engine) {}
    ~InputSystem() override;

    /// Plays these changes at their times (from an --input file).
    void setScript(std::vector<InputEvent> events);
    /// Writes the run's input to `path`; false if it cannot be opened.
    bool startRecording(const std::string& path);
    void stopRecording();

    void beginFrame() override;
    void endFrame() override;

    /// Real seconds at the start of the current frame.
    double frameStart() const { return frameStart_; }

  private:
    void apply(const InputEvent& ev);
    void write(InputEvent ev);

    Engine& engine_;
    std::vector<InputEvent> script_;
    size_t next_ = 0;
    std::ofstream record_;
    double frameStart_ = 0;
    double realtimeSeen_ = 0;
};

}  // namespace gunline
