// Energy, knock-backs, dying and lives: cheat energy, the clock running out,
// extra lives, the hit states, biker contact and the protection counters.
#include "play/hero.h"

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/sound_pool.h"
#include "play/hero_internal.h"
#include "play/play_tables.h"

static const int32_t kHitSteps = 10;   // recovered on the update after the tenth
static const int32_t kPunchTimerAfterHit = 100;
static const int kSoundLifeLost = SndHeroSoundZX;

void RestoreCheatEnergy(int player) {
    if (cheatMode == 1 && heroLives[player] > 0) heroEnergy[player] = kFullEnergy;
}

void DieWhenClockRunsOut(int player) {
    if (clockMinutes == 0 && clockSeconds == 0) {
        heroState[player] = Dying;
        heroEnergy[player] = 0;
    }
}

// One life per step at most; with three lives the life due waits, and so
// does its threshold.
void GrantExtraLife(int player) {
    if (heroScore[player] >= heroNextLifeScore[player] && heroLives[player] < kMaxLives) {
        heroLives[player]++;
        heroNextLifeScore[player] += kExtraLifeEvery;
    }
}

// A hero out of play or dying is never knocked back (his callers skip him too).
// A fist he has out stays until his next update, which shows the hit frame and
// clears it: it may still land in the step of the blow, once.
void KnockBackHero(int player) {
    if (player < 0 || player >= kHeroSlots || heroState[player] == OutOfPlay || heroState[player] == Dying) return;
    if (heroState[player] == Crouching || heroState[player] == HitCrouching) {
        heroState[player] = HitCrouching;
    } else {
        if (heroState[player] != HitStanding) heroPrevState[player] = heroState[player];
        heroState[player] = HitStanding;
    }
    heroStateTimer[player] = 0;
}

// One update of a knocked-back hero; returns 1 when the hit is over.
static int RunHitState(int player) {
    heroPunching[player] = 0;
    heroFireTimer[player] = 0;
    heroPunchTimer[player] = kPunchTimerAfterHit;
    if (heroTorsoFrame[player] >= AimDiagonalDown && heroTorsoFrame[player] <= AimStraightUp)
        heroSavedAim[player] = heroTorsoFrame[player];
    heroTorsoFrame[player] = TorsoHit;
    if (heroWeapon[player] == 0) {
        heroTorsoFrame[player] = TorsoHitNoGun;
        heroSavedAim[player] = AimLevel;
    }
    if (heroStateTimer[player] == 0 && heroSawInvul[player] == 0) heroEnergy[player]--;
    heroStateTimer[player]++;
    if (heroStateTimer[player] == 1) PlayGameSound(RandomInRange(SndHitByBullet, SndHitBySaw));
    if (heroStateTimer[player] <= kHitSteps) return 0;
    if (heroEnergy[player] <= 0) {
        heroState[player] = Dying;
        return 0;
    }
    heroStateTimer[player] = 0;
    heroTorsoFrame[player] = heroWeapon[player] == 0 ? TorsoNoGun : heroSavedAim[player];
    return 1;
}

void RunHitStanding(int player) {
    if (RunHitState(player)) heroState[player] = heroPrevState[player];
}

void RunHitCrouching(int player) {
    if (RunHitState(player)) heroState[player] = Crouching;
}

// Dying ends the level: a restart while lives remain, else game over (which
// the game flow turns back into a restart while the other player has lives).
void RunDying(int player) {
    heroTorsoFrame[player] = heroWeapon[player] == 0 ? TorsoHitNoGun : TorsoHit;
    heroLegsFrame[player] = kLegsCrouching;
    PlayGameSound(kSoundLifeLost);
    gameState = StartLevel;
    heroLives[player]--;
    if (heroLives[player] < 1) {
        heroLives[player] = 0;
        gameState = GameOver;
    }
}

// A riding biker knocks over a hero on his feet or crouching, pixel for
// pixel against the CPC pictures; neither protection counter helps.
void KnockDownAtBikerContact(int player) {
    int32_t state = heroState[player];
    if (state != Standing && state != Walking && state != Crouching) return;
    int32_t legsFrame = heroLegsFrame[player] + (heroFacing[player] == 1 ? kLegsFacingRight : 0);
    for (int e = 0; e < kEnemySlots; e++) {
        if (enemyType[e] != Biker || (enemyState[e] != 1 && enemyState[e] != 2)) continue;
        if (FramesOverlap(imgEnemy[Biker], enemyX[e] + scrollX, enemyY[e] + scrollY, enemyFrame[e], imgHeroLegs[player],
                          heroX[player] + scrollX, heroY[player] + scrollY, legsFrame))
            KnockBackHero(player);
    }
}

void CountDownProtection(int player) {
    if (heroInvul[player] > 0) heroInvul[player]--;
    if (heroSawInvul[player] > 0) heroSawInvul[player]--;
}
