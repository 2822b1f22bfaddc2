#include "platform/heap_policy.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace ruvo::platform {

namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kLargePage = 2 * kMiB;
// Room for everything the game holds at once, with its largest screens open.
constexpr std::size_t kHeapRoom = 96 * kMiB;
// The allocator's own default padding when the heap grows, restored once the room is made.
constexpr std::size_t kDefaultTopPad = 128 * 1024;
// Larger than what the heap has left at the program's entry, small enough for the heap to take.
constexpr std::size_t kGrowingBlock = 8 * kMiB;

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

}  // namespace

void PrepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    // Blocks of any size the game makes come from the heap, never from mappings of their own...
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(32 * kMiB));
    // ...and the room is never given back, so the large pages stay where they were asked for.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapRoom));

    // The heap grows by the whole room at its next growth: one block that does not fit the heap
    // as it is makes it grow, and freeing it leaves the room free at the heap's end.
    const std::uintptr_t start = HeapEnd();
    mallopt(M_TOP_PAD, static_cast<int>(kHeapRoom));
    void* volatile block = malloc(kGrowingBlock);
    free(block);
    mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));

    // A large page covers an aligned 2 MiB of the room. When the heap could not grow (another
    // allocator in the process, or no room at the heap's end) the end has not moved: nothing to ask.
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = HeapEnd();
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace ruvo::platform
