// The hero update: every rule of a hero's play step, in its fixed order.
// Each rule sees what the rules before it changed in the same call, so one
// call can carry a hero through several states (standing into walking into a
// staircase, a hit into dying).
#include "play/hero.h"

#include "play/hero_internal.h"
#include "play/play_tables.h"
#include "play/shots.h"

void UpdateHero(int player) {
    if (player < 0 || player >= kHeroSlots || heroState[player] == OutOfPlay) return;

    RestoreCheatEnergy(player);
    DieWhenClockRunsOut(player);
    DropGunsAtLevelFourSpot();
    ReplaceEmptyGun(player);
    GrantExtraLife(player);
    TakePickups(player);

    if (heroState[player] == Standing) RunStanding(player);
    if (heroState[player] == Walking && heroPunching[player] == 0) RunWalking(player);
    if (heroState[player] == Crouching) RunCrouching(player);
    if (heroState[player] == StairsUp) RunStairsUp(player);
    if (heroState[player] == StairsDown) RunStairsDown(player);
    if (heroState[player] == OnLift) RunOnLift(player);

    if (heroState[player] >= Standing && heroState[player] <= OnLift) {
        AimHeroGun(player);
        StartBurstOrPunch(player);
        RunPunchCombination(player);
        FireBurst(player);
    }

    // Knocked back or dying he shows no punching frame, so no fist is out.
    if (heroState[player] >= HitStanding) FreeShotSlot(kPunchSlot[player]);

    if (heroState[player] == HitStanding) RunHitStanding(player);
    if (heroState[player] == HitCrouching) RunHitCrouching(player);
    if (heroState[player] == Dying) RunDying(player);

    KeepHeroInBounds(player);
    KnockDownAtBikerContact(player);
    CountDownProtection(player);
}
