// Every property command on a small fixture layout, on a 720 x 1280 window
// (MinScale 2/3), plus the widget commands through stand-in classes that
// implement the layout interfaces.

#include <functional>

#include "engine/LayoutFixture.h"
#include "engine/layout/LayoutTargets.h"
#include "engine/layout/ObjectOperator.h"
#include "engine/widgets/RepeatSprite.h"
#include "platform/LabelBMFont.h"
#include "platform/LabelTTF.h"
#include "platform/ParticleSystem.h"
#include "platform/Sprite.h"
#include "platform/XBMPLabel.h"

namespace {

using json = nlohmann::json;
using platform::Node;

// Sends property commands to parsed nodes and checks the result in points, where m = 720 / 1080 =
// 2/3 turns design units into points. A test parses a layout, finds the node through ObjectCreator
// by id or name, and either checks what the parse itself applied or sends a further command
// through ObjectOperator::changeValue. Fake widgets write down the interface calls they receive,
// so both their order and their arguments can be compared. The parsed root has to be held during
// the checks, since the registries do not keep nodes alive.
constexpr double m = 720.0 / 1080;

class PropertyCommandTest : public LayoutFixture {
protected:
    // The base fixture comes first, then the window size, so that layouts parsed in the tests are
    // scaled for 720 x 1280. In a 1080 x 1920 design both axes give the same factor: 720 / 1080 =
    // 1280 / 1920 = 2/3.
    void SetUp() override {
        LayoutFixture::SetUp();
        setWindow(720, 1280);
        addFrame("other.png", 30, 20);
    }

    // Sprite 2 (box.png shown 200 x 100), node 3 (150 x 150, centred anchor)
    // and the reference node 4 (600 x 300 at 300, 300, zero anchor).
    Node::Ptr parseFixture() {
        // The picture is 100 x 50 and the record asks for 200 x 100, so the sprite starts with a
        // scale of 2m = 4/3 on both axes. The width and height rows below start from that.
        const json sprite = {{"type", "Sprite"}, {"id", 2},          {"parent", 1},
                             {"name", "sprite"}, {"img", "box.png"}, {"width", 200},
                             {"height", 100},    {"zorder", 0},      {"visible", true}};
        // PositionTypeX and PositionTypeY name the key that places each axis. Here they are posx
        // and posy, so 300 becomes 300 * m = 200 points.
        const json ref = {{"type", "Node"},
                          {"id", 4},
                          {"parent", 1},
                          {"name", "ref"},
                          {"width", 600},
                          {"height", 300},
                          {"zorder", 0},
                          {"visible", true},
                          {"PositionTypeX", "posx"},
                          {"posx", 300},
                          {"PositionTypeY", "posy"},
                          {"posy", 300}};
        // A child of node 4, so its aligned positions count from node 4's lower left corner. The
        // centred anchor brings half its own size, 150 * m / 2 = 50 points, into each expected
        // value.
        const json node = {{"type", "Node"},     {"id", 3},         {"parent", 4},
                           {"name", "node"},     {"width", 150},    {"height", 150},
                           {"zorder", 0},        {"visible", true}, {"AnchorPointX", 0.5},
                           {"AnchorPointY", 0.5}};
        return parseJson("fixture.json", rootWith(json::array({sprite, ref, node})));
    }
};

// A table of commands, one per row, each run on a freshly parsed fixture. A row can therefore rely
// on the starting values of parseFixture(), whatever the rows before it changed.
TEST_F(PropertyCommandTest, EachCommandOnTheFixture) {
    // extra holds the further keys of a command, such as the id of the reference node or
    // SameScale. check gets the node after the command has run.
    struct Case {
        const char* name;
        int id;
        json value;
        json extra;
        std::function<void(Node& n)> check;
    };
    // The cast to a reference throws std::bad_cast when the node is no Sprite, so a wrong class
    // shows up as a failed test.
    auto sprite = [](Node& n) -> platform::Sprite& { return dynamic_cast<platform::Sprite&>(n); };
    const double g = 10 * m;  // a gap of 10 design units
    // A null opacity means fully opaque, 255, and is no error. An unknown command and
    // ShowDebugBackground must leave the sprite visible. The last row shows that height on a plain
    // node changes the content size, 300 * m = 200 points, where on a sprite it changes the scale.
    const Case cases[] = {
        {"visible", 2, false, {}, [](Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"posx",
         2,
         540,
         {},
         [](Node& n) {
             // 540 design units * 2/3 = 360 points.
             EXPECT_DOUBLE_EQ(n.getPositionX(), 360);
             // The remembered position is in points as well, so it must not be multiplied by m a
             // second time.
             EXPECT_DOUBLE_EQ(*LayoutInfo::of(n).posX, 360);
         }},
        {"posy", 2, 300, {}, [](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionY(), 200); }},
        {"zorder",
         2,
         5,
         {},
         [](Node& n) {
             EXPECT_EQ(n.getLocalZOrder(), 5);
             // The order is kept in two places, on the node and in its layout info, and the
             // command has to update both.
             EXPECT_EQ(LayoutInfo::of(n).zorder, 5);
         }},
        {"opacity", 2, 100, {}, [](Node& n) { EXPECT_EQ(n.getOpacity(), 100); }},
        {"opacity", 2, nullptr, {}, [](Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"color",
         2,
         65408,
         {},
         [](Node& n) {
             // 65408 is 0x00FF80, read as red, green, blue: 0, 255, 128.
             EXPECT_EQ(n.getColor(), (platform::Color3B{0, 255, 128}));
         }},
        {"AnchorPointX",
         3,
         0.25,
         {},
         [](Node& n) { EXPECT_EQ(n.getAnchorPoint(), platform::Vec2(0.25, 0.5)); }},
        {"AnchorPointY",
         3,
         1,
         {},
         [](Node& n) { EXPECT_EQ(n.getAnchorPoint(), platform::Vec2(0.5, 1)); }},
        {"angle", 2, 30, {}, [](Node& n) { EXPECT_DOUBLE_EQ(n.getRotation(), 30); }},
        {"isFlipX", 2, true, {}, [&](Node& n) { EXPECT_TRUE(sprite(n).isFlippedX()); }},
        {"isFlipY", 2, true, {}, [&](Node& n) { EXPECT_TRUE(sprite(n).isFlippedY()); }},
        {"img",
         2,
         "other.png",
         {},
         [](Node& n) { EXPECT_EQ(n.getContentSize(), platform::Size(30, 20)); }},
        {"ShowDebugBackground", 2, true, {}, [](Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"no such command", 2, 1, {}, [](Node& n) { EXPECT_TRUE(n.isVisible()); }},
        // Node 3 is 100 x 100 points inside node 4, 400 x 200 points at (200, 200).
        {"AlignLeftWithNode",
         3,
         10,
         {{"PosXOtherId", 4}},
         [&](Node& n) {
             // 400 is node 4's width and 50 half of node 3's, so x is about 356.67: the node's
             // right edge ends up g beyond the right edge of the reference. AlignRightWithNode
             // counts from the other side, 50 + g, with the left edge g inside.
             EXPECT_DOUBLE_EQ(n.getPositionX(), 400 - 50 + g);
             EXPECT_DOUBLE_EQ(*LayoutInfo::of(n).posX, 400 - 50 + g);
         }},
        {"AlignRightWithNode",
         3,
         10,
         {{"PosXOtherId", 4}},
         [&](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionX(), 50 + g); }},
        {"AlignTopWithNode",
         3,
         10,
         {{"PosYOtherId", 4}},
         [&](Node& n) {
             // 200 is node 4's height here, not its position: y is about 143.33, which puts the
             // top edge g below the top of the reference.
             EXPECT_DOUBLE_EQ(n.getPositionY(), 200 - 50 - g);
             // The rows after this one differ in two ways. RightWithNode adds node 4's own
             // position, 200 + 400 + 50 + g, and TopWithNode does so too but counts only half the
             // gap. The two centring commands ignore their value, be it 999 or null, and use half
             // the reference's size: 200 across and 100 up.
             EXPECT_DOUBLE_EQ(*LayoutInfo::of(n).posY, 200 - 50 - g);
         }},
        {"AlignBottomWithNode",
         3,
         10,
         {{"PosYOtherId", 4}},
         [&](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionY(), 50 + g); }},
        {"RightWithNode",
         3,
         10,
         {{"PosXOtherId", 4}},
         [&](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionX(), 200 + 400 + 50 + g); }},
        {"LeftWithNode",
         3,
         10,
         {{"PosXOtherId", 4}},
         [&](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionX(), 200 - 400 - 50 - g); }},
        {"TopWithNode",
         3,
         10,
         {{"PosYOtherId", 4}},
         [&](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionY(), 200 + 200 + 50 + g / 2); }},
        {"BottomWithNode",
         3,
         10,
         {{"PosYOtherId", 4}},
         [&](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionY(), 200 - 200 - 50 - g / 2); }},
        {"AlignCenterXWithNode",
         3,
         999,
         {{"PosXOtherId", 4}},
         [](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionX(), 200); }},
        {"AlignCenterYWithNode",
         3,
         nullptr,
         {{"PosYOtherId", 4}},
         [](Node& n) { EXPECT_DOUBLE_EQ(n.getPositionY(), 100); }},
        // Sprite 2: content 100 x 50, layout scale 2m, remembered 100 x 50.
        {"width",
         2,
         300,
         {},
         [](Node& n) {
             // 300 * m points over a picture 100 wide gives 3m = 2. The height keeps its 2m, since
             // SameScale is absent.
             EXPECT_NEAR(n.getScaleX(), 3 * m, 1e-9);
             EXPECT_NEAR(n.getScaleY(), 2 * m, 1e-9);
             // The layout scale is remembered along with the node's own, so that later steps start
             // from the new width.
             EXPECT_NEAR(LayoutInfo::of(n).originalX, 3 * m, 1e-9);
         }},
        {"width",
         2,
         300,
         {{"SameScale", true}},
         [](Node& n) {
             EXPECT_NEAR(n.getScaleX(), 3 * m, 1e-9);
             // With SameScale the height takes over the factor of the width: 3m instead of 2m.
             EXPECT_NEAR(n.getScaleY(), 3 * m, 1e-9);
         }},
        {"width",
         2,
         -2,
         {{"SameScale", true}},
         [](Node& n) {
             // -2 is replaced by the window's width, 720, which is then scaled like any design
             // width: 720 * m = 480 points, a factor of 7.2m = 4.8.
             EXPECT_NEAR(n.getScaleX() * 100, 720 * m, 1e-9);
             // The same factor on the height of 50 gives 240 points.
             EXPECT_NEAR(n.getScaleY() * 50, 50 * 7.2 * m, 1e-9);
         }},
        {"width",
         2,
         -1,
         {},
         [](Node& n) {
             // -1 is replaced by the picture's own width, 100, so the factor is 100 * m / 100 = m.
             EXPECT_NEAR(n.getScaleX(), m, 1e-9);
             EXPECT_NEAR(n.getScaleY(), 2 * m, 1e-9);
         }},
        {"height",
         2,
         200,
         {},
         [](Node& n) {
             // Height alone leaves the width at 2m. The height becomes 200 * m / 50 = 4m = 8/3.
             EXPECT_NEAR(n.getScaleX(), 2 * m, 1e-9);
             EXPECT_NEAR(n.getScaleY(), 4 * m, 1e-9);
             EXPECT_NEAR(LayoutInfo::of(n).originalY, 4 * m, 1e-9);
         }},
        {"height",
         2,
         100,
         {{"SameScale", true}},
         [](Node& n) {
             // 100 * m / 50 = 2m, now taken by both axes. Both already stood at 2m, so this row
             // also shows that a repeated size does not add up.
             EXPECT_NEAR(n.getScaleX(), 2 * m, 1e-9);
             EXPECT_NEAR(n.getScaleY(), 2 * m, 1e-9);
         }},
        {"height",
         3,
         300,
         {},
         [](Node& n) { EXPECT_NEAR(n.getContentSize().height, 300 * m, 1e-9); }},
    };
    for (const Case& c : cases) {
        // All rows share the checks below, so the trace is what tells which command failed.
        SCOPED_TRACE(testing::Message()
                     << c.name << " " << c.value.dump() << " " << c.extra.dump());
        // The new root replaces the nodes under ids 1 to 4 in the registries. It has to stay in
        // scope until check has run, because nothing else owns the nodes.
        auto root = parseFixture();
        ASSERT_TRUE(root);
        json command = {{"name", c.name}, {"id", c.id}, {"value", c.value}};
        // An extra written as {} is a null json, not an object, and update() would throw on it.
        if (c.extra.is_object()) {
            command.update(c.extra);
        }
        ObjectOperator::changeValue(command);
        auto node = ObjectCreator::getObjectById(c.id);
        // A failed ASSERT leaves the whole test, so the rows after it are not run.
        ASSERT_TRUE(node);
        c.check(*node);
    }
}

// Each command gets a value it cannot use, and the test then compares all the properties, not just
// the named one. A command that falls back to a default or touches its neighbour fails here.
TEST_F(PropertyCommandTest, AbsentOrWrongValuesLeaveThePropertyWithAWarning) {
    struct Case {
        const char* name;
        json value;
    };
    // The values are of the wrong kind or out of range: true is no angle and a negative number no
    // colour. Opacity appears only with a text, because null is a valid value for it.
    const Case cases[] = {{"posx", nullptr},    {"posy", "abc"},     {"angle", true},
                          {"zorder", nullptr},  {"color", "red"},    {"AnchorPointX", nullptr},
                          {"visible", nullptr}, {"opacity", "half"}, {"color", -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = parseFixture();
        ASSERT_TRUE(root);
        auto n = ObjectCreator::getObjectById(2);
        // Values that differ from what the fixture gives, so that a reset to a default would be
        // seen as a change.
        n->setPosition(7, 8);
        n->setRotation(9);
        n->setLocalZOrder(3);
        n->setOpacity(44);
        // Colour and anchor are not set but noted as they are, to be compared after the command.
        const auto color = n->getColor();
        const auto anchor = n->getAnchorPoint();
        // Drops what the parse has logged, so the warning looked for below can come only from the
        // command.
        logs.clear();
        ObjectOperator::changeValue({{"name", c.name}, {"id", 2}, {"value", c.value}});
        EXPECT_EQ(n->getPosition(), platform::Vec2(7, 8));
        EXPECT_EQ(n->getRotation(), 9);
        EXPECT_EQ(n->getLocalZOrder(), 3);
        EXPECT_EQ(n->getOpacity(), 44);
        EXPECT_EQ(n->getColor(), color);
        EXPECT_EQ(n->getAnchorPoint(), anchor);
        EXPECT_TRUE(n->isVisible());
        EXPECT_TRUE(logged("left unchanged")) << c.name;
    }
}

TEST_F(PropertyCommandTest, MissingNodesAndReferencesAreLoggedAndLeaveNodesUnplaced) {
    auto root = parseFixture();
    ASSERT_TRUE(root);
    auto n = ObjectCreator::getObjectById(3);
    n->setPosition(5, 6);
    // Two ways to lack a reference: id 99 belongs to no node, and the next command has no
    // PosYOtherId at all, which the log shows as (none). Neither may move the node, not even by
    // the gap.
    ObjectOperator::changeValue(
        {{"name", "RightWithNode"}, {"id", 3}, {"value", 10}, {"PosXOtherId", 99}});
    ObjectOperator::changeValue({{"name", "AlignTopWithNode"}, {"id", 3}, {"value", 10}});
    EXPECT_EQ(n->getPosition(), platform::Vec2(5, 6));
    EXPECT_TRUE(logged("reference 99 not found"));
    EXPECT_TRUE(logged("reference (none) not found"));
    // Here the node to change is itself missing, so there is nothing to compare and the log line
    // is the whole result.
    ObjectOperator::changeValue({{"name", "posx"}, {"id", 12345}, {"value", 1}});
    EXPECT_TRUE(logged("no node under that id"));
}

TEST_F(PropertyCommandTest, ChangeParentKeepsTheNodeAlive) {
    auto root = parseFixture();
    auto n = ObjectCreator::getObjectById(3);
    std::weak_ptr<Node> weak = n;
    // Gives up the test's own pointer, so that the tree is the last owner. Taking the node from
    // parent 4 before node 2 holds it would then free it, unless the command keeps a pointer
    // during the move.
    n.reset();
    ObjectOperator::changeParent({{"id", 3}, {"parentid", 2}});
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock()->getParent(), ObjectCreator::getObjectById(2).get());
}

// --- widgets through the layout interfaces ---

class FakeButton : public platform::Node, public LayoutButtonTarget {
public:
    // The label is a real child node, because its colour and position are set on the node directly
    // and read back from there. The picture and text setters only write to calls.
    FakeButton() {
        label_ = platform::Node::create();
        addChild(label_);
    }
    void setLayoutPicture(const std::string& f) override { calls.push_back("picture " + f); }
    // Only the green part is written down, which is enough for the record's 0x00ff00:
    // "pictureColor 255".
    void setLayoutPictureColor(const platform::Color3B& c) override {
        calls.push_back("pictureColor " + std::to_string(c.g));
    }
    void setLayoutPictureVisible(bool v) override {
        calls.push_back(std::string("pictureVisible ") + (v ? "1" : "0"));
    }
    // A fixed size that the expected calls build on: it gives the proportion for SameScale and the
    // size used when a record says 0.
    platform::Size getLayoutPictureSize() const override { return platform::Size(100, 50); }
    // The sizes arrive in design units, and the fake turns them into points as its content size.
    // The label's centred position depends on that.
    void setLayoutSize(double w, double h) override {
        calls.push_back("size " + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        setContentSize(platform::Size(w * m, h * m));
    }
    void setLayoutLabelFont(const std::string& f) override { calls.push_back("font " + f); }
    void setLayoutLabelText(const std::string& t) override { calls.push_back("text " + t); }
    platform::Node* getLayoutLabel() const override { return label_.get(); }

    std::vector<std::string> calls;
    platform::Node::Ptr label_;
};

TEST_F(PropertyCommandTest, ButtonRecordsDriveTheButtonClass) {
    json seen;
    // The factory gets the whole record and keeps a copy in seen, so the test can check what a
    // button class has to work with at creation.
    LayoutFactory::registerKind("XButton", [&](const json& record) {
        seen = record;
        return std::make_shared<FakeButton>();
    });
    auto root = parseJson("button.json", rootWith(json::array({
                                             {{"type", "XButton"},
                                              {"id", 2},
                                              {"parent", 1},
                                              {"name", "play"},
                                              {"BtnLabelText", "Go"},
                                              {"BtnBackground", "box.png"},
                                              {"SameScale", true},
                                              {"BtnBackgroundWidth", 300},
                                              {"BtnBackgroundHeight", 0},
                                              {"BtnBackgroundColor", 0x00ff00},
                                              {"BtnClickSound", "click.ogg"},
                                              {"BtnLabelColor", 0xff0000},
                                              {"BtnLabelColorPosX", 40},
                                              {"BtnLabelColorPosY", -1},
                                              {"HideBackground", true},
                                              {"angle", 15},
                                              {"width", 300},
                                              {"height", 150},
                                              {"zorder", 2},
                                              {"visible", true}},
                                         })));
    auto button = std::dynamic_pointer_cast<FakeButton>(ObjectCreator::getObjectByName("play"));
    ASSERT_TRUE(button);
    EXPECT_EQ(seen["BtnLabelText"], "Go");
    EXPECT_EQ(button->getParent(), root.get());
    // The width command comes first and, through SameScale, sets the height too. The height of 0
    // then sets both sides again, so 100x50 is what remains. Text and picture are missing from the
    // list because the build leaves them to the factory, which reads them from the record.
    const std::vector<std::string> expected = {"pictureColor 255",
                                               "size 300x150",  // SameScale: 50 * 300 / 100
                                               "size 100x50",   // 0: the picture's own size
                                               "pictureVisible 0"};
    EXPECT_EQ(button->calls, expected);
    EXPECT_EQ(info(button).clicksound, "click.ogg");
    EXPECT_TRUE(info(button).isbutton);
    // Kept in design units, as written in the record, and not as 200 points.
    EXPECT_EQ(info(button).originalWidth, 300);
    EXPECT_EQ(button->label_->getColor(), (platform::Color3B{255, 0, 0}));
    EXPECT_DOUBLE_EQ(button->label_->getPositionX(), 40);  // points, unscaled
    // -1 centres the label in the button: the last size was 50 high, so the content is 50 * m high
    // and its middle is at about 16.67.
    EXPECT_DOUBLE_EQ(button->label_->getPositionY(), 50 * m / 2);
    EXPECT_DOUBLE_EQ(button->getRotation(), 15);
    EXPECT_EQ(button->getLocalZOrder(), 2);

    // The commands the build does not send, by hand.
    ObjectOperator::changeValue({{"name", "BtnLabelText"}, {"id", 2}, {"value", "Stop"}});
    ObjectOperator::changeValue({{"name", "BtnLabelFont"}, {"id", 2}, {"value", "fonts/a.fnt"}});
    ObjectOperator::changeValue({{"name", "BtnLabelFont"}, {"id", 2}, {"value", "/etc/a.fnt"}});
    ObjectOperator::changeValue({{"name", "BtnBackground"}, {"id", 2}, {"value", "other.png"}});
    // The refused font name came between the accepted one and this picture. With the accepted font
    // directly before the picture, the refused one cannot have reached the button.
    EXPECT_EQ(button->calls.back(), "picture other.png");
    EXPECT_EQ(button->calls[button->calls.size() - 2], "font fonts/a.fnt");
    // The remembered font has to stay at the last accepted name as well.
    EXPECT_EQ(info(button).font, "fonts/a.fnt");
    EXPECT_TRUE(logged("refused file name \"/etc/a.fnt\""));
}

// No factory is registered for XButton here, so the default applies: the record becomes a sprite
// of its background picture that is still marked as a button.
TEST_F(PropertyCommandTest, TheButtonStandInIsASpriteOfItsPicture) {
    auto root = parseJson("stand.json", rootWith(json::array({{{"type", "XButton"},
                                                               {"id", 2},
                                                               {"parent", 1},
                                                               {"name", "b"},
                                                               {"BtnLabelText", ""},
                                                               {"BtnBackground", "box.png"},
                                                               {"BtnBackgroundWidth", 200},
                                                               {"BtnBackgroundHeight", 100},
                                                               {"width", 200},
                                                               {"height", 100},
                                                               {"zorder", 0},
                                                               {"visible", true}}})));
    auto b = std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("b"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(info(b).isbutton);
    // 100 wide at a scale of 2m, which is 200 design units or about 133.33 points.
    EXPECT_NEAR(b->getContentSize().width * b->getScaleX(), 200 * m, 1e-9);
}

// Writes each call down as a word and a number or text. Of the colours only one part is kept, red
// for the text and blue for the stroke, so 0x100000 reads "color 16" and 0x03 reads "stroke 3".
class FakeLabel : public platform::Node, public LayoutTextTarget {
public:
    void setLayoutFontName(const std::string& f) override { calls.push_back("font " + f); }
    void setLayoutFontSize(double s) override { calls.push_back("size " + std::to_string(int(s))); }
    void setLayoutText(const std::string& t) override { calls.push_back("text " + t); }
    void setLayoutTextColor(const platform::Color3B& c) override {
        calls.push_back("color " + std::to_string(c.r));
    }
    void setLayoutStrokeColor(const platform::Color3B& c) override {
        calls.push_back("stroke " + std::to_string(c.b));
    }
    void setLayoutStrokeSize(double s) override {
        calls.push_back("strokesize " + std::to_string(int(s)));
    }
    // The alignment is written as the number of its enum value; "right" is expected as 2.
    void setLayoutAlignment(LayoutTextAlignment a) override {
        calls.push_back("align " + std::to_string(int(a)));
    }
    std::vector<std::string> calls;
};

TEST_F(PropertyCommandTest, LabelRecordsDriveTheLabelClassesInOrder) {
    // One fake serves all three kinds, so differences between the call lists come from how the
    // parser treats each kind and not from the label class.
    auto fake = [](const json&) { return std::make_shared<FakeLabel>(); };
    LayoutFactory::registerKind("StrokeTTFFont", fake);
    LayoutFactory::registerKind("XBMPLabel", fake);
    LayoutFactory::registerKind("LabelBMFont", fake);
    // The common part of the four records. fonttext is a number on purpose: it has to reach the
    // label as the text "120".
    const json text = {{"fontsize", 45},
                       {"fontfile", "arial.ttf"},
                       {"color", 0x100000},
                       {"strokecolor", 0x03},
                       {"strokesize", 4},
                       {"fonttext", 120},
                       {"TextAlignment", "right"},
                       {"visible", true},
                       {"zorder", 0},
                       {"width", 10},
                       {"height", 10}};
    json stroke = text, bmp = text, bm = text, loose = text;
    // update() overwrites keys that are already there, so each record can replace the font file or
    // alignment of the common part.
    stroke.update({{"type", "StrokeTTFFont"}, {"id", 2}, {"parent", 1}, {"name", "stroke"}});
    bmp.update({{"type", "XBMPLabel"},
                {"id", 3},
                {"parent", 1},
                {"name", "bmp"},
                {"fontfile", "fonts/digits.json"}});
    bm.update({{"type", "LabelBMFont"},
               {"id", 4},
               {"parent", 1},
               {"name", "bm"},
               {"fontfile", "fonts/a.fnt"},
               {"TextAlignment", "middle"}});
    // This record has no parent key, and its font file leads out of the folder.
    loose.update(
        {{"type", "StrokeTTFFont"}, {"id", 5}, {"name", "loose"}, {"fontfile", "../secret.ttf"}});
    auto root = parseJson("labels.json", rootWith(json::array({stroke, bmp, bm, loose})));
    // Returns a copy of the list. The name must belong to a FakeLabel, since the result of the
    // cast is used without a check.
    auto calls = [](const char* name) {
        return std::dynamic_pointer_cast<FakeLabel>(ObjectCreator::getObjectByName(name))->calls;
    };
    // The order is part of the check: for a StrokeTTFFont the size comes before the font, and the
    // alignment follows the text.
    EXPECT_EQ(calls("stroke"),
              (std::vector<std::string>{"size 45", "font arial.ttf", "color 16", "stroke 3",
                                        "strokesize 4", "text 120", "align 2"}));
    EXPECT_TRUE(info(ObjectCreator::getObjectByName("stroke")).isStrokeTTFFont);
    // For an XBMPLabel the font comes before the size and loses its .json ending. Stroke and
    // alignment are not passed on, although the record has both.
    EXPECT_EQ(calls("bmp"),
              (std::vector<std::string>{"font fonts/digits", "size 45", "color 16", "text 120"}));
    // An alignment text that is none of the three does nothing.
    EXPECT_EQ(calls("bm"), (std::vector<std::string>{"font fonts/a.fnt", "color 16", "text 120"}));
    // Without a parent the label still takes its own properties; the unsafe
    // font name is refused.
    EXPECT_EQ(calls("loose"), (std::vector<std::string>{"size 45", "color 16", "stroke 3",
                                                        "strokesize 4", "text 120", "align 2"}));
    EXPECT_TRUE(logged("refused file name \"../secret.ttf\""));
}

// The same commands on the platform's own label classes, with no factory registered, so the
// default kinds and their interfaces are tested together.
TEST_F(PropertyCommandTest, PlatformLabelsTakeTheLabelCommands) {
    const json text = {{"fontsize", 45},  {"fonttext", "12"}, {"TextAlignment", "center"},
                       {"visible", true}, {"zorder", 0},      {"width", 10},
                       {"height", 10},    {"parent", 1},      {"color", 0x00ff00}};
    json bm = text, bmp = text, ttf = text;
    bm.update({{"type", "LabelBMFont"}, {"id", 2}, {"name", "bm"}, {"fontfile", "fonts/no.fnt"}});
    bmp.update({{"type", "XBMPLabel"}, {"id", 3}, {"name", "bmp"}, {"fontfile", "fonts/no.json"}});
    ttf.update({{"type", "StrokeTTFFont"}, {"id", 4}, {"name", "ttf"}, {"fontfile", "arial"}});
    auto root = parseJson("platformlabels.json", rootWith(json::array({bm, bmp, ttf})));
    auto bmNode =
        std::dynamic_pointer_cast<platform::LabelBMFont>(ObjectCreator::getObjectByName("bm"));
    ASSERT_TRUE(bmNode);
    EXPECT_EQ(bmNode->getString(), "12");
    EXPECT_EQ(bmNode->getAlignment(), platform::TextHAlignment::Center);
    EXPECT_EQ(bmNode->getColor(), (platform::Color3B{0, 255, 0}));
    auto bmpNode =
        std::dynamic_pointer_cast<platform::XBMPLabel>(ObjectCreator::getObjectByName("bmp"));
    ASSERT_TRUE(bmpNode);
    EXPECT_EQ(bmpNode->getFontDescription(), "fonts/no");
    // The size is handed on in design units: 45, not 45 * m = 30.
    EXPECT_EQ(bmpNode->getFontSize(), 45);
    EXPECT_EQ(bmpNode->getString(), "12");
    auto ttfNode =
        std::dynamic_pointer_cast<platform::LabelTTF>(ObjectCreator::getObjectByName("ttf"));
    ASSERT_TRUE(ttfNode);
    EXPECT_EQ(ttfNode->getString(), "12");
    // Set for the default class too, so the flag does not depend on a registered factory.
    EXPECT_TRUE(info(ttfNode).isStrokeTTFFont);
}

// Stands in for a line node. It adds the pushed child itself, since whoever implements
// pushLayoutChild takes on the job of placing the child in the tree.
class FakeLine : public platform::Node, public LayoutLineTarget {
public:
    void pushLayoutChild(const platform::Node::Ptr& child, double gap) override {
        pushed.push_back(gap);
        addChild(child);
    }
    void setLayoutHorizontal(bool h) override { horizontal = h; }
    std::vector<double> pushed;
    bool horizontal = false;
};

TEST_F(PropertyCommandTest, SpritesInALineNodeAreLinedUpByIt) {
    LayoutFactory::registerKind("XLineNode",
                                [](const json&) { return std::make_shared<FakeLine>(); });
    // The sprites name the line, id 2, as their parent. They are called "unknown", so they do not
    // enter the registry of names.
    auto sprite = [](int id) {
        return json{{"type", "Sprite"}, {"id", id},        {"parent", 2},
                    {"img", "box.png"}, {"width", 100},    {"height", 50},
                    {"zorder", 0},      {"visible", true}, {"name", "unknown"}};
    };
    // The key is spelled LineIsHorizonal, and a record has to use that very spelling to be read.
    auto root = parseJson("line.json", rootWith(json::array({{{"type", "XLineNode"},
                                                              {"id", 2},
                                                              {"parent", 1},
                                                              {"name", "line"},
                                                              {"LineIsHorizonal", true},
                                                              {"width", 0},
                                                              {"height", 0},
                                                              {"zorder", 0},
                                                              {"visible", true}},
                                                             sprite(3),
                                                             sprite(4)})));
    auto line = std::dynamic_pointer_cast<FakeLine>(ObjectCreator::getObjectByName("line"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->horizontal);
    // One gap for each sprite. The records have no key for it, so 2 is what the parser passes by
    // itself.
    EXPECT_EQ(line->pushed, (std::vector<double>{2, 2}));
    // Two children and not four: the parser leaves the adding to the line and does not add the
    // sprites again.
    EXPECT_EQ(line->getChildrenCount(), 2u);
}

// Shows which particle settings follow the screen scale and which do not. Speed, its variance and
// the size variance are multiplied by m, while times, angles and the direction stay as they are in
// the record.
TEST_F(PropertyCommandTest, ExplosionSettingsAreScaledAndTheSystemStopped) {
    writePng("spark.png", 24, 24);
    auto root = parseJson("boom.json", rootWith(json::array({{{"type", "XExplosionNode"},
                                                              {"id", 2},
                                                              {"parent", 1},
                                                              {"name", "boom"},
                                                              {"TotalParticle", 40},
                                                              {"Texture", "spark.png"},
                                                              {"Duration", 0.2},
                                                              {"Life", 1.5},
                                                              {"LifeVar", 0.5},
                                                              {"ExplosionDirectionX", 3},
                                                              {"ExplosionDirectionY", -4},
                                                              {"Speed", 300},
                                                              {"SpeedVar", 30},
                                                              {"Angle", 90},
                                                              {"AngleVar", 45},
                                                              {"StartSize", -1},
                                                              {"StartSizeVar", 6},
                                                              {"StartColor", 0xff0000},
                                                              {"StartColorVar", 0},
                                                              {"EndColor", 0x0000ff},
                                                              {"EndColorVar", 0},
                                                              {"width", 0},
                                                              {"height", 0},
                                                              {"zorder", 0},
                                                              {"visible", true}}})));
    auto ps =
        std::dynamic_pointer_cast<platform::ParticleSystem>(ObjectCreator::getObjectByName("boom"));
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->getParent(), root.get());
    EXPECT_EQ(ps->getTotalParticles(), 40);
    EXPECT_DOUBLE_EQ(ps->getDuration(), 0.2);
    EXPECT_DOUBLE_EQ(ps->getLife(), 1.5);
    EXPECT_EQ(ps->getGravity(), platform::Vec2(3, -4));  // unscaled
    // 300 * m = 200, and below 30 * m = 20.
    EXPECT_NEAR(ps->getSpeed(), 200, 1e-9);
    EXPECT_NEAR(ps->getSpeedVar(), 20, 1e-9);
    EXPECT_DOUBLE_EQ(ps->getAngleVar(), 45);
    // A StartSize of -1 asks for the width of the texture, so spark.png has to be written before
    // the parse.
    EXPECT_DOUBLE_EQ(ps->getStartSize(), 24);  // the picture's width, unscaled
    // 6 * m = 4: the variance is scaled even where the size itself comes from the picture.
    EXPECT_NEAR(ps->getStartSizeVar(), 4, 1e-9);
    // The colour number becomes parts from 0 to 1, and alpha, which the record does not have, is
    // 1.
    EXPECT_EQ(ps->getStartColor(), (platform::ParticleColor{1, 0, 0, 1}));
    EXPECT_EQ(ps->getEndColor(), (platform::ParticleColor{0, 0, 1, 1}));
    EXPECT_TRUE(ps->getTexture());
    // The system is built but stopped, so a layout does not set off its explosion just by being
    // loaded.
    EXPECT_FALSE(ps->isActive());
}

TEST_F(PropertyCommandTest, RepeatingSpritesTileSafeFilesOnly) {
    writePng("tile.png", 16, 16);
    writePng("tile2.png", 8, 8);
    // The region of 64 x 32 is the same for all three, so only the picture name decides how each
    // one turns out.
    auto rep = [](int id, const std::string& name, const std::string& img) {
        return json{{"type", "RepeatSprite"}, {"id", id},    {"parent", 1},
                    {"name", name},           {"img", img},  {"width", 64},
                    {"height", 32},           {"zorder", 0}, {"visible", true}};
    };
    auto root = parseJson(
        "rep.json", rootWith(json::array({rep(2, "tiles", "tile.png"), rep(3, "bad", "../tile.png"),
                                          rep(4, "abs", dir.file("tile.png"))})));
    auto tiles =
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("tiles"));
    ASSERT_TRUE(tiles);
    EXPECT_TRUE(info(tiles).isRepeatSprite);
    // The 16 x 16 picture fills this region as 4 x 2 tiles.
    EXPECT_EQ(tiles->getContentSize(), platform::Size(64, 32));  // the region, unscaled
    EXPECT_NEAR(tiles->getScaleX(), m, 1e-9);                    // drawn at MinScale
    ASSERT_TRUE(tiles->getTexture());
    EXPECT_TRUE(tiles->getTexture()->isRepeat());
    // A refused name does not lose the node: the sprite is there and can be found by name, only
    // without a texture.
    for (const char* name : {"bad", "abs"}) {
        auto s = std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(name));
        ASSERT_TRUE(s) << name;
        EXPECT_FALSE(s->getTexture()) << name;
    }
    EXPECT_TRUE(logged("refused picture name \"../tile.png\""));

    ObjectOperator::changeValue({{"name", "img"}, {"id", 2}, {"value", "tile2.png"}});
    // The new picture is 8 wide and the region keeps its size, so it now holds 8 x 4 tiles. Taking
    // the size of the new picture would leave a single one.
    EXPECT_EQ(tiles->getTexture()->pixelsWide(), 8);
    EXPECT_EQ(tiles->getTextureRect(), platform::Rect(0, 0, 64, 32));
    ObjectOperator::changeValue({{"name", "img"}, {"id", 2}, {"value", "/tmp/x.png"}});
    // The refused name leaves the last good texture in place. The command's log line says "file
    // name", where the build's says "picture name".
    EXPECT_EQ(tiles->getTexture()->pixelsWide(), 8);
    EXPECT_TRUE(logged("refused file name \"/tmp/x.png\""));
}

// Layouts make their repeating sprites as RepeatSprite, and a region of -2
// (the window) is the window's size in the base step too, not a size of -2.
TEST_F(PropertyCommandTest, RepeatingSpritesAreRepeatSpritesAndMinusTwoIsTheWindow) {
    writePng("tile.png", 16, 16);
    setWindow(720, 1280);
    auto root = parseJson("rep2.json", rootWith(json::array({{{"type", "RepeatSprite"},
                                                              {"id", 2},
                                                              {"parent", 1},
                                                              {"name", "sky"},
                                                              {"img", "tile.png"},
                                                              {"width", -2},
                                                              {"height", -2}},
                                                             {{"type", "RepeatSprite"},
                                                              {"id", 3},
                                                              {"parent", 1},
                                                              {"name", "own"},
                                                              {"img", "tile.png"},
                                                              {"width", -1},
                                                              {"height", 40}}})));
    auto sky = std::dynamic_pointer_cast<RepeatSprite>(ObjectCreator::getObjectByName("sky"));
    ASSERT_TRUE(sky);
    // The region is the window itself in points, without the factor m.
    EXPECT_EQ(platform::Size(sky->width, sky->height), platform::Size(720, 1280));
    // Content size times scale is the size on screen, so this holds however the two share the
    // work.
    EXPECT_NEAR(sky->getContentSize().width * sky->getScaleX(), 720, 1e-6);
    EXPECT_NEAR(sky->getContentSize().height * sky->getScaleY(), 1280, 1e-6);
    // Needed beside the two checks above, as a negative size times a negative scale would pass
    // them.
    EXPECT_GT(sky->getScaleX(), 0);
    EXPECT_FALSE(logged("size left unchanged"));
    // -1 at creation is the picture's own pixel size.
    auto own = std::dynamic_pointer_cast<RepeatSprite>(ObjectCreator::getObjectByName("own"));
    ASSERT_TRUE(own);
    // tile.png is 16 pixels wide, and that number takes the place of -1.
    EXPECT_EQ(own->width, 16);
}

}  // namespace
