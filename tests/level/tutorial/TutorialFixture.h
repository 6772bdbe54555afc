#pragma once
// The tutorial engine on the level scene as the game builds it (level 1
// loaded at 270 x 480), reading a "tutorial.json" that the test writes in
// front of the shipped one, with the engine's log lines collected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/widgets/ButtonHelper.h"
#include "level/GameSceneFixture.h"
#include "level/tutorial/HolePool.h"
#include "level/tutorial/TutorialEngine.h"
#include "level/tutorial/TutorialMask.h"
#include "support/CapturedLog.h"

namespace tutorialtest {

using json = nlohmann::json;

// A tutorial that starts on `start` and completes on `complete`. The
// command lists are vectors: a braced single command would not make a list.
inline json tutorial(const json& start, const std::vector<json>& startActions,
                     const json& complete = json(), const std::vector<json>& completeActions = {}) {
    json t = {{"StartTrigger", start}, {"StartAction", json(startActions)}};
    if (!complete.is_null()) {
        t["CompleteTrigger"] = complete;
        t["CompleteAction"] = json(completeActions);
    }
    return t;
}

inline json startPlay(int level) {
    return {{"event", "StartPlay"}, {"level", level}};
}
inline json click(int level, const std::string& button) {
    return {{"event", "ClickButton"}, {"level", level}, {"buttonname", button}};
}
inline json command(const std::string& action, json args = json::object()) {
    args["action"] = action;
    return args;
}

class TutorialFixture : public scenetest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        support::captureLog(logs);
        platform::FileUtils::getInstance().addSearchPath(files.path(), true);
    }

    void TearDown() override {
        TutorialEngine::purge();
        ButtonHelper::clear();
        platform::FileUtils::getInstance().removeSearchPath(files.path());
        support::releaseLog(logs);
        GameSceneFixture::TearDown();
    }

    // Writes the file and starts the engine on it.
    TutorialEngine& useTutorials(const json& file) {
        files.write(TutorialEngine::kDataFile, file.dump());
        TutorialEngine::purge();
        auto engine = TutorialEngine::getInstance();
        engine->init();
        return *engine;
    }

    static TutorialEngine& engine() { return *TutorialEngine::getInstance(); }
    TutorialMask& mask() { return *engine().mask(); }
    platform::Node::Ptr layer() const { return scene; }

    void post(const std::string& event, const EventArgs& args) {
        EventCenter::postEvent(event, 0, args);
    }
    void postStartPlay(int level) { post(TutorialEngine::EVENT_STARTPLAY, {level, layer()}); }
    void postClick(int level, const std::string& button) {
        post(TutorialEngine::EVENT_CLICKBUTTON, {level, button, layer()});
    }

    // Runs one command list on the level scene.
    void run(const std::vector<json>& commands) { engine().executeAction(json(commands), layer()); }

    bool logged(const std::string& part) const { return support::anyLineHas(logs, part); }

    TempDir files;
    std::vector<std::string> logs;
};

}  // namespace tutorialtest
