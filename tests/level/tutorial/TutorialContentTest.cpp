// The shipped "tutorial.json": its chain names only tutorials it holds, its
// triggers are tutorial events of shipped levels, every node it points at is
// a record of the layout of the screen it runs on, and each level tutorial,
// run on its level, puts up its mask, panel and (where it has one) its arrow
// at a bubble of the kind it explains, with no command or node missing.

#include <fstream>
#include <set>

#include "level/tutorial/TutorialFixture.h"

namespace {

using namespace tutorialtest;

json readFile(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

json shipped() {
    return readFile(std::string(HEXPOP_DATA_ROOT) + "/data/tutorial.json");
}

// Every record name of a layout file.
std::set<std::string> layoutNames(const std::string& file) {
    std::set<std::string> names;
    std::vector<json> todo = {readFile(std::string(HEXPOP_SOURCE_DIR) + "/res/scene/" + file)};
    while (!todo.empty()) {
        json r = std::move(todo.back());
        todo.pop_back();
        if (r.contains("name") && r["name"].is_string()) {
            names.insert(r["name"].get<std::string>());
        }
        for (const json& c : r.value("children", json::array())) {
            todo.push_back(c);
        }
    }
    return names;
}

bool runsOnTheMap(const json& t) {
    const json& start = t["StartTrigger"];
    return start.value("dialogname", "") == "MapPlayDialog" ||
           start.value("buttonname", "").rfind("MapDialog", 0) == 0 ||
           start.value("buttonname", "").rfind("MapPlayDialog", 0) == 0;
}

std::vector<json> commandsOf(const json& t) {
    std::vector<json> all;
    for (const char* list : {"StartAction", "CompleteAction"}) {
        for (const json& c : t.value(list, json::array())) {
            all.push_back(c);
        }
    }
    return all;
}

TEST(TutorialContentTest, TheChainTriggersAndNamesFitTheGame) {
    const json file = shipped();
    ASSERT_TRUE(file.is_object());
    const std::set<std::string> level = layoutNames("GameScene.json");
    const std::set<std::string> map = layoutNames("WorldScene.json");
    const std::set<std::string> events = {"StartPlay", "ShootEnd", "DialogShow", "ClickButton"};
    const json chain = file["stepchain"];
    ASSERT_TRUE(chain.is_array());
    EXPECT_GE(chain.size(), 20u);
    for (const json& name : chain) {
        ASSERT_TRUE(name.is_string());
        const std::string n = name.get<std::string>();
        ASSERT_TRUE(file.contains(n) && file[n].is_object()) << n;
        const json& t = file[n];
        const std::set<std::string>& names = runsOnTheMap(t) ? map : level;
        for (const char* trigger : {"StartTrigger", "CompleteTrigger"}) {
            if (!t.contains(trigger)) {
                continue;
            }
            const json& tr = t[trigger];
            EXPECT_TRUE(events.count(tr.value("event", ""))) << n << " " << trigger;
            ASSERT_TRUE(tr.contains("level") && tr["level"].is_number_integer()) << n;
            EXPECT_GE(tr["level"].get<int>(), 1) << n;
            EXPECT_LE(tr["level"].get<int>(), 22) << n;
            if (tr.contains("buttonname")) {
                EXPECT_TRUE(names.count(tr["buttonname"].get<std::string>())) << n;
            }
        }
        for (const json& c : commandsOf(t)) {
            for (const char* key : {"objectname", "dialogname", "buttonname", "labelname",
                                    "arrowname", "pointobject", "spritename"}) {
                if (c.contains(key)) {
                    EXPECT_TRUE(names.count(c[key].get<std::string>()))
                        << n << ": " << c["action"] << " " << key << " " << c[key];
                }
            }
            if (c.value("action", "") == "ExecuteTutorial") {
                EXPECT_TRUE(file.contains(c.value("tutorialname", ""))) << n;
            }
        }
    }
}

class TutorialContentRun : public TutorialFixture {
protected:
    // The node is in the running scene and shown.
    static bool up(const char* name) {
        auto n = ObjectCreator::getObjectByName(name);
        return n && n->isRunning() && n->isVisible();
    }
    static bool hasArrow(const json& t) {
        for (const json& c : t.value("StartAction", json::array())) {
            if (c.value("action", "").rfind("ShowArrow", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    void expectNoComplaint() {
        for (const std::string& line : logs) {
            ADD_FAILURE() << line;
        }
        logs.clear();
    }
};

// Each tutorial of the level scene, started on its own level from a fresh
// save and then ended as the player ends it: what its end leads to (the
// tutorial it starts, the one that closes it) runs too.
TEST_F(TutorialContentRun, EveryLevelTutorialShowsItsPanelAndArrowOnItsLevelAndEndsClean) {
    const json file = shipped();
    useTutorials(file);
    std::set<std::string> startedByOthers;
    for (const json& name : file["stepchain"]) {
        for (const json& c : commandsOf(file[name.get<std::string>()])) {
            if (c.value("action", "") == "ExecuteTutorial") {
                startedByOthers.insert(c.value("tutorialname", ""));
            }
        }
    }
    int run = 0;
    for (const json& name : file["stepchain"]) {
        const std::string n = name.get<std::string>();
        const json& t = file[n];
        if (runsOnTheMap(t) || t["StartTrigger"]["event"] == "ShootEnd" ||
            startedByOthers.count(n)) {
            continue;
        }
        SCOPED_TRACE(n);
        ++run;
        ASSERT_TRUE(scene->loadLevel(t["StartTrigger"]["level"].get<int>()));
        untilPlaying();
        logs.clear();
        engine().executeTutorial(n, scene);
        expectNoComplaint();
        EXPECT_EQ(mask().getParent(), scene.get());
        EXPECT_GE(mask().holeCount(), 1u);
        EXPECT_TRUE(up("TutorialDialog"));
        EXPECT_EQ(up("TutorialArrow"), hasArrow(t));
        // Its end: the complete commands of each tutorial started on the
        // way, or the start of the one that closes it.
        for (int step = 0; step < 4 && engine().getTutorialName(); ++step) {
            const std::string current = *engine().getTutorialName();
            const json& now = file[current];
            if (!engine().getIsStarted()) {
                if (current == n || now["StartTrigger"]["event"] != "ShootEnd") {
                    break;
                }
                engine().executeTutorial(current, scene);
                expectNoComplaint();
                continue;
            }
            engine().executeAction(now.value("CompleteAction", json::array()), scene);
            expectNoComplaint();
            if (engine().getTutorialName() == current || !engine().getIsStarted()) {
                if (engine().getTutorialName() != current && engine().getTutorialName()) {
                    const json& next = file[*engine().getTutorialName()];
                    if (next["StartTrigger"]["event"] == "ShootEnd") {
                        continue;
                    }
                }
                break;
            }
            // It started another tutorial: that one shows its arrow too.
            EXPECT_EQ(up("TutorialArrow"), hasArrow(file[*engine().getTutorialName()]));
            EXPECT_TRUE(up("TutorialDialog"));
        }
        EXPECT_EQ(mask().getParent(), nullptr);
        EXPECT_FALSE(up("TutorialDialog"));
        EXPECT_FALSE(up("TutorialArrow"));
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_EQ(ButtonHelper::disabledCount(), 0u);
    }
    EXPECT_GE(run, 12);
}

}  // namespace
