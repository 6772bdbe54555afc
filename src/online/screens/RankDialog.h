#pragma once
// The friends' ranking strip: a horizontal row of pictures ranked by score
// for one level, shown under the level start dialog and under the level's
// complete and failed dialogs. It always holds three virtual players, whose
// scores are the level's star thresholds, and the player ("Me", with the
// best score kept for the level); while the player is logged in, the
// friends' scores for the level come from the app server ("getrank"). Not
// logged in, the strip offers a log-in button; logged in, an invite button.
//
// One strip for the process, made with the map from the layout element
// "FriendsInfo" and moved under whichever dialog shows it. It hangs at y 0
// in that dialog, behind the dialog's panel, and slides down out from under
// it by its own height (times the setting "RankMoveDistance").
//
// The virtual players chosen for a level are kept in the saved data
// ("virtual_player" + level, written without a flush), so a level always
// shows the same three.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/screens/RankList.h"
#include "online/screens/RankSocialIcon.h"
#include "online/screens/VirtualPlayers.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"

// The time-out handed to the ranking request (the facade ignores it).
inline constexpr int TIME_FOR_GETRANK = 30;

class RankDialog {
public:
    static constexpr int kDefaultListNumber = 10;
    // Between two pictures, in design units.
    static constexpr double kIconGap = 20;
    static constexpr double kSlideTime = 0.2;

    // The strip, made on first use.
    static RankDialog& getInstance();
    // Makes the strip when there is none yet (or the layouts held none when
    // it was last tried).
    static void create();
    // The strip when it was made; null before.
    static RankDialog* find();
    // Forgets the strip and the ranking lists (tests, between directors).
    static void purge();

    // The strip of `level` under `parent`.
    void show(const platform::Node::Ptr& parent, int level);
    // Takes the strip away and empties every ranking list.
    void MoveOut();
    // Only while the player's id is known: the server's ranking of the level.
    void requestRankInfo();
    // The strip's level drawn again in order, when it has a list.
    void UpdateRankInfo();
    const RankList::List* getRankInfo() const;
    void updatSelfRankInfo();
    void removeSelfFromList();
    // At log-out.
    void clearRankLists() { rankinfolist_.clear(); }

    void faceBookLogin();
    void LoginSuccessCallback();
    void LoginFailCallback(const nlohmann::json& reason);
    void inviteFriends();

    // Attached under a dialog and visible.
    bool isShown() const;
    int level() const { return level_; }
    platform::Node::Ptr parent() const { return parent_.lock(); }
    // The name of the dialog it is shown under ("MapPlayDialog", ...).
    std::string parentName() const;

    const platform::Node::Ptr& node() const { return node_; }
    const platform::ScrollView::Ptr& scrollView() const { return scrollView_; }
    const platform::Node::Ptr& loginButton() const { return loginButton_; }
    const platform::Node::Ptr& inviteButton() const { return inviteButton_; }
    const std::vector<RankSocialIcon::Ptr>& rankIconList() const { return rankIconList_; }
    const std::vector<VirtualPlayers::Player>& virtualPlayerInfo() const {
        return virtualPlayerInfo_;
    }
    const std::map<int, RankList::List>& rankinfolist() const { return rankinfolist_; }

private:
    void build();
    void insertVirtualPlayer();
    void sortRankinfolist(RankList::List& list);
    void updateRankList(const RankList::List& list);
    void getRankScucessCallBack(const nlohmann::json& reply);
    RankList::Entry me(int level) const;

    platform::Node::Ptr node_, scrolllayer_, loginButton_, inviteButton_;
    // Kept out of the layout: the pictures are its copies.
    platform::Node::Ptr iconTemplate_;
    platform::ScrollView::Ptr scrollView_;
    std::vector<RankSocialIcon::Ptr> rankIconList_;
    std::vector<VirtualPlayers::Player> virtualPlayerInfo_;
    std::map<int, RankList::List> rankinfolist_;
    std::weak_ptr<platform::Node> parent_;
    std::weak_ptr<platform::Node> loginScene_;
    int level_ = 0;
};
