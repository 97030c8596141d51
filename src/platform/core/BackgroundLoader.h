#pragma once
// BackgroundLoader: the thread that reads and decodes what an asynchronous scene load needs
// (skeletons, synthesised sounds, template files) while the game goes on.
//
// A load is a list of steps. A step's `work` runs on the loader thread and must touch nothing
// of the engine: it reads files and builds its own result. Its `finish` runs on the game
// thread at the end of a frame, after the work, and hands the result over (into a cache).
// A job's progress is its finished steps over all of them.
//
// Free-running (a window), the thread works as fast as it can and each frame finishes what is
// ready. In lockstep (the default: headless runs and tests) each frame grants the thread a fixed
// number of steps and the end of the next frame waits for them, so that a run replays to the
// same frame whatever the machine's speed. A job added during a frame is first granted steps
// at that frame's end.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gunline {

struct LoadStep {
    std::function<void()> work;    ///< on the loader thread; exceptions are kept for finish
    std::function<void()> finish;  ///< on the game thread, once the work is done
};

class LoadJob {
  public:
    explicit LoadJob(std::vector<LoadStep> steps) : steps_(std::move(steps)) {}
    size_t total() const { return steps_.size(); }
    size_t finished() const { return finished_; }
    bool complete() const { return finished_ == steps_.size(); }
    /// Finished steps over all of them (1 for a job without steps).
    float fraction() const {
        return steps_.empty() ? 1.0f
                              : static_cast<float>(finished_) / static_cast<float>(steps_.size());
    }

  private:
    friend class BackgroundLoader;
    std::vector<LoadStep> steps_;
    size_t worked_ = 0;    ///< steps whose work is done (guarded by the loader's mutex)
    size_t finished_ = 0;  ///< steps finished on the game thread
};

class BackgroundLoader {
  public:
    static constexpr int kFreeRunning = 0;

    BackgroundLoader() = default;
    ~BackgroundLoader();
    BackgroundLoader(const BackgroundLoader&) = delete;
    BackgroundLoader& operator=(const BackgroundLoader&) = delete;

    /// Steps granted per frame in lockstep, or kFreeRunning.
    void setStepsPerFrame(int steps);
    int stepsPerFrame() const { return stepsPerFrame_; }

    /// Queues a job; the thread takes jobs in the order they came.
    void add(const std::shared_ptr<LoadJob>& job);
    /// Game thread, end of frame: finishes the steps whose work is done (in lockstep, after
    /// waiting for the steps granted last frame), then grants the next ones.
    void endFrame();
    /// Jobs not yet complete.
    bool busy() const { return !jobs_.empty(); }

  private:
    void run();
    bool workLeftLocked() const;

    int stepsPerFrame_ = 4;
    std::vector<std::shared_ptr<LoadJob>> jobs_;  ///< game thread's list, in order

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::shared_ptr<LoadJob>> queue_;  ///< jobs with work left, for the thread
    size_t granted_ = 0;  ///< steps the thread may have worked in all (lockstep)
    size_t ran_ = 0;      ///< steps the thread has worked in all
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace gunline
