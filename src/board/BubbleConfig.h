#pragma once
// The roles of the special bubbles, read from "bubbleconfig.json": which
// picture name is the honey, the stone, the bomb and so on, and the ordered
// lists of plain colours, twins and multi-cell pictures.
//
// The process-wide configuration is read once, on the first getInstance(),
// from the installed source (the wiring installs the engine's lazy data-file
// reader); it is kept for the life of the process.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class BubbleConfig {
public:
    // Gives the decoded "bubbleconfig.json", or nothing when it can't be read.
    using Source = std::function<std::optional<nlohmann::json>()>;

    BubbleConfig() = default;  // no content: every getter is absent or empty
    // Takes the decoded file. Content that is not an object, single values that
    // are not strings and list items that are not strings are logged and left out.
    explicit BubbleConfig(const nlohmann::json& content);

    static const BubbleConfig& getInstance();
    static void setSource(Source source);
    static bool hasSource();
    // Forgets the kept configuration, so the next getInstance() reads again.
    static void resetInstance();

    // Single names; absent when the key is missing.
    std::optional<std::string> getRainbowBubble() const { return single("RainbowBubble"); }
    std::optional<std::string> getHoneyBubble() const { return single("Honey"); }
    std::optional<std::string> getStoneBubble() const { return single("Stone"); }
    std::optional<std::string> getSpikeBubble() const { return single("Spike"); }
    std::optional<std::string> getTransparentBubble() const { return single("transparent"); }
    std::optional<std::string> getPoisonTransparent() const { return single("poisonTransparent"); }
    std::optional<std::string> getLightningBubble() const { return single("lightning"); }
    std::optional<std::string> getSameColorBubble() const { return single("SameColor"); }
    std::optional<std::string> getNullColorBubble() const { return single("NullColor"); }
    std::optional<std::string> getInfectBubble() const { return single("InfectColor"); }
    std::optional<std::string> getInfectHoneyBubble() const { return single("InfectHoneyColor"); }
    std::optional<std::string> getBombBubble() const { return single("BombColor"); }
    std::optional<std::string> getSkillBubble() const { return single("SkillColor"); }
    std::optional<std::string> getEmptyBubble() const { return single("EmptyBubble"); }
    std::optional<std::string> getSupportBubble() const { return single("SupportBubble"); }
    std::optional<std::string> getGiftBubble() const { return single("GiftBubble"); }

    // Lists in their file order; empty when the key is missing.
    const std::vector<std::string>& getNormalBubble() const { return list("NormalBubble"); }
    const std::vector<std::string>& getPoisonousBubble() const { return list("PoisonousBubble"); }
    const std::vector<std::string>& getCureBubble() const { return list("CureBubble"); }
    const std::vector<std::string>& getDiifSize_NormalBubble() const {
        return list("DiffSize_NormalBubble");
    }
    const std::vector<std::string>& getDiffSize_IceBubble() const {
        return list("DiffSize_IceBubble");
    }
    const std::vector<std::string>& getDiffSize_TaskBubble() const {
        return list("DiffSize_TaskBubble");
    }

    // The special names, built on the first call and then returned unchanged:
    // rainbow, honey, stone, spike, transparent, lightning, same-colour,
    // poisonous transparent, null, infecting, bomb, empty cell, support, gift,
    // infected honey, then the poisonous, curing, task, ice and colour-changing
    // multi-cell lists. Absent single names are left out; the skill bullet is
    // not special.
    const std::vector<std::string>& getSpecialBubbles() const;

private:
    std::optional<std::string> single(std::string_view key) const;
    const std::vector<std::string>& list(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> singles_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
    mutable std::optional<std::vector<std::string>> specials_;
};
