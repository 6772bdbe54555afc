#pragma once
// Finds out what accelerated renderer this display would give, without
// keeping it: opening an OpenGL driver loads it into the process for good
// (Mesa's llvmpipe keeps some 75 MB and 30 threads after the renderer is
// destroyed), so the asking is done by a short-lived child process.

#include <optional>

#include "platform/RendererChoice.h"

struct SDL_Renderer;

namespace platform {

// What the open renderer is; for the OpenGL kinds with the driver's text.
// Call with the renderer's GL context current (right after creating it).
AcceleratedRendererInfo describeRenderer(SDL_Renderer* renderer);

// Opens an accelerated renderer on a hidden window in a child process and
// reports it; nullopt when none opened, the child failed or took longer than
// a few seconds. Must run before this process starts SDL's video subsystem.
std::optional<AcceleratedRendererInfo> probeAcceleratedRenderer();

}  // namespace platform
