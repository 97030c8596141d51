// Start-up of drawing: the renderer system and the --screenshot frames.

#include "platform/app/Startup.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace gunline {

void startRenderer(AppContext& app) {
    app.claim("--screenshot");
    Renderer& r = app.own(std::make_unique<Renderer>());
    // Only queues the request: draw() takes it at the first drawn frame numbered s.frame or later,
    // so one for frame 10 is taken at 12 if 10 and 11 were not drawn.
    for (const Screenshot& s : app.options.screenshots) r.addScreenshot(s.file, s.frame);
}

void stopRenderer(AppContext& app) {
    // A shot whose file could not be written is not warned of here, since draw() marks it taken
    // before saving.
    if (auto* r = app.engine.system<Renderer>())
        for (const std::string& s : r->pendingScreenshots())
            Log::warn("screenshot ", s, " not taken: the run ended at frame ",
                      app.engine.clock().frameCount());
}

}  // namespace gunline
