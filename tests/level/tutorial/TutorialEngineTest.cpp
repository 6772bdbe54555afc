// The tutorial engine on the level scene: where the chain starts from the
// saved progress (levels with stars skipped and saved), which posts start and
// complete a tutorial, how the chain moves on, and the faults it guards
// against: a chain of tutorials starting each other without end, names the
// file does not hold, a save with nothing current, and an event handed again
// to the tutorial its own handling made current.

#include "level/tutorial/TutorialFixture.h"

namespace {

using namespace tutorialtest;

// Five tutorials, each started by its level's StartPlay and completed by a
// tap on "Go<level>"; completing saves and moves on.
json fiveInAChain() {
    json file = {{"stepchain", {"t1", "t2", "t3", "t4", "t5"}}};
    const int levels[] = {1, 2, 7, 7, 9};
    for (int i = 0; i < 5; ++i) {
        const int level = levels[i];
        file["t" + std::to_string(i + 1)] =
            tutorial(startPlay(level), {}, click(level, "Go" + std::to_string(level)),
                     {command("Save"), command("Continue")});
    }
    return file;
}

class TutorialEngineTest : public TutorialFixture {};

TEST_F(TutorialEngineTest, TheChainStartsWhereTheSavedProgressLeftIt) {
    struct Case {
        const char* what;
        std::optional<std::string> saved;
        std::optional<std::string> current;
    };
    const Case cases[] = {
        {"first launch", std::nullopt, "t1"},
        {"one done", "t2", "t3"},
        {"the last done", "t5", std::nullopt},
        {"a name no longer in the chain", "t0", "t1"},
    };
    for (const Case& c : cases) {
        DataHelper::setLastCompleteTutorial(c.saved);
        TutorialEngine& e = useTutorials(fiveInAChain());
        EXPECT_EQ(e.getTutorialName(), c.current) << c.what;
        EXPECT_FALSE(e.getIsStarted()) << c.what;
        EXPECT_EQ(e.mask()->holeCount(), 0u) << c.what;
        EXPECT_EQ(e.listenedEvents().empty(), !c.current) << c.what;
    }
}

TEST_F(TutorialEngineTest, TutorialsOfALevelWithStarsAreSkippedAndSaved) {
    DataHelper::setLastCompleteTutorial("t2");
    DataHelper::setLevelStar(7, 2);
    TutorialEngine& e = useTutorials(fiveInAChain());
    EXPECT_EQ(e.getTutorialName(), std::optional<std::string>("t5"));
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("t4"));
    EXPECT_EQ(e.listenedEvents(), (std::vector<std::string>{"StartPlay", "ClickButton"}));
    // Nothing of the skipped ones listens: level 7's posts do nothing.
    postStartPlay(7);
    EXPECT_FALSE(e.getIsStarted());
}

TEST_F(TutorialEngineTest, EachEventStartsOrCompletesOnlyWithItsLevelAndName) {
    // Every tutorial's commands put the mask up, which the check takes down.
    const std::vector<json> mark = {command("ShowMask")};
    auto marked = [&] {
        const bool shown = mask().getParent() == scene.get();
        mask().remove();
        return shown;
    };
    struct Case {
        const char* what;
        json start, complete;
        std::string event;
        EventArgs args;
        bool starts;
    };
    const Case cases[] = {
        {"StartPlay of the level", startPlay(3), json(), "StartPlay", {3, layer()}, true},
        {"StartPlay of another level", startPlay(3), json(), "StartPlay", {4, layer()}, false},
        {"ShootEnd of the level",
         {{"event", "ShootEnd"}, {"level", 3}},
         json(),
         "ShootEnd",
         {3, layer()},
         true},
        {"DialogShow of the dialog",
         {{"event", "DialogShow"}, {"level", 3}, {"dialogname", "D"}},
         json(),
         "DialogShow",
         {3, std::string("D"), layer()},
         true},
        {"DialogShow of another dialog",
         {{"event", "DialogShow"}, {"level", 3}, {"dialogname", "D"}},
         json(),
         "DialogShow",
         {3, std::string("E"), layer()},
         false},
        {"ClickButton of the button",
         click(3, "B"),
         json(),
         "ClickButton",
         {3, std::string("B"), layer()},
         true},
        {"ClickButton of the button in another level",
         click(3, "B"),
         json(),
         "ClickButton",
         {4, std::string("B"), layer()},
         false},
        {"an event the trigger does not name",
         startPlay(3),
         json(),
         "ShootEnd",
         {3, layer()},
         false},
    };
    for (const Case& c : cases) {
        useTutorials({{"stepchain", {"t"}}, {"t", tutorial(c.start, mark)}});
        post(c.event, c.args);
        EXPECT_EQ(engine().getIsStarted(), c.starts) << c.what;
        EXPECT_EQ(marked(), c.starts) << c.what;
    }
}

TEST_F(TutorialEngineTest, OnceStartedStartPlayAndClickButtonRunTheCompleteCommandsEveryTime) {
    useTutorials({{"stepchain", {"t"}},
                  {"t", tutorial(startPlay(2), {}, click(2, "B"), {command("ShowMask")})}});
    postStartPlay(2);
    ASSERT_TRUE(engine().getIsStarted());
    EXPECT_EQ(mask().getParent(), nullptr);
    // StartPlay of the complete trigger's level completes, whatever event
    // the complete trigger names.
    postStartPlay(2);
    EXPECT_EQ(mask().getParent(), scene.get());
    mask().remove();
    postClick(2, "C");
    EXPECT_EQ(mask().getParent(), nullptr);
    postClick(2, "B");
    EXPECT_EQ(mask().getParent(), scene.get());
    mask().remove();
    postClick(2, "B");
    EXPECT_EQ(mask().getParent(), scene.get());
    // ShootEnd and DialogShow never complete.
    mask().remove();
    post(TutorialEngine::EVENT_SHOOTEND, {2, layer()});
    post(TutorialEngine::EVENT_DIALOGSHOW, {2, std::string("B"), layer()});
    EXPECT_EQ(mask().getParent(), nullptr);
}

TEST_F(TutorialEngineTest, CompletingSavesAndTheChainEndsListeningToNothing) {
    useTutorials(fiveInAChain());
    for (int level : {1, 2, 7, 7, 9}) {
        postStartPlay(level);
        postClick(level, "Go" + std::to_string(level));
    }
    EXPECT_EQ(engine().getTutorialName(), std::nullopt);
    EXPECT_TRUE(engine().listenedEvents().empty());
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("t5"));
    // The progress survives a restart.
    EXPECT_EQ(useTutorials(fiveInAChain()).getTutorialName(), std::nullopt);
}

TEST_F(TutorialEngineTest, TheEventThatSwitchedTheTutorialIsNotHandedToTheNewOne) {
    // a completes on a tap of B and moves on to b, which starts on that tap.
    useTutorials({{"stepchain", {"a", "b"}},
                  {"a", tutorial(startPlay(1), {}, click(1, "B"), {command("Continue")})},
                  {"b", tutorial(click(1, "B"), {command("ShowMask")})}});
    postStartPlay(1);
    postClick(1, "B");
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("b"));
    EXPECT_FALSE(engine().getIsStarted());
    EXPECT_EQ(mask().getParent(), nullptr);
    postClick(1, "B");
    EXPECT_TRUE(engine().getIsStarted());
    EXPECT_EQ(mask().getParent(), scene.get());
}

TEST_F(TutorialEngineTest, ExecuteTutorialRunsAnotherAtOnceAndContinueOutsideTheChainStays) {
    useTutorials(
        {{"stepchain", {"a", "c"}},
         {"a", tutorial(startPlay(1), {command("ExecuteTutorial", {{"tutorialname", "side"}})})},
         {"side", tutorial(startPlay(99), {command("ShowMask"), command("Continue")})},
         {"c", tutorial(startPlay(1), {})}});
    postStartPlay(1);
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("side"));
    EXPECT_TRUE(engine().getIsStarted());
    EXPECT_EQ(mask().getParent(), scene.get());
}

TEST_F(TutorialEngineTest, TutorialsStartingEachOtherStopAtTheDepthLimit) {
    useTutorials(
        {{"stepchain", {"loop"}},
         {"loop", tutorial(startPlay(1),
                           {command("HightLightObjectOnMask", {{"objectname", "SwitchButton"}}),
                            command("ExecuteTutorial", {{"tutorialname", "loop"}})})}});
    postStartPlay(1);
    EXPECT_TRUE(logged("more than 16 deep"));
    // The first run and one for each level of depth.
    EXPECT_EQ(mask().holeCount(), static_cast<std::size_t>(TutorialEngine::kMaxChainDepth + 1));
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("loop"));
}

TEST_F(TutorialEngineTest, NamesTheFileDoesNotHoldAreLoggedAndLeaveTheCurrentTutorial) {
    useTutorials(
        {{"stepchain", {"missing", "a", "gone", "b"}},
         {"a", tutorial(startPlay(1), {command("ExecuteTutorial", {{"tutorialname", "nowhere"}})},
                        click(1, "B"), {command("Continue")})},
         {"b", tutorial(startPlay(2), {})}});
    // The chain passes over what the file lacks.
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("a"));
    EXPECT_TRUE(logged("missing, which tutorial.json does not hold"));
    postStartPlay(1);
    EXPECT_TRUE(logged("no tutorial nowhere"));
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("a"));
    EXPECT_TRUE(engine().getIsStarted());
    postClick(1, "B");
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("b"));
}

TEST_F(TutorialEngineTest, ASaveWithNothingCurrentKeepsTheProgress) {
    DataHelper::setLastCompleteTutorial("t5");
    useTutorials(fiveInAChain());
    run({command("Save")});
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("t5"));
}

TEST_F(TutorialEngineTest, BrokenFilesGiveNoTutorialsAndNoFault) {
    for (const json& file : {json::array(), json{{"stepchain", "t"}},
                             json{{"stepchain", {1, "t"}}, {"t", "not an object"}},
                             json{{"stepchain", {"t"}}, {"t", {{"StartAction", 3}}}}}) {
        useTutorials(file);
        postStartPlay(1);
        EXPECT_EQ(mask().getParent(), nullptr) << file.dump();
    }
    files.write(TutorialEngine::kDataFile, "{ not json");
    TutorialEngine::purge();
    TutorialEngine::getInstance()->init();
    EXPECT_EQ(engine().getTutorialName(), std::nullopt);
}

}  // namespace
