#pragma once
// What the world map asks of the online screens, which sit above this layer:
// the mail and send-life dialogs it owns, the ranking strip it makes, and the
// friends' pictures on its level buttons. Start-up hands the functions in
// (Composition.cpp); without them the map has no such dialogs, no strip and
// no pictures, and its mail and send-life buttons only log.

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/Node.h"
#include "platform/Texture.h"
#include "progression/map/MapListDialog.h"

// The framed picture of one person.
class PersonPicture {
public:
    virtual ~PersonPicture() = default;
    virtual platform::Node::Ptr pictureNode() = 0;
    // Shows the texture; null hides the picture and leaves the empty frame.
    virtual void setPicture(const std::shared_ptr<platform::Texture2D>& texture) = 0;
};

// The row of friends' pictures a level button carries.
class FriendsPictures {
public:
    virtual ~FriendsPictures() = default;
    // Adds every picture to `parent`, each at its own z-order and place.
    virtual void setParent(platform::Node& parent) = 0;
    virtual void hideAll() = 0;
    // Shows the first friends of the list ({"sid", ...} records, in order),
    // as many as there are pictures; the others stay hidden.
    virtual void setFriends(const nlohmann::json& friends) = 0;
};

struct MapScreenHooks {
    std::function<MapListDialog::Ptr()> createMailDialog;
    std::function<MapListDialog::Ptr()> createSendLifeDialog;
    // Made once with the map.
    std::function<void()> createRankStrip;
    std::function<std::shared_ptr<FriendsPictures>()> createFriendsPictures;
    std::function<std::shared_ptr<PersonPicture>()> createPlayerPicture;
    // The friends whose highest level is `level` ({"sid", "maxlevel",
    // "score"} records, in the order the server gave them).
    std::function<nlohmann::json(int level)> friendsAtLevel;
};
