// Every printed diagnostic reaches the one log sink: the engine's plain
// lines, the levelled logger, the fault handler and the platform's own lines,
// so a test that captures the sink sees all of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/Trackback.h"
#include "engine/core/XLog.h"
#include "platform/FileUtils.h"
#include "platform/LogSink.h"
#include "support/CapturedLog.h"

namespace {

TEST(LogSinkTest, EveryKindOfLineGoesToTheOneSink) {
    std::vector<std::string> lines;
    support::captureLog(lines);
    xlog("Common.test: a plain line");
    cclog("cclog: %d%%", 5);
    XLog::warn("levelled");
    G_TRACKBACK("a fault", "frame one\nframe two");
    platform::FileUtils::readWholeFile("/nonexistent/hexpop-log-sink-test");
    const double width = DeviceScreen::width, height = DeviceScreen::height;
    DeviceScreen::load(-1, 480);
    DeviceScreen::setSize(width, height);
    support::releaseLog(lines);

    for (const char* expected :
         {"Common.test: a plain line", "cclog: 5%", "SCRIPT ERROR: a fault", "frame two",
          "FileUtils: cannot read /nonexistent/hexpop-log-sink-test", "DeviceScreen.width:1024",
          "DeviceScreen.height:480"}) {
        EXPECT_TRUE(support::anyLineHas(lines, expected)) << expected;
    }
    // Plain lines begin with the place that prints them; only XLog stamps the time.
    EXPECT_EQ(lines.front(), "Common.test: a plain line");
    EXPECT_NE(lines[2].find("\tlevelled"), std::string::npos);
    ErrorContainer().clear();
}

}  // namespace
