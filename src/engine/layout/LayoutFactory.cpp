/*
 * Keeps one registry of node makers and turns layout records into nodes through it. make() looks
 * up the record's type, prefers a class maker chosen by the record itself or by a name binding,
 * and otherwise uses the kind's maker. It calls either one through run(), which logs a null result
 * or a std::exception and returns null. The registry is filled from defaultKinds() on first use;
 * registering under an existing key replaces the maker for records made afterwards.
 */
#include "engine/layout/LayoutFactory.h"

#include <exception>
#include <map>

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/widgets/RepeatSprite.h"
#include "platform/FileUtils.h"
#include "platform/ImageInfo.h"
#include "platform/LabelBMFont.h"
#include "platform/LabelTTF.h"
#include "platform/ParticleExplosion.h"
#include "platform/ParticleSystem.h"
#include "platform/Scale9Sprite.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/XBMPLabel.h"

namespace {

using platform::Node;
using json = nlohmann::json;
namespace R = LayoutRecord;

// A value that is not text counts as missing, so a "class" of 5 reads as the fallback.
std::string textOr(const json& record, const char* key, const std::string& fallback = "") {
    return R::text(record, key).value_or(fallback);
}

Node::Ptr makeSprite(const json& record) {
    auto img = R::text(record, "img");
    return img ? Node::Ptr(platform::Sprite::createWithSpriteFrameName(*img))
               : Node::Ptr(platform::Sprite::create());
}

// The tiling region: -1 is the picture's own pixel size, -2 the window's.
double repeatAxis(const json& record, const char* key, double image, double window) {
    // A missing or non-numeric value acts like -1. For a picture 64 pixels wide in a window of
    // 960, no width gives 64, -2 gives 960 and 200 gives 200.
    auto v = R::number(record, key);
    if (!v || *v == -1) {
        return image;
    }
    if (*v == -2) {
        return window;
    }
    return *v;
}

Node::Ptr makeRepeatSprite(const json& record) {
    const std::string img = textOr(record, "img");
    // The name comes from a data file, so it is checked before the size lookup or the sprite uses
    // it. A refusal yields an empty sprite rather than null, so the record still makes a node.
    if (!platform::FileUtils::isSafeDataName(img)) {
        xlog("LayoutFactory: refused picture name \"" + img + "\" of a repeating sprite");
        return platform::Sprite::create();
    }
    // If the picture's size cannot be read, a default Size takes its place; axes given as -2 or as
    // a plain number do not depend on it.
    const platform::Size pixels = platform::imagePixelSize(img).value_or(platform::Size());
    return RepeatSprite::create(img, repeatAxis(record, "width", pixels.width, DeviceScreen::width),
                                repeatAxis(record, "height", pixels.height, DeviceScreen::height));
}

Node::Ptr makeExplosion(const json& record) {
    auto count = R::number(record, "TotalParticle");
    if (!count) {
        xlog("LayoutFactory: explosion node without TotalParticle; no particles");
    }
    const double n = count.value_or(0);
    // The limits are applied while the count is still a double, because converting one beyond
    // int's range is undefined. A count of -3 gives 0, and a fraction within the limits is cut
    // off. NaN would slip past both comparisons, but number() has already turned it into an absent
    // value.
    const int total = n < 0 ? 0
                      : n > platform::ParticleConfig::kMaxParticles
                          ? platform::ParticleConfig::kMaxParticles
                          : static_cast<int>(n);
    return platform::ParticleSystem::createWithConfig(platform::explosionParticleConfig(total));
}

// The outlined label until its class registers: the platform's TrueType
// label, centred on its anchor as the outlined label is.
Node::Ptr makeTextStandIn(const json&) {
    auto label = platform::LabelTTF::create();
    label->setAnchorPoint(platform::Vec2(0.5, 0.5));
    return label;
}

Node::Ptr makeBmpLabel(const json& record) {
    return platform::XBMPLabel::create(R::number(record, "fontsize").value_or(0));
}

std::map<std::string, LayoutFactory::Factory> defaultKinds() {
    namespace K = LayoutKind;
    std::map<std::string, LayoutFactory::Factory> kinds;
    kinds[K::kLayer] = [](const json&) { return platform::Layer::create(); };
    kinds[K::kLayerColor] = [](const json&) {
        return platform::LayerColor::create(platform::Color4B{0, 0, 0, 100});
    };
    kinds[K::kNode] = [](const json&) { return Node::create(); };
    kinds[K::kSprite] = makeSprite;
    kinds[K::kScale9Sprite] = [](const json& record) {
        return platform::Scale9Sprite::createWithSpriteFrameName(textOr(record, "img"));
    };
    kinds[K::kRepeatSprite] = makeRepeatSprite;
    kinds[K::kLabelBMFont] = [](const json&) { return platform::LabelBMFont::create(); };
    // Stand-ins until the game's classes register their own factories.
    kinds[K::kButton] = [](const json& record) {
        // A button names its picture under "BtnBackground", not under "img" as the sprite kinds
        // do.
        auto frame = R::text(record, "BtnBackground");
        return frame ? platform::Sprite::createWithSpriteFrameName(*frame)
                     : platform::Sprite::create();
    };
    kinds[K::kStrokeTTFFont] = makeTextStandIn;
    kinds[K::kLineNode] = [](const json&) { return Node::create(); };
    kinds[K::kExplosionNode] = makeExplosion;
    kinds[K::kBMPLabel] = makeBmpLabel;
    return kinds;
}

struct Registry {
    // This initializer is what makes a fresh Registry hold the built-in makers; resetToDefaults()
    // relies on it.
    std::map<std::string, LayoutFactory::Factory> kinds = defaultKinds();
    std::map<std::string, LayoutFactory::Factory> classes;
    std::map<std::string, std::string> boundNames;
};

Registry& registry() {
    // Built on the first call, so registrations made during static initialization of other sources
    // also find a ready registry.
    static Registry r;
    return r;
}

// Takes a copy: a factory may register makers while it runs.
Node::Ptr run(LayoutFactory::Factory factory, const json& record, const std::string& what) {
    try {
        auto node = factory(record);
        if (!node) {
            xlog("LayoutFactory: " + what + " made no node");
        }
        return node;
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception end here; anything else thrown by a factory
        // reaches the caller of make().
        xlog("LayoutFactory: " + what + " failed: " + e.what());
    }
    return nullptr;
}

}  // namespace

void LayoutFactory::registerKind(const std::string& type, Factory factory) {
    registry().kinds[type] = std::move(factory);
}

void LayoutFactory::registerClass(const std::string& className, Factory factory) {
    registry().classes[className] = std::move(factory);
}

// Only the class name is stored and make() resolves it, so the class may be registered after the
// binding. Binding the same record name again replaces the earlier class.
void LayoutFactory::bindName(const std::string& recordName, const std::string& className) {
    registry().boundNames[recordName] = className;
}

void LayoutFactory::unbindName(const std::string& recordName) {
    registry().boundNames.erase(recordName);
}

void LayoutFactory::resetToDefaults() {
    // Drops registered classes and name bindings as well as replaced kinds. The static object
    // itself stays, so references to it remain valid.
    registry() = Registry();
}

bool LayoutFactory::isKnownKind(const std::string& type) {
    return registry().kinds.count(type) != 0;
}

Node::Ptr LayoutFactory::make(const json& record) {
    Registry& r = registry();
    const std::string type = textOr(record, "type");
    auto kind = r.kinds.find(type);
    // The type is checked before the class, so a record of an unknown kind makes nothing even if
    // its class is registered.
    if (kind == r.kinds.end()) {
        return nullptr;
    }
    std::string className = textOr(record, "class");
    // The record's own class wins; a binding for its name is looked up only when it gives none.
    if (className.empty()) {
        auto bound = r.boundNames.find(textOr(record, "name"));
        if (bound != r.boundNames.end()) {
            className = bound->second;
        }
    }
    if (!className.empty()) {
        auto cls = r.classes.find(className);
        if (cls != r.classes.end()) {
            // Once a class maker is found its result is final: if it fails, the record makes
            // nothing and the kind's maker is not tried. Only an unregistered class falls through
            // to the plain kind below.
            return run(cls->second, record, "class " + className);
        }
        xlog("LayoutFactory: no class " + className + "; made as a plain " + type);
    }
    return run(kind->second, record, "kind " + type);
}
