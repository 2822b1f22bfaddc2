#include "platform/heap_policy.h"

#include <malloc.h>

namespace ruvo::platform {

namespace {

// Blocks from this size up get pages of their own, returned when the block is freed: a 256 x 256
// picture, well below a screen (800 x 600 x 4 bytes) and above the small texts and records.
constexpr int kOwnPagesFrom = 256 * 1024;

}  // namespace

void KeepHeapCompact() {
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace ruvo::platform
