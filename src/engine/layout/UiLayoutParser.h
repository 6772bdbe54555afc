#pragma once
// Factors from the 1080 x 1920 design to the window (DeviceScreen's size).
// Layout positions, sizes and fonts are multiplied by MinScale; backgrounds by
// the larger of XScale and YScale. The factors are 0 until start-up calls
// setDesignResolutionSize; nothing reads them at static initialisation.
//
// parse builds a layout file into nodes in three walks over its record tree
// (each record before its children): creation, placement, action start, so
// a placement may refer to any record of the file, earlier or later.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Node.h"

class UiLayoutParser {
public:
    static constexpr int kResolutionExactFit = 1;
    static constexpr int kResolutionNoBorder = 2;
    static constexpr int kResolutionShowAll = 3;
    static constexpr int kResolutionFixedHeight = 4;
    static constexpr int kResolutionFixedWidth = 5;

    static inline int ResolutionPolicy = kResolutionNoBorder;
    static inline double DesignResolutionWidth = 0;
    static inline double DesignResolutionHeight = 0;
    static inline double XScale = 0;
    static inline double YScale = 0;
    static inline double MinScale = 0;
    // Design aspect (height / width) over window aspect.
    static inline double RadioScale = 0;

    // Sets every field from the design size, the policy and the window size.
    static void setDesignResolutionSize(double width, double height, int policy);
    static bool isDesignResolutionSet() { return designSet_; }
    // Back to the state before setDesignResolutionSize (tests).
    static void reset();

    static double ScaleX(double x) { return XScale * x; }
    static double ScaleY(double y) { return YScale * y; }

    // Layout files are outside data: bounded in bytes and decoding depth by
    // Common::loadSceneFile, in records and record depth here.
    static constexpr std::size_t kMaxRecords = 20000;
    static constexpr std::size_t kMaxRecordDepth = 64;

    using NamedNodes = std::vector<std::pair<std::string, platform::Node::Ptr>>;

    // The root of the layout file, read and decoded by Common::loadSceneFile
    // (through the search paths; JSON for ".json", MessagePack for ".mp"), or
    // null when it cannot be read or decoded (logged). Records without a parent live as long as the
    // root. `named` receives the nodes that the file entered under a name, in creation order.
    static platform::Node::Ptr parse(const std::string& file, NamedNodes* named = nullptr);
    // The same for file content at hand; `type` is "json" or "mp".
    static platform::Node::Ptr parseData(const std::string& data, const std::string& type,
                                         const std::string& debugName, NamedNodes* named = nullptr);
    // The same for a decoded record tree.
    static platform::Node::Ptr parseContent(const nlohmann::json& content,
                                            const std::string& debugName,
                                            NamedNodes* named = nullptr);
    // Parses the layout and prints one line per named node (position, content
    // size, scale, z-order, visibility, a button's touch priority). False when
    // the file yields no root.
    static bool dumpLayout(const std::string& file);
    static bool dumpLayout(const std::string& file, std::ostream& out);

private:
    static inline bool designSet_ = false;
};
