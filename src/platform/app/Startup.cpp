#include "platform/app/Startup.h"

#include <algorithm>

namespace gunline {
namespace {
struct Hook {
    int order;
    StartupHook::Fn start, exit;
};
std::vector<Hook>& hooks() {
    static std::vector<Hook> h;
    return h;
}
}  // namespace

StartupHook::StartupHook(int order, Fn fn) { hooks().push_back({order, std::move(fn), {}}); }
StartupHook::StartupHook(int order, Fn atStart, Fn atExit) {
    hooks().push_back({order, std::move(atStart), std::move(atExit)});
}

void StartupHook::runAll(AppContext& app) {
    auto& h = hooks();
    std::stable_sort(h.begin(), h.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
    for (auto& hook : h)
        if (hook.start && app.fatalError.empty()) hook.start(app);
}

void StartupHook::runExit(AppContext& app) {
    auto& h = hooks();
    for (auto it = h.rbegin(); it != h.rend(); ++it)
        if (it->exit) it->exit(app);
}

}  // namespace gunline
