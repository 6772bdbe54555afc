#pragma once
// Command-line options of the desktop build (development and tests).

#include <optional>
#include <string>
#include <vector>

#include "platform/RendererChoice.h"

struct DesktopOptions {
    int width = 540;
    int height = 960;
    std::string dataRoot;     // empty: "res" beside the binary
    std::string writableDir;  // empty: the per-user preference directory
    bool headless = false;
    long frames = -1;
    bool fixedStep = false;
    std::optional<unsigned long long> seed;
    std::string screenshot;
    std::optional<bool> online;
    std::string dumpLayout;    // print the named nodes of this layout and quit
    std::string replay;        // timed touches to play (JSON list of {"t","phase","x","y"})
    std::optional<int> level;  // enter this level after start-up
    // The window's renderer: auto takes an accelerated one only on real hardware.
    platform::RendererMode renderer = platform::RendererMode::Auto;
    bool drawEveryFrame = false;  // also the frames in which nothing changed (comparisons)
};

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args,
                                                  std::string& error);
const char* desktopUsage();
