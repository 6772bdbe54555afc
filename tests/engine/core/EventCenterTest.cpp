/*
 * Exercises EventCenter, which keeps handlers under event names and delivers posts through the
 * director's notification center, at once for a delay of 0 and from the scheduler for a later one.
 * Handlers made by recorder() append to the fixture's list of calls, which the tests then read for
 * order, responder and arguments. EventCenter, scheduler and fault handler are shared by the whole
 * process, so the fixture resets them before and after each test. Time moves only when a test
 * calls frames().
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EventCenter.h"
#include "platform/Director.h"
#include "platform/Fault.h"
#include "platform/Scene.h"

namespace {

// What one handler call saw.
struct Call {
    std::string who;
    // Only the address is kept, for comparison; a record must not keep a responder alive, since
    // some tests depend on one dying.
    const void* responder;
    // A copy, so later posts and nested dispatches cannot change what was recorded.
    EventArgs args;
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        scheduler().clear();
        EventCenter::init();
        // The handler captures the fixture, so TearDown has to take it out again.
        platform::setFaultHandler(
            [this](const std::string& message, const std::string&) { faults.push_back(message); });
    }
    void TearDown() override {
        EventCenter::init();
        scheduler().clear();
        platform::setFaultHandler({});
    }
    static platform::Scheduler& scheduler() {
        return platform::Director::getInstance().getScheduler();
    }
    static void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) {
            scheduler().update(dt);
        }
    }
    // A handler that records its calls under `who`.
    EventCenter::Handler recorder(const std::string& who) {
        // The lambda holds the fixture by pointer, so it may only be called while the fixture
        // lives.
        return [this, who](const EventCenter::Responder& r, const EventArgs& args) {
            calls.push_back({who, r.get(), args});
        };
    }
    std::vector<std::string> callers() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            out.push_back(c.who);
        }
        return out;
    }

    std::vector<Call> calls;
    std::vector<std::string> faults;
};

TEST_F(EventCenterTest, ImmediatePostRunsHandlersBeforeReturning) {
    auto responder = std::make_shared<int>(1);
    EventCenter::registerHandler("DialogShow", responder, "first", recorder("first"));
    EventCenter::registerHandler("DialogShow", "second", recorder("second"));
    auto scene = platform::Scene::create();

    EventCenter::postEvent("DialogShow", 0, {7, "CompleteDialog", scene});

    // Handlers run in the order of registration. The second one was registered without a responder
    // and so receives a null one.
    ASSERT_EQ(callers(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(calls[0].responder, responder.get());
    EXPECT_EQ(calls[1].responder, nullptr);
    const EventArgs& args = calls[0].args;
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(std::get<int>(args[0]), 7);
    EXPECT_EQ(std::get<std::string>(args[1]), "CompleteDialog");
    EXPECT_EQ(std::get<std::shared_ptr<platform::Node>>(args[2]), scene);
}

TEST_F(EventCenterTest, RegisteringTheSameHandlerTwiceKeepsOne) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    EventCenter::registerHandler("ShootEnd", a, "handle", recorder("x"));
    EventCenter::registerHandler("ShootEnd", a, "handle", recorder("y"));
    // The event name and the handler name alone decide what counts as the same handler: a
    // different living responder does not make a second entry. The first registration stays, which
    // is why "x" is the one that runs.
    EventCenter::registerHandler("ShootEnd", b, "handle", recorder("z"));  // same function
    EXPECT_EQ(EventCenter::handlerCount("ShootEnd"), 1u);
    EventCenter::postEvent("ShootEnd");
    EXPECT_EQ(callers(), std::vector<std::string>{"x"});
}

TEST_F(EventCenterTest, AnAbsentOrFalseFirstArgumentDropsAllArguments) {
    struct Case {
        const char* what;
        EventArgs args;
        std::size_t expected;
    };
    // Only the first argument decides. False, an absent value or a null node there empties the
    // whole list, while 0 and "" count as present and keep both arguments. A false in a later
    // place changes nothing.
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"false first", {false, 1}, 0},
        {"absent first", {std::monostate{}, 2}, 0},
        {"null node first", {std::shared_ptr<platform::Node>(), 3}, 0},
        {"true first", {true, 1}, 2},
        {"zero first", {0, 1}, 2},
        {"empty text first", {"", 1}, 2},
        {"false later", {1, false}, 2},
    };
    EventCenter::registerHandler("e", "h", recorder("h"));
    for (const Case& c : cases) {
        calls.clear();
        EventCenter::postEvent("e", 0, c.args);
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].args.size(), c.expected) << c.what;
    }
}

TEST_F(EventCenterTest, UnregisteredNamesPostNothingAndGetNoEntry) {
    int notifications = 0;
    auto& center = platform::Director::getInstance().getNotificationCenter();
    // This observer sits on the notification center itself, so it would notice any notification
    // sent under the name, even one that reaches no handler.
    auto id = center.addObserver("nobody", [&](const std::string&) { ++notifications; });
    EventCenter::postEvent("nobody", 0, {1});
    EventCenter::postEventWithoutClear("nobody", 0.5, {1});
    EventCenter::clearEventQueue("nobody");
    frames(10);
    EXPECT_EQ(notifications, 0);
    // Posting to an unknown name or clearing it must not create an entry as a side effect.
    EXPECT_FALSE(EventCenter::hasEntry("nobody"));
    // The observer refers to a local counter, so it has to go before the test returns.
    center.removeObserver(id);
}

TEST_F(EventCenterTest, UnregisterNeedsTheSameResponderAndKeepsTheEntry) {
    auto owner = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    EventCenter::registerHandler("StartPlay", owner, "h", recorder("h"));
    // Each of these four calls misses in one point: another responder, none at all, an unknown
    // handler name, an unknown event name. None of them may remove the handler.
    EventCenter::unregister("StartPlay", other, "h");
    EventCenter::unregister("StartPlay", "h");  // no responder is another responder too
    EventCenter::unregister("StartPlay", owner, "missing");
    EventCenter::unregister("NoSuchName", owner, "h");
    EXPECT_EQ(EventCenter::handlerCount("StartPlay"), 1u);
    EventCenter::unregister("StartPlay", owner, "h");
    EXPECT_EQ(EventCenter::handlerCount("StartPlay"), 0u);
    // The entry outlives its last handler. That sets this name apart from one never registered,
    // whose posts send no notification at all.
    EXPECT_TRUE(EventCenter::hasEntry("StartPlay"));

    // The name still makes a notification, which reaches no handler.
    int notifications = 0;
    auto& center = platform::Director::getInstance().getNotificationCenter();
    auto id = center.addObserver("StartPlay", [&](const std::string&) { ++notifications; });
    EventCenter::postEvent("StartPlay");
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(calls.empty());
    center.removeObserver(id);
}

TEST_F(EventCenterTest, DelayedPostsKeepTheirOwnArguments) {
    EventCenter::registerHandler("createfacebookicon", "h", recorder("h"));
    // Both posts wait under one name and fire in the same frame. Arguments kept per name instead
    // of per post would make both calls see "two".
    EventCenter::postEventWithoutClear("createfacebookicon", 0.0001, {"one"});
    EventCenter::postEventWithoutClear("createfacebookicon", 0.0001, {"two"});
    EXPECT_EQ(EventCenter::pendingCount("createfacebookicon"), 2u);
    EXPECT_TRUE(calls.empty());

    frames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "one");
    EXPECT_EQ(std::get<std::string>(calls[1].args.at(0)), "two");
    EXPECT_EQ(EventCenter::pendingCount("createfacebookicon"), 0u);
    frames(5);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventCenterTest, APlainPostCancelsPendingPostsOfItsName) {
    EventCenter::registerHandler("showOverDialog", "h", recorder("h"));
    EventCenter::registerHandler("other", "h", recorder("other"));
    EventCenter::postEventWithoutClear("showOverDialog", 1, {1});
    EventCenter::postEventWithoutClear("showOverDialog", 1, {2});
    EventCenter::postEventWithoutClear("other", 1);
    // A plain post first drops the waiting posts of its own name and then schedules itself, so one
    // of three is left. The post under "other" is untouched.
    EventCenter::postEvent("showOverDialog", 1, {3});
    EXPECT_EQ(EventCenter::pendingCount("showOverDialog"), 1u);

    // Nine frames end at 0.9 s, before the delay of 1 s; two more lead past it.
    frames(9);
    EXPECT_TRUE(calls.empty());
    frames(2);
    // Entries fire in the order they were scheduled: "other" was first.
    ASSERT_EQ(callers(), (std::vector<std::string>{"other", "h"}));
    EXPECT_EQ(std::get<int>(calls[1].args.at(0)), 3);

    // A plain post with no delay cancels too.
    calls.clear();
    EventCenter::postEventWithoutClear("showOverDialog", 0.5, {4});
    // This post runs at once with 5 and cancels the one carrying 4. The ten frames that follow
    // last 1 s, long enough for the cancelled post to show up if it had survived.
    EventCenter::postEvent("showOverDialog", 0, {5});
    frames(10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<int>(calls[0].args.at(0)), 5);
}

TEST_F(EventCenterTest, ClearEventQueueCancelsEveryPendingPost) {
    EventCenter::registerHandler("e", "h", recorder("h"));
    EventCenter::postEventWithoutClear("e", 0.2);
    // The two posts have different due times, so clearing has to reach all waiting posts and not
    // just the next one.
    EventCenter::postEventWithoutClear("e", 0.4);
    EventCenter::clearEventQueue("e");
    EXPECT_EQ(EventCenter::pendingCount("e"), 0u);
    frames(10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, HandlersChangedDuringADispatchTakeEffectAfterIt) {
    // Guards against endless recursion: the nested post below calls this handler again, and that
    // second call has to return early.
    bool first = true;
    EventCenter::registerHandler("e", "changer", [&](const auto&, const EventArgs& args) {
        calls.push_back({"changer", nullptr, args});
        if (!first) {
            return;
        }
        first = false;
        EventCenter::unregister("e", "victim");
        EventCenter::registerHandler("e", "newcomer", recorder("newcomer"));
        // A nested post of the same name runs at once with its own arguments
        // and leaves this dispatch's arguments alone.
        EventCenter::postEvent("e", 0, {"nested"});
        EventCenter::postEvent("later", 0.1);
    });
    EventCenter::registerHandler("e", "victim", recorder("victim"));
    EventCenter::registerHandler("e", "witness", recorder("witness"));
    // "later" needs its handler before the outer post runs, because a post to a name without an
    // entry is dropped.
    EventCenter::registerHandler("later", "h", recorder("later"));

    EventCenter::postEvent("e", 0, {"outer"});
    // Nested dispatch: changer, witness, newcomer (registered before it). Then
    // the outer dispatch goes on: the victim is skipped, the newcomer waits.
    ASSERT_EQ(callers(),
              (std::vector<std::string>{"changer", "changer", "witness", "newcomer", "witness"}));
    // Call 0 is the outer changer, call 2 the nested witness and call 4 the outer witness. The
    // last one proves that the outer arguments survive the nested dispatch.
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "outer");
    EXPECT_EQ(std::get<std::string>(calls[2].args.at(0)), "nested");
    EXPECT_EQ(std::get<std::string>(calls[4].args.at(0)), "outer");

    calls.clear();
    EventCenter::postEvent("e");
    // On a fresh post both changes hold: the victim is gone and the newcomer runs last, in its
    // order of registration.
    EXPECT_EQ(callers(), (std::vector<std::string>{"changer", "witness", "newcomer"}));
    calls.clear();
    // The delayed post made inside the handler has waited for the scheduler all along and runs
    // only now.
    frames(2);
    EXPECT_EQ(callers(), std::vector<std::string>{"later"});
}

TEST_F(EventCenterTest, HandlersOfGoneRespondersAreSkipped) {
    auto tutorial = std::make_shared<std::string>("tutorial");
    EventCenter::registerHandler("ClickButton", tutorial, "handleClickButton", recorder("old"));
    EventCenter::registerHandler("ClickButton", "always", recorder("always"));
    // This drops the test's only strong reference. The handler is skipped only if the center does
    // not keep the responder alive itself.
    tutorial.reset();
    EventCenter::postEvent("ClickButton", 0, {1, "SwitchButton"});
    EXPECT_EQ(callers(), std::vector<std::string>{"always"});

    // A new responder can take the gone one's place.
    auto again = std::make_shared<std::string>("again");
    // A living responder would block this name, as the test of double registration shows; a dead
    // one does not. The new handler joins at the end, behind "always".
    EventCenter::registerHandler("ClickButton", again, "handleClickButton", recorder("new"));
    calls.clear();
    EventCenter::postEvent("ClickButton", 0, {1});
    EXPECT_EQ(callers(), (std::vector<std::string>{"always", "new"}));
    EXPECT_EQ(calls[1].responder, again.get());
}

TEST_F(EventCenterTest, StraightNotificationsGetTheLastArguments) {
    EventCenter::registerHandler("UpdateBoosterChangeColor", "refresh", recorder("refresh"));
    auto& center = platform::Director::getInstance().getNotificationCenter();
    // A notification sent straight to the center carries no arguments, so handlers get those of
    // the last post under that name. Nothing has been posted yet, hence an empty list.
    center.postNotification("UpdateBoosterChangeColor");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].args.empty());

    EventCenter::postEvent("UpdateBoosterChangeColor", 0, {9});
    center.postNotification("UpdateBoosterChangeColor");
    // Call 1 came from the post and call 2 from the bare notification, which still sees the 9.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(std::get<int>(calls[2].args.at(0)), 9);
}

TEST_F(EventCenterTest, AFaultingHandlerStopsItsDispatchOnly) {
    EventCenter::registerHandler(
        "e", "bad", [](const auto&, const auto&) { throw std::runtime_error("handler failed"); });
    EventCenter::registerHandler("e", "after", recorder("after"));
    EventCenter::postEvent("e");
    // "bad" was registered first, so its throw ends the dispatch before "after" is reached. The
    // exception goes to the fault handler and does not come out of postEvent.
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("handler failed"), std::string::npos);

    // A delayed post whose handler faults fires once only.
    EventCenter::postEvent("e", 0.1);
    frames(10);
    // One fault comes from the immediate post and one from the delayed one. Ten frames would add
    // more if the faulting post stayed scheduled.
    EXPECT_EQ(faults.size(), 2u);
    EXPECT_EQ(EventCenter::pendingCount("e"), 0u);
}

TEST_F(EventCenterTest, TinyDelaysFireOnTheNextFrameAndInitDropsPendingPosts) {
    EventCenter::registerHandler("StartPlay", "h", recorder("h"));
    EventCenter::postEvent("StartPlay", 0.00001, {3});
    EXPECT_TRUE(calls.empty());
    frames(1, 1.0 / 60);
    EXPECT_EQ(calls.size(), 1u);

    EventCenter::postEvent("StartPlay", 0.5);
    EventCenter::init();
    // Registered again after init() so that a surviving post would find a handler and show up as a
    // second call.
    EventCenter::registerHandler("StartPlay", "h", recorder("h"));
    frames(10);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(EventHandlerTest, ClockEventName) {
    EXPECT_STREQ(EventHandler::CHANGE_CLOCK_NUMBER, "changeclocknumber");
}

}  // namespace
