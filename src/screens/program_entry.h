#pragma once
// The program entry: guards against a second copy starting, creates the global objects, shows the
// main window (whose start-up loads everything), then runs the window's events until it closes.

namespace ruvo {

// Returns the process exit code: 0 after a normal close or when another copy is starting,
// non-zero when the start-up failed.
int Main();

}  // namespace ruvo
