#pragma once
// Shared set-up of the action sequence tests: the layout fixture (headless
// director, a search-path directory, window and design resolution, captured
// log lines) plus a running root node standing in for the running scene,
// fixed frame steps, and both sequence players emptied so each test reads its
// own action data file.

#include <string>

#include <nlohmann/json.hpp>

#include "LayoutFixture.h"
#include "engine/actions/ActionOperator.h"
#include "engine/actions/ScriptActionManager.h"
#include "engine/layout/LayoutScale.h"
#include "platform/Director.h"
#include "platform/Node.h"
#include "support/HeadlessDirector.h"

class ActionOperatorFixture : public LayoutFixture {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        LayoutFixture::SetUp();
        ActionOperator::reset();
        script::ActionManager::reset();
        LayoutScale::forgetRemembered();
        root = platform::Node::create();
        root->onEnter();
    }

    void TearDown() override {
        root.reset();
        ActionOperator::reset();
        script::ActionManager::reset();
        LayoutScale::forgetRemembered();
        LayoutFixture::TearDown();
    }

    // The action data file the players read on their first play.
    void writeActionData(const json& sequences) { dir.write("actiondata.json", sequences.dump()); }

    // A sequence record.
    static json sequence(const json& id, const std::string& name, json actions, bool loop = false) {
        return {{"id", id}, {"name", name}, {"loop", loop}, {"actions", std::move(actions)}};
    }

    platform::Node::Ptr runningNode() {
        auto n = platform::Node::create();
        root->addChild(n);
        return n;
    }

    static void frame(double dt = kFrame) { platform::Director::getInstance().runFrame(dt); }
    static void frames(int count, double dt = kFrame) { support::runFrames(count, dt); }
    // Frames covering `seconds` (at least one).
    static void run(double seconds, double dt = kFrame) {
        const int count = static_cast<int>(seconds / dt + 0.5);
        frames(count > 0 ? count : 1, dt);
    }

    static void play(const platform::Node::Ptr& node, const std::string& name, double delay = 0,
                     std::function<void()> callback = {}) {
        ActionOperator::playActionByName(node, name, delay, std::move(callback));
    }

    platform::Node::Ptr root;
};
