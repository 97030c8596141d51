#include "platform/app/Startup.h"

#include <array>

namespace gunline {
namespace {

std::array<StartupList, 3> inOrder(const StartupLayers& layers) {
    return {engineStartup(), layers.game, layers.tools};
}

}  // namespace

void runStartup(AppContext& app, const StartupLayers& layers) {
    for (StartupList list : inOrder(layers))
        for (const StartupStep& step : list)
            if (step.start && app.fatalError.empty()) step.start(app);
}

void runShutdown(AppContext& app, const StartupLayers& layers) {
    auto lists = inOrder(layers);
    for (auto list = lists.rbegin(); list != lists.rend(); ++list)
        for (auto step = list->rbegin(); step != list->rend(); ++step)
            if (step->exit) step->exit(app);
}

}  // namespace gunline
