// The tutorial commands: one entry of the table per "action" name.

#include <functional>
#include <map>

#include "board/BubbleConfig.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "level/GameScene.h"
#include "level/tutorial/ArrowPlacement.h"
#include "level/tutorial/TouchScreenSwitch.h"
#include "level/tutorial/TutorialEngine.h"
#include "level/tutorial/TutorialMask.h"

namespace {

using json = nlohmann::json;
using Layer = TutorialEngine::Layer;

void logLine(const std::string& text) {
    xlog("TutorialEngine: " + text);
}

// A missing key and a value that is not a string both give an empty string, so a badly typed
// command field does not throw.
std::string text(const json& command, const char* key) {
    auto it = command.find(key);
    return it != command.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Integers and fractions both count as numbers; a missing key or another type, such as "5" in
// quotes, gives the fallback.
double number(const json& command, const char* key, double fallback) {
    auto it = command.find(key);
    return it != command.end() && it->is_number() ? it->get<double>() : fallback;
}

// "posx" and "posy" are objects of a placement type and a value.
std::pair<std::string, double> placement(const json& command, const char* key) {
    auto it = command.find(key);
    // Anything but an object, a bare number included, gives an empty type and 0, which goes on to
    // the dialog as it is.
    if (it == command.end() || !it->is_object()) {
        return {"", 0};
    }
    return {text(*it, "type"), number(*it, "value", 0)};
}

// The bubble finders of the arrow commands, by command name.
using Finder = std::function<const platform::Node*()>;

// Wraps a BubbleConfig getter, passed as a member function pointer, in a finder. The getter runs
// each time the finder is called and not when the table is built, so the answer follows the
// configuration of that moment. A role without a bubble type gives no node.
Finder ofType(std::optional<std::string> (BubbleConfig::*role)() const) {
    return [role]() -> const platform::Node* {
        const std::optional<std::string> type = (BubbleConfig::getInstance().*role)();
        return type ? TutorialMask::getShootBubble(*type) : nullptr;
    };
}

// Built once, on first use. The lookup is case-sensitive, so the keys have to keep their uneven
// capitals to match the "action" names in the data.
const std::map<std::string, Finder>& arrowFinders() {
    static const std::map<std::string, Finder> finders = {
        {"ShowArrowWithBulletColor",
         []() -> const platform::Node* {
             // The engine also serves the world map, so a level scene need not exist when this
             // command runs; the bullet queue is read only once there is one.
             if (!GameScene::exists()) {
                 return nullptr;
             }
             return TutorialMask::getShootBubble(GameScene::getInstance()->bulletQueue().loaded());
         }},
        {"ShowArrowWithBubbleColor", ofType(&BubbleConfig::getHoneyBubble)},
        {"ShowArrowWithNullbubbleColor", ofType(&BubbleConfig::getNullColorBubble)},
        {"ShowArrowWithStonebubbleColor", ofType(&BubbleConfig::getStoneBubble)},
        {"ShowArrowWithlightningbubbleColor", ofType(&BubbleConfig::getLightningBubble)},
        {"ShowArrowWithspikeBubbleColor", ofType(&BubbleConfig::getSpikeBubble)},
        {"ShowArrowWithsameColorBubbleColor", ofType(&BubbleConfig::getSameColorBubble)},
        {"ShowArrowWithtransparentBubbleColor", ofType(&BubbleConfig::getTransparentBubble)},
        {"ShowArrowWithpoisonBubbleColor", [] { return TutorialMask::getPoisonBubble(); }},
        {"ShowArrowWithcureBubbleColor", [] { return TutorialMask::getCureBubble(); }},
        {"ShowArrowWithinfectBubbleColor", ofType(&BubbleConfig::getInfectBubble)},
        {"ShowArrowWithbombBubbleColor", ofType(&BubbleConfig::getBombBubble)},
        {"ShowArrowWithpoisonTransparentBubbleColor", ofType(&BubbleConfig::getPoisonTransparent)},
        {"ShowArrowWithBigTaskBubble", [] { return TutorialMask::getBigTaskBubble(); }},
        {"ShowArrowWithChangeColorBubble", [] { return TutorialMask::getChangColorBubble(); }},
        {"ShowArrowWithIceBubble", [] { return TutorialMask::getIceBubble(); }},
        {"ShowArrowWithSupportBubble", ofType(&BubbleConfig::getSupportBubble)},
        {"ShowArrowWithGiftBubble", ofType(&BubbleConfig::getGiftBubble)},
    };
    return finders;
}

void switchTouch(const Layer& layer, bool on) {
    // The cast goes sideways from the node to an interface that it may implement as well. A null
    // layer gives null too, so a missing layer and a layer without the switch both end in the log
    // line.
    auto* target = dynamic_cast<TouchScreenSwitch*>(layer.get());
    if (target == nullptr) {
        // The log names the state the touch stays in, the opposite of what was asked: a failed
        // switch on reads "touch left off".
        logLine(std::string("the working layer has no touch switch; touch left ") +
                (on ? "off" : "on"));
        return;
    }
    if (on) {
        target->enableTouchScreen();
    } else {
        target->disableTouchScreen();
    }
}

}  // namespace

// Looks the action up in the command table first, then among the arrow finders, and logs it when
// neither has it. A command can change the current tutorial through Save, Continue or
// ExecuteTutorial, so code added after the call must not count on the same one still being
// current.
void TutorialEngine::executeCommand(const json& command, const Layer& layer) {
    using Command = std::function<void(TutorialEngine&, const json&, const Layer&)>;
    // The table is static and outlives any one engine: after purge() a new engine uses the same
    // entries. That is why they take the engine as a parameter and do not capture this.
    static const std::map<std::string, Command> table = {
        {"ShowTutorialDialog",
         [](TutorialEngine& e, const json& c, const Layer& l) {
             const auto [xType, xValue] = placement(c, "posx");
             const auto [yType, yValue] = placement(c, "posy");
             // The button shows only for a literal true; a missing "showbutton", a number or a
             // string counts as false.
             const auto show = c.find("showbutton");
             e.mask_->showDialog(text(c, "dialogname"), text(c, "buttonname"), text(c, "labelname"),
                                 text(c, "content"), xType, xValue, yType, yValue,
                                 show != c.end() && show->is_boolean() && show->get<bool>(), l);
             // Set here and cleared by HideDialog, init() and purge(). It is one flag and not a
             // count of open dialogs.
             isVisible = true;
         }},
        {"ShowMask",
         [](TutorialEngine& e, const json&, const Layer& l) {
             // Checked before the mask is taken down, so without a layer the mask stays where it
             // was.
             if (!l) {
                 logLine("ShowMask without a working layer");
                 return;
             }
             // Taken from wherever it was shown last, so it is never left
             // attached to a layer that is not in front.
             e.mask_->remove();
             l->addChild(e.mask_, 50);
             // Needed because HideMask leaves this same mask node invisible, and attaching it
             // again does not by itself undo that.
             e.mask_->setVisible(true);
         }},
        {"HightLightObjectOnMask",
         [](TutorialEngine& e, const json& c, const Layer& l) {
             e.mask_->hightLightObjectOnMask(text(c, "objectname"), l);
         }},
        {"HideMask",
         [](TutorialEngine& e, const json&, const Layer&) {
             // Undoes ShowMask and the highlights together: the mask leaves its layer, gives up
             // its highlights and is left invisible until the next ShowMask. The node itself is
             // kept in mask_ for reuse.
             e.mask_->remove();
             e.mask_->removeHightLight();
             e.mask_->setVisible(false);
         }},
        {"HideDialog",
         [](TutorialEngine& e, const json& c, const Layer&) {
             e.mask_->hideNode(text(c, "dialogname"));
             // Cleared whether or not a dialog of that name was up, so a wrong "dialogname" cannot
             // leave the flag set and hold up what waits for it.
             isVisible = false;
         }},
        {"RemoveHightLightOnMask",
         [](TutorialEngine& e, const json&, const Layer&) { e.mask_->removeHightLight(); }},
        {"RemoveSprite",
         [](TutorialEngine&, const json& c, const Layer&) {
             // The local keeps hold of the node while it is taken off its parent. A name that
             // finds nothing makes the command do nothing.
             if (auto node = ObjectCreator::getObjectByName(text(c, "spritename"))) {
                 node->stopAllActions();
                 // A named object can exist without being attached; then only its actions are
                 // stopped.
                 if (node->getParent() != nullptr) {
                     node->removeFromParentAndCleanup(true);
                 }
             }
         }},
        {"ShowArrow",
         [](TutorialEngine& e, const json& c, const Layer& l) {
             // Kept in a local because showArrow() gets a bare pointer, and the node has to last
             // for the whole call.
             const auto target = ObjectCreator::getObjectByName(text(c, "pointobject"));
             e.mask_->showArrow(target.get(), text(c, "arrowname"), text(c, "direction"),
                                number(c, "movedistance", ArrowPlacement::kOwnWidth), l);
         }},
        {"DisableAllButton",
         [](TutorialEngine&, const json&, const Layer&) { TutorialMask::disableAllButton(); }},
        {"EnableButton", [](TutorialEngine&, const json& c,
                            const Layer&) { TutorialMask::enableButton(text(c, "buttonname")); }},
        {"HideArrow", [](TutorialEngine& e, const json& c,
                         const Layer&) { e.mask_->hideArrow(text(c, "arrowname")); }},
        {"EnableAllButton",
         [](TutorialEngine&, const json&, const Layer&) { TutorialMask::enableAllButton(); }},
        {"SetSkillbarProgress",
         [](TutorialEngine&, const json& c, const Layer&) {
             // A missing or non-numeric "value" sets the progress to 0.
             TutorialMask::setSkillbarProgress(number(c, "value", 0));
         }},
        {"DisableTouchScreen",
         [](TutorialEngine&, const json&, const Layer& l) { switchTouch(l, false); }},
        {"EnableTouchScreen",
         [](TutorialEngine&, const json&, const Layer& l) { switchTouch(l, true); }},
        {"DisableTouchMapScreen",
         [](TutorialEngine&, const json&, const Layer& l) { switchTouch(l, false); }},
        {"EnableTouchMapScreen",
         [](TutorialEngine&, const json&, const Layer& l) { switchTouch(l, true); }},
        {"Save", [](TutorialEngine& e, const json&, const Layer&) { e.save(); }},
        {"ExecuteTutorial", [](TutorialEngine& e, const json& c,
                               const Layer& l) { e.executeTutorial(text(c, "tutorialname"), l); }},
        {"Continue", [](TutorialEngine& e, const json&, const Layer&) { e.continueChain(); }},
        // The game has no board viewer for these to drive.
        {"EnableHint", [](TutorialEngine&, const json&, const Layer&) {}},
        {"EnableAllChessSwap", [](TutorialEngine&, const json&, const Layer&) {}},
        {"SetChessTypes", [](TutorialEngine&, const json&, const Layer&) {}},
        {"SetDropMode", [](TutorialEngine&, const json&, const Layer&) {}},
    };
    // The entries use mask_ without checking it, and commands can arrive through executeAction()
    // before init() has run, so the mask is made here if need be.
    if (!mask_) {
        mask_ = TutorialMask::create();
    }
    // A command that is not an object, or has no "action" string, becomes an empty name. No table
    // has an empty key, so it falls through to the log and the rest of the list still runs.
    const std::string action = command.is_object() ? text(command, "action") : std::string();
    if (auto it = table.find(action); it != table.end()) {
        it->second(*this, command, layer);
        return;
    }
    // These commands differ only in how the target is found, so they share one call. The finder
    // runs now, against the board as it stands when the command is carried out.
    if (auto it = arrowFinders().find(action); it != arrowFinders().end()) {
        mask_->showArrow(it->second(), text(command, "arrowname"), text(command, "direction"),
                         number(command, "movedistance", ArrowPlacement::kOwnWidth), layer);
        return;
    }
    logLine("no command \"" + action + "\"; skipped");
}
