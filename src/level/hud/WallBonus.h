#pragma once
// The wall-hit bonus: from the bounce "HitWallCount" on, each bounce of a
// bullet pops a small figure (a copy of the layout sprite "hitWallActor") at
// the wall, which flies to the score label and adds 50 points there.
//
// The 50 points go through the score bar's score on its way: registered at
// the bounce, applied on arrival, dropped when the flight is cancelled by a
// level reset. So a level that completes while figures fly counts them in
// its stars and saved score, and once the scene settles the score bar the
// late arrivals add nothing more.
//
// The level scene creates it with the scene, calls playHitWallAction from
// the bounce and resetAllHitWallActor at each level load.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "level/ReturningNodePool.h"
#include "level/hud/ScoreBar.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

class WallBonus : public std::enable_shared_from_this<WallBonus> {
public:
    using Ptr = std::shared_ptr<WallBonus>;

    static constexpr int kBonus = 50;
    static constexpr std::size_t kPoolSize = 5;
    static constexpr double kEdgeShare = 0.75;
    static constexpr double kPopScale = 1.5;
    static constexpr double kStepTime = 0.2;
    static constexpr double kFlyTime = 0.6;
    static constexpr const char* kTemplate = "hitWallActor";

    // Whether the bounce numbered `reflectCount` (from 1) of one flight earns
    // the bonus: that bounce and every later one, from "HitWallCount" on.
    // Without the setting no bounce earns it.
    static bool earnsBonus(int reflectCount, std::optional<int> hitWallCount);
    // The same against the setting (read at each call; logged once when missing).
    static bool earnsBonus(int reflectCount);

    // Effects are added to `layer` (the scene layer) at z-order 5 and fly to
    // the score label of `scoreBar`; `state` gives the scene's state.
    static Ptr create(const platform::Node::Ptr& layer, const ScoreBar::Ptr& scoreBar,
                      std::function<int()> state, std::size_t poolSize = kPoolSize);

    // A bounce at (posX, posY), scene-layer points. Only while playing.
    void playHitWallAction(double posX, double posY);
    // Level load: every effect stopped, hidden and detached; none scores.
    void resetAllHitWallActor();

    // Effects in flight, oldest first (HitWallInGame).
    std::size_t inFlightCount() const { return HitWallInGame.size(); }
    platform::Sprite::Ptr inFlight(std::size_t i) const;
    std::size_t pooledCount() const { return pool_->available(); }

private:
    struct Flight {
        std::weak_ptr<platform::Sprite> actor;
        ScoreBar::Ticket ticket;
    };

    static platform::Sprite::Ptr createActor();
    void onExit(const platform::Sprite::Ptr& actor);
    void flyToScore(const platform::Sprite::Ptr& actor, ScoreBar::Ticket ticket);
    void arrive(const platform::Sprite::Ptr& actor, ScoreBar::Ticket ticket);

    platform::Node::Ptr layer_;
    ScoreBar::Ptr scoreBar_;
    std::function<int()> state_;
    std::shared_ptr<ReturningNodePool<platform::Sprite>> pool_;
    std::deque<Flight> HitWallInGame;
};
