// Points: every source of points goes through AddScore.
#include "play/hero.h"

#include "common/game_state.h"
#include "play/play_tables.h"

static const int32_t kMaxScore = 99999;

void AddScore(int player, int points) {
    if (player < 0 || player >= kHeroSlots) return;
    heroScore[player] += points;
    if (heroScore[player] > kMaxScore) heroScore[player] = kMaxScore;
    if (heroScore[player] > highScore) highScore = heroScore[player];
}
