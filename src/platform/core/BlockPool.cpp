/*
 * Rounds each pooled request up to a size class and serves it from this thread's free list, or
 * from the heap when that list is empty; release() pushes onto the releasing thread's list.
 */
#include "platform/core/BlockPool.h"

namespace gunline::blockpool {
namespace {

constexpr size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};
thread_local FreeBlock* tFree[kClasses] = {};

bool pooled(size_t bytes) {
    return kPooled && bytes > 0 && bytes <= kLargest;
}
size_t sizeClass(size_t bytes) {
    // 1 to 64 bytes give class 0, 65 gives 1, 2048 gives 31.
    return (bytes + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocate(size_t bytes) {
    if (!pooled(bytes)) return ::operator new(bytes);
    const size_t c = sizeClass(bytes);
    if (FreeBlock* b = tFree[c]) {
        tFree[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void release(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (!pooled(bytes)) {
        ::operator delete(block);
        return;
    }
    const size_t c = sizeClass(bytes);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = tFree[c];
    tFree[c] = b;
}

}  // namespace gunline::blockpool
