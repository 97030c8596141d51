/*
 * Works load steps on one thread, started by the first job that has any, and hands them back to
 * the game thread in endFrame. The queue, the counters and each job's worked_ are shared under
 * mutex_, while jobs_ and finished_ stay with the game thread. run counts a step only after its
 * work, and endFrame finishes only counted steps, so a finish cannot overtake its work.
 */
#include "platform/core/BackgroundLoader.h"

#include <algorithm>

namespace gunline {

// The step in hand is completed; those still queued are dropped.
BackgroundLoader::~BackgroundLoader() {
    {
        std::lock_guard<std::mutex> lk(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundLoader::setStepsPerFrame(int steps) {
    {
        std::lock_guard<std::mutex> lk(mutex_);
        stepsPerFrame_ = std::max(steps, 0);
    }
    wake_.notify_all();
}

void BackgroundLoader::add(const std::shared_ptr<LoadJob>& job) {
    jobs_.push_back(job);
    // An empty job must stay out of the queue, since run takes a step from whatever is at its
    // front. The next endFrame removes it as complete.
    if (job->total() == 0) return;
    {
        std::lock_guard<std::mutex> lk(mutex_);
        queue_.push_back(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

bool BackgroundLoader::workLeftLocked() const {
    return !queue_.empty();
}

void BackgroundLoader::run() {
    std::unique_lock<std::mutex> lk(mutex_);
    for (;;) {
        wake_.wait(lk, [this] {
            return stop_ ||
                   (workLeftLocked() && (stepsPerFrame_ == kFreeRunning || ran_ < granted_));
        });
        if (stop_) return;
        std::shared_ptr<LoadJob> job = queue_.front();
        // Stays valid after the unlock: job keeps the steps alive and only this thread pops the
        // queue.
        std::function<void()>& work = job->steps_[job->worked_].work;
        lk.unlock();
        if (work) {
            try {
                work();
            } catch (...) {
                // A step keeps its own error for its finish; nothing may end the thread.
            }
        }
        lk.lock();
        ++ran_;
        if (++job->worked_ == job->total()) queue_.pop_front();
        done_.notify_all();
    }
}

void BackgroundLoader::endFrame() {
    if (jobs_.empty()) return;
    std::vector<size_t> ready(jobs_.size());
    {
        std::unique_lock<std::mutex> lk(mutex_);
        if (stepsPerFrame_ != kFreeRunning) {
            done_.wait(lk, [this] { return ran_ >= granted_ || !workLeftLocked(); });
            granted_ = ran_ + static_cast<size_t>(stepsPerFrame_);
        }
        // Copied under the same lock as the wait, before the thread can use the new grant. At 4
        // steps a frame, a six-step job thus finishes 0, 4, then 2.
        for (size_t i = 0; i < jobs_.size(); ++i) ready[i] = jobs_[i]->worked_;
    }
    wake_.notify_all();
    // Finishes may add jobs (through a scene load they trigger): work on a copy of the list.
    std::vector<std::shared_ptr<LoadJob>> jobs = jobs_;
    for (size_t i = 0; i < jobs.size(); ++i) {
        LoadJob& job = *jobs[i];
        while (job.finished_ < ready[i]) {
            LoadStep& step = job.steps_[job.finished_++];
            if (step.finish) step.finish();
        }
    }
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [](auto& j) { return j->complete(); }),
                jobs_.end());
    if (jobs_.empty()) {
        // No allowance is left over for a later job: every job starts at a frame's end.
        std::lock_guard<std::mutex> lk(mutex_);
        granted_ = ran_;
    }
}

}  // namespace gunline
