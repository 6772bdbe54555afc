#pragma once
// The pre-level booster button of the level-start and failed dialogs: the
// booster's icon with its stock count, a lock while the booster is locked for
// the level and a selection mark. A tap on an enabled booster with stock
// flips its saved selection; a tap on an empty one opens the buy-booster
// dialog. The in-level button of the tool bar (GameBooster) builds on it.
//
// Every button is a copy of layout templates, which give its pictures and
// sizes: "BoosterButton" and its parts in the map's layout for the pre-level
// buttons, "GameBoosterButton" and its parts in the level's for the tool bar.

#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "platform/Node.h"

class Booster : public std::enable_shared_from_this<Booster> {
public:
    using Ptr = std::shared_ptr<Booster>;

    // The names of the layout templates a button is copied from.
    struct Templates {
        const char* button;
        const char* icon;
        const char* lock;
        const char* selecter;
        const char* countContainer;
        const char* countBackground;
        const char* countLabel;
    };
    static constexpr Templates kTemplates = {
        "BoosterButton",    "BoosterIcon",           "BoosterLock",
        "BoosterSelecer",   "BoosterCountContainer", "BoosterCountContainerBackground",
        "BoosterCountLabel"};

    // What a tap tells the tutorials: the level of the map's level-start
    // dialog and the map as the working layer. The map sits above this
    // layer; start-up installs the source (without one: level 0, no layer).
    struct TutorialContext {
        int level = 0;
        platform::Node::Ptr workinglayer;
    };
    static void setTutorialContextSource(std::function<TutorialContext()> source);
    static bool hasTutorialContextSource();

    virtual ~Booster() = default;

    // The button for `name` at `position` under `parent`; it takes the
    // holder's name in the named registry (so tutorials reach it) when one
    // is given.
    static Ptr create(const std::string& name, platform::Node& parent, platform::Vec2 position,
                      const std::string& holdername = {});

    // Icon and stock count of the booster `name` (the count as saved now).
    void initContent(const std::string& name);
    // The lock shows when not enabled, the count badge when enabled; taps on
    // a disabled button are ignored.
    void setEnable(bool on);
    // With a selection mark: shows it and saves the selection (flushed).
    void setSelect(bool on);
    void toggleSelect() { setSelect(!selected_); }
    void hideSelecter();
    // A tap: with stock, toggleSelect; without, showBuyDialog.
    virtual void clickupCallback();
    // Offers this booster in the buy-booster dialog; false when no dialog
    // is installed to show it.
    bool showBuyDialog();

    const std::string& name() const { return name_; }
    const std::string& holderName() const { return holder_; }
    int count() const { return count_; }
    bool isSelected() const { return selected_; }
    bool isEnabled() const { return enabled_; }
    const Button::Ptr& button() const { return button_; }
    const platform::Node::Ptr& lock() const { return lock_; }
    const platform::Node::Ptr& countContainer() const { return countContainer_; }
    const platform::Node::Ptr& countLabel() const { return countLabel_; }
    const platform::Node::Ptr& selecter() const { return selecter_; }
    const platform::Node::Ptr& boostericon() const { return boostericon_; }

protected:
    // Copies the templates into the button and its parts (the selection
    // mark only with `withSelecter`), at `position` under `parent` with the
    // template button's z-order. Missing templates are logged; the button
    // then lacks those parts (or is empty without its own template).
    void build(const Templates& templates, const std::string& name, const std::string& holdername,
               platform::Node& parent, platform::Vec2 position, bool withSelecter);
    // Makes the button's release call onRelease.
    void wireTap();
    // The tap as the button reports it.
    virtual void onRelease();
    // Shows `count` on the count label.
    void showCount(int count);

    std::string name_;
    std::string holder_;
    int count_ = 0;
    Button::Ptr button_;
    platform::Node::Ptr boostericon_;
    platform::Size iconSize_;
    platform::Node::Ptr lock_;
    platform::Node::Ptr countContainer_;
    platform::Node::Ptr countLabel_;
    platform::Node::Ptr selecter_;
    bool enabled_ = true;
    bool selected_ = false;
};
