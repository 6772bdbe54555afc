#pragma once
// The colours waiting at the launcher: the loaded bullet, the next one and,
// with the preview booster, a third. Colours come first from the level's
// fixed list, then at random from the board's palette; a colour that has
// left the board is replaced before it is used. No nodes: the level scene
// shows the colours (Bullets) and the board's palette is given as functions.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/shooting/BulletPreview.h"

class BoardHost;

class BulletQueue {
public:
    struct Palette {
        // The colour is still on the board.
        std::function<bool(const std::string&)> hasColor;
        // No colour is on the board (so any colour goes).
        std::function<bool()> isEmpty;
        // A colour-cycling multi-cell bubble is in the level (so any colour goes).
        std::function<bool()> hasChangeColorBubble;
        // A random colour; it records itself through setSameBulletData.
        std::function<std::string()> randomColor;
    };
    // The board's palette: BulletColors, drawing through `host` (whose
    // setSameBulletData the level scene forwards to this queue).
    static Palette boardPalette(BoardHost& host, std::function<bool()> hasChangeColorBubble);

    // What a swap gives back when it takes a special bullet out of the launcher.
    enum class Refund { None, ChangeColor, Lightning, Bomb, Skill };

    explicit BulletQueue(Palette palette);

    void setPreview(BulletPreview* preview) { preview_ = preview; }
    BulletPreview* preview() const { return preview_; }
    bool previewInUse() const { return preview_ && preview_->isUse(); }

    // --- level start ---
    // Refills the fixed colours from the level's list, in order (none: empty),
    // and forgets the run of random colours.
    void resetColorList(const std::optional<std::vector<std::string>>& list);
    const std::deque<std::string>& colorlist() const { return colorlist_; }

    // --- drawing and validating ---
    // The first fixed colour (used up), else a random one.
    std::string genBullet();
    // `color` when it may be used, else new colours until one may.
    std::string ensureBulletColor(const std::string& color);
    // Rainbow, lightning, bomb and skill bullets.
    static bool isSpecialBullet(const std::string& color);

    // --- the run of random colours ---
    void setSameBulletData(const std::string& color);
    const std::optional<std::string>& lastCreateBulletColor() const { return lastCreate_; }
    int sameBulletCount() const { return sameCount_; }

    // --- the queue ---
    const std::string& loaded() const { return loaded_; }
    const std::string& next() const { return next_; }
    void setLoaded(const std::string& color) { loaded_ = color; }
    void setNext(const std::string& color) { next_ = color; }
    const std::string& replaceBubbleColor() const { return replace_; }

    // Both bullets dealt fresh (level start, each automatic shot); with the
    // preview in use, a third colour for it too.
    void deal();
    // After a shot: the next colour moves into the launcher (validated again)
    // and the next slot takes the preview's colour or a new one.
    void advance();
    // Shots are counted: the next colour is validated again.
    void revalidateNext() { next_ = ensureBulletColor(next_); }
    // Before a booster or the skill loads a special bullet: the loaded normal
    // colour moves back to the next slot and what it pushes out is kept in
    // replaceBubbleColor. Nothing moves while a special is loaded.
    void changeBulletOrderBack();
    // The swap button: the loaded and next colours change places (with the
    // preview in use the three rotate); a special taken out is refunded and
    // the colour it had pushed out returns.
    Refund swap();

private:
    Palette palette_;
    BulletPreview* preview_ = nullptr;
    std::deque<std::string> colorlist_;
    std::optional<std::string> lastCreate_;
    int sameCount_ = 0;
    std::string loaded_;
    std::string next_;
    std::string replace_;
};
