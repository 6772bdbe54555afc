// Friends' pictures on the map's level buttons, from the friends' highest
// levels the app server gave, and the framed picture itself.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "online/screens/SocialIcon.h"
#include "online/screens/SocialIconGroup.h"
#include "online/social/SocialCallback.h"
#include "online/social/SocialPicture.h"

namespace screenstest {
namespace {

class FriendPicturesTest : public ScreensFixture {
protected:
    json settings() const override {
        json s = ScreensFixture::settings();
        s["SocialIconNumber"] = pictures;
        return s;
    }
    // The pictures of the button placed for `level`.
    std::vector<SocialIcon::Ptr> picturesAt(int level) {
        const LevelHolder& h = MapScene::getInstance()->holderContainer[level];
        EXPECT_NE(h.button, nullptr) << "level " << level << " has no button on screen";
        if (!h.button) {
            return {};
        }
        auto group = std::dynamic_pointer_cast<SocialIconGroup>(h.button->socialIconGroup());
        EXPECT_NE(group, nullptr);
        return group ? group->child() : std::vector<SocialIcon::Ptr>{};
    }

    int pictures = 3;
};

TEST_F(FriendPicturesTest, AButtonShowsTheFriendsStandingAtItsLevelBestScoreFirst) {
    json file = defaultTestFile();
    file["FriendsInfo"].push_back({{"sid", "f3"}, {"name", "Flo"}});
    file["FriendsInfo"].push_back({{"sid", "f4"}, {"name", "Fred"}});
    writeTestFile(file);
    server.setScore("f1", 3, 400);
    server.setScore("f2", 3, 900);
    server.setScore("f3", 2, 100);
    logIn();
    enterMapAndSettle();

    const auto at3 = picturesAt(3);
    ASSERT_EQ(at3.size(), 3u);
    // Finn (900) then Fay (400); the third picture stays hidden.
    EXPECT_TRUE(at3[0]->isVisible());
    EXPECT_FALSE(at3[0]->picture()->isVisible());  // no picture of Finn yet: the empty frame
    EXPECT_TRUE(at3[0]->frame()->isVisible());
    EXPECT_TRUE(at3[1]->isVisible());
    EXPECT_EQ(at3[1]->picture()->getTexture(), SocialHelper::GetSocialIconTexture("f1"));
    EXPECT_FALSE(at3[2]->isVisible());
    const auto at2 = picturesAt(2);
    EXPECT_TRUE(at2[0]->isVisible());
    EXPECT_FALSE(at2[1]->isVisible());
    for (const auto& icon : picturesAt(1)) {
        EXPECT_FALSE(icon->isVisible());
    }

    // Finn's picture arrives: the map refreshes its buttons.
    GetFacebookIconComplete(
        json({{"sid", "f2"}, {"facebookicon", socialtest::pngBase64(8, 8, support::kGreen)}})
            .dump());
    frames(3);
    EXPECT_TRUE(at3[0]->picture()->isVisible());
    EXPECT_EQ(at3[0]->picture()->getTexture(), SocialHelper::GetSocialIconTexture("f2"));
}

TEST_F(FriendPicturesTest, MoreFriendsThanPicturesShowTheBestOnes) {
    pictures = 1;
    GameSetup::resetForTesting(dir.write("setup.json", settings().dump()));
    server.setScore("f1", 5, 700);
    server.setScore("f2", 5, 300);
    // Level 5 open, so the map shows its part of the map.
    for (int level = 1; level <= 5; ++level) {
        DataHelper::setLevelStar(level, 1);
    }
    logIn();
    enterMapAndSettle();
    const auto at5 = picturesAt(5);
    ASSERT_EQ(at5.size(), 1u);
    EXPECT_TRUE(at5[0]->isVisible());
    EXPECT_EQ(at5[0]->picture()->getTexture(), SocialHelper::GetSocialIconTexture("f1"));
}

TEST_F(FriendPicturesTest, ChangingARankingFrameKeepsItsSizeOnScreen) {
    enterMapAndSettle();
    auto icon = SocialIcon::createForDialog("Rank");
    ASSERT_NE(icon, nullptr);
    auto shown = [&icon] {
        const auto& f = *icon->frame();
        return platform::Size(f.getContentSize().width * f.getScaleX(),
                              f.getContentSize().height * f.getScaleY());
    };
    const platform::Size before = shown();
    for (bool isVirtual : {true, false, true}) {
        SocialIcon::setIconFrame(*icon, isVirtual);
        EXPECT_NEAR(shown().width, before.width, 1e-9);
        EXPECT_NEAR(shown().height, before.height, 1e-9);
    }
    // The size is the template's; a picture shows at the template picture's size.
    auto size = ObjectCreator::getObjectByName("RankSocialIcon");
    EXPECT_EQ(icon->getContentSize(), size->getContentSize());
    const platform::Size picture(
        icon->picture()->getContentSize().width * icon->picture()->getScaleX(),
        icon->picture()->getContentSize().height * icon->picture()->getScaleY());
    // A texture of any size shows at that size; none hides the picture.
    auto texture =
        SocialPicture::createTexture(socialtest::pngBase64(32, 16, support::kGreen), "x");
    icon->setPicture(texture);
    EXPECT_TRUE(icon->picture()->isVisible());
    EXPECT_NEAR(icon->picture()->getContentSize().width * icon->picture()->getScaleX(),
                picture.width, 1e-9);
    icon->setPicture(nullptr);
    EXPECT_FALSE(icon->picture()->isVisible());
}

}  // namespace
}  // namespace screenstest
