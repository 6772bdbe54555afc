/*
 * Keeps one tutorial current and lets posted events take it from waiting to started to complete.
 * init(), continueChain() and executeTutorial() all change it through setTutorialName(), which
 * drops the old event handlers, passes over played tutorials and registers for the new triggers. A
 * registered handler unpacks the posted arguments and calls the matching handle method, which
 * looks at isStarted_ to choose between start and complete commands. Those commands can call back
 * into save(), continueChain() or executeTutorial(), so the current tutorial may change while a
 * command list is still running.
 */
#include "level/tutorial/TutorialEngine.h"

#include <algorithm>

#include "engine/core/Common.h"
#include "engine/store/DataHelper.h"
#include "level/tutorial/TutorialChain.h"
#include "level/tutorial/TutorialMask.h"

namespace {

using json = nlohmann::json;

// unregisterAll() clears these and registerFor() accepts no others. A new event needs an entry
// here and its own branch in the registered handler, whose last branch takes whatever is left as
// "ClickButton".
const char* const kEvents[] = {TutorialEngine::EVENT_STARTPLAY, TutorialEngine::EVENT_DIALOGSHOW,
                               TutorialEngine::EVENT_CLICKBUTTON, TutorialEngine::EVENT_SHOOTEND};

void logLine(const std::string& text) {
    xlog("TutorialEngine: " + text);
}

// Registering and unregistering must build the same id, or the old handler would not be found
// again.
std::string handlerId(const std::string& event) {
    return std::string("TutorialEngine.handle") + event;
}

// The arguments of a tutorial post: the level first, the working layer last,
// for "DialogShow" and "ClickButton" a name between them.
int levelArg(const EventArgs& args) {
    if (args.empty()) {
        return 0;
    }
    if (const int* i = std::get_if<int>(&args.front())) {
        return *i;
    }
    // A level posted as a double is cut to a whole number, 12.0 to 12; other types count as level
    // 0.
    if (const double* d = std::get_if<double>(&args.front())) {
        return static_cast<int>(*d);
    }
    return 0;
}

std::string nameArg(const EventArgs& args) {
    if (args.size() < 2) {
        return "";
    }
    // In a post of just level and layer the second argument is the layer, which holds no string
    // and so gives an empty name.
    const std::string* s = std::get_if<std::string>(&args[1]);
    return s ? *s : "";
}

TutorialEngine::Layer layerArg(const EventArgs& args) {
    if (args.empty()) {
        return nullptr;
    }
    const auto* n = std::get_if<std::shared_ptr<platform::Node>>(&args.back());
    return n ? *n : nullptr;
}

// Counts how deep tutorials are starting one another.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    // Runs on each way out of the scope, an early return or an exception included, so the depth
    // cannot stay raised.
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

TutorialEngine::Ptr TutorialEngine::getInstance() {
    if (!instance_) {
        instance_ = std::make_shared<TutorialEngine>();
    }
    return instance_;
}

void TutorialEngine::purge() {
    if (instance_) {
        // Has to come before the reset: unregistering needs a shared pointer to the engine, taken
        // from weak_from_this().
        instance_->unregisterAll();
        if (instance_->mask_) {
            instance_->mask_->remove();
            instance_->mask_->removeHightLight();
        }
    }
    isVisible = false;
    instance_.reset();
}

void TutorialEngine::init() {
    if (!mask_) {
        mask_ = TutorialMask::create();
    }
    Common::lazyInitJson(content_, kDataFile);
    // init() can run again on the same engine; without this the names would be appended a second
    // time.
    chain_.clear();
    if (content_.content && content_.content->is_object()) {
        // value() returns a copy, or the empty array when the key is missing; binding it to a
        // const reference keeps that copy alive for the loop below.
        const json& list = content_.content->value("stepchain", json::array());
        if (!list.is_array()) {
            logLine(std::string(kDataFile) + ": \"stepchain\" is not a list; no tutorials");
        } else {
            for (const json& name : list) {
                if (name.is_string()) {
                    chain_.push_back(name.get<std::string>());
                } else {
                    logLine(std::string(kDataFile) +
                            ": a \"stepchain\" entry is not a name; left out");
                }
            }
        }
    } else if (content_.content) {
        logLine(std::string(kDataFile) + " is not an object; no tutorials");
    }
    const std::optional<std::size_t> from =
        TutorialChain::startPoint(chain_, DataHelper::getLastCompleteTutorial());
    isVisible = false;
    // presentFrom() may move further along when the file lacks the tutorial at that place. With
    // nothing left, the absent name ends the chain.
    setTutorialName(from ? presentFrom(*from) : std::nullopt);
}

const json* TutorialEngine::tutorial(const std::string& name) const {
    // "stepchain" sits beside the tutorials in the same object, so it is ruled out by name.
    if (!content_.content || !content_.content->is_object() || name == "stepchain") {
        return nullptr;
    }
    auto it = content_.content->find(name);
    if (it == content_.content->end() || !it->is_object()) {
        return nullptr;
    }
    return &*it;
}

// The result is either absent or a name that tutorial() finds, which lets setTutorialName()
// dereference the lookup unchecked.
std::optional<std::string> TutorialEngine::presentFrom(std::size_t at) const {
    for (std::size_t i = at; i < chain_.size(); ++i) {
        if (tutorial(chain_[i])) {
            return chain_[i];
        }
        logLine("the chain names " + chain_[i] + ", which " + kDataFile +
                " does not hold; passed over");
    }
    return std::nullopt;
}

bool TutorialEngine::alreadyPlayed(const json& t) const {
    const std::optional<TutorialTrigger> trigger =
        TutorialTrigger::fromJson(t.value("StartTrigger", json()));
    // A start trigger that names no level can never count as played, so such a tutorial is not
    // skipped.
    return trigger && trigger->level && DataHelper::getLevelStar(*trigger->level) > 0;
}

void TutorialEngine::unregisterAll() {
    const EventCenter::Responder self = weak_from_this().lock();
    // Goes through all four events and not just registered_, so posts still queued under any of
    // them are dropped as well.
    for (const char* event : kEvents) {
        EventCenter::clearEventQueue(event);
        if (self) {
            EventCenter::unregister(event, self, handlerId(event));
        }
    }
    registered_.clear();
}

void TutorialEngine::registerFor(const std::string& event) {
    if (std::find(std::begin(kEvents), std::end(kEvents), event) == std::end(kEvents)) {
        logLine(std::string("no tutorial event ") + "\"" + event + "\"; the trigger never fires");
        return;
    }
    const EventCenter::Responder self = weak_from_this().lock();
    // Start and complete triggers often share an event; the second request finds it in the list,
    // so one post is not handled twice.
    if (!self || std::find(registered_.begin(), registered_.end(), event) != registered_.end()) {
        return;
    }
    registered_.push_back(event);
    // The handler captures only the event name and gets the engine back as the responder, so it
    // holds no owning pointer of its own.
    EventCenter::registerHandler(
        event, self, handlerId(event),
        [event](const EventCenter::Responder& responder, const EventArgs& args) {
            auto self = std::static_pointer_cast<TutorialEngine>(responder);
            if (!self) {
                return;
            }
            const int level = levelArg(args);
            const Layer layer = layerArg(args);
            if (event == EVENT_STARTPLAY) {
                self->handleStartPlay(level, layer);
            } else if (event == EVENT_SHOOTEND) {
                self->handleShootEnd(level, layer);
            } else if (event == EVENT_DIALOGSHOW) {
                self->handleDialogShow(level, nameArg(args), layer);
            } else {
                self->handleClickButton(level, nameArg(args), layer);
            }
        });
}

void TutorialEngine::setTutorialName(const std::optional<std::string>& name) {
    // Tested before anything is torn down, so that an unknown name leaves the current tutorial
    // listening.
    if (name && !tutorial(*name)) {
        logLine(std::string(kDataFile) + " holds no tutorial " + *name + "; the current one stays");
        return;
    }
    unregisterAll();
    isStarted_ = false;
    std::optional<std::string> next = name;
    // A tutorial whose level already has stars counts as done; so may the
    // ones after it. Each pass moves one place along the chain.
    for (std::size_t pass = 0;; ++pass) {
        // Set before save() below, which records tutorialName_: each skipped tutorial is saved
        // under its own name.
        tutorialName_ = next;
        if (!next) {
            if (mask_) {
                mask_->removeHightLight();
            }
            return;
        }
        const json& t = *tutorial(*next);
        if (!alreadyPlayed(t)) {
            break;
        }
        logLine(*next + ": its level already has stars; skipped");
        save();
        const std::optional<std::size_t> at = TutorialChain::position(chain_, *next);
        // The pass limit ends the walk when a name is repeated. With A, B, A all played,
        // position() finds the second A at 0 again and the walk would circle; with size 3 it stops
        // on pass 4.
        if (!at || pass > chain_.size()) {
            return;  // outside the chain it stays current, listening to nothing
        }
        next = presentFrom(*at + 1);
    }
    const json& t = *tutorial(*tutorialName_);
    if (auto trigger = TutorialTrigger::fromJson(t.value("StartTrigger", json()))) {
        startTrigger_ = trigger;
    }
    if (t.contains("StartAction")) {
        prepareAction_ = t["StartAction"];
    }
    if (auto trigger = TutorialTrigger::fromJson(t.value("CompleteTrigger", json()))) {
        completeTrigger_ = trigger;
    }
    if (t.contains("CompleteAction")) {
        completeAction_ = t["CompleteAction"];
    }
    // Both events are registered from the outset, so the complete event can arrive before the
    // start; isStarted_ makes the handlers ignore it until then.
    for (const std::optional<TutorialTrigger>* trigger : {&startTrigger_, &completeTrigger_}) {
        if (*trigger) {
            registerFor((*trigger)->event);
        }
    }
}

std::vector<std::string> TutorialEngine::listenedEvents() const {
    return registered_;
}

// --- the handlers ---

void TutorialEngine::start(const Layer& workinglayer) {
    // Set before the commands run. A Continue among them clears it for the next tutorial, and
    // setting it afterwards would mark that one as started without its trigger.
    isStarted_ = true;
    // A copy: the commands may make another tutorial current.
    const json commands = prepareAction_;
    executeAction(commands, workinglayer);
}

// isStarted_ stays true here, since only setTutorialName() clears it. Moving on is up to the
// commands, through Continue or ExecuteTutorial.
void TutorialEngine::complete(const Layer& workinglayer) {
    const json commands = completeAction_;
    executeAction(commands, workinglayer);
}

void TutorialEngine::handleStartPlay(int level, const Layer& workinglayer) {
    // One post does one thing: the event that starts a tutorial is not also tested against its
    // complete trigger.
    if (!isStarted_) {
        if (startTrigger_ && startTrigger_->matchesLevel(level)) {
            start(workinglayer);
        }
    } else if (completeTrigger_ && completeTrigger_->matchesLevel(level)) {
        complete(workinglayer);
    }
}

void TutorialEngine::handleShootEnd(int level, const Layer& workinglayer) {
    if (!isStarted_ && startTrigger_ && startTrigger_->matchesLevel(level)) {
        start(workinglayer);
    }
}

void TutorialEngine::handleDialogShow(int level, const std::string& dialogname,
                                      const Layer& workinglayer) {
    if (!isStarted_ && startTrigger_ && startTrigger_->matchesDialog(level, dialogname)) {
        start(workinglayer);
    }
}

void TutorialEngine::handleClickButton(int level, const std::string& buttonname,
                                       const Layer& workinglayer) {
    if (!isStarted_) {
        if (startTrigger_ && startTrigger_->matchesButton(level, buttonname)) {
            start(workinglayer);
        }
    } else if (completeTrigger_ && completeTrigger_->matchesButton(level, buttonname)) {
        complete(workinglayer);
    }
}

// --- chain steps ---

void TutorialEngine::executeAction(const json& actionList, const Layer& workinglayer) {
    if (!actionList.is_array()) {
        // Null passes quietly as an empty list; any other type that is not a list is logged.
        if (!actionList.is_null()) {
            logLine("a command list is not a list; nothing runs");
        }
        return;
    }
    for (const json& command : actionList) {
        executeCommand(command, workinglayer);
    }
}

void TutorialEngine::save() {
    // With no tutorial current there is nothing to record, and writing
    // "none" would send a player back to the start of the chain.
    if (!tutorialName_) {
        logLine("Save with no tutorial current; progress left as it was");
        return;
    }
    // Records whichever tutorial is current now, so in a command list Save belongs before
    // Continue. After it, the next tutorial would be stored as done and startPoint() would go past
    // it.
    DataHelper::setLastCompleteTutorial(tutorialName_);
    DataHelper::flush();
}

void TutorialEngine::executeTutorial(const std::string& tutorialname, const Layer& workinglayer) {
    if (!tutorial(tutorialname)) {
        logLine(std::string(kDataFile) + " holds no tutorial " + tutorialname +
                " to run; the current one stays");
        return;
    }
    // The depth is still that of the callers, so depths 0 to 15 run and a seventeenth nested
    // tutorial is refused. This stops tutorials that name each other from recursing without end.
    if (depth_ >= kMaxChainDepth) {
        logLine("tutorials started one another more than " + std::to_string(kMaxChainDepth) +
                " deep; " + tutorialname + " is not run");
        return;
    }
    const DepthGuard guard(depth_);
    setTutorialName(tutorialname);
    // setTutorialName() may have moved on along the chain; the tutorial it settled on then waits
    // for its own trigger.
    if (tutorialName_ != tutorialname) {
        return;  // skipped: its level has stars
    }
    start(workinglayer);
}

void TutorialEngine::continueChain() {
    if (!tutorialName_) {
        return;
    }
    const std::optional<std::size_t> at = TutorialChain::position(chain_, *tutorialName_);
    if (!at) {
        return;
    }
    // Only makes the next tutorial current; unlike executeTutorial() it runs no commands. After
    // the last name, presentFrom() gives none and the engine stops listening.
    setTutorialName(presentFrom(*at + 1));
}
