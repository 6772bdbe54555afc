#pragma once
// Runs the step-by-step tutorials of "tutorial.json". A tutorial is a start
// trigger with a command list and a complete trigger with a command list;
// the tutorials form one chain ("stepchain"), taken one at a time. The engine
// listens to the four tutorial events that the level scene, the world map and
// their dialogs post; when the current tutorial's start trigger matches an
// event its start commands run, and once it has started a matching complete
// trigger runs its complete commands. The commands put up the mask with its
// holes, the tutorial dialogs and arrows (TutorialMask), switch buttons and
// touch on and off and move the chain on. Progress is the saved name of the
// last tutorial done, written by "Save" and when a tutorial is skipped
// because its level already has stars.
//
// One engine serves the world map and the level scene. The map initialises
// it when it is built; the level scene only fetches it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"
#include "engine/core/EventCenter.h"
#include "level/tutorial/TutorialTrigger.h"
#include "platform/Node.h"

class TutorialMask;

class TutorialEngine : public std::enable_shared_from_this<TutorialEngine> {
public:
    using Ptr = std::shared_ptr<TutorialEngine>;
    using Layer = platform::Node::Ptr;

    // The tutorial events, the one place that names them.
    static constexpr const char* EVENT_STARTPLAY = "StartPlay";
    static constexpr const char* EVENT_DIALOGSHOW = "DialogShow";
    static constexpr const char* EVENT_CLICKBUTTON = "ClickButton";
    static constexpr const char* EVENT_SHOOTEND = "ShootEnd";

    static constexpr const char* kDataFile = "tutorial.json";
    // How deep tutorials may start one another from their commands.
    static constexpr int kMaxChainDepth = 16;

    // True while a tutorial dialog is up (the daily award waits for it).
    static inline bool isVisible = false;

    // The single engine, created empty (listening to nothing) on first call.
    static Ptr getInstance();
    // Forgets the engine and its data (tests; the end of the process).
    static void purge();

    // Makes the mask, reads the file and makes current the tutorial that the
    // saved progress leads to.
    void init();
    bool isInitialised() const { return mask_ != nullptr; }

    // Makes `name` current (absent: the chain is finished). A name the file
    // has no tutorial for is logged and changes nothing.
    void setTutorialName(const std::optional<std::string>& name);

    void handleStartPlay(int level, const Layer& workinglayer);
    void handleShootEnd(int level, const Layer& workinglayer);
    void handleDialogShow(int level, const std::string& dialogname, const Layer& workinglayer);
    void handleClickButton(int level, const std::string& buttonname, const Layer& workinglayer);

    // Runs the commands in order against the working layer; unknown ones are
    // skipped.
    void executeAction(const nlohmann::json& actionList, const Layer& workinglayer);
    void save();
    // Makes the tutorial current and runs its start commands at once.
    void executeTutorial(const std::string& tutorialname, const Layer& workinglayer);
    // The next tutorial of the chain (none after the last); nothing when the
    // current one is not in the chain.
    void continueChain();

    const std::optional<std::string>& getTutorialName() const { return tutorialName_; }
    bool getIsStarted() const { return isStarted_; }
    const std::vector<std::string>& chain() const { return chain_; }
    const std::shared_ptr<TutorialMask>& mask() const { return mask_; }
    // The events the engine listens to now.
    std::vector<std::string> listenedEvents() const;

private:
    // Runs one command (TutorialCommands.cpp).
    void executeCommand(const nlohmann::json& command, const Layer& workinglayer);
    void start(const Layer& workinglayer);
    void complete(const Layer& workinglayer);
    // The tutorial's object in the file, or null.
    const nlohmann::json* tutorial(const std::string& name) const;
    // Whether the tutorial's start level already has stars.
    bool alreadyPlayed(const nlohmann::json& tutorial) const;
    void unregisterAll();
    void registerFor(const std::string& event);
    // From the chain position `at` on, the first name the file has a tutorial for.
    std::optional<std::string> presentFrom(std::size_t at) const;

    std::shared_ptr<TutorialMask> mask_;
    DataModule content_;
    std::vector<std::string> chain_;
    std::optional<std::string> tutorialName_;
    bool isStarted_ = false;
    std::optional<TutorialTrigger> startTrigger_, completeTrigger_;
    nlohmann::json prepareAction_ = nlohmann::json::array();
    nlohmann::json completeAction_ = nlohmann::json::array();
    std::vector<std::string> registered_;
    int depth_ = 0;

    static inline Ptr instance_;
};
