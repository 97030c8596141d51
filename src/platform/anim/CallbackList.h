#pragma once
// CallbackList: the handlers of one kind of animation callback (completion, event, ...).
// A handler added under a key replaces the one already there with that key, so a behaviour
// that attaches its handler every time it starts an animation still has it called once:
//
//     entry->onComplete.add(this, &Boss::OnAttackDone);        // keyed by object and method
//     entry->onComplete.add([this](TrackEntry&) { ... }, {this, "attack"});
//     entry->onComplete.add([](TrackEntry&) { ... });          // unkeyed: always added
//
// Calling the list calls every handler present when the call began, in the order added;
// handlers may add or remove handlers (their changes count from the next call).

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gunline {

struct CallbackKey {
    const void* owner = nullptr;
    std::string tag;
    bool empty() const { return owner == nullptr && tag.empty(); }
    bool operator==(const CallbackKey&) const = default;
};

template <class... A>
class CallbackList {
  public:
    using Fn = std::function<void(A...)>;

    void add(Fn fn, CallbackKey key = {}) {
        if (!fn) return;
        if (!key.empty())
            for (auto& h : handlers_)
                if (h.key == key) {
                    h.fn = std::move(fn);
                    return;
                }
        handlers_.push_back({std::move(key), std::move(fn)});
    }
    template <class C>
    void add(C* object, void (C::*method)(A...)) {
        add([object, method](A... a) { (object->*method)(std::forward<A>(a)...); },
            keyOf(object, method));
    }
    bool remove(const CallbackKey& key) {
        return std::erase_if(handlers_, [&](const Handler& h) { return h.key == key; }) > 0;
    }
    template <class C>
    bool remove(C* object, void (C::*method)(A...)) {
        return remove(keyOf(object, method));
    }
    bool contains(const CallbackKey& key) const {
        for (auto& h : handlers_)
            if (h.key == key) return true;
        return false;
    }
    void clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }

    void operator()(A... args) const {
        if (handlers_.empty()) return;
        std::vector<Fn> snapshot;
        snapshot.reserve(handlers_.size());
        for (auto& h : handlers_) snapshot.push_back(h.fn);
        for (auto& fn : snapshot) fn(args...);
    }

  private:
    struct Handler {
        CallbackKey key;
        Fn fn;
    };
    template <class C>
    static CallbackKey keyOf(C* object, void (C::*method)(A...)) {
        std::string bytes(sizeof(method), '\0');
        std::memcpy(bytes.data(), &method, sizeof(method));
        return {object, std::move(bytes)};
    }
    std::vector<Handler> handlers_;
};

}  // namespace gunline
