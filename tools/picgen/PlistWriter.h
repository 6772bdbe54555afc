/*
 * Builds the whole property list as one string in memory and touches no file itself. writePlist
 * walks the frames in the order given, nests the fields of each under its name, then adds the
 * page's metadata. Small local lambdas format the numbers and wrap the tags, and names and values
 * put through them are escaped by xmlEscape on the way.
 */
#pragma once

// Writes an atlas description as a property list in the usual sprite-sheet
// form: "frames" (frame, offset, rotated, sourceColorRect, sourceSize) and
// "metadata" (format 2, size, textureFileName). Header-only.

#include "AtlasFrame.h"

#include <string>
#include <vector>

namespace picgen {

// Works byte by byte in a single pass, so the ampersand of an inserted entity is not escaped a
// second time, and the bytes of multi-byte UTF-8 characters pass through unchanged. Empty text
// gives an empty string.
inline std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

inline std::string writePlist(const std::vector<AtlasFrame>& frames, const std::string& textureFile,
                              int pageWidth, int pageHeight) {
    auto i = [](int v) { return std::to_string(v); };
    auto rect = [&](int x, int y, int w, int h) {
        return "{{" + i(x) + "," + i(y) + "},{" + i(w) + "," + i(h) + "}}";
    };
    auto key = [](const std::string& indent, const std::string& k) {
        return indent + "<key>" + xmlEscape(k) + "</key>\n";
    };
    auto str = [](const std::string& indent, const std::string& v) {
        return indent + "<string>" + xmlEscape(v) + "</string>\n";
    };

    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out +=
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    out += "<plist version=\"1.0\">\n";
    out += "    <dict>\n";
    out += key("        ", "frames");
    out += "        <dict>\n";
    const std::string in = "                ";
    for (const AtlasFrame& f : frames) {
        out += key("            ", f.name);
        out += "            <dict>\n";
        out += key(in, "frame") + str(in, rect(f.frame.x, f.frame.y, f.frame.w, f.frame.h));
        // The offsets come as counts of halves, so halfToText, not i, turns them into text.
        out += key(in, "offset") +
               str(in, "{" + halfToText(f.offsetHalfX()) + "," + halfToText(f.offsetHalfY()) + "}");
        out += key(in, "rotated") + in + "<false/>\n";
        // Where the trimmed part lies within the source picture. Width and height are taken from
        // frame, which fits because frames are written as not rotated: 30 by 20 trimmed at 4, 6
        // gives {{4,6},{30,20}}.
        out += key(in, "sourceColorRect") + str(in, rect(f.trimX, f.trimY, f.frame.w, f.frame.h));
        out +=
            key(in, "sourceSize") + str(in, "{" + i(f.sourceWidth) + "," + i(f.sourceHeight) + "}");
        out += "            </dict>\n";
    }
    out += "        </dict>\n";
    out += key("        ", "metadata");
    out += "        <dict>\n";
    const std::string mi = "            ";
    out += key(mi, "format") + mi + "<integer>2</integer>\n";
    out += key(mi, "realTextureFileName") + str(mi, textureFile);
    out += key(mi, "size") + str(mi, "{" + i(pageWidth) + "," + i(pageHeight) + "}");
    out += key(mi, "textureFileName") + str(mi, textureFile);
    out += "        </dict>\n";
    out += "    </dict>\n";
    out += "</plist>\n";
    return out;
}

}  // namespace picgen
