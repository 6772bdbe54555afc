/*
 * Builds the award pad from layout elements, draws the current offer on it and pays the coins when
 * Receive is clicked. initPad must run first: it loads the day list, gathers the nodes and leaves
 * the pad hidden. showDailyAward then asks DailyAwardRule whether an award is due. A click goes
 * through receiveButtonUpCallback to getAward, which pays the stored day and moves the record on.
 * The record is read afresh whenever it is needed, never cached. SpritePool holds the markers and
 * stamps of the drawn offer until reSetSprite clears them.
 */
#include "progression/award/DailyAwardPad.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "platform/CompositeActions.h"
#include "platform/Director.h"
#include "platform/EaseActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"
#include "platform/LabelAtlas.h"
#include "platform/Sprite.h"
#include "progression/award/DailyAwardNumber.h"
#include "progression/award/DailyAwardRule.h"
#include "progression/map/MapScene.h"

namespace {

using json = nlohmann::json;

constexpr const char* kReceiveNormal = "collectButtonNormal";
constexpr const char* kDigits = "jainglishuzi.png";
constexpr int kDigitWidth = 31;
constexpr int kDigitHeight = 30;
// The stamp's font and outline in design units (times MinScale like every
// layout size), so it stays legible on small windows.
constexpr double kStampFontSize = 72;
constexpr double kStampStrokeSize = 5;
constexpr double kStampAngle = -30;

// The static inside the function is built on first use, so a clock can be installed at any point
// of start-up. All pads share it.
DailyAwardPad::Clock& clockSource() {
    static DailyAwardPad::Clock clock;
    return clock;
}

std::function<bool()>& tutorialShown() {
    static std::function<bool()> source;
    return source;
}

platform::Size shownSize(const platform::Node& n) {
    return {n.getContentSize().width * n.getScaleX(), n.getContentSize().height * n.getScaleY()};
}

// Takes a layout element off its parent; the pointer keeps it alive.
platform::Node::Ptr takeTemplate(const char* name) {
    // A missing element is logged and returned as null, so callers test the result. A found one
    // must leave its old parent before a caller can add it elsewhere.
    platform::Node::Ptr n = ObjectCreator::getObjectByName(name);
    if (!n) {
        xlog(std::string("DailyAwardPad: the layout has no ") + name);
    } else if (n->getParent()) {
        n->removeFromParentAndCleanup(false);
    }
    return n;
}

// A sprite of `frame` stretched to `size`.
platform::Sprite::Ptr stretchedSprite(const std::string& frame, const platform::Size& size) {
    platform::Sprite::Ptr s = platform::Sprite::createWithSpriteFrameName(frame);
    const platform::Size own = s->getContentSize();
    // An empty frame keeps its own scale, which avoids a division by zero. A frame 50 wide
    // stretched to 100 gets a scale of 2.
    if (own.width > 0 && own.height > 0) {
        s->setScaleX(size.width / own.width);
        s->setScaleY(size.height / own.height);
    }
    return s;
}

}  // namespace

void DailyAwardPad::setClock(Clock clock) {
    clockSource() = std::move(clock);
}

void DailyAwardPad::setTutorialShownSource(std::function<bool()> source) {
    tutorialShown() = std::move(source);
}

bool DailyAwardPad::hasTutorialShownSource() {
    return static_cast<bool>(tutorialShown());
}

double DailyAwardPad::now() {
    return clockSource() ? clockSource()() : Common::getCurrentTimeSecond();
}

// The order matters: the tiles must be collected before setPicForItem fills them, and that call
// also takes dayLabel, which resetBeforeAwardDay clones for its stamps.
void DailyAwardPad::initPad(MapScene& mapscene) {
    mapscene_ = &mapscene;
    DailyAwardNumber::init();
    awardNode = takeTemplate("DailyAwardNode");
    itemDataInit();
    // Both are needed. Dropping both makes hasData and isShow answer false and lets showDailyAward
    // return at its first test.
    if (!awardNode || !ItemConfig) {
        xlog("DailyAwardPad: no daily award this run");
        awardNode.reset();
        ItemConfig.reset();
        return;
    }
    mapscene.addChild(awardNode, kZOrder);
    // receiveButtonUpCallback uses x so that the pad leaves straight upwards.
    x = awardNode->getPositionX();
    y = awardNode->getPositionY();
    const platform::Size size = shownSize(*awardNode);
    w = size.width;
    h = size.height;
    awardNode->setVisible(true);
    setButtonEvent();
    getItemTable();
    setPicForItem();
    rewardDay = takeTemplate("rewardDay");
    select_ = takeTemplate("select");
    blackPad = takeTemplate("blackPad");
    // Decided before the first record is written, so on a first run the rule sees neither a day
    // nor a time.
    const DailyAwardRule::Offer offer =
        DailyAwardRule::decide(getStoreDay(), getStoreTime(), now(), dayCount());
    if (!getStoreContent()) {
        forFirstDayCome();
    }
    reSetSprite();
    resetAwardDay(offer.day);
    resetBeforeAwardDay(offer.day);
    awardNode->setVisible(false);
}

// On any failure ItemConfig stays empty, which initPad takes as no award for this run.
void DailyAwardPad::itemDataInit() {
    DataModule module;
    Common::lazyInitJson(module, kDataFile);
    if (!module.content) {
        xlog(std::string("DailyAwardPad: ") + kDataFile + " could not be read or decoded");
        return;
    }
    const json& list = *module.content;
    // Exactly seven entries are required, so every day of the list has an amount in the coin
    // table.
    bool sound = list.is_array() && static_cast<int>(list.size()) == DailyAwardNumber::kDays;
    for (std::size_t i = 0; sound && i < list.size(); ++i) {
        // is_object comes first because value() throws on anything else. A missing key yields
        // null, which fails is_string like a wrong type does.
        sound = list[i].is_object() && list[i].value("des", json()).is_string() &&
                list[i].value("res", json()).is_string();
    }
    if (!sound) {
        xlog(std::string("DailyAwardPad: ") + kDataFile +
             " is not a list of 7 days with \"des\" and \"res\"");
        return;
    }
    ItemConfig = list;
}

void DailyAwardPad::getItemTable() {
    // The table is filled once; a second call would otherwise append the same tiles again.
    if (!itemTable.empty()) {
        return;
    }
    for (int day = 1; day <= dayCount(); ++day) {
        // A missing tile is kept as null, so that day N always stays at index N - 1.
        itemTable.push_back(ObjectCreator::getObjectByName("reward_" + std::to_string(day)));
        if (!itemTable.back()) {
            xlog("DailyAwardPad: the layout has no reward_" + std::to_string(day));
        }
    }
}

// Null stands for both a day out of range and a tile the layout lacks, so callers need a single
// test.
platform::Node::Ptr DailyAwardPad::getItemByDay(int day) const {
    return day >= 1 && day <= static_cast<int>(itemTable.size())
               ? itemTable[static_cast<std::size_t>(day - 1)]
               : nullptr;
}

// ItemConfig must be set and id must lie within 1 to dayCount(); neither is checked here. The same
// holds for getItemPic.
std::string DailyAwardPad::getItemDes(int id) const {
    return (*ItemConfig)[static_cast<std::size_t>(id - 1)]["des"].get<std::string>();
}

std::string DailyAwardPad::getItemPic(int id) const {
    return (*ItemConfig)[static_cast<std::size_t>(id - 1)]["res"].get<std::string>();
}

void DailyAwardPad::setButtonEvent() {
    auto button = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("Receive"));
    receive_ = button;
    if (!button) {
        xlog("DailyAwardPad: the layout has no Receive button");
        return;
    }
    button->setLayoutPicture(kReceiveNormal);
    ShieldLayer::addButtonPriority(*button);
    // The pad holds the button through receive_, so a shared pointer in the callback would form a
    // cycle and keep both alive. The pad must itself be owned by a shared_ptr, as create() makes
    // it; otherwise lock() gives null and clicks do nothing.
    std::weak_ptr<DailyAwardPad> self = weak_from_this();
    button->setClickupCallback([self](double, double) {
        if (auto s = self.lock()) {
            s->receiveButtonUpCallback();
        }
    });
}

// Gives each tile its picture, caption and amount, placed where the template elements stood. A
// missing template costs only its own part: without countLabel the amount is still added, at its
// default position.
void DailyAwardPad::setPicForItem() {
    platform::Node::Ptr coinPic = takeTemplate("coinPic");
    dayLabel = takeTemplate("dayLabel");
    platform::Node::Ptr countLabel = takeTemplate("countLabel");
    auto* dayFont = StrokeTTFFont::from(dayLabel);
    for (int day = 1; day <= dayCount(); ++day) {
        platform::Node::Ptr tile = getItemByDay(day);
        if (!tile) {
            continue;
        }
        if (coinPic) {
            platform::Sprite::Ptr pic = stretchedSprite(getItemPic(day), shownSize(*coinPic));
            pic->setPosition(coinPic->getPosition());
            tile->addChild(pic, 2);
        }
        if (dayFont) {
            platform::Node::Ptr caption = dayFont->clone();
            StrokeTTFFont::from(caption)->setString(getItemDes(day));
            caption->setPosition(dayLabel->getPosition());
            caption->setVisible(true);
            tile->addChild(caption, 2);
        }
        platform::LabelAtlas::Ptr amount =
            platform::LabelAtlas::create(std::to_string(DailyAwardNumber::getAwardCount(day)),
                                         kDigits, kDigitWidth, kDigitHeight, '0');
        if (amount) {
            amount->setAnchorPoint(platform::Vec2(0.5, 0.5));
            amount->setScale(UiLayoutParser::MinScale);
            if (countLabel) {
                amount->setPosition(countLabel->getPosition());
            }
            tile->addChild(amount, 2);
        }
    }
}

// Moves the two markers onto the tile of the day due. When that day has no tile they stay where
// they were.
void DailyAwardPad::resetAwardDay(int day) {
    platform::Node::Ptr tile = getItemByDay(day);
    if (!tile) {
        return;
    }
    const platform::Size size = tile->getContentSize();
    for (const platform::Node::Ptr& marker : {rewardDay, select_}) {
        if (!marker) {
            continue;
        }
        // There is one of each marker for all days, so it may still hang under the tile of an
        // earlier offer.
        if (marker->getParent()) {
            marker->removeFromParentAndCleanup(false);
        }
        marker->setVisible(true);
        tile->addChild(marker, 1);
        SpritePool.push_back(marker);
    }
    // Only rewardDay is centred; select_ keeps the position it already had.
    if (rewardDay) {
        rewardDay->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    }
}

// Darkens and stamps the days before the one due: day 4 marks 1, 2 and 3, day 1 marks none. Each
// tile gets its own copies, since a node has one parent. The stamp at order 3 lies over the dark
// sprite at order 2.
void DailyAwardPad::resetBeforeAwardDay(int day) {
    auto* stampFont = StrokeTTFFont::from(dayLabel);
    for (int d = 1; d < day; ++d) {
        platform::Node::Ptr tile = getItemByDay(d);
        if (!tile) {
            continue;
        }
        const platform::Size size = tile->getContentSize();
        const platform::Vec2 centre(size.width / 2, size.height / 2);
        if (blackPad) {
            auto* frame = dynamic_cast<platform::Sprite*>(blackPad.get());
            // When blackPad is not a sprite there is no frame to copy, so a sprite without one
            // stands in and is scaled only if it has a size.
            platform::Sprite::Ptr dark =
                frame ? platform::Sprite::createWithSpriteFrame(frame->getSpriteFrame())
                      : platform::Sprite::create();
            const platform::Size own = dark->getContentSize();
            const platform::Size want = shownSize(*blackPad);
            if (own.width > 0 && own.height > 0) {
                dark->setScaleX(want.width / own.width);
                dark->setScaleY(want.height / own.height);
            }
            dark->setColor(blackPad->getColor());
            dark->setOpacity(blackPad->getOpacity());
            dark->setPosition(centre);
            tile->addChild(dark, 2);
            SpritePool.push_back(dark);
        }
        if (stampFont) {
            platform::Node::Ptr stamp = stampFont->clone();
            StrokeTTFFont* font = StrokeTTFFont::from(stamp);
            font->setString("Received");
            font->setFontSize(kStampFontSize);  // design units, as every label size
            font->setStrokeSize(kStampStrokeSize);
            stamp->setAnchorPoint(platform::Vec2(0.5, 0.5));
            stamp->setRotation(kStampAngle);
            stamp->setPosition(centre);
            stamp->setVisible(true);
            tile->addChild(stamp, 3);
            SpritePool.push_back(stamp);
        }
    }
}

// Must run before a new offer is drawn: it hides everything in the pool, markers included, and
// without it stamps would pile up on the tiles. resetAwardDay makes the markers visible again.
void DailyAwardPad::reSetSprite() {
    for (const platform::Node::Ptr& n : SpritePool) {
        n->setVisible(false);
        // The stamps are made per offer; the two markers are moved, not made.
        if (n != rewardDay && n != select_ && n->getParent()) {
            n->removeFromParent();
        }
    }
    SpritePool.clear();
}

// Stays true while the pad moves away after a click, because it is hidden only when that move
// ends.
bool DailyAwardPad::isShow() const {
    return awardNode && awardNode->isVisible() && awardNode->getParent();
}

void DailyAwardPad::showDailyAward() {
    if (!awardNode || !mapscene_) {
        return;
    }
    // An open play dialog or a tutorial holds the offer back. The record is not touched, so the
    // next call decides anew.
    if ((mapscene_->playdialog && mapscene_->playdialog->isShow() &&
         mapscene_->playdialog->node()->isVisible()) ||
        (tutorialShown() && tutorialShown()())) {
        return;
    }
    const DailyAwardRule::Offer offer =
        DailyAwardRule::decide(getStoreDay(), getStoreTime(), now(), dayCount());
    if (!offer.due) {
        awardNode->setVisible(false);
        return;
    }
    // getAward pays the stored day, not offer.day, so the record has to be put back before Receive
    // can be clicked.
    if (offer.resetToFirst) {
        resetToFirstDay();
    }
    reSetSprite();
    resetAwardDay(offer.day);
    resetBeforeAwardDay(offer.day);
    dailyAwardPadMoveOut();
    // The map stays untouchable until receiveButtonUpCallback turns touch on again.
    setMapTouch(false);
}

// Brings the pad into view, despite its name. The shield layer added here is taken off by
// receiveButtonUpCallback.
void DailyAwardPad::dailyAwardPadMoveOut() {
    awardNode->setVisible(true);
    Helper::playEffect(Resource::SOUND_PANELIN);
    if (receive_) {
        ActionOperator::playActionByName(receive_, "buttonScale");
    }
    ActionOperator::playActionByName(awardNode, "MoveIn");
    if (mapscene_) {
        ShieldLayer::addShieldLayer(*mapscene_);
    }
}

void DailyAwardPad::receiveButtonUpCallback() {
    if (auto button = std::dynamic_pointer_cast<Button>(receive_)) {
        button->setLayoutPicture(kReceiveNormal);
    }
    Helper::playEffect(Resource::SOUND_PANELOUT);
    const double screenH = platform::Director::getInstance().getWinSize().height;
    // A "MoveIn" still running would pull against the leaving move.
    awardNode->stopAllActions();
    std::weak_ptr<DailyAwardPad> self = weak_from_this();
    // The pad eases to one and a half screen heights, 960 on a screen 640 high, and is hidden and
    // cleared only then. The weak pointer lets the action outlive the pad.
    awardNode->runAction(platform::Sequence::create(
        platform::EaseOut::create(platform::MoveTo::create(0.7, platform::Vec2(x, 1.5 * screenH)),
                                  5),
        platform::CallFunc::create([self] {
            if (auto s = self.lock()) {
                s->awardNode->setVisible(false);
                s->reSetSprite();
            }
        })));
    // The award is paid and saved at once, without waiting for the move to end. updateCoin has to
    // follow it so the map shows the new amount.
    getAward();
    setMapTouch(true);
    ShieldLayer::removeShieldLayer();
    if (mapscene_) {
        mapscene_->updateCoin();
    }
}

// Only restores the picture; nothing is paid and the record stays as it is.
void DailyAwardPad::receiveButtonCancelCallback(Button& button) {
    button.setLayoutPicture(kReceiveNormal);
}

// The day is read and paid before resetCurrentTime replaces it with the next one. A missing day or
// one outside the run, such as 9, is paid as day 1.
void DailyAwardPad::getAward() {
    const std::optional<int> day = getStoreDay();
    increaseAwardCoinByDay(day && *day >= 1 && *day <= dayCount() ? *day : 1);
    resetCurrentTime();
}

void DailyAwardPad::increaseAwardCoinByDay(int day) {
    DataHelper::changeCoin(DailyAwardNumber::getAwardCount(day));
}

// An absent record gives nullopt silently, as on a first run; one of the wrong kind is logged too.
std::optional<json> DailyAwardPad::getStoreContent() const {
    const json stored = UserDefault::getKeyValue(kStoreKey);
    if (!stored.is_string()) {
        if (!stored.is_null()) {
            xlog("DailyAwardPad: the saved award record is not a text; starting afresh");
        }
        return std::nullopt;
    }
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object. Valid JSON of another kind, such as a list, ends in the same branch.
    json record = json::parse(stored.get<std::string>(), nullptr, false);
    if (!record.is_object()) {
        xlog("DailyAwardPad: the saved award record does not decode; starting afresh");
        return std::nullopt;
    }
    return record;
}

std::optional<int> DailyAwardPad::getStoreDay() const {
    const std::optional<json> record = getStoreContent();
    // contains comes first because reading a missing key of a const object is undefined. A day
    // stored as text or as 2.5 counts as missing.
    if (record && record->contains("day") && (*record)["day"].is_number_integer()) {
        return (*record)["day"].get<int>();
    }
    return std::nullopt;
}

std::optional<double> DailyAwardPad::getStoreTime() const {
    const std::optional<json> record = getStoreContent();
    // Whole numbers are accepted as well as fractions.
    if (record && record->contains("currentTime") && (*record)["currentTime"].is_number()) {
        return (*record)["currentTime"].get<double>();
    }
    return std::nullopt;
}

void DailyAwardPad::saveRecord(const json& record) {
    // Stored as text because getStoreContent accepts nothing else.
    UserDefault::setKeyValue(kStoreKey, record.dump());
    DataHelper::flush();
}

// Replaces the whole record and writes no time, so getStoreTime stays empty until the first
// collection.
void DailyAwardPad::forFirstDayCome() {
    saveRecord({{"day", 1}});
}

// Changes the day alone; the time of the last collection is kept.
void DailyAwardPad::resetToFirstDay() {
    json record = getStoreContent().value_or(json::object());
    record["day"] = 1;
    saveRecord(record);
}

// Moves the record to the next day and stamps it with now(), the same clock that showDailyAward
// hands to the rule.
void DailyAwardPad::resetCurrentTime() {
    json record = getStoreContent().value_or(json::object());
    std::optional<int> day;
    if (record.contains("day") && record["day"].is_number_integer()) {
        day = record["day"].get<int>();
    }
    record["day"] =
        DailyAwardRule::nextDay(day, dayCount() > 0 ? dayCount() : DailyAwardNumber::kDays);
    record["currentTime"] = now();
    saveRecord(record);
}

// Does nothing before initPad has stored the map.
void DailyAwardPad::setMapTouch(bool on) {
    if (!mapscene_) {
        return;
    }
    if (on) {
        mapscene_->enableTouchScreen();
    } else {
        mapscene_->disableTouchScreen();
    }
}
