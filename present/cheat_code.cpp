// The hidden cheat mode, switched on and off by typing the code word on the
// title menu. The word counts only as the whole of what was typed since the
// buffer was last emptied (by a pause of more than 40 frames or by growing
// beyond 20 characters), in any mix of cases.
#include <cctype>

#include "common/game_state.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "present/front_end_internal.h"

static const char *const kCodeWord = "mintgarden";
static const int kIdleFrames = 40;
static const size_t kMaxTyped = 20;

void CheckCodeWord(bool onMenu) {
    typedIdle++;
    if (typedIdle > kIdleFrames || typedWord.size() > kMaxTyped) {
        typedWord.clear();
        typedIdle = 0;
    }
    if (onMenu) {
        int c = NextTypedChar();   // one a frame; the rest wait in the queue
        if (c != 0) {
            typedWord += char(c);
            typedIdle = 0;
        }
    }
    std::string lower = typedWord;
    for (char &ch : lower) ch = char(std::tolower((unsigned char)ch));
    if (lower == kCodeWord) {
        PlayUiSound(SndHeroVoice);
        cheatMode = cheatMode ? 0 : 1;
        typedWord.clear();
        typedIdle = 0;
    }
}
