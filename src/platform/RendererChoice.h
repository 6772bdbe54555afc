#pragma once
// Which SDL renderer draws the window. An accelerated renderer pays off only
// on real graphics hardware: where OpenGL is a software rasteriser (Mesa's
// llvmpipe and the like), SDL's software renderer presenting the window's
// framebuffer directly costs a fraction of the time and memory.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The desktop option --renderer.
enum class RendererMode { Auto, Software, Accelerated };

std::optional<RendererMode> parseRendererMode(std::string_view name);
const char* rendererModeName(RendererMode mode);

// What an accelerated renderer turned out to be once opened: SDL's name for
// it ("opengl", "opengles2", "direct3d11", "metal", ...) and, for the OpenGL
// kinds, the driver's GL_RENDERER text (empty when it could not be read).
struct AcceleratedRendererInfo {
    std::string name;
    std::string driver;
};

enum class RendererKind { Software, Accelerated };

// True when the driver text names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view driver);

// The renderer to use, given the mode and what the accelerated renderer was
// (nullopt: none opened). `software` always gives software; `accelerated`
// takes any accelerated renderer that opened; `auto` takes it only when it is
// known to be hardware: an OpenGL driver must name itself and not be a
// software rasteriser.
RendererKind chooseRenderer(RendererMode mode, const std::optional<AcceleratedRendererInfo>& info);

}  // namespace platform
