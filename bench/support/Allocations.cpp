#include "support/Allocations.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <execinfo.h>

// The C library's own entry points, under the names it exports for this use.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<size_t> gAllocations{0};

// Where allocations come from, while tracing: call stacks, counted, in a fixed table (the
// tracer itself must not allocate).
constexpr int kDepth = 12, kStacks = 256;
struct Stack {
    void* frames[kDepth];
    int depth;
    size_t count;
};
Stack gStacks[kStacks];
bool gTracing = false;
thread_local bool tInside = false;

void traceOne() {
    if (tInside) return;
    tInside = true;
    void* frames[kDepth + 2];
    int n = backtrace(frames, kDepth + 2) - 2;
    for (int i = 0; i < kStacks; ++i) {
        Stack& s = gStacks[i];
        if (s.count == 0) {
            s.depth = std::max(n, 0);
            std::memcpy(s.frames, frames + 2, sizeof(void*) * s.depth);
            s.count = 1;
            break;
        }
        if (s.depth == n && std::memcmp(s.frames, frames + 2, sizeof(void*) * n) == 0) {
            ++s.count;
            break;
        }
    }
    tInside = false;
}

void count() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTracing) traceOne();
}
}  // namespace

size_t gunline::bench::allocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

void gunline::bench::traceAllocations(bool on) {
    if (on) {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before tracing starts
    }
    gTracing = on;
}

void gunline::bench::printAllocationStacks() {
    for (const Stack& s : gStacks) {
        if (!s.count) continue;
        std::fprintf(stderr, "%zu allocations from:\n", s.count);
        backtrace_symbols_fd(s.frames, s.depth, 2);
    }
}

// operator new and delete of the standard library call these, so they are counted once here.
extern "C" {
void* malloc(size_t n) {
    count();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    count();
    return __libc_realloc(p, n);
}
void free(void* p) {
    __libc_free(p);
}
void* memalign(size_t alignment, size_t n) {
    count();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
    count();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
    count();
    void* p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
