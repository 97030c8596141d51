#pragma once
// Renderer: the drawing system. Each drawn frame it collects every running Renderable into a
// DrawList, sorts it (world items by sorting layer, order and z, then the screen canvas on
// top), maps world units through the main camera and canvas pixels through the letterbox, and
// submits it: rectangles as copies and fills, the other triangles as SDL_RenderGeometry calls
// of the items that share a texture. Items wholly off the picture or under a later opaque
// rectangle are not sent.
//
// With a window it draws into the window every frame the window asks for. Without one it draws
// only when asked: the frames of --screenshot FILE@FRAME, screen captures, and benchmarks, all
// with a software renderer on an offscreen surface, where its own blitter (SoftwareCopy.h) makes
// the copies with SDL's pixels and leaves out what later opaque drawing hides.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/SoftwareCopy.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace gunline {

class Camera;
struct TextureData;
class Renderable;

struct RenderStats {
    int drawCalls = 0;  ///< SDL draw calls: geometry batches, rectangle copies and fills
    int items = 0;      ///< draw-list items
    int triangles = 0;  ///< sent as geometry
    int rects = 0;      ///< rectangles sent as copies or fills
    int culled = 0;     ///< items wholly outside the picture, not sent
};

/// A frame as RGBA pixels (rows from the top).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// Channel bytes of a pixel: {r, g, b, a}.
    std::array<uint8_t, 4> rgba(int x, int y) const;
};

class Renderer final : public EngineSystem {
  public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer of the running engine, or null.
    static Renderer* current();

    int order() const override { return 100; }
    void draw() override;
    void dumpState(nlohmann::json& doc) const override;

    /// Every running renderable's triangles for this frame.
    void collect(DrawList& out);
    /// Sorts `list` and draws it into `target` (already cleared) inside the picture rectangle
    /// (output pixels, top-left origin), as seen by `camera` (null: the default view).
    RenderStats render(SDL_Renderer* target, DrawList& list, const Camera* camera,
                       const Rect& picture);

    /// Draws the scene as it is now into an offscreen picture.
    Picture renderOffscreen(int width = 1280, int height = 720);
    /// Draws the scene offscreen and keeps the pixels where they were drawn (benchmarks: a
    /// frame drawn with no picture handed out). False (logged) on failure.
    bool drawOffscreenFrame(int width = 1280, int height = 720);
    /// Draws the scene offscreen and writes it as a PNG; false (logged) on failure.
    bool saveScreenshot(const std::string& file, int width = 1280, int height = 720);
    /// Screen capture for the game: the scene as it is now, as a sprite named "ScreenCapture".
    const Sprite& captureScreen();

    /// Takes a screenshot into `file` when the frame `frame` is drawn.
    void addScreenshot(std::string file, long frame);
    /// Screenshots asked for but not yet taken.
    std::vector<std::string> pendingScreenshots() const;

    /// The window's renderer: drawn into on every frame for which `shouldDraw` says so; the
    /// window presents it.
    void attachWindow(SDL_Renderer* renderer, std::function<bool()> shouldDraw);
    void detachWindow();

    const RenderStats& lastStats() const { return lastStats_; }

    /// Called with every rectangle copy drawn straight into the offscreen picture instead of
    /// through SDL (benchmarks replay them through SDL to compare).
    std::function<void(TextureId, const softcopy::Copy&)> onOffscreenCopy;

  private:
    struct TextureCache;
    struct RectDraw;
    static bool asRect(const SDL_Vertex* verts, const uint32_t* triangles,
                       const TextureData* texture, RectDraw& out);
    /// Cuts a copy down to the whole texels that reach the picture (pw x ph pixels).
    static void clipToPicture(RectDraw& r, float pw, float ph);
    struct Offscreen;
    bool drawOffscreen(int width, int height);
    Picture offscreenPicture() const;
    TextureCache& cacheFor(SDL_Renderer* target);
    void drawWindow();

    DrawList list_;
    std::vector<uint32_t> order_;
    std::vector<Renderable*> collected_;  ///< the renderables of the frame being collected
    std::vector<SDL_Vertex> verts_;
    std::vector<int> batch_;
    std::vector<bool> opaque_;  ///< per item: drawn without blending
    /// A large opaque rectangle of the frame being drawn: its draw position and pixels.
    struct Occluder {
        uint32_t position;
        float x0, y0, x1, y1;
    };
    std::vector<Occluder> occluders_;
    /// Offscreen: a copy at draw position `position` covers the picture's rows from `top` down
    /// with opaque texels.
    struct Band {
        uint32_t position;
        int top;
    };
    std::vector<Band> bands_;
    RenderStats lastStats_;
    std::unique_ptr<TextureCache> windowCache_;
    std::unique_ptr<Offscreen> offscreen_;
    SDL_Renderer* window_ = nullptr;
    std::function<bool()> shouldDraw_;
    struct Shot {
        std::string file;
        long frame;
        bool taken = false;
    };
    std::vector<Shot> shots_;
    Renderer* previous_ = nullptr;
};

}  // namespace gunline
