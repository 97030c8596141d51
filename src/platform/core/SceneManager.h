#pragma once
// SceneManager: the scenes the game can load (by name or build index), the loaded ones, and
// scene changes, which take effect at the end of the frame they are asked in.
//
// Scenes come from builders: code that fills a Scene (tests, the demo) or a loader that reads
// the scene's data file (assets/scenes/, registered at start-up). A single load unloads every
// loaded scene except the objects kept across loads; an additive load adds a scene beside the
// others.
//
// An asynchronous load first prepares the scene in the background: the steps its preparer
// gives (reading and decoding the skeletons, sounds and templates it needs) run on the
// BackgroundLoader's thread, and its progress is 0.9 × the share of them done. At 0.9 it waits
// while `allowSceneActivation` is false; in the frame it is allowed (or at once, if it always
// was) the scene is built and woken at the end of the frame, and the load reports done with
// progress 1.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BackgroundLoader.h"
#include "platform/core/Scene.h"

namespace gunline {

enum class LoadMode { Single, Additive };

/// An asynchronous load: progress reaches 0.9 while activation is held and 1 when done.
class AsyncLoad {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// False holds the load at 0.9 until it is set true again.
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }
    int buildIndex() const { return index_; }
    LoadMode mode() const { return mode_; }

  private:
    friend class SceneManager;
    std::string name_;
    int index_ = -1;
    LoadMode mode_ = LoadMode::Single;
    float progress_ = 0;
    bool done_ = false;
    std::shared_ptr<LoadJob> job_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    /// The background steps of an asynchronous load, asked for when the load starts.
    using Preparer = std::function<std::vector<LoadStep>()>;

    /// Makes a scene loadable. A builder that throws fails the load with its message. A later
    /// registration of the same name or build index replaces the earlier one.
    void registerScene(std::string name, int buildIndex, Builder builder, Preparer prepare = {});
    bool hasScene(std::string_view name) const;
    /// The registered name of a build index, or empty.
    std::string nameOf(int buildIndex) const;
    int indexOf(std::string_view name) const;

    /// Asks for a load at the end of this frame. False if no such scene is registered.
    bool loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    bool loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Starts an asynchronous load; null if no such scene is registered.
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name,
                                              LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Unloads a loaded scene at the end of the frame; false if it is not loaded.
    bool unloadScene(std::string_view name);
    bool unloadScene(int buildIndex);

    /// The thread that prepares asynchronous loads (lockstep by default; see BackgroundLoader).
    BackgroundLoader& loader() { return loader_; }
    /// Asynchronous loads not yet done (held ones included).
    const std::vector<std::shared_ptr<AsyncLoad>>& asyncLoads() const { return async_; }

    /// Loads a scene at once (start-up and tests), replacing the loaded ones for Single.
    Scene& loadNow(std::string_view name, LoadMode mode = LoadMode::Single);

    /// The scene new objects go to (the last one loaded with Single, or set).
    Scene* activeScene() const { return active_; }
    void setActiveScene(Scene& s) { active_ = &s; }
    /// Loaded scenes, the objects kept across loads (a scene of its own) first.
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
    Scene* findLoaded(std::string_view name) const;
    /// Where objects kept across scene loads live.
    Scene& persistent();
    bool changePending() const { return !pending_.empty(); }

    /// End of frame: applies requested loads and unloads, advances asynchronous ones.
    void applyPending();
    /// Unloads everything (at shutdown).
    void unloadAll();
    /// Called with (scene) after each load, before its objects wake.
    std::function<void(Scene&)> onSceneBuilt;

  private:
    struct Entry {
        std::string name;
        int index;
        Builder builder;
        Preparer prepare;
    };
    struct Request {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadMode mode;
    };
    const Entry* entry(std::string_view name) const;
    const Entry* entry(int index) const;
    Scene& build(const Entry& e, LoadMode mode);
    void unload(Scene& s);

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<Request> pending_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    Scene* active_ = nullptr;
    BackgroundLoader loader_;
};

}  // namespace gunline
