#pragma once
// What the tutorials show on a working layer (the level scene or the world
// map): a translucent black cover over the screen with holes cut where the
// player is to look or touch, tutorial dialogs over it and arrows that bob
// towards a target. Touches on the cover are swallowed; touches in a hole
// reach what lies under it. It also finds the arrows' targets on the board:
// the lowest bubble of a kind.
//
// One mask lives for the process (the tutorial engine makes it). The dialogs
// and arrows are layout nodes of the working layer's screen; the mask keeps
// every one it has placed, so that taking one down does not free it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/InvertedClippingNode.h"

class Bubble;
class CropHole;

class TutorialMask : public platform::InvertedClippingNode {
public:
    using Ptr = std::shared_ptr<TutorialMask>;

    static constexpr uint8_t kCoverOpacity = 100;
    static constexpr int kHoleZOrder = 100;
    // Dialogs and arrows go above the mask on the working layer.
    static constexpr int kOverlayZOrder = 100;

    // Sized to the screen, black at opacity 100, blocking touches off its holes.
    static Ptr create();

    void addHole(const std::shared_ptr<CropHole>& hole);
    // Takes every hole off the stencil, back into the pool.
    void removeHightLight();
    std::size_t holeCount() const;
    // Detaches the mask, its actions stopped.
    void remove();

    // A hole over the layout node `objectname`, centred on its position, of
    // its displayed size; nothing (logged) without such a node.
    void hightLightObjectOnMask(const std::string& objectname,
                                const platform::Node::Ptr& workinglayer);

    // The layout dialog `dialogname` on the working layer, placed by the
    // alignment types ("AlignCenterX"; "AlignTop" by posYValue design units
    // below the top, "AlignCenterY"), showing `content` on its label and its
    // button when `showbutton`: a release of the button posts "ClickButton".
    void showDialog(const std::string& dialogname, const std::string& buttonname,
                    const std::string& labelname, const std::string& content,
                    const std::string& posXType, double posXValue, const std::string& posYType,
                    double posYValue, bool showbutton, const platform::Node::Ptr& workinglayer);

    // The layout arrow `arrowname` bobbing beside `pointobject` in the
    // direction ("UpToDown", "DownToUp", "RightToLeft"); `moveDistance` in
    // design units, -1 for the arrow's own width. Nothing without a target.
    void showArrow(const platform::Node* pointobject, const std::string& arrowname,
                   const std::string& direction, double moveDistance,
                   const platform::Node::Ptr& workinglayer);
    void hideArrow(const std::string& arrowname);
    // Takes a layout node off its parent (its actions stopped), kept.
    void hideNode(const std::string& name);

    static void disableAllButton();
    static void enableAllButton();
    static void enableButton(const std::string& name);

    // Adds floor("FullSkillCount" x percent) to the level's skill bar.
    static void setSkillbarProgress(double percent);

    // --- the lowest bubble of a kind on the board (hidden ones included,
    // removed ones not); null when there is none ---
    static Bubble* getShootBubble(const std::string& color);
    static Bubble* getPoisonBubble();
    static Bubble* getCureBubble();
    // The multi-cell bubble covering the lowest cell of its kind.
    static platform::Node* getBigTaskBubble();
    static platform::Node* getChangColorBubble();
    static platform::Node* getIceBubble();

    // The level a tutorial dialog's button posts: the level scene's, or,
    // before any level was played, the highest level open on the map.
    static int clickLevel();

    void onEnter() override;
    void onExit() override;

private:
    // Takes the named node and keeps it.
    platform::Node::Ptr keep(const std::string& name);

    std::vector<platform::Node::Ptr> kept_;
};
