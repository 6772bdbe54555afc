#pragma once
// Shared set-up of the dialog tests: the bar tests' headless director, data
// root, temporary settings, saved data and collected log lines, with the
// action data read afresh (the dialogs' named sequences), settings of the
// dialog tests' own, and a small layout parsed per test.

#include <optional>
#include <string>

#include "BarsFixture.h"

namespace dialogtest {

using json = nlohmann::json;
using barstest::place;

inline json node(int id, int parent, const std::string& name, std::optional<int> z = {}) {
    json r = place({{"type", "Node"}, {"id", id}, {"parent", parent}, {"name", name}}, 540, 960);
    if (z) {
        r["zorder"] = *z;
    }
    return r;
}

inline json maskRecord(int id, int parent, const std::string& name, std::optional<int> z = {}) {
    json r = place({{"type", "LayerColor"},
                    {"id", id},
                    {"parent", parent},
                    {"name", name},
                    {"width", 1080},
                    {"height", 1920},
                    {"opacity", 120}},
                   0, 0);
    if (z) {
        r["zorder"] = *z;
    }
    return r;
}

inline json layoutRoot(json children) {
    return {{"type", "Layer"},
            {"id", 1},
            {"isRootLayer", true},
            {"name", "root"},
            {"children", std::move(children)}};
}

class DialogFixture : public barstest::BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        ActionOperator::reset();
        writeSettings(settings());
    }

    void TearDown() override {
        layout.reset();
        ActionOperator::reset();
        BarsFixture::TearDown();
    }

    virtual json settings() const { return json::object({{"CancelInfectCoin", 40}}); }

    void parse(const json& content) {
        layout = UiLayoutParser::parseContent(content, "dialogs.json");
        ASSERT_NE(layout, nullptr);
    }

    static int childrenNamed(const platform::Node& parent, const platform::Node* child) {
        int n = 0;
        for (const auto& c : parent.getChildren()) {
            n += c.get() == child ? 1 : 0;
        }
        return n;
    }

    platform::Node::Ptr layout;
};

}  // namespace dialogtest
