#pragma once
// The whole game started in this process the way the binary starts it, and
// everything that start-up and the scenes make put back afterwards: the
// scenes and dialogs held for the life of a process, the registries of the
// layouts and actions, the settings, the saved data, the reports and the
// director. Every in-process app test starts and stops the game through
// these, so the tests pass in any order in one process.

#include <string>

#include "Composition.h"
#include "DesktopOptions.h"
#include "Startup.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/Trackback.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/ButtonHelper.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/GameScene.h"
#include "level/LevelConfigUtil.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogSeams.h"
#include "level/hud/LevelStarBar.h"
#include "online/ad/AdUtil.h"
#include "online/screens/RankDialog.h"
#include "online/social/Social.h"
#include "online/social/SocialTestConfig.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/SocialHelper.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"
#include "platform/http/HttpClient.h"
#include "progression/map/LevelButton.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"

namespace gameprocess {

// Starts the game with fresh settings, saved data (in the options' writable
// directory) and reports.
inline bool start(const DesktopOptions& options) {
    GameSetup::resetForTesting();
    UserDefault::resetForTesting(options.writableDir.empty() ? "" : options.writableDir + "/");
    UserReport::resetForTesting();
    LevelConfigUtil::reset();
    return Startup::start(options);
}

// Puts back everything the run made.
inline void stop() {
    Composition::unwire();
    BuyBoosterDialog::reset();
    NoLifeDialog::purge();
    NotEnoughMoneyDialog::purge();
    RankDialog::purge();
    GameScene::purge();
    MapScene::purge();
    LevelButton::purge();
    LoadingScene::purge();
    StartScene::purge();
    ShieldLayer::purge();
    LevelStarBar::resetTemplate();
    LevelConfigUtil::reset();
    ButtonHelper::clear();
    platform::HttpClient::purge();
    platform::Director::purge();
    platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    ObjectCreator::clear();
    LayoutFactory::resetToDefaults();
    ActionOperator::reset();
    UiLayoutParser::reset();
    platform::FileUtils::getInstance().resetSearchPaths();
    ErrorContainer().clear();
    // Values kept for the life of a process: the banner height follows the
    // window, the advertising and social state the settings.
    Common::resetADHeightForTesting();
    AdUtil::resetForTesting();
    Social::resetForTesting();
    SocialUserDefault::resetForTesting();
    SocialTestConfig::resetForTesting();
    SocialHelper::resetForTesting();
    ChartboosterUtil::resetForTesting();
    GameSetup::resetForTesting();
    UserDefault::resetForTesting();
    UserReport::resetForTesting();
}

}  // namespace gameprocess
