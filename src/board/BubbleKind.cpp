/*
 * Turns the configuration's picture names into a lookup table from name to role, plus a separate
 * set of special names. The table is built at the first lookup and kept until it is reset, after
 * which the next lookup builds it again from the configuration of that moment. Classifying under a
 * given configuration bypasses the kept table.
 */
#include "board/BubbleKind.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace BubbleKinds {
namespace {

struct Table {
    // The transparent comparator lets a string_view be looked up without making a string.
    std::map<std::string, BubbleKind, std::less<>> kinds;
    std::set<std::string, std::less<>> widgets;
};

// An emplace never overwrites, so the order of the calls is the priority: a name configured as
// both honey and stone stays Honey, and "9.png" stays Rainbow whatever the configuration says.
Table build(const BubbleConfig& c) {
    Table t;
    auto put = [&t](const std::optional<std::string>& name, BubbleKind kind) {
        if (name) {
            t.kinds.emplace(*name, kind);
        }
    };
    // Singles first: a configured role wins over the list it may also be in.
    put(std::string("9.png"), BubbleKind::Rainbow);
    put(c.getHoneyBubble(), BubbleKind::Honey);
    put(c.getStoneBubble(), BubbleKind::Stone);
    put(c.getSpikeBubble(), BubbleKind::Spike);
    put(c.getTransparentBubble(), BubbleKind::Transparent);
    put(c.getPoisonTransparent(), BubbleKind::PoisonTransparent);
    put(c.getLightningBubble(), BubbleKind::Lightning);
    put(c.getSameColorBubble(), BubbleKind::SameColor);
    put(c.getNullColorBubble(), BubbleKind::Null);
    put(c.getInfectBubble(), BubbleKind::Infect);
    put(c.getInfectHoneyBubble(), BubbleKind::InfectHoney);
    put(c.getBombBubble(), BubbleKind::Bomb);
    put(c.getSkillBubble(), BubbleKind::Skill);
    put(c.getEmptyBubble(), BubbleKind::Empty);
    put(c.getSupportBubble(), BubbleKind::Support);
    put(c.getGiftBubble(), BubbleKind::Gift);
    for (const auto& n : c.getNormalBubble()) {
        t.kinds.emplace(n, BubbleKind::Plain);
    }
    for (const auto& n : c.getPoisonousBubble()) {
        t.kinds.emplace(n, BubbleKind::Poison);
    }
    for (const auto& n : c.getCureBubble()) {
        t.kinds.emplace(n, BubbleKind::Cure);
    }
    // Kept apart from the kinds, so a name can be special and have a role as well.
    for (const auto& n : c.getSpecialBubbles()) {
        t.widgets.insert(n);
    }
    return t;
}

std::unique_ptr<Table>& kept() {
    static std::unique_ptr<Table> table;
    return table;
}

const Table& table() {
    auto& t = kept();
    if (!t) {
        t = std::make_unique<Table>(build(BubbleConfig::getInstance()));
    }
    return *t;
}

}  // namespace

BubbleKind classify(std::string_view name) {
    const Table& t = table();
    auto it = t.kinds.find(name);
    return it == t.kinds.end() ? BubbleKind::Other : it->second;
}

// Builds a whole table for each call, so it costs far more than the kept lookup.
BubbleKind classify(const BubbleConfig& config, std::string_view name) {
    Table t = build(config);
    auto it = t.kinds.find(name);
    return it == t.kinds.end() ? BubbleKind::Other : it->second;
}

bool isWidget(std::string_view name) {
    return table().widgets.contains(name);
}

void reset() {
    kept().reset();
}

}  // namespace BubbleKinds
