/*
 * Parses a layout file and prints a header line, then one line for each named node. The
 * UiLayoutParser members only forward: the one without a stream picks standard output, and both
 * end in LayoutDump::dumpLayout, which has describe() build each line.
 */
#include "engine/layout/LayoutDump.h"

#include <cstdio>
#include <iostream>
#include <typeinfo>

#include "engine/core/Common.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/UiLayoutParser.h"

namespace LayoutDump {

std::string describe(const std::string& name, const platform::Node& node) {
    char line[512];
    const auto& size = node.getContentSize();
    // Only the numeric part goes through the fixed buffer, where snprintf cuts it at 511
    // characters; name and class are joined as strings and may be any length.
    std::snprintf(
        line, sizeof line, " pos=(%.2f, %.2f) size=(%.2f, %.2f) scale=(%.4f, %.4f) z=%d visible=%s",
        node.getPositionX(), node.getPositionY(), size.width, size.height, node.getScaleX(),
        node.getScaleY(), node.getLocalZOrder(), node.isVisible() ? "yes" : "no");
    std::string text = name + "\t" + Common::className(typeid(node)) + line;
    // find() rather than of(), so describing a node never adds an entry to the side table.
    const LayoutInfo* info = LayoutInfo::find(node);
    if (info && info->isbutton) {
        text += " touch=" + std::to_string(-Common::getInherientZorder(node));
    }
    return text;
}

bool dumpLayout(const std::string& file, std::ostream& out) {
    UiLayoutParser::NamedNodes named;
    platform::Node::Ptr root = UiLayoutParser::parse(file, &named);
    if (!root) {
        out << "dump-layout: " << file << " yields no layout\n";
        return false;
    }
    out << "dump-layout: " << file << " (" << named.size() << " named nodes)\n";
    for (const auto& [name, node] : named) {
        out << describe(name, *node) << '\n';
    }
    return true;
}

}  // namespace LayoutDump

bool UiLayoutParser::dumpLayout(const std::string& file) {
    return dumpLayout(file, std::cout);
}

bool UiLayoutParser::dumpLayout(const std::string& file, std::ostream& out) {
    return LayoutDump::dumpLayout(file, out);
}
