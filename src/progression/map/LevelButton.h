#pragma once
// The numbered button of one level on the world map: the level number, a lit
// or a locked icon, the level's stars and, on the highest unlocked level, a
// looping highlight with the player's own picture, and the pictures of the
// friends whose highest level it is. A tap on an unlocked
// button opens the level's start dialog; a vertical drag that starts on a
// button scrolls the map and cancels the tap (the button does not swallow
// touches, so the map's scroll view sees them too).
//
// Buttons are copies of the layout template "LevelButtonContainer", pooled
// by the map and reset for a level each time one is placed.

#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/ObjectPool.h"
#include "platform/AnimatedSprite.h"
#include "progression/map/LevelButtonStar.h"
#include "progression/map/MapScreenHooks.h"

struct LevelHolder;

class LevelButton : public std::enable_shared_from_this<LevelButton> {
public:
    using Ptr = std::shared_ptr<LevelButton>;
    using Pool = ObjectPool<LevelButton>;

    // Null (logged) when no layout holds the template.
    static Ptr create(const std::optional<std::string>& name = std::nullopt);
    // The map's pool of `count` buttons.
    static std::shared_ptr<Pool> createPool(std::size_t count);

    void resetButton(platform::Node& parent, double x, double y, int level);
    void setLevel(int i);
    void setUnLock(bool isUnlock);
    void setStar(int star);
    void hightLight();
    void darkLight(LevelHolder& holder);
    void updateSelfSocialIcon();
    void updateFriendsOfThisLevel();

    void clickDown(double x, double y);
    void cancelMove(double x, double y);
    void registerTouchEvent();

    // A retained animated sprite playing `animationName` from the loaded
    // `animatioFileName`, stretched to the animation's size. Null (logged)
    // when the file does not give that animation.
    static platform::AnimatedSprite::Ptr create_animation(const std::string& animationName,
                                                          const std::string& animatioFileName,
                                                          bool loop, bool autorun);

    int level() const { return level_; }
    bool isUnlocked() const { return unlocked_; }
    int zorder() const { return zorder_; }
    const Button::Ptr& button() const { return button_; }
    const LevelButtonStarGroup::Ptr& starGroup() const { return starGroup_; }
    const platform::Node::Ptr& unlockedIcon() const { return unlockedIcon_; }
    const platform::Node::Ptr& lockedIcon() const { return lockedIcon_; }
    const platform::Node::Ptr& starContainer() const { return starContainer_; }
    const platform::Node::Ptr& levellabel() const { return levellabel_; }
    const platform::Node::Ptr& socialIconContainer() const { return socialIconContainer_; }
    const std::shared_ptr<FriendsPictures>& socialIconGroup() const { return socialIconGroup_; }

    // The single highlight and player picture, moved between buttons.
    static const platform::AnimatedSprite::Ptr& hightLightAni() { return hightLightAni_; }
    static const std::shared_ptr<PersonPicture>& selfSocialIcon() { return selfSocialIcon_; }
    // Forgets the shared highlight, picture and template (tests).
    static void purge();

private:
    void showSelfPicture();

    Button::Ptr button_;
    platform::Node::Ptr unlockedIcon_, lockedIcon_, starContainer_, levellabel_,
        socialIconContainer_;
    LevelButtonStarGroup::Ptr starGroup_;
    std::shared_ptr<FriendsPictures> socialIconGroup_;
    int zorder_ = 0;
    int level_ = 0;
    bool unlocked_ = false;

    static inline platform::AnimatedSprite::Ptr hightLightAni_;
    static inline std::shared_ptr<PersonPicture> selfSocialIcon_;
    static inline platform::Node::Ptr hightLightTemplate_;
    static inline Button::Ptr template_;
};
