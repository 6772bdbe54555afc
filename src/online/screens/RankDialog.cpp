/*
 * Keeps one strip of ranked icons that slides into a parent node and ranks stored players, server
 * entries and the player for one level. show starts the level's list anew with the stored players,
 * asks the server and draws at once; getRankScucessCallBack adds the server's entries later and
 * draws again. level_ picks the list in rankinfolist_, and results for another level are not
 * drawn. Callbacks look the strip up through instance(), so they find nothing after purge. MoveOut
 * clears the lists but keeps the nodes for the next show.
 */
#include "online/screens/RankDialog.h"

#include <algorithm>

#include "engine/core/CommonGeometry.h"
#include "engine/core/SocialTimeouts.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/Button.h"
#include "level/LevelConfigUtil.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/GameDialog.h"
#include "online/social/Social.h"
#include "online/socialglue/SocialHelper.h"
#include "platform/Director.h"
#include "platform/IntervalActions.h"
#include "platform/Random.h"
#include "progression/start/StartScene.h"

namespace {

// Empty before the first create and after purge, so users must test it. It is handed out by
// reference because create and purge replace what it holds.
std::unique_ptr<RankDialog>& instance() {
    static std::unique_ptr<RankDialog> strip;
    return strip;
}

// Each level has its own key: level 12 gives the prefix followed by "12".
std::string virtualPlayerKey(int level) {
    return std::string(DataHelper::kVirtualPlayerKeyPrefix) + std::to_string(level);
}

platform::Node::Ptr frontScene() {
    return platform::Director::hasInstance() ? platform::Director::getInstance().getRunningScene()
                                             : nullptr;
}

}  // namespace

// The reference is valid even when the layout is missing; the strip then has no node_, and show
// does nothing.
RankDialog& RankDialog::getInstance() {
    create();
    return *instance();
}

void RankDialog::create() {
    if (!instance()) {
        instance() = std::make_unique<RankDialog>();
    }
    // A strip whose build failed has no node_, so each later call tries again and succeeds once
    // the layout is there.
    if (!instance()->node_) {
        instance()->build();
    }
}

RankDialog* RankDialog::find() {
    return instance().get();
}

void RankDialog::purge() {
    if (instance()) {
        // The parent scene shares ownership of the node, so it is detached first; otherwise the
        // strip would stay on screen without its object.
        instance()->MoveOut();
    }
    instance().reset();
}

void RankDialog::build() {
    node_ = ObjectCreator::getObjectByName("FriendsInfo");
    scrolllayer_ = ObjectCreator::getObjectByName("ScollLayer");
    iconTemplate_ = ObjectCreator::getObjectByName("RankIcon_1");
    if (!node_ || !scrolllayer_ || !iconTemplate_) {
        XLog::info("RankDialog: no layout holds FriendsInfo, ScollLayer and RankIcon_1; no strip");
        // An empty node_ is the mark of a failed build that create, show and isShown test.
        node_.reset();
        return;
    }
    node_->setVisible(false);
    GameDialog::detach(node_, false);
    const platform::Size& size = scrolllayer_->getContentSize();
    const int z = scrolllayer_->getLocalZOrder();
    // The visible window is the layer's size at the strip's scale: a width of 600 at scale 0.5
    // gives 300.
    scrollView_ = platform::ScrollView::create(
        platform::Size(size.width * node_->getScaleX(), size.height * node_->getScaleY()));
    scrollView_->setDirection(platform::ScrollView::Direction::Horizontal);
    scrollView_->setContainer(scrolllayer_);
    scrolllayer_->setPosition(0, 0);
    scrollView_->setTouchEnabled(false);
    node_->addChild(scrollView_, z);
    Common::alignCenterWithNode(*scrollView_, *node_);

    loginButton_ = ObjectCreator::getObjectByName("LoginButton");
    inviteButton_ = ObjectCreator::getObjectByName("InviteButton");
    auto wire = [](const platform::Node::Ptr& node, void (RankDialog::*action)()) {
        if (auto b = std::dynamic_pointer_cast<Button>(node)) {
            // The strip is looked up at the click and not captured, so a button that outlives a
            // purge never calls a destroyed object.
            b->setClickupCallback([action](double, double) { (getInstance().*action)(); });
        }
    };
    wire(loginButton_, &RankDialog::faceBookLogin);
    wire(inviteButton_, &RankDialog::inviteFriends);

    const int count = GameSetup::GetInt("RankInfoListNumber").value_or(kDefaultListNumber);
    const double gap = kIconGap * UiLayoutParser::MinScale;
    for (int i = 0; i < count; ++i) {
        auto icon = RankSocialIcon::create(*iconTemplate_);
        if (!icon) {
            break;
        }
        // Each icon gets its place here, to the right of the one before; the first stays where the
        // template was. updateRankList then only attaches and detaches them, so this must run
        // before the push_back below.
        if (!rankIconList_.empty()) {
            Common::RightWithNode(*icon->node, *rankIconList_.back()->node, gap);
        }
        rankIconList_.push_back(std::move(icon));
    }
    GameDialog::detach(iconTemplate_, false);

    virtualPlayerInfo_ = VirtualPlayers::load();
    rankinfolist_.clear();
}

bool RankDialog::isShown() const {
    return node_ && node_->getParent() != nullptr && node_->isVisible();
}

// The name registered with the layout comes first, then the node's own; the result is empty once
// the parent is gone or MoveOut has run.
std::string RankDialog::parentName() const {
    auto p = parent_.lock();
    return p ? ObjectCreator::getNameByObject(*p).value_or(p->getName()) : std::string();
}

void RankDialog::show(const platform::Node::Ptr& parent, int level) {
    if (!node_ || !parent) {
        return;
    }
    // A slide still running from an earlier show would add its movement to the new one.
    node_->stopAllActions();
    GameDialog::attach(*parent, node_, node_->getLocalZOrder());
    scrollView_->setTouchPriority(-Common::getInherientZorder(*scrollView_), true);
    scrollView_->setTouchEnabled(true);
    scrollView_->stopMomentum();
    scrollView_->setContentOffset(platform::Vec2(0, scrollView_->getContentOffset().y));
    // MoveBy is relative, so without this reset each show would start where the last slide ended
    // and push the strip further down.
    node_->setPositionY(0);
    parent_ = parent;
    level_ = level;
    node_->setVisible(true);

    const bool loggedIn = Social::isFacebookLogin();
    DialogParts::setVisible(loginButton_, !loggedIn);
    DialogParts::setVisible(inviteButton_, loggedIn);

    insertVirtualPlayer();
    requestRankInfo();
    // Draws the stored players and the player at once, without waiting for the server.
    sortRankinfolist(rankinfolist_[level_]);

    const double h = node_->getContentSize().height * node_->getScaleY();
    const double distance = GameSetup::GetDouble("RankMoveDistance").value_or(1);
    // A strip 200 high at scale 0.5 with a distance of 1 slides from height 0 to -100.
    node_->runAction(platform::MoveBy::create(kSlideTime, platform::Vec2(0, -h * distance)));
}

void RankDialog::insertVirtualPlayer() {
    RankList::List& list = rankinfolist_[level_];
    // The list is replaced, not extended, so showing a level twice does not double its entries.
    list = RankList::List{level_, {}};
    const std::string key = virtualPlayerKey(level_);
    const RankList::Choice choice =
        RankList::choosePositions(UserDefault::getKeyValue(key),
                                  static_cast<int>(virtualPlayerInfo_.size()), platform::randomInt);
    // Only a fresh draw is saved. Later shows read it back, so a level can keep the same stored
    // players.
    if (choice.drawn) {
        UserDefault::setKeyValue(key, choice.positions);
    }
    for (std::size_t k = 0; k < choice.positions.size(); ++k) {
        // Positions count from 1, so position 1 reads index 0.
        const VirtualPlayers::Player& p =
            virtualPlayerInfo_[static_cast<std::size_t>(choice.positions[k] - 1)];
        RankList::Entry e;
        e.name = p.name;
        e.sid = p.sid;
        e.isVirtualInfo = true;
        // The first chosen player gets the level's one-star score, the second the two-star score
        // and so on; a missing star score counts as 0.
        e.score = LevelConfigUtil::getStarScore(static_cast<int>(k) + 1, level_).value_or(0);
        list.rank.push_back(std::move(e));
        if (p.texture) {
            SocialHelper::SetSocialIconTexture(p.sid, p.texture);
        }
    }
}

void RankDialog::requestRankInfo() {
    const auto sid = Social::getPlayerFacebookId();
    if (!sid || !Social::isFacebookLogin()) {
        return;
    }
    // Copied for the failure message, because level_ may name another level by the time the
    // request fails.
    const int level = level_;
    Social::socialGetRank(
        *sid, level, 1, 10,
        [](const nlohmann::json& reply) {
            // Tests instance() and does not call getInstance, which would build a new strip for a
            // late reply.
            if (instance()) {
                instance()->getRankScucessCallBack(reply);
            }
        },
        [level](int reason) {
            XLog::info("RankDialog: the ranking of level " + std::to_string(level) +
                       " failed: " + std::to_string(reason));
        },
        TIME_FOR_GETRANK, SCOIAL_TYPE);
}

void RankDialog::getRankScucessCallBack(const nlohmann::json& reply) {
    const auto level = reply.is_object() ? reply.find("level") : reply.end();
    // The player may have moved on: a reply for level 5 is dropped while level 6 is shown. A reply
    // that is not an object, or has no integer level, ends here too.
    if (level == reply.end() || !level->is_number_integer() || level->get<int>() != level_) {
        return;
    }
    // MoveOut has emptied the lists, so a reply that comes after it must not start one again.
    if (!isShown() || !Social::isFacebookLogin()) {
        return;
    }
    RankList::List& list = rankinfolist_[level_];
    list.level = level_;
    const auto rank = reply.find("rank");
    // Without "rank" an empty array is added, and the list is still sorted and drawn.
    RankList::addServerEntries(list, rank != reply.end() ? *rank : nlohmann::json::array());
    sortRankinfolist(list);
}

RankList::Entry RankDialog::me(int level) const {
    RankList::Entry e;
    e.name = RankList::kMeName;
    e.score = DataHelper::getLevelScore(level);
    e.sid = Social::getPlayerFacebookId();
    return e;
}

void RankDialog::sortRankinfolist(RankList::List& list) {
    // The player's score is read for the list's own level, each time anew, so a new best score
    // counts at the next sort.
    RankList::placeMe(list, me(list.level));
    updateRankList(list);
}

void RankDialog::updateRankList(const RankList::List& list) {
    // Every icon comes off first, since the new list may be shorter than the one drawn before.
    for (const auto& icon : rankIconList_) {
        GameDialog::detach(icon->node, false);
    }
    if (!node_ || list.level != level_) {
        return;
    }
    double right = 0;
    // Icon k shows rank k + 1. Entries beyond the icon pool stay in the list but are not drawn.
    for (std::size_t k = 0; k < list.rank.size() && k < rankIconList_.size(); ++k) {
        const RankSocialIcon::Ptr& icon = rankIconList_[k];
        icon->setInfo(static_cast<int>(k) + 1, list.rank[k]);
        scrolllayer_->addChild(icon->node, icon->node->getLocalZOrder());
        const platform::Rect box = icon->node->getBoundingBox();
        right = box.maxX();
    }
    // The content ends at the right edge of the last icon drawn, so scrolling stops there; an
    // empty list gives width 0.
    scrollView_->setContainerSize(platform::Size(right, scrolllayer_->getContentSize().height));
}

void RankDialog::UpdateRankInfo() {
    auto it = rankinfolist_.find(level_);
    if (it != rankinfolist_.end()) {
        sortRankinfolist(it->second);
    }
}

// The pointer leads into rankinfolist_ and must not be kept past MoveOut, which clears the map.
const RankList::List* RankDialog::getRankInfo() const {
    auto it = rankinfolist_.find(level_);
    return it == rankinfolist_.end() ? nullptr : &it->second;
}

void RankDialog::updatSelfRankInfo() {
    // A temporary list that holds just the player is drawn, while the stored one stays as it was;
    // UpdateRankInfo draws that one again.
    RankList::List only{level_, {}};
    sortRankinfolist(only);
}

void RankDialog::removeSelfFromList() {
    auto it = rankinfolist_.find(level_);
    const auto sid = Social::getPlayerFacebookId();
    // Without a player id nothing is removed: an empty id would equal that of every entry that has
    // none. The icons are not redrawn here.
    if (it != rankinfolist_.end() && sid) {
        std::erase_if(it->second.rank, [&sid](const RankList::Entry& e) { return e.sid == sid; });
    }
}

// Copes with a strip that was never built or is already out, as each part is tested first. The
// lists are emptied, so UpdateRankInfo does nothing until the next show.
void RankDialog::MoveOut() {
    if (scrollView_) {
        scrollView_->setTouchEnabled(false);
    }
    if (node_) {
        node_->setVisible(false);
        node_->stopAllActions();
        GameDialog::detach(node_, false);
    }
    for (const auto& icon : rankIconList_) {
        GameDialog::detach(icon->node, false);
    }
    rankinfolist_.clear();
    parent_.reset();
}

void RankDialog::faceBookLogin() {
    auto start = StartScene::getInstance();
    auto scene = frontScene();
    if (Social::isFacebookLogin() || !scene) {
        return;
    }
    if (!Social::isNetworkConnect()) {
        if (start && start->connectFailedDialog()) {
            start->connectFailedDialog()->setReason(FAILREASON_NET);
            start->connectFailedDialog()->show(scene.get());
        }
        return;
    }
    // Registered before the log-in starts, so that an early answer already finds its handlers.
    SocialHelper::registerLoginHandlers(
        [] {
            if (instance()) {
                instance()->LoginSuccessCallback();
            }
        },
        [](const nlohmann::json& reason) {
            if (instance()) {
                instance()->LoginFailCallback(reason);
            }
        });
    if (start && start->connectingNode()) {
        start->connectingNode()->show(*scene, *scene);
    }
    // Remembered so that LoginFailCallback can tell whether the player is still on the scene where
    // the log-in began.
    loginScene_ = scene;
    Social::facebookLogin(TIME_FOR_LOGIN);
}

void RankDialog::LoginSuccessCallback() {
    // The parent's name is read when the answer comes, so it is empty if the strip has moved out
    // meanwhile.
    UserReport::facebookLogin(parentName(), true);
    DialogParts::setVisible(loginButton_, false);
    DialogParts::setVisible(inviteButton_, true);
    DialogParts::setVisible(ObjectCreator::getObjectByName("SendLifeButton"), true);
    if (auto start = StartScene::getInstance(); start && start->connectingNode()) {
        start->connectingNode()->hide();
    }
}

void RankDialog::LoginFailCallback(const nlohmann::json& reason) {
    XLog::info("RankDialog: the log-in failed: " + reason.dump());
    UserReport::facebookLogin(parentName(), false);
    auto start = StartScene::getInstance();
    if (!start) {
        return;
    }
    if (start->connectFailedDialog()) {
        start->connectFailedDialog()->setReason(FAILREASON_OTHER);
    }
    if (start->connectingNode()) {
        start->connectingNode()->hide();
    }
    auto scene = frontScene();
    // If the scene has changed since, the reason is set and the connecting sign hidden, but no
    // dialog opens over the new scene.
    if (scene && scene == loginScene_.lock() && start->connectFailedDialog()) {
        start->connectFailedDialog()->show(scene.get());
    }
}

void RankDialog::inviteFriends() {
    if (Social::isFacebookLogin()) {
        SocialHelper::inviteFriends(parentName());
    }
}
