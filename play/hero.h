// The heroes: one update per play step, the knock-back, points and the gun choice.
#pragma once

// One play step of a hero, its rules in their fixed order.
void UpdateHero(int player);
// The one way points are given: capped at 99999, raises the high score.
void AddScore(int player, int points);
// Carries the best gun that still has ammunition (4 first), else none.
void SelectBestWeapon(int player);
// The one way a hero is knocked back: a crouching hero into HitCrouching,
// any other into HitStanding (remembering the state from before the first
// knock-back), with the hit timer started afresh. Callers test their own
// conditions and make their own energy changes. A fist he has out stays in
// the shot table until his next update, the first of the hit.
void KnockBackHero(int player);
