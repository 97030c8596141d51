#pragma once
// Screen: the size of the game picture in pixels (the window's drawable area less the
// letterbox, or 1280×720 offscreen). The canvas lays out against the 1280×720 reference.

namespace gunline {

class Screen {
  public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;

    static int width() { return size().w; }
    static int height() { return size().h; }
    /// Set by the window (on resize) and by offscreen renders while they draw.
    static void setSize(int w, int h) { size() = {w > 0 ? w : 1, h > 0 ? h : 1}; }
    /// Picture pixels per canvas reference pixel.
    static float canvasScale() { return static_cast<float>(height()) / kReferenceHeight; }

  private:
    struct Size {
        int w = kReferenceWidth, h = kReferenceHeight;
    };
    static Size& size() {
        static Size s;
        return s;
    }
};

}  // namespace gunline
