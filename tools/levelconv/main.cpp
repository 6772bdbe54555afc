// levelconv: turns level sources (levels/level_N.txt) into the level files
// the game reads (data/level_N.mp).
//
//   levelconv --config bubbleconfig.json --out DATA_DIR SOURCE...
//
// Every file is decoded again with the game's own decoder before it is
// written; a source that would lose an entry on loading (two entries on one
// cell, an entry the game skips) fails the conversion.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "board/BubbleConfig.h"
#include "board/LevelFile.h"
#include "board/LevelSource.h"
#include "engine/core/DataDecoder.h"

namespace {

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and renames, so a failed run leaves no half file.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool convert(const std::string& source, const BubbleConfig& config,
             const std::filesystem::path& outDir) {
    std::string name = std::filesystem::path(source).filename().string();
    auto number = LevelSource::levelNumber(name);
    if (!number) {
        std::cerr << "levelconv: " << source << ": the name must be level_N.txt\n";
        return false;
    }
    auto text = readText(source);
    if (!text) {
        std::cerr << "levelconv: " << source << ": cannot be read\n";
        return false;
    }
    LevelSourceResult parsed = LevelSource::parse(*text, config);
    if (!parsed.level) {
        std::cerr << "levelconv: " << source << ": " << parsed.error << "\n";
        return false;
    }
    std::string file = LevelFile::path(*number);
    // Two entries on one cell would load as one: refused, not converted.
    std::string problem = LevelSource::checkLoadable(*parsed.level, config, file);
    if (!problem.empty()) {
        std::cerr << "levelconv: " << source << ": " << problem << "\n";
        return false;
    }
    std::vector<std::uint8_t> bytes = LevelFile::encode(*parsed.level);
    std::filesystem::path target = outDir / std::filesystem::path(file).filename();
    if (!writeFile(target, bytes)) {
        std::cerr << "levelconv: " << target.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

int usage() {
    std::cerr << "usage: levelconv --config bubbleconfig.json --out DATA_DIR SOURCE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string configPath;
    std::string outDir;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--config" || arg == "--out") && i + 1 < argc) {
            (arg == "--config" ? configPath : outDir) = argv[++i];
        } else if (arg.starts_with("--")) {
            return usage();
        } else {
            sources.push_back(arg);
        }
    }
    if (configPath.empty() || outDir.empty() || sources.empty()) {
        return usage();
    }
    auto configText = readText(configPath);
    auto content = configText ? DataDecoder::decodeJson(*configText, configPath) : std::nullopt;
    if (!content || !content->is_object()) {
        std::cerr << "levelconv: " << configPath << ": not a readable bubble configuration\n";
        return 1;
    }
    BubbleConfig config(*content);
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (const auto& source : sources) {
        ok = convert(source, config, outDir) && ok;
    }
    return ok ? 0 : 1;
}
