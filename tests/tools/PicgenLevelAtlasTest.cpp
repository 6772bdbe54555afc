// The level screen's atlases as the build wrote them into the data root:
// start-up loads them with the others into one frame cache, so they must hold
// their pictures and share no frame name with another atlas (a later atlas
// would silently replace the earlier picture).

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

// A plist dict is a flat run of key and value elements, so a key's value is the sibling right
// after it. A missing key gives a null node, and pugixml answers lookups on a null node with more
// null nodes, so callers can chain them unchecked.
pugi::xml_node valueOf(const pugi::xml_node& dict, const std::string& key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (key == k.text().get()) {
            return k.next_sibling();
        }
    }
    return {};
}

// Names come back in document order, which the list comparison in the test relies on.
std::vector<std::string> frameNames(const std::string& plist) {
    pugi::xml_document doc;
    const std::string path = std::string(HEXPOP_DATA_ROOT) + "/hd/" + plist;
    if (!doc.load_file(path.c_str())) {
        // ADD_FAILURE is used because the ASSERT macros need a function that returns void; the
        // test goes on with an empty list.
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::vector<std::string> names;
    const pugi::xml_node frames = valueOf(doc.child("plist").child("dict"), "frames");
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        names.emplace_back(k.text().get());
    }
    return names;
}

TEST(PicgenLevelAtlas, HoldsTheLevelPicturesAndSharesNoNameWithOtherAtlases) {
    const std::map<std::string, std::vector<std::string>> expected = {
        {"UI_new1.plist",
         {"level_topbar.png", "level_scorebar_frame.png", "level_scorebar_fill.png",
          "level_goal_panel.png", "level_shooter_base.png"}},
        {"UI_new2.plist",
         {"level_star_slot_empty.png", "level_star_slot_full.png", "level_line_star.png",
          "level_shots_badge.png", "level_btn_pause.png", "level_btn_pause_pressed.png",
          "level_btn_swap.png", "level_btn_swap_pressed.png", "level_btn_skill.png",
          "level_btn_skill_pressed.png", "booster_changecolor.png", "booster_auxiliaryline.png",
          "booster_morebubble.png", "booster_lightbubble.png", "booster_bombbubble.png",
          "booster_lock.png", "booster_count_badge.png", "booster_selected.png"}},
    };
    // Maps a frame name to the first atlas that holds it. A failed emplace keeps that entry, so
    // the message can name the earlier atlas; a name repeated inside one atlas fails too.
    std::map<std::string, std::string> owner;
    for (const char* atlas :
         {"UI1.plist", "UI2.plist", "bubbles.plist", "UI_new1.plist", "UI_new2.plist"}) {
        const auto names = frameNames(atlas);
        EXPECT_FALSE(names.empty()) << atlas;
        for (const auto& n : names) {
            auto [it, fresh] = owner.emplace(n, atlas);
            EXPECT_TRUE(fresh) << n << " is in " << it->second << " and " << atlas;
        }
        // Vector equality covers order and count, so an extra or moved frame fails as well as a
        // missing one.
        if (auto e = expected.find(atlas); e != expected.end()) {
            EXPECT_EQ(names, e->second) << atlas;
        }
    }
}

}  // namespace
