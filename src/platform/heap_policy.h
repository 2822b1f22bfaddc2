#pragma once
// How the program's heap behaves: set once, first thing in the program entry.

namespace ruvo::platform {

// The start-up fills some fifty megabytes of pictures (the archive's, decoded on a few threads,
// and a screen-sized one for every scene), and a fresh page costs far more than the pixels
// written into it: each 4 KiB page is a fault of its own. So every thread shares one heap, kept
// in one piece: the heap reserves its room up front, asks the system for 2 MiB pages there, and
// keeps what it was given for reuse instead of handing large blocks back on every free. The
// reserved room is address space only; a page counts once it is written. Without such pages
// from the system the heap still reuses its memory rather than faulting it in anew.
void PrepareHeap();

}  // namespace ruvo::platform
