// The record kinds and the sizing rule that the layout checker takes from
// LayoutKinds.h are the layout build's own: every kind is one the build
// makes, and a record without a size draws the build's warning exactly when
// the rule says the record needs one.

#include <gtest/gtest.h>

#include <string>

#include "engine/LayoutFixture.h"
#include "engine/layout/LayoutKinds.h"

namespace {

using LayoutKindsTest = LayoutFixture;

TEST_F(LayoutKindsTest, TheBuildWarnsOfAMissingSizeExactlyWhenTheRuleAsksForOne) {
    for (const char* kind : LayoutKind::kAll) {
        EXPECT_TRUE(LayoutFactory::isKnownKind(kind)) << kind;
        for (const bool attached : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (attached ? " attached" : " detached"));
            json record = {{"type", kind},
                           {"id", 2},
                           {"name", "probe"},
                           {"img", "box.png"},
                           {"BtnBackground", "box.png"},
                           {"TotalParticle", 1}};
            if (attached) {
                record["parent"] = 1;
            }
            ObjectCreator::clear();
            logs.clear();
            parseJson("kinds.json", rootWith(json::array({record})));
            EXPECT_EQ(logged(" x size left unchanged"),
                      LayoutKind::takesBaseStep(kind, attached, false));
        }
    }
}

}  // namespace
