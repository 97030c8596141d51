#pragma once
// BlockPool: small blocks of memory kept for reuse once freed, for objects that come and go many
// times a second (coroutine frames, animation track entries), so that a steady frame of play
// takes nothing from the heap once the pool is warm.
//
// Blocks come in multiples of kGrain bytes up to kLargest; larger requests go to the heap. Freed
// blocks wait on a free list per size and per thread (the game's objects live on the game
// thread) and are never handed back. The sanitizer build takes every block from the heap, so
// that it still sees a block used after its end.

#include <cstddef>
#include <new>

namespace gunline::blockpool {

constexpr size_t kGrain = 64;      ///< bytes
constexpr size_t kLargest = 2048;  ///< bytes

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

void* allocate(size_t bytes);
/// `bytes` as given to allocate().
void release(void* block, size_t bytes) noexcept;

/// A standard allocator on the pool, for std::allocate_shared and the like.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(blockpool::allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { blockpool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace gunline::blockpool
