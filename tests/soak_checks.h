// What the long runs check after every play step: every table keeps its
// ranges, and nothing is found outside the slots it may use.
#pragma once

#include <gtest/gtest.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "platform/platform.h"
#include "play/play_tables.h"

// Each ASSERT_ returns from this function at the first range it finds broken, so the checks after
// it are skipped; the caller sees that through gtest's fatal-failure flag.
inline void CheckPlayTables() {
    for (int p = 0; p < kHeroSlots; p++) {
        ASSERT_GE(heroState[p], OutOfPlay);
        ASSERT_LE(heroState[p], Dying);
        ASSERT_LE(heroEnergy[p], 32);
        ASSERT_GE(heroLives[p], 0);
        ASSERT_LE(heroLives[p], 3);
        ASSERT_GE(heroScore[p], 0);
        ASSERT_LE(heroScore[p], 99999);
        ASSERT_GE(heroWeapon[p], 0);
        ASSERT_LE(heroWeapon[p], 4);
        // The four ammo counters are copied into one list so that each gets the same 0 to 99
        // bounds.
        for (int32_t ammo : {heroAmmo1[p], heroAmmo2[p], heroAmmo3[p], heroAmmo4[p]}) {
            ASSERT_GE(ammo, 0);
            ASSERT_LE(ammo, 99);
        }
        ASSERT_GE(heroLegsFrame[p], 0);
        ASSERT_LE(heroLegsFrame[p], 16);
        ASSERT_GE(heroTorsoFrame[p], 0);
        ASSERT_LE(heroTorsoFrame[p], 7);
        // A hero either stands on no lift, marked by kNoLift, or holds a real lift slot index.
        ASSERT_TRUE(heroLiftIndex[p] == kNoLift || (heroLiftIndex[p] >= 0 && heroLiftIndex[p] < kLiftSlots));
    }
    // The high score must already be at least the first two heroes' scores after every step, not
    // only at the end of a game.
    ASSERT_LE(heroScore[0], highScore);
    ASSERT_LE(heroScore[1], highScore);
    // Free slots hold their kind's free marker and are skipped, so stale values in them never fail
    // a run.
    for (int i = 0; i < kShotSlots; i++)
        if (shotKind[i] != kFreeShot) {
            ASSERT_GE(shotKind[i], Punch);
            ASSERT_LE(shotKind[i], SawCut);
            ASSERT_GE(shotDir[i], 0);
            ASSERT_LE(shotDir[i], 15);
            ASSERT_GE(shotOwner[i], 0);
            // Owner numbers run from 0 to kEnemySlots + 1, two more values than there are enemy
            // slots.
            ASSERT_LT(shotOwner[i], 2 + kEnemySlots);
        }
    for (int i = 0; i < kEnemySlots; i++)
        if (enemyType[i] != kFreeEnemy) {
            ASSERT_GE(enemyType[i], Walker);
            ASSERT_LE(enemyType[i], Boss);
            ASSERT_GE(enemyFrame[i], 0);
            // The type was asserted in range just above, so it can index imgEnemy here; the frame
            // limit comes from that image's frame count.
            ASSERT_LT(enemyFrame[i], ImageFrameCount(imgEnemy[enemyType[i]]));
        }
    for (int i = 0; i < kRemainsSlots; i++)
        if (remainsKind[i] != kFreeRemains) {
            ASSERT_GE(remainsKind[i], 0);
            ASSERT_LE(remainsKind[i], kBossWreck);
        }
    for (int i = 0; i < kPickupSlots; i++)
        if (pickupKind[i] != kFreePickup) {
            ASSERT_GE(pickupKind[i], Ammo1);
            ASSERT_LE(pickupKind[i], SectionMarker);
        }
    for (int i = 0; i < kLiftSlots; i++)
        if (liftX[i] != kNoLift) {
            ASSERT_GE(liftOffset[i], 0);
            ASSERT_LE(liftOffset[i], 80);
        }
    ASSERT_GE(levelIndex, 0);
    ASSERT_LT(levelIndex, kLevelCount);
    ASSERT_GE(clockMinutes, 0);
    ASSERT_LE(clockMinutes, 4);
    ASSERT_GE(clockSeconds, 0);
    ASSERT_LE(clockSeconds, 59);
    ASSERT_GE(demoRow, 0);
    ASSERT_LT(demoRow, kDemoRows);
    // Both scroll offsets stay between their minimum and zero, never positive.
    ASSERT_LE(scrollX, 0);
    ASSERT_GE(scrollX, scrollMinX);
    ASSERT_LE(scrollY, 0);
    ASSERT_GE(scrollY, scrollMinY);
}
