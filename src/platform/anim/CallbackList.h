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
//
// A handler made from an object and its method is held as the two themselves, not as a
// std::function, and a call copies the handlers into a list kept for the next call: once warm,
// adding and calling such handlers (and small lambdas) takes nothing from the heap.

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gunline {

struct CallbackKey {
    /// The bytes of a member function pointer (two words on every ABI the game is built for).
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    const void* owner = nullptr;
    std::string tag;
    MethodBytes method{};

    bool empty() const { return owner == nullptr && tag.empty() && method == MethodBytes{}; }
    bool operator==(const CallbackKey&) const = default;

    template <class C, class M>
    static CallbackKey of(C* object, M C::*member) {
        static_assert(sizeof(member) <= sizeof(MethodBytes));
        CallbackKey k;
        k.owner = object;
        std::memcpy(k.method.data(), &member, sizeof(member));
        return k;
    }
};

template <class... A>
class CallbackList {
  public:
    using Fn = std::function<void(A...)>;

    /// One handler: a function, or an object's method (called through `thunk` with the key's
    /// object and method bytes).
    struct Handler {
        CallbackKey key;
        Fn fn;
        void (*thunk)(const CallbackKey&, A...) = nullptr;

        explicit operator bool() const { return thunk || fn; }
        void operator()(A... args) const {
            if (thunk)
                thunk(key, std::forward<A>(args)...);
            else
                fn(std::forward<A>(args)...);
        }
    };

    template <class C>
    static Handler methodHandler(C* object, void (C::*method)(A...)) {
        Handler h;
        h.key = CallbackKey::of(object, method);
        h.thunk = [](const CallbackKey& k, A... a) {
            void (C::*m)(A...);
            std::memcpy(&m, k.method.data(), sizeof(m));
            (static_cast<C*>(const_cast<void*>(k.owner))->*m)(std::forward<A>(a)...);
        };
        return h;
    }

    void add(Fn fn, CallbackKey key = {}) {
        if (!fn) return;
        add(Handler{std::move(key), std::move(fn), nullptr});
    }
    template <class C>
    void add(C* object, void (C::*method)(A...)) {
        add(methodHandler(object, method));
    }
    void add(Handler h) {
        if (!h) return;
        if (!h.key.empty())
            for (auto& mine : handlers_)
                if (mine.key == h.key) {
                    mine = std::move(h);
                    return;
                }
        handlers_.push_back(std::move(h));
    }
    /// Adds every handler of `other` (by the rule of add).
    void addAll(const CallbackList& other) {
        for (const Handler& h : other.handlers_) add(h);
    }
    bool remove(const CallbackKey& key) {
        return std::erase_if(handlers_, [&](const Handler& h) { return h.key == key; }) > 0;
    }
    template <class C>
    bool remove(C* object, void (C::*method)(A...)) {
        return remove(CallbackKey::of(object, method));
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
        // A copy per depth of nested calls, kept with its room for the next call.
        thread_local std::vector<std::vector<Handler>> snapshots;
        thread_local size_t depth = 0;
        if (snapshots.size() <= depth) snapshots.resize(depth + 1);
        std::vector<Handler> snapshot = std::move(snapshots[depth]);
        snapshot.assign(handlers_.begin(), handlers_.end());
        ++depth;
        struct Leave {
            std::vector<Handler>& snapshot;
            ~Leave() {
                --depth;
                snapshot.clear();
                snapshots[depth] = std::move(snapshot);
            }
        } leave{snapshot};
        for (const Handler& h : snapshot) h(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace gunline
