// The bubble atlas as the build wrote it into the data root: the board cuts
// every bubble from "bubbles.json" (no fallback for a missing entry) and the
// frame cache serves the same pictures from "bubbles.plist", so every picture
// that the bubble configuration or the board names must be in both, at the
// same place and at the size the board scales it by.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kHd = std::string(HEXPOP_DATA_ROOT) + "/hd/";
constexpr int kCell = 128;  // pixels per cell of a one-cell bubble

// Names the board, the bullets and the level loader use as literals or build
// in code, whatever the configuration says. The value is the picture's width
// in cells: multi-cell pictures are drawn over 2 (middle) or 3 (big) cells.
const std::map<std::string, int> kBoardNames = {
    {"9.png", 1},  // rainbow bullet
    {"200.png", 1},
    {"500000000.png", 1},  // skill bullet
    {"10000000.png", 1},   // first picture of every pooled bubble
    // The specials that the level loader translates short names into.
    {"60000000.png", 1},
    {"70000000.png", 1},
    {"80000000.png", 1},
    {"90000000.png", 1},
    {"100000000.png", 1},
    {"200000000.png", 1},
    {"300000000.png", 1},
    {"400000000.png", 1},
    // Multi-cell bubbles of the size table and the broken ice pictures.
    {"common1_size3.png", 2},
    {"common2_size3.png", 2},
    {"common3_size3.png", 2},
    {"common4_size3.png", 2},
    {"common5_size3.png", 2},
    {"common1_size7.png", 3},
    {"common2_size7.png", 3},
    {"common3_size7.png", 3},
    {"common4_size7.png", 3},
    {"common5_size7.png", 3},
    {"ice_size3.png", 2},
    {"ice_size7.png", 3},
    {"task_size3.png", 2},
    {"task_size7.png", 3},
    {"ice_size3broken.png", 2},
    {"ice_size7broken.png", 3},
};

struct Rect {
    int x = -1, y = -1, w = -1, h = -1;
    bool operator==(const Rect&) const = default;
};

struct Frame {
    Rect frame;
    int sourceW = -1, sourceH = -1;
};

struct Atlas {
    int pageW = 0, pageH = 0;
    std::map<std::string, Frame> frames;
};

pugi::xml_node valueOf(const pugi::xml_node& dict, const std::string& key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (key == k.text().get()) {
            return k.next_sibling();
        }
    }
    return {};
}

Atlas readPlist() {
    Atlas atlas;
    pugi::xml_document doc;
    const std::string path = kHd + "bubbles.plist";
    if (!doc.load_file(path.c_str())) {
        ADD_FAILURE() << "cannot read " << path;
        return atlas;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    std::sscanf(valueOf(valueOf(root, "metadata"), "size").text().get(), "{%d,%d}", &atlas.pageW,
                &atlas.pageH);
    const pugi::xml_node frames = valueOf(root, "frames");
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node d = k.next_sibling("dict");
        Frame f;
        std::sscanf(valueOf(d, "frame").text().get(), "{{%d,%d},{%d,%d}}", &f.frame.x, &f.frame.y,
                    &f.frame.w, &f.frame.h);
        std::sscanf(valueOf(d, "sourceSize").text().get(), "{%d,%d}", &f.sourceW, &f.sourceH);
        atlas.frames[k.text().get()] = f;
    }
    return atlas;
}

Atlas readFrameList() {
    Atlas atlas;
    std::ifstream in(kHd + "bubbles.json");
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("frames") || !j.contains("meta")) {
        ADD_FAILURE() << "cannot read " << kHd << "bubbles.json";
        return atlas;
    }
    atlas.pageW = j["meta"]["size"].value("w", 0);
    atlas.pageH = j["meta"]["size"].value("h", 0);
    for (const auto& [name, e] : j["frames"].items()) {
        Frame f;
        const auto& r = e["frame"];
        f.frame = {r.value("x", -1), r.value("y", -1), r.value("w", -1), r.value("h", -1)};
        f.sourceW = e["sourceSize"].value("w", -1);
        f.sourceH = e["sourceSize"].value("h", -1);
        atlas.frames[name] = f;
    }
    return atlas;
}

// Every picture name of the configuration: the single roles and every list.
std::set<std::string> configuredNames() {
    std::set<std::string> names;
    const std::string path = std::string(HEXPOP_DATA_ROOT) + "/data/bubbleconfig.json";
    std::ifstream in(path);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        ADD_FAILURE() << "cannot read " << path;
        return names;
    }
    for (const auto& [key, value] : j.items()) {
        if (value.is_string()) {
            names.insert(value.get<std::string>());
        }
        if (value.is_array()) {
            for (const auto& v : value) {
                if (v.is_string()) {
                    names.insert(v.get<std::string>());
                }
            }
        }
    }
    return names;
}

// Width in cells the board draws a picture over: multi-cell names from the
// table, everything else one cell.
int cellsOf(const std::string& name) {
    auto it = kBoardNames.find(name);
    return it == kBoardNames.end() ? 1 : it->second;
}

class PicgenSpecials : public ::testing::Test {
protected:
    void SetUp() override {
        plist_ = readPlist();
        list_ = readFrameList();
        wanted_ = configuredNames();
        for (const auto& [name, cells] : kBoardNames) {
            (void)cells;
            wanted_.insert(name);
        }
    }

    Atlas plist_, list_;
    std::set<std::string> wanted_;
};

TEST_F(PicgenSpecials, EveryNamedPictureIsInBothDescriptionsAtOnePlace) {
    for (const std::string& name : wanted_) {
        SCOPED_TRACE(name);
        const auto p = plist_.frames.find(name);
        const auto l = list_.frames.find(name);
        EXPECT_NE(p, plist_.frames.end()) << "missing from bubbles.plist";
        EXPECT_NE(l, list_.frames.end()) << "missing from bubbles.json";
        if (p == plist_.frames.end() || l == list_.frames.end()) {
            continue;
        }
        EXPECT_EQ(p->second.frame, l->second.frame);
        EXPECT_EQ(p->second.sourceW, l->second.sourceW);
        EXPECT_EQ(p->second.sourceH, l->second.sourceH);
    }
}

TEST_F(PicgenSpecials, PicturesAreSquareUntrimmedAndSizedByTheirCells) {
    // The board scales a bubble by the untrimmed width alone and ignores any
    // trim offset, so a picture must be an untrimmed square of its cells.
    for (const std::string& name : wanted_) {
        SCOPED_TRACE(name);
        const auto l = list_.frames.find(name);
        if (l == list_.frames.end()) {
            continue;  // reported by the test above
        }
        const int side = kCell * cellsOf(name);
        EXPECT_EQ(l->second.sourceW, side);
        EXPECT_EQ(l->second.sourceH, side);
        EXPECT_EQ(l->second.frame.w, side);
        EXPECT_EQ(l->second.frame.h, side);
    }
}

TEST_F(PicgenSpecials, OnePageThatTheGameLoadsHoldsEveryFrameWithoutOverlap) {
    // Start-up loads "bubbles.plist" only, so everything must fit one page.
    EXPECT_EQ(plist_.pageW, list_.pageW);
    EXPECT_EQ(plist_.pageH, list_.pageH);
    EXPECT_GT(list_.pageW, 0);
    EXPECT_LE(list_.pageW, 2048);
    EXPECT_LE(list_.pageH, 2048);
    std::vector<std::pair<std::string, Rect>> placed;
    for (const auto& [name, f] : list_.frames) {
        const Rect& r = f.frame;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= list_.pageW && r.y + r.h <= list_.pageH)
            << name << " lies outside the page";
        for (const auto& [other, o] : placed) {
            const bool overlap =
                r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_FALSE(overlap) << name << " overlaps " << other;
        }
        placed.emplace_back(name, r);
    }
}

}  // namespace
