// The staircases of level 3: every one up from its foot and down from its
// top where it has a way in there, turning back, and the screen-edge rule.
#include "tests/hero_fixture.h"

namespace {

struct StairCase {
    int32_t footX, footY, rise;   // rise +1 right, -1 left
    int32_t downX, downY;         // -1: no way in from the top
};

// clang-format off
const StairCase kStairs[6] = {
    {112, 360, 1, 150, 280}, {280, 360, 1, -1, -1}, {280, 120, 1, 318, 40},
    {230, 360, -1, 192, 280}, {262, 280, -1, -1, -1}, {102, 200, -1, -1, -1},
};
// clang-format on

void StartOnLevel3() {
    StartHeroLevel(3, 1);
    scrollY = 0;   // every row is well below the screen's top: the climb never pauses
}

}   // namespace

TEST(HeroStairs, EveryStaircaseUpFromItsFoot) {
    for (int s = 0; s < 6; s++) {
        const StairCase &st = kStairs[s];
        SCOPED_TRACE(testing::Message() << "staircase " << s + 1);
        StartOnLevel3();
        int32_t up = st.rise > 0 ? DirUpRight : DirUpLeft;
        PlaceHero(0, st.footX - st.rise, st.footY, Walking, st.rise > 0 ? 1 : 0);
        StepHero(0, up);   // arrives on the foot with the diagonal: in, and the first climb
        EXPECT_EQ(heroState[0], StairsUp);
        EXPECT_EQ(heroStairStep[0], 1);
        EXPECT_EQ(heroX[0], st.footX);
        EXPECT_EQ(heroY[0], st.footY);
        EXPECT_EQ(heroLegsFrame[0], 11);
        for (int i = 2; i <= 99; i++) StepHero(0, up);
        EXPECT_EQ(heroState[0], StairsUp);
        EXPECT_EQ(heroStairStep[0], 99);
        EXPECT_EQ(heroX[0], st.footX + st.rise * 38);
        EXPECT_EQ(heroY[0], st.footY - 79);
        EXPECT_EQ(heroLegsFrame[0], 10);
        StepHero(0, up);   // the hundredth climbing step ends the climb
        EXPECT_EQ(heroState[0], Walking);
        EXPECT_EQ(heroStairStep[0], kNotOnStairs);
        EXPECT_EQ(heroX[0], st.footX + st.rise * 40);
        EXPECT_EQ(heroY[0], st.footY - 80);
        EXPECT_EQ(heroLegsFrame[0], 6);
        EXPECT_EQ(heroWalkTick[0], 0);
        EXPECT_EQ(heroFacing[0], st.rise > 0 ? 1 : 0);
    }
}

TEST(HeroStairs, DownFromTheTopWhereThereIsAWayIn) {
    for (int s = 0; s < 6; s++) {
        const StairCase &st = kStairs[s];
        SCOPED_TRACE(testing::Message() << "staircase " << s + 1);
        StartOnLevel3();
        int32_t down = st.rise > 0 ? DirDownLeft : DirDownRight;
        int32_t towardFoot = -st.rise;
        if (st.downX < 0) {
            // An ordinary floor: walking over the top with the diagonal stays walking.
            int32_t topX = st.footX + st.rise * 40, topY = st.footY - 80;
            PlaceHero(0, topX - towardFoot * 3, topY, Walking, towardFoot > 0 ? 1 : 0);
            for (int i = 0; i < 6; i++) StepHero(0, down);
            EXPECT_EQ(heroState[0], Walking);
            EXPECT_EQ(heroX[0], topX + towardFoot * 3);
            EXPECT_EQ(heroY[0], topY);
            continue;
        }
        PlaceHero(0, st.downX - towardFoot, st.downY, Walking, towardFoot > 0 ? 1 : 0);
        StepHero(0, down);   // in at progress 100 and one step down in the same update
        EXPECT_EQ(heroState[0], StairsDown);
        EXPECT_EQ(heroStairStep[0], 99);
        EXPECT_EQ(heroX[0], st.footX + st.rise * 38);
        EXPECT_EQ(heroY[0], st.footY - 79);
        EXPECT_EQ(heroLegsFrame[0], 14);   // the climbing frame 10, raised by 4
        EXPECT_EQ(heroFacing[0], towardFoot > 0 ? 1 : 0);
        for (int i = 0; i < 99; i++) StepHero(0, down);
        EXPECT_EQ(heroState[0], StairsDown);
        EXPECT_EQ(heroStairStep[0], 0);
        StepHero(0, down);   // below 0: off at the foot
        EXPECT_EQ(heroState[0], Walking);
        EXPECT_EQ(heroStairStep[0], kNotOnStairs);
        EXPECT_EQ(heroX[0], st.footX);
        EXPECT_EQ(heroY[0], st.footY);
        EXPECT_EQ(heroLegsFrame[0], 6);
    }
}

TEST(HeroStairs, StandingOnTheFootFirstWalksOn) {
    StartOnLevel3();
    PlaceHero(0, 112, 360, Standing, 1);
    StepHero(0, DirUpRight);
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(heroX[0], 113);
    // Back onto the foot with the other diagonal: not this staircase's code.
    StepHero(0, DirUpLeft);
    EXPECT_EQ(heroX[0], 112);
    EXPECT_EQ(heroState[0], Walking);
    // Arriving on it with UpRight held: in.
    heroX[0] = 111;
    StepHero(0, DirUpRight);
    EXPECT_EQ(heroState[0], StairsUp);
}

TEST(HeroStairs, TurningBackOnTheWay) {
    StartOnLevel3();
    PlaceHero(0, 111, 360, Walking, 1);
    for (int i = 0; i < 37; i++) StepHero(0, DirUpRight);
    ASSERT_EQ(heroStairStep[0], 37);
    StepHero(0, DirDown);   // turns and goes down in the same update
    EXPECT_EQ(heroState[0], StairsDown);
    EXPECT_EQ(heroStairStep[0], 36);
    EXPECT_EQ(heroFacing[0], 0);
    EXPECT_EQ(heroTorsoFrame[0], 0);   // going down with Down aims diagonally down
    StepHero(0, DirRight);             // turns up again, from the next update on
    EXPECT_EQ(heroState[0], StairsUp);
    EXPECT_EQ(heroStairStep[0], 36);
    EXPECT_EQ(heroFacing[0], 1);
    StepHero(0, DirRight);
    EXPECT_EQ(heroStairStep[0], 37);
    StepHero(0, DirNone);   // no input: he waits where he is
    EXPECT_EQ(heroStairStep[0], 37);
    EXPECT_EQ(heroState[0], StairsUp);
}

// The climb pauses while the hero is at the top of the screen.
TEST(HeroStairs, ClimbWaitsAtTheScreenTop) {
    StartOnLevel3();
    PlaceHero(0, 111, 360, Walking, 1);
    StepHero(0, DirUpRight);
    ASSERT_EQ(heroStairStep[0], 1);
    scrollY = -320;   // the hero's row 360 shows at screen y 40
    StepHero(0, DirUpRight);
    EXPECT_EQ(heroStairStep[0], 1);
    scrollY = -319;
    StepHero(0, DirUpRight);
    EXPECT_EQ(heroStairStep[0], 2);
}

// With two heroes in play a hero beyond the screen's left edge moves on a
// staircase only once he faces right.
TEST(HeroStairs, TwoHeroesScreenEdge) {
    StartHeroLevel(3, 2);
    scrollY = 0;
    PlaceHero(0, 230, 360, StairsUp, 0);   // staircase 4, rising left
    heroStairStartX[0] = 230;
    heroStairStartY[0] = 360;
    heroStairStep[0] = 50;
    StepHero(0, DirUp);   // placed from progress 50
    int32_t x50 = heroX[0];
    scrollX = 8 - x50;   // screen x 8
    StepHero(0, DirLeft);
    EXPECT_EQ(heroStairStep[0], 50);
    EXPECT_EQ(heroState[0], StairsUp);
    StepHero(0, DirRight);   // turns to face right and goes down at once
    EXPECT_EQ(heroState[0], StairsDown);
    EXPECT_EQ(heroFacing[0], 1);
    EXPECT_EQ(heroStairStep[0], 49);
}

// Section markers lying on a staircase are taken on the way past.
TEST(HeroStairs, MarkersOnAStaircaseAreTakenWhileClimbing) {
    StartOnLevel3();
    ASSERT_EQ(pickupKind[13], SectionMarker);   // (310, 303), on staircase 2
    PlaceHero(0, 279, 360, Walking, 1);
    for (int i = 0; i < 100; i++) StepHero(0, DirUpRight);
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(pickupKind[13], -1);
    EXPECT_GE(levelSection, 1);
}

// Held at the top by the screen edge, turned round and climbing again: the
// progress passes 100, and the climb still ends there.
TEST(HeroStairs, ClimbEndsOnceProgressReachesAHundred) {
    StartHeroLevel(3, 2);
    scrollY = 0;
    scrollX = -142;
    PlaceHero(0, 151, 280, Walking, 0);   // screen x 9
    StepHero(0, DirDownLeft);             // in from the top at (150, 280), screen x 8
    EXPECT_EQ(heroState[0], StairsDown);
    EXPECT_EQ(heroStairStep[0], 100);   // facing left at the edge: he may not go down
    EXPECT_EQ(heroX[0], 150);
    EXPECT_EQ(heroY[0], 281);
    StepHero(0, DirRight);   // turns up, from the next update
    EXPECT_EQ(heroState[0], StairsUp);
    StepHero(0, DirRight);   // 101: off at the top
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(heroStairStep[0], kNotOnStairs);
    EXPECT_EQ(heroX[0], 152);
    EXPECT_EQ(heroY[0], 280);
}

// Every step of a climb and of the way down, against the staircase's
// milestones: each fifth unit of progress adds its columns and rows and sets
// its legs frame (raised by 4 going down); the last one counts only climbing.
TEST(HeroStairs, EachMilestonePlacesTheHeroAndSetsHisLegs) {
    struct Milestone {
        int32_t legs, dx, dy;
    };
    const Milestone first = {12, 3, 3};
    const Milestone cycle[4] = {{9, 1, 4}, {10, 2, 8}, {11, 2, 0}, {12, 3, 4}};   // 10, 15, 20, 25, then again
    auto expected = [&](int32_t progress, bool climbing, int32_t *dx, int32_t *dy, int32_t *legs) {
        *dx = *dy = 0;
        *legs = -1;
        for (int32_t at = 5; at <= progress && at <= 95; at += 5) {
            const Milestone &m = at == 5 ? first : cycle[(at / 5 - 2) % 4];
            *dx += m.dx;
            *dy += m.dy;
            *legs = climbing || m.legs < 9 ? m.legs : m.legs + 4;
        }
    };
    StartOnLevel3();
    PlaceHero(0, 279, 120, Walking, 1);   // staircase 3, foot (280, 120), rising right
    for (int32_t progress = 1; progress <= 99; progress++) {
        StepHero(0, DirUpRight);
        int32_t dx, dy, legs;
        expected(progress, true, &dx, &dy, &legs);
        ASSERT_EQ(heroStairStep[0], progress);
        EXPECT_EQ(heroX[0], 280 + dx) << progress;
        EXPECT_EQ(heroY[0], 120 - dy) << progress;
        EXPECT_EQ(heroLegsFrame[0], legs < 0 ? 11 : legs) << progress;
    }
    StepHero(0, DirDown);   // turns, and is one step down at once
    for (int32_t progress = 98; progress >= 0; progress--) {
        if (progress < 98) StepHero(0, DirDown);
        int32_t dx, dy, legs;
        expected(progress, false, &dx, &dy, &legs);
        ASSERT_EQ(heroStairStep[0], progress);
        EXPECT_EQ(heroX[0], 280 + dx) << progress;
        EXPECT_EQ(heroY[0], 120 - dy) << progress;
        if (legs >= 0) {
            EXPECT_EQ(heroLegsFrame[0], legs) << progress;
        }
    }
}

// Down aims diagonally down in every step of StairsDown, the step that takes
// him off at the foot included; the other ways down leave the aim alone.
TEST(HeroStairs, DownAimsDiagonallyDownAlsoInTheStepOffAtTheFoot) {
    struct Case {
        int32_t dir, weapon, wantTorso;
    };
    const Case cases[] = {{DirDown, 1, 0}, {DirLeft, 1, 1}, {DirDownLeft, 1, 1}, {DirDown, 0, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.dir << ", weapon " << c.weapon);
        StartOnLevel3();
        PlaceHero(0, 112, 360, StairsDown, 0);   // staircase 1, at its foot, facing down the stairs
        heroStairStartX[0] = 112;
        heroStairStartY[0] = 360;
        heroStairStep[0] = 0;
        heroWeapon[0] = c.weapon;
        heroTorsoFrame[0] = c.weapon ? 1 : 4;
        heroStateTimer[0] = 0;
        StepHero(0, c.dir);
        EXPECT_EQ(heroState[0], Walking);
        EXPECT_EQ(heroStairStep[0], kNotOnStairs);
        EXPECT_EQ(heroX[0], 112);
        EXPECT_EQ(heroY[0], 360);
        EXPECT_EQ(heroTorsoFrame[0], c.wantTorso);
    }
}
