#pragma once
// Wires the shared HTTP client into the frame loop: completed requests are
// delivered at the start of every frame.

namespace platform {

// Adds a frame-start hook to the director that pumps the shared client (if
// one exists). Call once per director.
void installHttpFrameHook();

}  // namespace platform
