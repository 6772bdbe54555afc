#pragma once
// The common behaviour of the pop-up dialogs: a dialog is one layout node,
// made once and reused. Showing attaches it with a mask layer beneath to a
// parent and slides it in ("MoveIn"); moving out detaches the mask at once
// and plays "MoveOut" (the dialog stays attached); hiding detaches both.
// A dialog is on screen while it is attached.
//
// The dialog is a controller that holds its layout node. Several dialogs may
// hold the same mask node: showing one takes the mask from the other.

#include <functional>
#include <memory>

#include "platform/Node.h"

class GameDialog {
public:
    using Ptr = std::shared_ptr<GameDialog>;
    using Callback = std::function<void()>;

    // `node` is the dialog, `masklayer` the layer placed beneath it; the
    // z-orders are taken from their layout entries (UI_LAYER without one).
    GameDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);
    virtual ~GameDialog() = default;
    GameDialog(const GameDialog&) = delete;
    GameDialog& operator=(const GameDialog&) = delete;

    // Attaches mask and dialog to `parent` (the level scene when null) and
    // plays "MoveIn"; `callback` runs when it has ended.
    virtual void show(platform::Node* parent = nullptr, Callback callback = {});
    // Detaches the mask (its actions go on) and plays "MoveOut" on the
    // dialog, then `callback`. The dialog stays attached.
    virtual void moveOut(Callback callback = {});
    // Detaches the dialog (its actions go on) and the mask (stopped).
    virtual void hide();
    // True while the dialog is attached.
    virtual bool isShow() const;
    virtual void onEnter() {}
    virtual void onExit() {}

    const platform::Node::Ptr& node() const { return node_; }
    const platform::Node::Ptr& masklayer() const { return masklayer_; }
    int zorder() const { return zorder_; }
    // Runs at the start of every show, after the dialog was detached.
    Callback beforeShowCallback;

    // --- shared by the dialogs that follow the same pattern on their own ---
    // The level scene; without one (a dialog shown before any level) the
    // running scene, logged; null when there is neither (logged).
    static platform::Node* defaultParent(const char* who);
    // `parent`, or defaultParent(who) when it is null.
    static platform::Node* parentOr(platform::Node* parent, const char* who);
    // Makes the mask visible and attaches it at `maskZ`, then the dialog at
    // `z` with the given visibility: at equal z-orders the mask lies beneath.
    static void attachWithMask(platform::Node& parent, const platform::Node::Ptr& mask, int maskZ,
                               const platform::Node::Ptr& dialog, int z, bool dialogVisible = true);
    // The node's layout z-order, UI_LAYER when it has none.
    static int layoutZOrder(const platform::Node* node);
    // Takes `child` from wherever it is and attaches it to `parent` at `z`.
    static void attach(platform::Node& parent, const platform::Node::Ptr& child, int z);
    // Detaches `child` if attached; `cleanup` stops its actions and timers.
    static void detach(const platform::Node::Ptr& child, bool cleanup);

protected:
    // The steps of show before the entry sequence: hide, beforeShowCallback,
    // then mask and dialog made visible and attached to `parent` (defaulted
    // as above, `who` naming the caller in the log). False when there is no
    // parent to attach to.
    bool attachForShow(platform::Node* parent, const char* who);

    platform::Node::Ptr node_;
    platform::Node::Ptr masklayer_;
    int zorder_ = 4;
    int maskZorder_ = 4;
};
