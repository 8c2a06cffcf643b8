// The three camps with the cat and the bird (the opening of episode 5, the closings of
// episodes 6 and 7) on what the playthrough cannot hear: when the crouching cat springs, the
// bird's flight is heard first and the cat's cry of the spring after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/animation/AnimationNode.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

class CatCamp : public StoryStage {
protected:
    // Where the first sound whose file ends with `end` stands among those played.
    long heardAt(const std::string& end) const {
        const auto at = std::find_if(host.played.begin(), host.played.end(),
                                     [&](const std::string& p) { return p.ends_with(end); });
        return at == host.played.end() ? -1 : long(at - host.played.begin());
    }
};

struct Camp {
    int episode;
    const char* key;
    int chapter;
    int cat;
    const char* flight;
    const char* pounce;
};

constexpr int kBird = 2;

TEST_F(CatCamp, OnTheSpringTheBirdsFlightIsHeardBeforeTheCat) {
    for (const Camp& camp :
         {Camp{4, "E05Scene01", 1, 11, "/E05S01C01_BirdRtoL.mp3", "/E05S01C01_cat3.mp3"},
          Camp{5, "E06Scene16", 6, 7, "/E06S16C01_BirdRtoL.mp3", "/E06S16C01_cat3.mp3"},
          Camp{6, "E07Scene14", 1, 7, "/E07S14C01_BirdRtoL.mp3", "/E07S14C01_cat3.mp3"}}) {
        SCOPED_TRACE(camp.key);
        ASSERT_TRUE(open(camp.episode, camp.key, camp.chapter));
        AnimationNode& cat = *node(camp.cat);
        tap(cat);
        play(3);
        ASSERT_EQ(cat.currentSection(), "Idle2") << "crouching";
        host.played.clear();
        tap(cat);
        ASSERT_EQ(node(kBird)->currentSection(), "Active1") << "the bird is chased off";
        const long flight = heardAt(camp.flight);
        const long pounce = heardAt(camp.pounce);
        ASSERT_NE(flight, -1);
        ASSERT_NE(pounce, -1);
        EXPECT_LT(flight, pounce);
    }
}

}  // namespace
}  // namespace mokt::test
