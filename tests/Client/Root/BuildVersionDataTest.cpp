/*
 * Checks how the build data is joined into one version text, and what default-made data gives.
 */
#include "Client/Root/BuildVersionData.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

TEST(BuildVersionDataTest, TheVersionCutsTheCommitToSevenCharactersUnlessThereIsNone) {
    struct Case {
        const char* commit;
        const char* commitPart;
    };
    // The 16-character commit keeps its first seven, "0123456". Shorter ones pass whole, and an
    // empty one leaves two underscores side by side.
    for (const Case& each : {Case{"NONE", "NONE"}, Case{"0123456789abcdef", "0123456"},
                             Case{"", ""}, Case{"abc", "abc"}}) {
        const BuildVersionData data{"7", "main", each.commit, 42};
        EXPECT_EQ(data.Version(), std::string("#7_main_") + each.commitPart + "_" +
                                      BuildVersionData::AppVersion() + "_42")
            << each.commit;
    }
    EXPECT_EQ(BuildVersionData{}.Version(),
              "#NONE_NONE_NONE_" + BuildVersionData::AppVersion() + "_0");
}

}  // namespace
}  // namespace Client
