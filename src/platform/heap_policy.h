#pragma once
// How the program's heap behaves: set once, first thing in the program entry.

namespace ruvo::platform {

// The start-up makes and drops many screen-sized pictures, and decodes the archives' pictures on
// a few threads. Left to itself the allocator would keep a dropped picture's memory inside the
// heap (raising the threshold for giving large blocks back each time one is freed) and give each
// decoding thread a heap of its own that stays with its leftovers. Large blocks are given back as
// soon as they are freed instead, and all threads share the one heap: some megabytes less held
// for the rest of the run, at the cost of a fresh page now and then.
void KeepHeapCompact();

}  // namespace ruvo::platform
