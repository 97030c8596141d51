#include "platform/app/App.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/app/Backend.h"
#include "platform/app/Startup.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Trace.h"

namespace gunline {

namespace fs = std::filesystem;

WindowBackendFactory& windowBackendFactory() {
    static WindowBackendFactory f;
    return f;
}

std::string findAssetsDir(const Options& options, const char* argv0) {
    if (!options.assets.empty()) return options.assets;
    std::error_code ec;
    // The program's own file: /proc/self/exe finds it however it was started (from PATH too).
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::weakly_canonical(fs::path(argv0), ec);
    fs::path bin = exe.parent_path();
    auto holdsAssets = [&ec](const fs::path& p) { return fs::is_directory(p / "templates", ec); };
    // Installed: bin/gunline finds share/gunline beside bin.
    if (!exe.empty())
        if (fs::path installed = bin.parent_path() / "share" / "gunline"; holdsAssets(installed))
            return installed.string();
    if (const char* env = std::getenv("GUNLINE_ASSETS"); env && *env) return env;
    // A build tree: the assets beside the program or beside its build folder.
    if (!exe.empty())
        for (fs::path p : {bin / "assets", bin.parent_path() / "assets"})
            if (holdsAssets(p)) return p.string();
    return GUNLINE_SOURCE_ASSETS;
}

namespace {

/// The flags given on this command line, for the "not available yet" check.
std::vector<std::string> givenFlags(const Options& o) {
    std::vector<std::string> f;
    if (o.fullscreen) f.push_back("--fullscreen");
    if (o.windowed) f.push_back("--windowed");
    if (o.level) f.push_back("--level");
    if (o.difficulty >= 0) f.push_back("--difficulty");
    if (o.hero >= 0) f.push_back("--hero");
    if (!o.levelFile.empty()) f.push_back("--level-file");
    if (!o.input.empty()) f.push_back("--input");
    if (!o.record.empty()) f.push_back("--record");
    if (o.bot) f.push_back("--bot");
    if (!o.saveDir.empty()) f.push_back("--save-dir");
    if (!o.prefs.empty()) f.push_back("--prefs");
    if (!o.screenshots.empty()) f.push_back("--screenshot");
    if (o.checkAssets) f.push_back("--check-assets");
    return f;
}

bool writeState(const Engine& engine, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    // Text that is not UTF-8 (a damaged store) is written with replacement characters.
    out << engine.dumpState().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int runApp(const Options& o, const StartupLayers& layers) {
    if (o.help) {
        std::cout << usage();
        return 0;
    }
    if (o.version) {
        std::cout << "gunline " << GUNLINE_VERSION << "\n";
        return 0;
    }
    Log::setLevel(o.verbose ? LogLevel::Debug : LogLevel::Info);
    Log::openFile(Log::defaultPath());
    if (!o.trace.empty() && !Trace::open(o.trace)) {
        Log::error("cannot write the trace file ", o.trace);
        return 2;
    }

    std::unique_ptr<Backend> backend;
    if (o.headless || o.checkAssets) {
        backend = std::make_unique<HeadlessBackend>();
    } else if (windowBackendFactory()) {
        std::string error;
        backend = windowBackendFactory()(o, error);
        if (!backend) {
            Log::error("cannot open the game's window: ", error);
            return 1;
        }
    } else {
        Log::error("the game's window is not available yet; run with --headless");
        return 2;
    }

    int code = 0;
    {
        Engine engine;
        engine.random().reseed(o.seed.value_or(1));
        // In a window scenes load as fast as the machine can; headless, in lockstep with the
        // frames, so that a run replays to the frame.
        if (!o.headless && !o.checkAssets)
            engine.scenes().loader().setStepsPerFrame(BackgroundLoader::kFreeRunning);
        AppContext app{engine, o, *backend, findAssetsDir(o, nullptr)};
        setAssetsRoot(app.assetsDir);
        Log::debug("assets from ", app.assetsDir);
        runStartup(app, layers);
        if (!app.fatalError.empty()) {
            Log::error(app.fatalError);
            runShutdown(app, layers);
            Trace::close();
            return 1;
        }
        for (const std::string& flag : givenFlags(o))
            if (std::find(app.claimed.begin(), app.claimed.end(), flag) == app.claimed.end()) {
                Log::error(flag, " is not available yet");
                runShutdown(app, layers);
                Trace::close();
                return 2;
            }

        if (!o.checkAssets) {
            std::string start = !o.scene.empty() ? o.scene : app.startScene;
            try {
                engine.scenes().loadNow(start);
            } catch (const std::exception& e) {
                Log::error("cannot start in scene \"", start, "\": ", e.what());
                runShutdown(app, layers);
                Trace::close();
                return 1;
            }
            while (!engine.quitRequested()) {
                if (!backend->pollEvents()) break;
                engine.frame(backend->frameDelta());
                backend->present();
                if (o.frames >= 0 && engine.clock().frameCount() + 1 >= o.frames) break;
                // Seconds of running, not of scaled game time: a paused game still ends.
                if (o.seconds >= 0 && engine.clock().realtime() + 1e-9 >= o.seconds) break;
            }
            code = engine.exitCode();
        } else {
            code = engine.exitCode();
        }
        if (!o.state.empty() && !writeState(engine, o.state)) {
            Log::error("cannot write the state file ", o.state);
            code = code ? code : 1;
        }
        runShutdown(app, layers);
        code = code ? code : engine.exitCode();
        // The scenes go while the systems their components talk to (audio, drawing, UI) are
        // still there: the app's systems are destroyed before the engine.
        engine.scenes().unloadAll();
    }
    Trace::close();
    return code;
}

}  // namespace gunline
