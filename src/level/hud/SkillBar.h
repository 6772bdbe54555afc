#pragma once
// The skill bar of the level scene (over the layout element "SkillBar").
// From the level "SkillInLevel" on, bubbles popped in colour matches charge
// it through energy trails; at "FullSkillCount" bubbles it is full and glows
// ("skillbar_6"), and a touch on "Skillbutton" loads the skill bullet through
// the scene's hook. A bar full (or about to be) when the level completes pays
// 200 points through the air ball that flies to the score label. Below
// "SkillInLevel" the bar is hidden and idle.
//
// The level scene creates it, forwards the board's charge
// (particlebulletshoot) and its own end-of-level bonus (playAddScoreAction),
// and reads skillbarWillFull / isFull for the end-of-level pauses.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/Button.h"
#include "level/hud/ScoreBar.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

class SkillBar : public std::enable_shared_from_this<SkillBar> {
public:
    using Ptr = std::shared_ptr<SkillBar>;

    static constexpr int kStageCount = 5;
    static constexpr double kStageWidth = 20;
    static constexpr int kEndBonus = 200;
    static constexpr double kFallbackFlyTime = 0.6;
    static constexpr const char* kSkillBullet = "500000000.png";

    // What the bar needs from the level scene.
    struct Hooks {
        // The skill button may act now: playing, and a shot may be fired.
        std::function<bool()> canUseSkill;
        // Loads the skill bullet (refunds a loaded special, pushes the queue back).
        std::function<void()> useSkillColor;
    };

    // Settings read once, at the first create: "FullSkillCount" and "SkillInLevel".
    static int FULL_SKILLCOUNT();
    static int SKILLIN_LEVEL();
    // Forgets them (tests change the settings).
    static void reloadSettings();

    // The stage shown for a percentage: none for 0 or less, else floor(p / 20)
    // kept between 1 and 5.
    static int stageForPercent(double percent);
    // count / capacity x 100, at most 100 (0 without a capacity).
    static double percentForCount(int count, int capacity);

    // Looks up the bar, its stages, "skillbar_6", "airBall" and "Skillbutton".
    // Trails are added to `particleLayer` (the scene layer); the bonus flies to
    // the score label of `scoreBar`.
    static Ptr create(const platform::Node::Ptr& particleLayer, const ScoreBar::Ptr& scoreBar);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Level start. `bannerHeight` raises the bar above the banner.
    void reset(int level, double bannerHeight = 0);

    // --- charge ---
    // A removal popped `count` charging bubbles around `pos` (scene-layer points).
    void particlebulletshoot(platform::Vec2 pos, const std::optional<std::string>& color, int count,
                             bool gamecomplete);
    // A trail arrived: shows the new charge.
    void resetSkillbarpercent(int count, const std::optional<std::string>& color);
    void updateColorAndCount(int count, const std::optional<std::string>& color);
    void willFull(const std::optional<std::string>& color, int count);
    void changePercent();
    void setPercentage(double percent);
    void changeSkillbarColor(const std::optional<std::string>&) {}

    // --- full state ---
    void playSkillFullaction();
    void stopSkillFullaction();

    // --- the skill button ---
    // Click-down of "Skillbutton".
    void preCreateSkillBullet();
    void useSkillColor();

    // --- end-of-level bonus ---
    void playAddScoreAction();
    void playAirballAnimation();
    void AirballFly();

    // --- state ---
    bool isActive() const;
    bool isFull() const { return isfull_; }
    bool skillbarWillFull() const { return skillbarWillFull_; }
    void setSkillbarWillFull(bool on) { skillbarWillFull_ = on; }
    int getLevel() const { return level_; }
    int getCurrentCount() const { return currentCount_; }
    double getCurrentPercent() const { return currentPercent_; }
    // The stage shown now (0 for none).
    int shownStage() const;
    const platform::Node::Ptr& node() const { return bar_; }
    const platform::Node::Ptr& airball() const { return airball_; }
    const platform::Node::Ptr& fullSprite() const { return fullprogressSprite_; }
    const Button::Ptr& skillButton() const { return button_; }

private:
    void flyParticleToBar(platform::Vec2 pos, const std::optional<std::string>& color, int count);
    void startDrain();
    platform::Vec2 inLayer(const platform::Node& node) const;

    platform::Node::Ptr layer_;
    ScoreBar::Ptr scoreBar_;
    Hooks hooks_;
    platform::Node::Ptr bar_;
    platform::Node::Ptr airball_;
    platform::Vec2 airballHome_;
    double airballScale_ = 1;
    platform::Node::Ptr progressSprite_[kStageCount];
    platform::Node::Ptr fullprogressSprite_;
    Button::Ptr button_;
    double barBaseY_ = 0;
    int level_ = 0;
    int currentCount_ = 0;
    double currentPercent_ = 0;
    bool isfull_ = false;
    bool skillbarWillFull_ = false;
    // The bar's own colour: none, so the bonus trail is white.
    std::optional<std::string> color_;
    platform::ScheduleHandle drain_ = 0;
};
