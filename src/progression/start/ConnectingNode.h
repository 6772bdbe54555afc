#pragma once
// The busy indicator shown while a social log-in or log-out runs: a modal
// layer that swallows touches, with a spinning sprite. Made once with the
// start layer from the parsed layouts ("ConnectingNode") and kept for the
// process.

#include <memory>

#include "platform/Node.h"

class ConnectingNode {
public:
    using Ptr = std::shared_ptr<ConnectingNode>;

    // Null (logged) when no parsed layout holds "ConnectingNode".
    static Ptr create();

    // Adds the indicator to `parent1` at its own z-order, makes it visible,
    // centres the spinning sprite on `parent2` (it is attached there) and
    // starts "ConnectingAction" on it.
    void show(platform::Node& parent1, platform::Node& parent2);
    // Detaches the indicator and the sprite (their actions stay).
    void hide();
    // Attached and visible.
    bool isShown() const;

    const platform::Node::Ptr& node() const { return node_; }
    const platform::Node::Ptr& sprite() const { return sprite_; }
    const platform::Node::Ptr& masklayer() const { return masklayer_; }

private:
    platform::Node::Ptr node_, sprite_, masklayer_;
    int zorder_ = 0;
};
