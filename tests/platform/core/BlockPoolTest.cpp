// The block pool: a freed block serves the next request of its size class, sizes apart keep
// apart, and blocks past the largest class go straight to the heap.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/core/BlockPool.h"

using namespace gunline;

namespace {

TEST(BlockPool, AFreedBlockServesTheNextRequestOfItsSize) {
    if (!blockpool::kPooled) GTEST_SKIP() << "the sanitizer build takes every block from the heap";
    void* a = blockpool::allocate(100);
    std::memset(a, 0xab, 100);
    blockpool::release(a, 100);
    void* other = blockpool::allocate(200);  // another class: not the freed block
    EXPECT_NE(other, a);
    void* b = blockpool::allocate(80);  // 65…128 bytes share a class
    EXPECT_EQ(b, a);
    blockpool::release(b, 80);
    blockpool::release(other, 200);

    void* big = blockpool::allocate(blockpool::kLargest + 1);
    std::memset(big, 0, blockpool::kLargest + 1);
    blockpool::release(big, blockpool::kLargest + 1);
}

TEST(BlockPool, SharedObjectsMadeOnItComeBackForTheNextOne) {
    if (!blockpool::kPooled) GTEST_SKIP() << "the sanitizer build takes every block from the heap";
    struct Entry {
        int value[20];
    };
    auto first = std::allocate_shared<Entry>(blockpool::Allocator<Entry>{});
    const Entry* where = first.get();
    first.reset();
    auto second = std::allocate_shared<Entry>(blockpool::Allocator<Entry>{});
    EXPECT_EQ(second.get(), where);
}

}  // namespace
