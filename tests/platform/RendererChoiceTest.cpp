// Which renderer draws the window, from the option and what the accelerated
// renderer turned out to be.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/RendererChoice.h"

namespace {

using platform::AcceleratedRendererInfo;
using platform::RendererKind;
using platform::RendererMode;

// One row of the decision table. An empty info stands for no accelerated renderer having opened,
// and what is the text printed if the row fails.
struct Case {
    const char* what;
    RendererMode mode;
    std::optional<AcceleratedRendererInfo> info;
    RendererKind expected;
};

constexpr auto Auto = RendererMode::Auto;
constexpr auto Soft = RendererMode::Software;
constexpr auto Accel = RendererMode::Accelerated;
constexpr auto SW = RendererKind::Software;
constexpr auto HW = RendererKind::Accelerated;

// Fills in the OpenGL renderer name so that a row needs to give just the driver text.
AcceleratedRendererInfo gl(const char* driver) {
    return {"opengl", driver};
}

// Under Auto no shared word settles the matter: "LLVM 15.0.6" stands in the llvmpipe row
// (software) and the AMD row (hardware), "Mesa" in the swrast and Intel rows. Empty driver text
// means software for opengl but not for direct3d11 or metal. Forced accelerated overrides the
// driver text, yet still ends in software when nothing opened or the renderer itself is
// "software".
const Case kCases[] = {
    {"llvmpipe is software", Auto, gl("llvmpipe (LLVM 15.0.6, 256 bits)"), SW},
    {"softpipe is software", Auto, gl("softpipe"), SW},
    {"swrast is software", Auto, {{"opengles2", "Mesa swrast"}}, SW},
    {"Windows' fallback is software", Auto, gl("GDI Generic"), SW},
    {"SwiftShader is software", Auto, {{"opengles2", "Google SwiftShader"}}, SW},
    {"a driver that names no hardware is not trusted", Auto, gl(""), SW},
    {"no accelerated renderer opened", Auto, std::nullopt, SW},
    {"SDL's own software renderer", Auto, {{"software", ""}}, SW},
    {"a real Intel card", Auto, gl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), HW},
    {"a real AMD card", Auto, gl("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"), HW},
    {"a real NVIDIA card", Auto, gl("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"), HW},
    {"Direct3D has no driver text to read", Auto, {{"direct3d11", ""}}, HW},
    {"Metal", Auto, {{"metal", ""}}, HW},
    {"forced software on a real card", Soft, gl("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"), SW},
    {"forced software without a card", Soft, std::nullopt, SW},
    {"forced accelerated takes llvmpipe", Accel, gl("llvmpipe (LLVM 15.0.6, 256 bits)"), HW},
    {"forced accelerated that did not open", Accel, std::nullopt, SW},
    {"forced accelerated that is SDL's software", Accel, {{"software", ""}}, SW},
};

TEST(RendererChoice, DecisionTable) {
    for (const Case& c : kCases) {
        EXPECT_EQ(platform::chooseRenderer(c.mode, c.info), c.expected) << c.what;
    }
}

TEST(RendererChoice, OptionNamesRoundTripAndOthersAreRefused) {
    for (RendererMode m : {Auto, Soft, Accel}) {
        // A refused name would give an empty optional, which equals no mode, so this fails for it
        // too.
        EXPECT_EQ(platform::parseRendererMode(platform::rendererModeName(m)), m);
    }
    // A bad name yields an empty optional instead of a default mode; the capitalised "Software"
    // and the renderer name "opengl" count as bad.
    for (const char* bad : {"", "gpu", "Software", "opengl"}) {
        EXPECT_FALSE(platform::parseRendererMode(bad).has_value()) << bad;
    }
}

}  // namespace
