/*
 * Runs named commands on layout nodes through one table that maps each command name to a handler.
 * changeValue finds the node by id and hands it to apply, which looks up the handler and catches
 * the standard exceptions it throws; a caller that already holds the node can use apply directly.
 * Handlers read the value through the LayoutRecord helpers, and those that place or size a node
 * also write the outcome to its LayoutInfo, which other commands read back. Relative placement
 * looks up a second node by id, so that node must exist by then. The table is built on first use
 * and registerCommand changes it in place.
 */
#include "engine/layout/ObjectOperator.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/core/CommonGeometry.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/XLog.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/layout/LayoutScale.h"
#include "engine/layout/LayoutTargets.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/ImageInfo.h"
#include "platform/LabelBMFont.h"
#include "platform/LabelTTF.h"
#include "platform/ParticleSystem.h"
#include "platform/Scale9Sprite.h"
#include "platform/Sprite.h"
#include "platform/XBMPLabel.h"

namespace {

using json = nlohmann::json;
using platform::Node;
namespace R = LayoutRecord;
using Handler = ObjectOperator::Handler;

// Builds the start of a log line, such as "ObjectOperator: width of id 12". A record with no
// usable id still gets a readable line, ending in "a node".
std::string where(const std::string& command, const json& cmd) {
    auto id = R::idKey(cmd, "id");
    return "ObjectOperator: " + command + " of " + (id ? "id " + *id : "a node");
}

// Goes through ObjectCreator instead of writing to the log here, with the command name passed
// separately from the message.
void unchanged(const std::string& command, const json& cmd, const char* what) {
    ObjectCreator::noteValueLeftUnchanged(
        command, where(command, cmd) + " has no " + what + "; left unchanged");
}

// The need helpers join the check and the warning: an empty result means the problem has already
// been noted, so a handler just returns without a second message.
std::optional<double> needNumber(const char* command, const json& value, const json& cmd) {
    auto n = R::number(value);
    if (!n) {
        unchanged(command, cmd, "number");
    }
    return n;
}

// An empty string is still text and passes; a handler that cannot use one has to test for it, as
// "fontfile" does for an XBMPLabel.
std::optional<std::string> needText(const char* command, const json& value, const json& cmd) {
    auto t = R::text(value);
    if (!t) {
        unchanged(command, cmd, "text");
    }
    return t;
}

std::optional<platform::Color3B> needColor(const char* command, const json& value,
                                           const json& cmd) {
    auto c = R::color(value);
    if (!c) {
        unchanged(command, cmd, "colour");
    }
    return c;
}

// A file name from data must stay inside the search paths.
bool safeFileName(const char* command, const std::string& name, const json& cmd) {
    if (platform::FileUtils::isSafeDataName(name)) {
        return true;
    }
    XLog::warn(where(command, cmd) + " refused file name \"" + name + "\"");
    return false;
}

// Matches the whole text exactly. Anything else gives nullopt, so the caller can tell an unknown
// word from a real alignment and leave the label alone.
std::optional<LayoutTextAlignment> alignment(const std::string& text) {
    if (text == LayoutKind::kAlignLeft) {
        return LayoutTextAlignment::Left;
    }
    if (text == LayoutKind::kAlignCenter) {
        return LayoutTextAlignment::Center;
    }
    if (text == LayoutKind::kAlignRight) {
        return LayoutTextAlignment::Right;
    }
    return std::nullopt;
}

// Returns a reference, so an assignment such as info(node).posX = x changes the record that later
// commands on the same node read.
LayoutInfo& info(Node& node) {
    return LayoutInfo::of(node);
}

// The flags come from LayoutInfo, not from the node's class, so a node is resized under the kind
// noted for it there.
void sizeLikeLayout(Node& node, double w, double h) {
    const LayoutInfo& i = info(node);
    Common::setSize(node, w, h, i.isSprite, i.isBackground);
}

enum class Side { Width, Height };

// Sizes one side of the node as the layout does: `length` points, -1 for its
// original length, -2 for the screen's (other values leave it). The other
// side keeps the node's scale on its own axis (MinScale taken out), or with
// `sameScale` follows the scale of the side set (-1 then restores both).
void resizeSide(Node& node, Side side, double length, bool sameScale) {
    const bool width = side == Side::Width;
    const LayoutInfo& i = info(node);
    // A node with no recorded original length counts as 0 here. The own <= 0 tests below then use
    // a scale of 1, which avoids dividing by zero.
    const double own = (width ? i.originalWidth : i.originalHeight).value_or(0);
    const double other = (width ? i.originalHeight : i.originalWidth).value_or(0);
    const double screen = width ? DeviceScreen::width : DeviceScreen::height;
    const double m = UiLayoutParser::MinScale;
    // Reads the scale of the axis that is not being set: the height's when the width is given, and
    // the width's when the height is given.
    double s = width ? node.getScaleY() : node.getScaleX();
    // With MinScale 0.5 and a scale of 0.75, s becomes 1.5, so an original length of 40 gives 60
    // points. The m > 0 test matters because MinScale is 0 after UiLayoutParser::reset.
    if (s != 1 && m > 0) {
        s = s / m;
    }
    double along = 0, across = 0;
    if (length > 0) {
        if (sameScale) {
            // For an original of 200 by 100, a width of 300 gives s = 1.5 and so a height of 150.
            // Without sameScale the height would be 100 times the scale it already has.
            s = own <= 0 ? 1 : length / own;
        }
        along = length;
        across = other * s;
    } else if (length == -1) {
        along = own;
        // With sameScale both sides return to their originals, so 200 by 100 is restored as such.
        // Without it, a height scale of 1.5 is kept and the result is 200 by 150.
        across = sameScale ? other : other * s;
    } else if (length == -2) {
        if (sameScale) {
            // A screen 800 wide and an original width of 200 give s = 4, so an original height of
            // 100 becomes 400.
            s = own <= 0 ? 1 : screen / own;
        }
        along = screen;
        across = other * s;
    } else {
        // Zero and negative lengths other than -1 and -2 end here, before the node has been
        // touched.
        return;
    }
    // sizeLikeLayout takes the width first. `along` is the side being set, so the two arguments
    // trade places when that side is the height.
    if (width) {
        sizeLikeLayout(node, along, across);
    } else {
        sizeLikeLayout(node, across, along);
    }
}

// --- placement ---

using Place = void (*)(Node&, const Node&, double);

// Makes the handler for one kind of relative placement, so that the ten such commands share the
// lookup, the gap and the bookkeeping. `refKey` names the field holding the other node's id, and
// `horizontal` says which coordinate the command owns.
Handler relative(const char* command, Place place, const char* refKey, bool horizontal,
                 bool withGap) {
    // Captures by value because the handler lives on in the table after this call returns.
    // `command` and `refKey` are captured as bare pointers, so they must point to strings that
    // last as long as the table, as the literals passed below do.
    return [=](Node& node, const json& value, const json& cmd) {
        // The lookup happens each time the command runs, not when the table is built. The
        // reference is tested before the value, so when both are bad only the missing reference is
        // logged.
        auto ref = ObjectCreator::getObjectById(R::field(cmd, refKey));
        if (!ref) {
            XLog::warn(where(command, cmd) + ": reference " +
                       R::idKey(cmd, refKey).value_or("(none)") + " not found; not placed");
            return;
        }
        double gap = 0;
        if (withGap) {
            // Commands without a gap skip this, so their value is not read and may be of any kind.
            auto v = needNumber(command, value, cmd);
            if (!v) {
                return;
            }
            // A gap of 10 design units at MinScale 0.5 is passed on as 5.
            gap = *v * UiLayoutParser::MinScale;
        }
        place(node, *ref, gap);
        // Reads the coordinate back from the node after `place` has moved it, since the result
        // depends on the reference. Only the axis of this command is stored, so a horizontal
        // placement leaves the stored posY as it was.
        if (horizontal) {
            info(node).posX = node.getPositionX();
        } else {
            info(node).posY = node.getPositionY();
        }
    };
}

// The centring functions are called without a gap, so these two wrappers drop the third argument
// to fit the Place signature that `relative` stores.
void centerX(Node& n, const Node& ref, double) {
    Common::alignCenterXWithNode(n, ref);
}
void centerY(Node& n, const Node& ref, double) {
    Common::alignCenterYWithNode(n, ref);
}
void topWith(Node& n, const Node& ref, double gap) {
    Common::topWithNode(n, ref, gap);
}
void bottomWith(Node& n, const Node& ref, double gap) {
    Common::bottomWithNode(n, ref, gap);
}

// --- buttons: the real class through its interface, else the stand-in sprite ---

platform::Size buttonPictureSize(Node& node) {
    if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
        return b->getLayoutPictureSize();
    }
    return node.getContentSize();
}

void buttonSetSize(Node& node, double w, double h) {
    if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
        b->setLayoutSize(w, h);
    } else {
        Common::setSpriteSize(node, w * UiLayoutParser::MinScale, h * UiLayoutParser::MinScale);
    }
}

Node* buttonLabel(Node& node) {
    auto* b = dynamic_cast<LayoutButtonTarget*>(&node);
    return b ? b->getLayoutLabel() : nullptr;
}

// Sets the picture's size from one given side. Both button size commands come here, and
// `widthGiven` says which side the value stands for.
void buttonBackgroundSize(const char* command, Node& node, const json& value, const json& cmd,
                          bool widthGiven) {
    auto v = needNumber(command, value, cmd);
    if (!v) {
        return;
    }
    const platform::Size pic = buttonPictureSize(node);
    const LayoutInfo& i = info(node);
    // Zero or any negative value asks for the picture's own size on both sides, so -1 needs no
    // case of its own.
    if (*v <= 0) {
        buttonSetSize(node, pic.width, pic.height);
    } else if (widthGiven) {
        // With samescale, a picture of 80 by 40 and a width of 120 give a height of 40 * 120 / 80
        // = 60. Without it, or when the picture's width is 0 and cannot be divided by, the height
        // is the recorded original, or 0 if none is recorded.
        const bool keep = i.samescale && pic.width > 0;
        buttonSetSize(node, *v, keep ? pic.height * *v / pic.width : i.originalHeight.value_or(0));
    } else {
        // The same rule turned round: a picture of 80 by 40 and a height of 60 give a width of 80
        // * 60 / 40 = 120.
        const bool keep = i.samescale && pic.height > 0;
        buttonSetSize(node, keep ? pic.width * *v / pic.height : i.originalWidth.value_or(0), *v);
    }
}

// --- text labels ---

LayoutTextTarget* textTarget(Node& node) {
    return dynamic_cast<LayoutTextTarget*>(&node);
}

// The game's label classes go through LayoutTextTarget; the platform's own
// labels (the bitmap-font label, "XBMPLabel", and the TrueType label that
// stands in for the outlined label) are driven directly.
void labelFontName(Node& node, const std::string& name) {
    // The interface is tried first in each of these label functions, and only the first match is
    // driven. A node that implements LayoutTextTarget is therefore not also set through its
    // platform base class.
    if (auto* text = textTarget(node)) {
        text->setLayoutFontName(name);
    } else if (auto* bmp = dynamic_cast<platform::XBMPLabel*>(&node)) {
        bmp->setFontDescription(name);
    } else if (auto* bm = dynamic_cast<platform::LabelBMFont*>(&node)) {
        bm->setFntFile(name);
    } else if (auto* ttf = dynamic_cast<platform::LabelTTF*>(&node)) {
        ttf->setFontName(name);
    }
}

// There is no branch for LabelBMFont, so a size command leaves such a label as it is.
void labelFontSize(Node& node, double size) {
    if (auto* text = textTarget(node)) {
        text->setLayoutFontSize(size);
    } else if (auto* bmp = dynamic_cast<platform::XBMPLabel*>(&node)) {
        bmp->setFontSize(size);
    } else if (auto* ttf = dynamic_cast<platform::LabelTTF*>(&node)) {
        // Only this branch scales the size here: 24 at MinScale 0.5 is set as 12. The other two
        // receive the number as given in the layout.
        ttf->setFontSize(size * UiLayoutParser::MinScale);
    }
}

void labelString(Node& node, const std::string& s) {
    if (auto* text = textTarget(node)) {
        text->setLayoutText(s);
    } else if (auto* bmp = dynamic_cast<platform::XBMPLabel*>(&node)) {
        bmp->setString(s);
    } else if (auto* bm = dynamic_cast<platform::LabelBMFont*>(&node)) {
        bm->setString(s);
    } else if (auto* ttf = dynamic_cast<platform::LabelTTF*>(&node)) {
        ttf->setString(s);
    }
}

// There is no XBMPLabel branch, so an alignment has no effect on that label unless it also
// implements LayoutTextTarget.
void labelAlignment(Node& node, LayoutTextAlignment a) {
    // Right is the fallback of this chain, so a new LayoutTextAlignment value would be shown as
    // right-aligned until it is given a case here.
    const auto h = a == LayoutTextAlignment::Left     ? platform::TextHAlignment::Left
                   : a == LayoutTextAlignment::Center ? platform::TextHAlignment::Center
                                                      : platform::TextHAlignment::Right;
    if (auto* text = textTarget(node)) {
        text->setLayoutAlignment(a);
    } else if (auto* bm = dynamic_cast<platform::LabelBMFont*>(&node)) {
        bm->setAlignment(h);
    } else if (auto* ttf = dynamic_cast<platform::LabelTTF*>(&node)) {
        ttf->setHorizontalAlignment(h);
    }
}

// Labels' texts may be given as numbers ("fonttext": 100).
std::optional<std::string> labelText(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // dump writes the number as JSON text, so the integer 100 gives "100" and 2.5 gives "2.5".
    // Null and other kinds that R::number does not accept give nullopt, and the caller then keeps
    // the old text.
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (auto n = R::number(value)) {
        return value.dump();
    }
    return std::nullopt;
}

// --- particles ---

platform::ParticleColor particleColor(const platform::Color3B& c) {
    // Maps 0 to 255 onto 0 to 1, so a channel of 51 becomes 0.2. Color3B has no alpha, so alpha is
    // fixed at 1. Dividing by 255.0 rather than 255 keeps the fraction.
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0};
}

// Applies a whole object of particle settings. Each key is read separately, so one that is missing
// or of the wrong kind is noted and skipped while the others still take effect.
void explosionProperties(Node& node, const json& value, const json& cmd) {
    auto* ps = dynamic_cast<platform::ParticleSystem*>(&node);
    if (!ps || !value.is_object()) {
        XLog::warn(where("setExplosionNodeProperties", cmd) + ": no particle system or settings");
        return;
    }
    const double m = UiLayoutParser::MinScale;
    // Adds the key to the command name, so the note tells which of the many settings was left
    // unchanged.
    auto num = [&](const char* key) {
        auto n = R::number(value, key);
        if (!n) {
            unchanged(std::string("setExplosionNodeProperties ") + key, cmd, "number");
        }
        return n;
    };
    auto col = [&](const char* key) {
        auto c = R::color(R::field(value, key));
        if (!c) {
            unchanged(std::string("setExplosionNodeProperties ") + key, cmd, "colour");
        }
        return c;
    };
    if (auto n = num("TotalParticle")) {
        // The clamp comes before the cast because converting a double outside the range of int is
        // undefined. A negative count becomes 0.
        ps->setTotalParticles(
            static_cast<int>(std::clamp<double>(*n, 0, platform::ParticleConfig::kMaxParticles)));
    }
    if (auto n = num("Duration")) {
        ps->setDuration(*n);
    }
    if (auto n = num("Life")) {
        ps->setLife(*n);
    }
    if (auto n = num("LifeVar")) {
        ps->setLifeVar(*n);
    }
    // Both halves are read before the test, so each missing one is noted. Gravity is set as one
    // vector and changes only when both are present.
    auto gx = num("ExplosionDirectionX");
    auto gy = num("ExplosionDirectionY");
    if (gx && gy) {
        ps->setGravity(platform::Vec2(*gx, *gy));
    }
    if (auto n = num("Speed")) {
        // Speeds and sizes are lengths in design units and are scaled: 200 at MinScale 0.5 is set
        // as 100. Times and angles are passed on unscaled.
        ps->setSpeed(*n * m);
    }
    if (auto n = num("SpeedVar")) {
        ps->setSpeedVar(*n * m);
    }
    if (auto n = num("Angle")) {
        ps->setAngle(*n);
    }
    if (auto n = num("AngleVar")) {
        ps->setAngleVar(*n);
    }
    // Read ahead of the sizes because a StartSize of -1 needs the picture's name. The texture
    // itself is set further down.
    const auto texture = R::text(value, "Texture");
    if (auto n = num("StartSize")) {
        if (*n == -1) {
            // The picture's own width in pixels, unscaled.
            if (texture) {
                // If there is no texture name or its size cannot be read, the start size stays as
                // it was.
                if (auto px = platform::imagePixelSize(*texture)) {
                    ps->setStartSize(px->width);
                }
            }
        } else {
            ps->setStartSize(*n * m);
        }
    }
    if (auto n = num("StartSizeVar")) {
        ps->setStartSizeVar(*n * m);
    }
    if (auto c = col("StartColor")) {
        ps->setStartColor(particleColor(*c));
    }
    if (auto c = col("StartColorVar")) {
        ps->setStartColorVar(particleColor(*c));
    }
    if (auto c = col("EndColor")) {
        ps->setEndColor(particleColor(*c));
    }
    if (auto c = col("EndColorVar")) {
        ps->setEndColorVar(particleColor(*c));
    }
    if (texture) {
        ps->setTextureFile(*texture);  // refuses unsafe names itself
    }
    // Comes last so that the system restarts with all the settings above in place.
    ps->resetSystem();
}

// --- the table ---

std::unordered_map<std::string, Handler> defaultCommands() {
    std::unordered_map<std::string, Handler> t;
    const auto nothing = [](Node&, const json&, const json&) {};

    t["name"] = [](Node& node, const json& value, const json& cmd) {
        if (auto name = needText("name", value, cmd)) {
            ObjectCreator::renameNode(node, *name);
        }
    };
    t["visible"] = [](Node& node, const json& value, const json& cmd) {
        // Anything R::flag cannot read leaves the visibility as it is; it does not count as false,
        // unlike in the flip commands below.
        if (auto v = R::flag(value)) {
            node.setVisible(*v);
        } else {
            unchanged("visible", cmd, "yes-or-no");
        }
    };
    t["posx"] = [](Node& node, const json& value, const json& cmd) {
        // An x of 100 at MinScale 0.5 under a sprite parent scaled by 2 is set as 25, which the
        // parent's scale brings back to 50.
        if (auto v = needNumber("posx", value, cmd)) {
            // Under a scaled sprite the point is in the sprite's own space.
            node.setPositionX(*v * UiLayoutParser::MinScale / LayoutScale::ofSpriteParent(node).x);
            info(node).posX = node.getPositionX();
        }
    };
    t["posy"] = [](Node& node, const json& value, const json& cmd) {
        if (auto v = needNumber("posy", value, cmd)) {
            node.setPositionY(*v * UiLayoutParser::MinScale / LayoutScale::ofSpriteParent(node).y);
            info(node).posY = node.getPositionY();
        }
    };
    // Width and height are public functions as well as table entries, so other code can call them
    // directly. Replacing the entry through registerCommand does not affect such direct calls.
    t["width"] = ObjectOperator::changeWidth;
    t["height"] = ObjectOperator::changeHeight;
    t["AlignLeftWithNode"] =
        relative("AlignLeftWithNode", Common::alignLeftWithNode, "PosXOtherId", true, true);
    t["AlignRightWithNode"] =
        relative("AlignRightWithNode", Common::alignRightWithNode, "PosXOtherId", true, true);
    t["LeftWithNode"] = relative("LeftWithNode", Common::LeftWithNode, "PosXOtherId", true, true);
    t["RightWithNode"] =
        relative("RightWithNode", Common::RightWithNode, "PosXOtherId", true, true);
    t["AlignTopWithNode"] =
        relative("AlignTopWithNode", Common::alignTopWithNode, "PosYOtherId", false, true);
    t["AlignBottomWithNode"] =
        relative("AlignBottomWithNode", Common::alignBottomWithNode, "PosYOtherId", false, true);
    t["TopWithNode"] = relative("TopWithNode", topWith, "PosYOtherId", false, true);
    t["BottomWithNode"] = relative("BottomWithNode", bottomWith, "PosYOtherId", false, true);
    t["AlignCenterXWithNode"] =
        relative("AlignCenterXWithNode", centerX, "PosXOtherId", true, false);
    t["AlignCenterYWithNode"] =
        relative("AlignCenterYWithNode", centerY, "PosYOtherId", false, false);
    t["zorder"] = [](Node& node, const json& value, const json& cmd) {
        if (auto v = needNumber("zorder", value, cmd)) {
            // Clamped to a range that fits in an int before the cast, as a larger number could not
            // be converted.
            const int z = static_cast<int>(std::clamp(*v, -1e9, 1e9));
            info(node).zorder = z;
            node.setLocalZOrder(z);
        }
    };
    t["opacity"] = [](Node& node, const json& value, const json& cmd) {
        // Null means fully opaque and is not treated as a missing number, so it raises no note.
        if (value.is_null()) {
            node.setOpacity(255);
        } else if (auto v = needNumber("opacity", value, cmd)) {
            // The clamp keeps the cast to uint8_t in range: 300 is set as 255 and -5 as 0.
            node.setOpacity(static_cast<uint8_t>(std::clamp(*v, 0.0, 255.0)));
        }
    };
    t["color"] = [](Node& node, const json& value, const json& cmd) {
        if (auto c = needColor("color", value, cmd)) {
            // A text target gets its colour through the layout interface, and other nodes get
            // theirs through the general node colour.
            if (auto* text = textTarget(node)) {
                text->setLayoutTextColor(*c);
            } else {
                node.setColor(*c);
            }
        }
    };
    t["strokecolor"] = [](Node& node, const json& value, const json& cmd) {
        // Tests the node before the value, so a stroke colour on a node that is not a text target
        // is passed over without a note, even when the value is bad.
        if (auto* text = textTarget(node)) {
            if (auto c = needColor("strokecolor", value, cmd)) {
                text->setLayoutStrokeColor(*c);
            }
        }
    };
    t["img"] = [](Node& node, const json& value, const json& cmd) {
        auto name = needText("img", value, cmd);
        if (!name) {
            return;
        }
        // A repeating sprite loads a picture file as a whole texture, while the branches below
        // look up a frame by name. The order matters, since a repeating sprite is also a Sprite
        // and would match the next branch.
        if (info(node).isRepeatSprite) {
            auto* sprite = dynamic_cast<platform::Sprite*>(&node);
            if (!sprite || !safeFileName("img", *name, cmd)) {
                return;
            }
            auto texture = platform::Director::getInstance().getTextureCache().addImage(*name);
            if (!texture) {
                return;
            }
            // Repeat has to be on for the rectangle set below to tile: with a picture 32 wide, a
            // repeatWidth of 96 shows it three times across.
            texture->setRepeat(true);
            sprite->setTexture(texture);
            const LayoutInfo& i = info(node);
            sprite->setTextureRect(platform::Rect(0, 0, i.repeatWidth, i.repeatHeight));
        } else if (auto* sprite = dynamic_cast<platform::Sprite*>(&node)) {
            sprite->setSpriteFrame(*name);
        } else if (auto* nine = dynamic_cast<platform::Scale9Sprite*>(&node)) {
            nine->setSpriteFrame(*name);
        }
    };
    t["AnchorPointX"] = [](Node& node, const json& value, const json& cmd) {
        if (auto v = needNumber("AnchorPointX", value, cmd)) {
            // The anchor is set as a pair, so the other coordinate is read from the node and
            // passed back unchanged.
            node.setAnchorPoint(platform::Vec2(*v, node.getAnchorPoint().y));
        }
    };
    t["AnchorPointY"] = [](Node& node, const json& value, const json& cmd) {
        if (auto v = needNumber("AnchorPointY", value, cmd)) {
            node.setAnchorPoint(platform::Vec2(node.getAnchorPoint().x, *v));
        }
    };
    t["HideBackground"] = [](Node& node, const json& value, const json&) {
        // A missing or unreadable value counts as false, so a real button then shows its picture.
        const bool hide = R::flag(value).value_or(false);
        if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
            b->setLayoutPictureVisible(!hide);
        } else if (hide) {
            node.setOpacity(0);  // the stand-in is its own picture
        }
    };
    t["BtnBackground"] = [](Node& node, const json& value, const json& cmd) {
        auto frame = needText("BtnBackground", value, cmd);
        if (!frame) {
            return;
        }
        if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
            b->setLayoutPicture(*frame);
        } else if (auto* sprite = dynamic_cast<platform::Sprite*>(&node)) {
            sprite->setSpriteFrame(*frame);
        }
    };
    t["BtnBackgroundColor"] = [](Node& node, const json& value, const json& cmd) {
        if (auto c = needColor("BtnBackgroundColor", value, cmd)) {
            if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
                b->setLayoutPictureColor(*c);
            } else {
                node.setColor(*c);
            }
        }
    };
    t["BtnBackgroundWidth"] = [](Node& node, const json& value, const json& cmd) {
        buttonBackgroundSize("BtnBackgroundWidth", node, value, cmd, true);
    };
    t["BtnBackgroundHeight"] = [](Node& node, const json& value, const json& cmd) {
        buttonBackgroundSize("BtnBackgroundHeight", node, value, cmd, false);
    };
    t["BtnClickSound"] = [](Node& node, const json& value, const json&) {
        // A value that is not text clears the stored sound instead of leaving the old one, so no
        // note is made.
        info(node).clicksound = R::text(value).value_or("");
    };
    t["BtnLabelFont"] = [](Node& node, const json& value, const json& cmd) {
        auto font = needText("BtnLabelFont", value, cmd);
        if (!font || !safeFileName("BtnLabelFont", *font, cmd)) {
            return;
        }
        info(node).font = *font;
        if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
            b->setLayoutLabelFont(*font);
        }
    };
    t["BtnLabelText"] = [](Node& node, const json& value, const json& cmd) {
        auto text = labelText(value);
        if (!text) {
            unchanged("BtnLabelText", cmd, "text");
            return;
        }
        if (auto* b = dynamic_cast<LayoutButtonTarget*>(&node)) {
            b->setLayoutLabelText(*text);
        }
    };
    t["BtnLabelColor"] = [](Node& node, const json& value, const json& cmd) {
        // The label is looked up first, so a node without one ignores the command without noting a
        // bad value.
        if (Node* label = buttonLabel(node)) {
            if (auto c = needColor("BtnLabelColor", value, cmd)) {
                label->setColor(*c);
            }
        }
    };
    t["BtnLabelColorPosX"] = [](Node& node, const json& value, const json& cmd) {
        if (Node* label = buttonLabel(node)) {
            if (auto v = needNumber("BtnLabelColorPosX", value, cmd)) {
                // Despite the key's name, this places the label. -1 centres it on the button, and
                // any other number is its x in the button's own space, used without MinScale.
                if (*v == -1) {
                    Common::alignCenterXWithNode(*label, node);
                } else {
                    label->setPositionX(*v);
                }
            }
        }
    };
    t["BtnLabelColorPosY"] = [](Node& node, const json& value, const json& cmd) {
        if (Node* label = buttonLabel(node)) {
            if (auto v = needNumber("BtnLabelColorPosY", value, cmd)) {
                if (*v == -1) {
                    Common::alignCenterYWithNode(*label, node);
                } else {
                    label->setPositionY(*v);
                }
            }
        }
    };
    t["LineIsHorizonal"] = [](Node& node, const json& value, const json&) {
        const bool h = R::flag(value).value_or(false);
        // The direction is kept in LayoutInfo for any node and passed on only to a node that can
        // act on it.
        info(node).isH = h;
        if (auto* line = dynamic_cast<LayoutLineTarget*>(&node)) {
            line->setLayoutHorizontal(h);
        }
    };
    t["isFlipX"] = [](Node& node, const json& value, const json&) {
        if (auto* sprite = dynamic_cast<platform::Sprite*>(&node)) {
            // A value that cannot be read as a flag turns the flip off, so null undoes an earlier
            // flip.
            sprite->setFlippedX(R::flag(value).value_or(false));
        }
    };
    t["isFlipY"] = [](Node& node, const json& value, const json&) {
        if (auto* sprite = dynamic_cast<platform::Sprite*>(&node)) {
            sprite->setFlippedY(R::flag(value).value_or(false));
        }
    };
    t["angle"] = [](Node& node, const json& value, const json& cmd) {
        if (auto v = needNumber("angle", value, cmd)) {
            node.setRotation(*v);
        }
    };
    // These two stay in the table with an empty handler so that isCommand accepts them and records
    // containing them have no effect on the node.
    t["ShowDebugBackground"] = nothing;
    t["DebugBackgroundColor"] = nothing;
    t["fontfile"] = [](Node& node, const json& value, const json& cmd) {
        auto font = needText("fontfile", value, cmd);
        if (!font) {
            return;
        }
        const bool bmp = info(node).isXBMPLabel;
        // An empty name keeps the font an XBMPLabel already has. Other labels go on to the file
        // name check.
        if (bmp && font->empty()) {
            return;
        }
        if (!safeFileName("fontfile", *font, cmd)) {
            return;
        }
        std::string name = *font;
        // An XBMPLabel is given its font name without the extension, so "title.json" becomes
        // "title". The length test must come first, because size() is unsigned and size() - 5
        // would wrap round for a shorter name.
        if (bmp && name.size() >= 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
            name.resize(name.size() - 5);
        }
        labelFontName(node, name);
    };
    t["BMfontfile"] = [](Node& node, const json& value, const json& cmd) {
        auto font = needText("BMfontfile", value, cmd);
        if (font && safeFileName("BMfontfile", *font, cmd)) {
            labelFontName(node, *font);
        }
    };
    t["fontsize"] = [](Node& node, const json& value, const json& cmd) {
        if (auto v = needNumber("fontsize", value, cmd)) {
            labelFontSize(node, *v);
        }
    };
    t["strokesize"] = [](Node& node, const json& value, const json& cmd) {
        // Here the value is tested before the node, so a bad number is noted even on a node that
        // has no stroke.
        if (auto v = needNumber("strokesize", value, cmd)) {
            if (auto* text = textTarget(node)) {
                text->setLayoutStrokeSize(*v);
            }
        }
    };
    t["fonttext"] = [](Node& node, const json& value, const json& cmd) {
        auto s = labelText(value);
        if (!s) {
            unchanged("fonttext", cmd, "text");
            return;
        }
        labelString(node, *s);
    };
    // One handler serves both alignment keys, as labelAlignment chooses by the label's class and
    // not by the key.
    const auto align = [](Node& node, const json& value, const json&) {
        auto a = R::text(value);
        auto which = a ? alignment(*a) : std::nullopt;
        if (!which) {
            return;  // another text does nothing
        }
        labelAlignment(node, *which);
    };
    t["TextAlignment"] = align;
    t["BMTextAlignment"] = align;
    t["setExplosionNodeProperties"] = explosionProperties;
    return t;
}

// A function-local static is built on the first call, so registerCommand works even from another
// file's static initialiser. The reference is to the one shared table, and a change through it is
// seen by all later lookups.
std::unordered_map<std::string, Handler>& commands() {
    static std::unordered_map<std::string, Handler> t = defaultCommands();
    return t;
}

}  // namespace

void ObjectOperator::changeValue(const json& command) {
    auto name = R::text(command, "name");
    // Unknown names return before the node lookup and without a log line.
    if (!name || !isCommand(*name)) {
        return;
    }
    auto node = ObjectCreator::getObjectById(R::field(command, "id"));
    if (!node) {
        XLog::warn(where(*name, command) + ": no node under that id");
        return;
    }
    apply(*node, *name, R::field(command, "value"), command);
}

// An unknown name is ignored without a message. When a handler throws, the changes it made before
// that point stay on the node.
void ObjectOperator::apply(Node& node, const std::string& name, const json& value,
                           const json& command) {
    auto& table = commands();
    auto it = table.find(name);
    if (it == table.end()) {
        return;
    }
    // Copied: a handler may register commands while it runs.
    Handler handler = it->second;
    try {
        handler(node, value, command);
    } catch (const std::exception& e) {
        XLog::error(where(name, command) + " failed: " + e.what());
    }
}

// The SameScale flag comes from the command's other fields, not from `value`, so a caller that
// passes a whole record must have it there.
void ObjectOperator::changeWidth(Node& node, const json& value, const json& command) {
    if (auto v = needNumber("width", value, command)) {
        resizeSide(node, Side::Width, *v, R::isTrue(command, "SameScale"));
        // Records the scale that the resize produced. For a number that resizeSide ignores, such
        // as 0, this stores the node's current scale.
        info(node).originalX = node.getScaleX();
    }
}

void ObjectOperator::changeHeight(Node& node, const json& value, const json& command) {
    if (auto v = needNumber("height", value, command)) {
        resizeSide(node, Side::Height, *v, R::isTrue(command, "SameScale"));
        info(node).originalY = node.getScaleY();
    }
}

void ObjectOperator::changeParent(const json& command) {
    auto node = ObjectCreator::getObjectById(R::field(command, "id"));
    auto parent = ObjectCreator::getObjectById(R::field(command, "parentid"));
    // Both nodes are looked up before anything moves, so a missing one leaves the tree as it was.
    if (!node || !parent) {
        XLog::warn("ObjectOperator.changeParent: node or new parent not found");
        return;
    }
    // `node` holds it while it is between parents.
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
}

bool ObjectOperator::isCommand(const std::string& name) {
    return commands().count(name) != 0;
}

// Takes effect for later lookups only: a handler already running finishes from the copy made in
// apply, even if it replaces itself. An empty Handler can be stored, and calling it throws
// std::bad_function_call, which apply catches and logs.
void ObjectOperator::registerCommand(const std::string& name, Handler handler) {
    commands()[name] = std::move(handler);
}
