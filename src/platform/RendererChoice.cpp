/*
 * Turns the renderer option's text into a mode and back, and weighs that mode against what an
 * opened accelerated renderer reported about itself. chooseRenderer decides, with
 * isSoftwareRasteriser judging the driver text. Nothing here calls SDL or keeps state, so equal
 * inputs give equal answers.
 */
#include "platform/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, so bytes above 127 must arrive as unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isOpenGlKind(std::string_view name) {
    return lowered(name).starts_with("opengl");
}

}  // namespace

std::optional<RendererMode> parseRendererMode(std::string_view name) {
    // The match is exact and case-sensitive: "Auto" or an empty name gives nullopt.
    if (name == "auto") {
        return RendererMode::Auto;
    }
    if (name == "software") {
        return RendererMode::Software;
    }
    if (name == "accelerated") {
        return RendererMode::Accelerated;
    }
    return std::nullopt;
}

const char* rendererModeName(RendererMode mode) {
    switch (mode) {
        case RendererMode::Software:
            return "software";
        case RendererMode::Accelerated:
            return "accelerated";
        case RendererMode::Auto:
            break;
    }
    return "auto";
}

bool isSoftwareRasteriser(std::string_view driver) {
    // Mesa's llvmpipe, softpipe and swrast, Vulkan's lavapipe, SwiftShader,
    // and the fallbacks of Windows and macOS.
    static constexpr std::array<std::string_view, 9> kRasterisers = {"llvmpipe",
                                                                     "softpipe",
                                                                     "swrast",
                                                                     "software rasterizer",
                                                                     "lavapipe",
                                                                     "swiftshader",
                                                                     "microsoft basic render",
                                                                     "gdi generic",
                                                                     "apple software renderer"};
    // The table is in lower case and matched anywhere in the lowered text, so "LLVMpipe (256
    // bits)" is found; an empty text matches nothing.
    const std::string text = lowered(driver);
    return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                       [&](std::string_view r) { return text.find(r) != std::string::npos; });
}

RendererKind chooseRenderer(RendererMode mode, const std::optional<AcceleratedRendererInfo>& info) {
    // !info has to be tested before info is read. An empty name is what describeRenderer returns
    // on failure and counts as no renderer.
    if (mode == RendererMode::Software || !info || info->name.empty() ||
        lowered(info->name) == "software") {
        return RendererKind::Software;
    }
    if (mode == RendererMode::Accelerated) {
        return RendererKind::Accelerated;
    }
    // Only Auto gets this far: {"opengl", "llvmpipe"} and {"opengles2", ""} end as Software,
    // {"direct3d11", ""} as Accelerated.
    if (isSoftwareRasteriser(info->driver)) {
        return RendererKind::Software;
    }
    // An OpenGL driver that does not say what it is may well be a rasteriser;
    // other kinds (Direct3D, Metal) have no such text to read.
    if (isOpenGlKind(info->name) && info->driver.empty()) {
        return RendererKind::Software;
    }
    return RendererKind::Accelerated;
}

}  // namespace platform
