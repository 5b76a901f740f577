// The scripted host itself: a test fails on draws it never meant, and test
// programs running side by side never share a folder.
#include <gtest/gtest-spi.h>

#include "fake_host.h"

namespace bj::testing {
namespace {

TEST(FakeHostTest, QueuedDrawsMustFitTheirRange) {
    FakeHost host;
    host.draws = {3, 0, 7};
    EXPECT_EQ(host.Random(3), 3);
    EXPECT_NONFATAL_FAILURE(host.Random(6), "queued 0 is outside 1..6");
    EXPECT_NONFATAL_FAILURE(host.Random(6), "queued 7 is outside 1..6");
    // An empty queue falls back to the generator, unless the test says no.
    const int v = host.Random(6);
    EXPECT_TRUE(v >= 1 && v <= 6);
    host.strict_draws = true;
    EXPECT_NONFATAL_FAILURE(host.Random(6), "ran out");
    host.draws = {2};
    EXPECT_EQ(host.Random(2), 2);
}

TEST(FakeHostTest, EveryHostHasAFolderOfItsOwn) {
    std::filesystem::path kept;
    {
        FakeHost a, b;
        EXPECT_NE(a.folder(), b.folder());
        EXPECT_TRUE(std::filesystem::is_directory(a.folder()));
        EXPECT_TRUE(std::filesystem::is_directory(b.folder()));
        kept = a.folder();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace bj::testing
