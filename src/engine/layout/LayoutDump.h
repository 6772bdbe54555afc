#pragma once
// Development aid: parses a layout and prints one line per named node, so a
// layout can be checked against the window sizes without looking at it.

#include <iosfwd>
#include <string>

#include "platform/Node.h"

namespace LayoutDump {

// "name<TAB>Class pos=(x, y) size=(w, h) scale=(sx, sy) z=Z visible=yes" and,
// for buttons, " touch=P" (minus the depth order, as a button derives it).
std::string describe(const std::string& name, const platform::Node& node);
// False when the file yields no root (logged by the parser).
bool dumpLayout(const std::string& file, std::ostream& out);

}  // namespace LayoutDump
