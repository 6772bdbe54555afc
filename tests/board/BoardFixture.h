/*
 * Gives each board test a fresh BubbleMatrix wired to a FakeHost, which answers the board from
 * plain fields and tallies its calls. SetUp first replaces the process-wide sources for
 * configuration, atlas and game setup, then brings up the scene, runs beforeBoard and only then
 * creates the board. Tests load text rows as a Level, and shoot() hands a placed bullet straight
 * to the collision check without a flight. TearDown puts the shared state back, since those
 * singletons outlive the test.
 */
#pragma once
// A headless board on a 1080 x 1920 window: a running scene with a game
// layer, a recording host, the shipped bubble configuration, a small atlas,
// and helpers that load small boards from rows of text and aim bullets.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestData.h"
#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleAtlas.h"
#include "board/BubbleKind.h"
#include "board/BubbleMatrix.h"
#include "board/BulletColors.h"
#include "board/BulletPool.h"
#include "board/LevelFile.h"
#include "board/LevelSource.h"
#include "board/NameMap.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "platform/SpriteFrameCache.h"

namespace boardtest {

// Stands in for the level scene. The fields at the top are answers a test may change at any time;
// the counters and lists further down record what the board asked for.
class FakeHost : public BoardHost {
public:
    int stateValue = STATE_GAMING;
    bool notBuy = false;
    bool autoShoot = false;
    double auxEnd = 5000;
    std::optional<std::string> lastColor;
    int sameCount = 0;
    // Both stay null until SetUp fills them. The host shares ownership, so TearDown must reset
    // these too or the nodes would outlive the scene.
    platform::Node::Ptr layer;
    platform::Node::Ptr scene;
    double headLine = 1700;
    double bottomLine = 400;
    double dropLine = 0;
    double autoTop = 1500;
    platform::Vec2 bulletBag{0, 0};
    double banner = 0;

    // Nothing sets these tallies back between shots, so a test that fires several times sees
    // running totals.
    int score = 0;
    int pending = 0;
    int prepared = 0;
    int shotsCompleted = 0;
    int bulletChecks = 0;
    int removeAnimations = 0;
    int reflections = 0;
    int shootChange = 0;
    std::vector<int> removeSounds;
    std::vector<std::string> effects;
    int skillCount = 0;

    int state() const override { return stateValue; }
    bool isnotBuyBullet() const override { return notBuy; }
    bool isAutoShoot() const override { return autoShoot; }
    double auxiliaryEndY() const override { return auxEnd; }
    void setAuxiliaryEndY(double y) override { auxEnd = y; }
    std::optional<std::string> lastCreateBulletColor() const override { return lastColor; }
    int sameBulletCount() const override { return sameCount; }
    // Counts a run of equal colours: 1.png, 1.png, 2.png gives 1, 2, 1. The comparison has to come
    // before lastColor is overwritten, or every call would look like a repeat.
    void setSameBulletData(const std::string& c) override {
        sameCount = (lastColor && *lastColor == c) ? sameCount + 1 : 1;
        lastColor = c;
    }
    platform::Node* gameLayer() override { return layer.get(); }
    // Effects go to the scene itself, not to the game layer, so a test looking for them must
    // search the scene's children.
    platform::Node* effectLayer() override { return scene.get(); }
    double headLineY() const override { return headLine; }
    double bottomLineY() const override { return bottomLine; }
    double dropLineY() const override { return dropLine; }
    double autoShootTopLineY() const override { return autoTop; }
    platform::Vec2 bulletBagPosition() const override { return bulletBag; }
    double bannerHeight() const override { return banner; }
    void prepareBullet() override { ++prepared; }
    void shootComplete() override { ++shotsCompleted; }
    void checkBulletCount() override { ++bulletChecks; }
    void playBubbleRemoveAnimation() override { ++removeAnimations; }
    // The next wall segment's target, or none to let the bullet stop there.
    std::optional<platform::Vec2> nextTarget;
    // Replaces the wall bounce with a scripted one: a set nextTarget sends the bullet on at its
    // present speed, and without one the flight ends here.
    void reflection(Bubble& b) override {
        ++reflections;
        if (nextTarget) {
            auto to = *nextTarget;
            // Cleared before shoot() so that one target serves one bounce; the next wall contact
            // then ends the flight unless the test has set a new target.
            nextTarget.reset();
            b.shoot(to.x, to.y, b.speed, *this);
        } else {
            b.endFlight();
        }
    }
    void changeShootCount(int delta) override { shootChange += delta; }
    void changeScore(int s) override { score += s; }
    void setToAddScore(int s) override { pending += s; }
    // Moves the pending points over in one go. With score 100 and pending 30 it leaves 130 and 0,
    // so a second call adds nothing.
    void changeScorebyToAddScore() override {
        score += pending;
        pending = 0;
    }
    // Keeps only the count; the position, the colour and the flag are dropped.
    void particlebulletshoot(platform::Vec2, const std::optional<std::string>&, int count,
                             bool) override {
        skillCount += count;
    }
    void playEffect(const std::string& file) override { effects.push_back(file); }
    void playRemoveSound(int times) override { removeSounds.push_back(times); }

    // Goal bar and its animated picture.
    platform::Node::Ptr goalBarNode;
    platform::Node::Ptr snow;
    platform::Vec2 snowScale{1, 1};
    int honeyArrivals = 0;
    int taskArrivals = 0;
    platform::Node* goalBar() override { return goalBarNode.get(); }
    platform::Node::Ptr goalBarSnow() override { return snow; }
    platform::Vec2 goalBarSnowScale() const override { return snowScale; }
    void onHoneyArrived() override { ++honeyArrivals; }
    void onTaskArrived() override { ++taskArrivals; }
};

// Rows of a small board, top row first, one token a column: "." empty,
// "1".."5" plain colours, "1du" poison, "1xin" cure, "H" honey, "S" spike,
// "N" null, "R" rainbow, any other token a picture name.
inline std::string pictureOf(const std::string& token) {
    // The optional names read below are dereferenced unchecked, so the configuration source must
    // be in place before any row is translated.
    const BubbleConfig& c = BubbleConfig::getInstance();
    if (token == "H") {
        return *c.getHoneyBubble();
    }
    if (token == "S") {
        return *c.getSpikeBubble();
    }
    if (token == "N") {
        return *c.getNullColorBubble();
    }
    if (token == "R") {
        return "9.png";
    }
    // The token "1du" is looked up as "1du.png". A token the map does not know is returned
    // unchanged, which lets a row name a picture in full.
    if (auto n = NameMap::lookup(token + ".png")) {
        return *n;
    }
    return token;
}

// Builds a Level from text without a file. The honey totals come from the caller and are not
// counted from the "H" tokens, so a test that needs them has to pass them.
inline Level levelOf(const std::vector<std::string>& rows, int honey = 0, int big = 0) {
    Level level;
    level.totalHeight = static_cast<int>(rows.size());
    level.honeycount = honey;
    level.bigHoneyCount = big;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Text runs from the top down while board rows count up from the bottom: of three lines,
        // the first becomes row 2 and the last row 0.
        int row = static_cast<int>(rows.size() - 1 - r);
        std::istringstream in(rows[r]);
        std::string token;
        int column = 0;
        // Tokens are split at whitespace, so indentation and wide gaps carry no meaning and an
        // empty cell needs its dot. The line ". 1 H" puts a bubble in columns 1 and 2.
        while (in >> token) {
            if (token != ".") {
                level.bubbles.push_back({{column, row}, pictureOf(token), 0});
            }
            ++column;
        }
    }
    return level;
}

class BoardFixture : public ::testing::Test {
protected:
    static constexpr double kW = 98;
    static constexpr double kH = 83;

    void SetUp() override {
        // SDL picks its drivers when it initialises, so both variables must be set before the
        // director's init. The dummy drivers let the tests run without a display or sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        // The director's surface is a tenth of the 1080 x 1920 reported by DeviceScreen below, so
        // board coordinates keep full size while little is drawn.
        options.width = 108;
        options.height = 192;
        options.headless = true;
        options.fixedStep = true;
        ASSERT_TRUE(platform::Director::getInstance().init(options));
        DeviceScreen::setSize(1080, 1920);
        UiLayoutParser::MinScale = 1;
        const nlohmann::json config = shippedConfigJson();
        // The lambda holds its own copy of the JSON and returns another on each call, so the
        // source stays valid after SetUp returns. The reset that follows drops an instance built
        // from an earlier source.
        BubbleConfig::setSource([config] { return std::optional<nlohmann::json>(config); });
        BubbleConfig::resetInstance();
        BubbleKinds::reset();
        // The names are read from BubbleConfig when the source is called, so the configuration
        // source has to be set for as long as this one is in use.
        BubbleAtlas::setSource([] {
            // Every picture of the configuration and the rainbow, 128 pixels square.
            nlohmann::json frames = nlohmann::json::object();
            std::vector<std::string> names = {"9.png"};
            for (const auto& n : BubbleConfig::getInstance().getSpecialBubbles()) {
                names.push_back(n);
            }
            for (const auto& n : BubbleConfig::getInstance().getNormalBubble()) {
                names.push_back(n);
            }
            names.push_back(*BubbleConfig::getInstance().getSkillBubble());
            int x = 0;
            for (const auto& n : names) {
                frames[n] = {{"frame", {{"x", x}, {"y", 0}, {"w", 128}, {"h", 128}}},
                             {"sourceSize", {{"w", 128}, {"h", 128}}}};
                // Frames lie in one row, 130 apart for pictures 128 wide: x is 0, 130, 260 and so
                // on, which leaves a gap of 2. A name listed twice keeps its last frame.
                x += 130;
            }
            return std::optional<std::string>(nlohmann::json{{"frames", frames}}.dump());
        });
        // The process id in the name keeps test processes that run at the same time from
        // overwriting each other's file.
        setupPath = std::filesystem::temp_directory_path() /
                    ("hexpop_board_setup_" + std::to_string(::getpid()) + ".json");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before GameSetup is pointed at it.
        std::ofstream(setupPath) << R"({"LoadMoveInSpeed": 1600})";
        GameSetup::resetForTesting(setupPath.string());
        // A constant seed makes random draws repeat from run to run.
        platform::seedRandom(7);

        scene = platform::Scene::create();
        layer = platform::Node::create();
        scene->addChild(layer);
        platform::Director::getInstance().runWithScene(scene);
        host.layer = layer;
        host.scene = scene;
        // Placed between the host's set-up and the board's creation, so that an override can still
        // change host fields or enter layout elements the board looks for while it is created.
        beforeBoard();
        board = BubbleMatrix::create(host);
        layer->addChild(board);
    }

    // The level scene's shipped layout, parsed as the scene parses it, so the
    // board finds the elements it copies (the score pictures, the task icons,
    // the explosion). Call it from beforeBoard.
    void useLevelLayout() {
        useDataRoot();
        Helper::addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/", true);
        // Set before the parse, so TearDown undoes the search path and the factories even when the
        // assertion below fails. That assertion leaves only this function; the calling beforeBoard
        // goes on.
        levelLayoutRoot = true;
        WidgetFactories::registerAll();
        Helper::cacheResource();
        levelLayout = UiLayoutParser::parse("GameScene.json");
        ASSERT_NE(levelLayout, nullptr);
    }

    // Enters a node in the layout registry under `name`, as the level
    // scene's layout does, and keeps it for the test.
    void addLayoutElement(const std::string& name, const platform::Node::Ptr& node) {
        elements[name] = node;
        ObjectCreator::enterInNamedPool(name, node);
    }

    // Runs after the scene is up and before the board is made.
    virtual void beforeBoard() {}

    // Finds the built data root's pictures, animations and particles.
    void useDataRoot() {
        // Also serves as TearDown's list of paths to remove; it stays empty in tests that never
        // call this.
        dataPaths = {std::string(HEXPOP_DATA_ROOT) + "/hd", std::string(HEXPOP_DATA_ROOT)};
        for (const auto& p : dataPaths) {
            platform::FileUtils::getInstance().addSearchPath(p, true);
        }
    }

    // GoogleTest calls this even after a fatal failure in SetUp, so each step must cope with
    // members that were never filled.
    void TearDown() override {
        for (const auto& p : dataPaths) {
            platform::FileUtils::getInstance().removeSearchPath(p);
        }
        // The board has two holders, the class's own instance and this fixture's pointer, and both
        // have to let go.
        BubbleMatrix::destroyInstance();
        board.reset();
        BulletPool::clear();
        BulletColors::setAllColor({});
        layer.reset();
        scene.reset();
        host.layer.reset();
        host.scene.reset();
        host.goalBarNode.reset();
        host.snow.reset();
        elements.clear();
        levelLayout.reset();
        ObjectCreator::clear();
        if (levelLayoutRoot) {
            Helper::removeSearchPath(std::string(HEXPOP_DATA_ROOT) + "/");
            LayoutFactory::resetToDefaults();
            platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        }
        // Comes after the fixture has released its nodes, so none of its pointers keeps a node
        // alive past the director.
        platform::Director::purge();
        BubbleAtlas::setSource({});
        BubbleConfig::setSource({});
        BubbleConfig::resetInstance();
        BubbleKinds::reset();
        GameSetup::resetForTesting();
        std::filesystem::remove(setupPath);
    }

    void load(const std::vector<std::string>& rows, int honey = 0, int big = 0) {
        board->loadLevelData(levelOf(rows, honey, big));
        // Let the slide (if any) end, so shots are taken.
        runFor(3);
    }

    void runFor(double seconds) {
        auto& d = platform::Director::getInstance();
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 3 seconds give 180
        // frames, 0.01 gives one and 0.008 gives none.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            d.runFrame(1.0 / 60);
        }
    }

    // The result is relative to the board, not to the layer; bulletToward adds the board's
    // position for that reason.
    platform::Vec2 centre(int column, int row) const {
        return board->geometry().cellCentre({column, row});
    }

    // Searches by the cell's centre point rather than by index. The pointer returned does not own
    // the bubble, so do not keep it across a shot or a new load.
    Bubble* at(int column, int row) {
        auto set = board->getBubblesFromMatrix(true);
        return BubbleMatrix::getBubbleByPosition(*set, centre(column, row));
    }

    // A resting bullet between the target cell and the bubble it touches, so
    // the touched bubble's nearest free neighbour is the target.
    Bubble::Ptr bulletToward(const std::string& color, CellIndex target, CellIndex touched) {
        auto bullet = BulletPool::getBulletFromPool(color);
        platform::Vec2 t = centre(target.column, target.row);
        platform::Vec2 b = centre(touched.column, touched.row);
        // Lies a fifth of the way from the target's centre to the touched one. With centres at x
        // 100 and 198 the bullet sits at 119.6, clearly nearer the target yet leaning toward the
        // bubble it hits.
        bullet->setPosition(board->getPosition() + t + (b - t) * 0.2);
        bullet->speed = 0;
        return bullet;
    }

    // Fires a resting bullet that lands on `target` next to `touched`; the
    // landing's result code.
    std::optional<int> shoot(const std::string& token, CellIndex target, CellIndex touched) {
        // The local pointer keeps the bullet alive through the collision check and its removal
        // from the layer, whatever the board does with it in between.
        Bubble::Ptr bullet = bulletToward(pictureOf(token), target, touched);
        layer->addChild(bullet);
        std::optional<int> code = board->isCollision(*bullet);
        bullet->removeFromParent();
        return code;
    }

    // Level `n` as the game loads it from the converted source.
    std::optional<Level> levelFromSource(int n) {
        std::ifstream in(std::string(HEXPOP_SOURCE_DIR) + "/levels/level_" + std::to_string(n) +
                         ".txt");
        std::stringstream text;
        text << in.rdbuf();
        const BubbleConfig& config = BubbleConfig::getInstance();
        LevelSourceResult parsed = LevelSource::parse(text.str(), config);
        if (!parsed.level) {
            ADD_FAILURE() << "level " << n << ": " << parsed.error;
            return std::nullopt;
        }
        // Encodes and decodes again instead of returning the parsed level, so tests work with what
        // the binary form preserves. An empty result can therefore come from either step, but only
        // a parse error is reported here.
        std::vector<std::uint8_t> bytes = LevelFile::encode(*parsed.level);
        return LevelFile::decode(std::string(bytes.begin(), bytes.end()), config, "level");
    }

    // Cells (column, row) of the board flagged removed, and of those, fallen.
    std::vector<CellIndex> flagged(bool fallenOnly = false) {
        std::vector<CellIndex> out;
        for (Bubble* b : board->getNeedRemovedBubble()) {
            if (!fallenOnly || b->hang) {
                // The cell comes from the stored oriX and oriY rather than the node's present
                // position, so a bubble that has begun to move is still listed under that cell.
                out.push_back(board->geometry().cellAt({b->oriX, b->oriY}));
            }
        }
        // Sorted so that a test can compare against a fixed list without depending on the order in
        // which the board returns bubbles.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared before the board, so it is destroyed after it; the board is created with this host
    // and must not outlive it.
    FakeHost host;
    std::map<std::string, platform::Node::Ptr> elements;
    platform::Node::Ptr levelLayout;
    bool levelLayoutRoot = false;
    platform::Scene::Ptr scene;
    platform::Node::Ptr layer;
    BubbleMatrix::Ptr board;
    std::filesystem::path setupPath;
    std::vector<std::string> dataPaths;
};

}  // namespace boardtest
