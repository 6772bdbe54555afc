// The desktop's layout dump: one line per named node of the parsed file.

#include <sstream>

#include "engine/LayoutFixture.h"

namespace {

// Adds nothing to the shared layout fixture; it gives these tests a suite name of their own.
class LayoutDumpTest : public LayoutFixture {};

TEST_F(LayoutDumpTest, PrintsEachNamedNodeOfTheFile) {
    // Three records carry a name, but the dump counts two: the one called "unknown" is left out of
    // the list. The button hangs below the panel, so its touch value depends on the order of both.
    dir.write("dump.json", rootWith(json::array({
                                        {{"type", "Node"},
                                         {"id", 2},
                                         {"parent", 1},
                                         {"name", "panel"},
                                         {"width", 100},
                                         {"height", 50},
                                         {"zorder", 3},
                                         {"visible", false},
                                         {"PositionTypeX", "posx"},
                                         {"posx", 10}},
                                        {{"type", "XButton"},
                                         {"id", 3},
                                         {"parent", 2},
                                         {"name", "ok"},
                                         {"BtnLabelText", ""},
                                         {"BtnBackground", "box.png"},
                                         {"BtnBackgroundWidth", 100},
                                         {"BtnBackgroundHeight", 50},
                                         {"width", 100},
                                         {"height", 50},
                                         {"zorder", 1},
                                         {"visible", true}},
                                        {{"type", "Node"},
                                         {"id", 4},
                                         {"parent", 1},
                                         {"name", "unknown"},
                                         {"width", 1},
                                         {"height", 1},
                                         {"zorder", 0},
                                         {"visible", true}},
                                    }))
                               .dump());
    // The dump goes to a stream given by the caller, which lets the test read the text back
    // without capturing standard output.
    std::ostringstream out;
    ASSERT_TRUE(UiLayoutParser::dumpLayout("dump.json", out));
    const std::string text = out.str();
    EXPECT_NE(text.find("(2 named nodes)"), std::string::npos) << text;
    // The record places itself horizontally only, so x is the given 10 and y stays at 0. The
    // columns are separated by a tab after the name and by spaces after that.
    EXPECT_NE(text.find("panel\tNode pos=(10.00, 0.00) size=(100.00, 50.00) scale=(1.0000, "
                        "1.0000) z=3 visible=no"),
              std::string::npos)
        << text;
    // The button's priority: minus (1 + (3 + 1) + (0 + 1)).
    EXPECT_NE(text.find("ok\tSprite"), std::string::npos) << text;
    // The button's own order 1 counts as it is, and each ancestor adds its order plus one: 3 + 1
    // for the panel and 0 + 1 for the root. That makes 6, printed as -6.
    EXPECT_NE(text.find("touch=-6"), std::string::npos) << text;

    std::ostringstream missing;
    // A file that cannot be found is reported through the return value, so a caller can tell it
    // from a layout without named nodes.
    EXPECT_FALSE(UiLayoutParser::dumpLayout("nothing.json", missing));
}

}  // namespace
