// Which gun the hero carries: the best one with ammunition, the empty-gun
// swap and the level-4 spot that takes every gun.
#include "tests/hero_fixture.h"

struct GunCase {
    int32_t ammo1, ammo2, ammo3, ammo4, weapon;   // weapon: the gun carried before
    int32_t wantWeapon;
};

TEST(HeroWeapons, EmptyGunIsSwappedForTheBestLeft) {
    const GunCase cases[] = {
        {0, 5, 7, 0, 1, 3},    // gun 1 empty: gun 3 is the best left
        {0, 5, 0, 0, 1, 2},
        {0, 0, 0, 0, 1, 0},    // nothing left: no gun
        {0, 0, 0, 0, 4, 0},
        {3, 0, 0, 0, 2, 1},
        {9, 0, 0, 0, 1, 1},    // a gun with ammunition is kept, even a lesser one
        {9, 0, 4, 0, 1, 1},
    };
    for (const GunCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ammo1 << " " << c.ammo2 << " " << c.ammo3 << " " << c.ammo4
                                        << " gun " << c.weapon);
        StartHeroLevel(1, 1);
        heroAmmo1[0] = c.ammo1;
        heroAmmo2[0] = c.ammo2;
        heroAmmo3[0] = c.ammo3;
        heroAmmo4[0] = c.ammo4;
        heroWeapon[0] = c.weapon;
        StepHero(0, DirNone);
        EXPECT_EQ(heroWeapon[0], c.wantWeapon);
    }
}

TEST(HeroWeapons, SelectBestWeaponPrefersTheHeaviest) {
    StartHeroLevel(1, 1);
    heroAmmo1[0] = 1;
    heroAmmo2[0] = 1;
    heroAmmo3[0] = 0;
    heroAmmo4[0] = 1;
    SelectBestWeapon(0);
    EXPECT_EQ(heroWeapon[0], 4);
    heroAmmo4[0] = 0;
    SelectBestWeapon(0);
    EXPECT_EQ(heroWeapon[0], 2);
}

// Every hero update on level 4 checks both heroes at the spot x 128.
TEST(HeroWeapons, LevelFourSpotTakesEveryGunOfBothHeroes) {
    StartHeroLevel(4, 2);
    heroX[1] = 128;
    heroAmmo3[1] = 12;
    StepHero(0, DirNone);   // player 1's update finds player 2 on the spot
    EXPECT_EQ(heroWeapon[1], 0);
    EXPECT_EQ(heroAmmo1[1], 0);
    EXPECT_EQ(heroAmmo3[1], 0);
    EXPECT_EQ(heroWeapon[0], 1);
    EXPECT_EQ(heroAmmo1[0], 50);
    // Elsewhere the spot means nothing.
    StartHeroLevel(1, 1);
    heroX[0] = 128;
    StepHero(0, DirNone);
    EXPECT_EQ(heroWeapon[0], 1);
}
