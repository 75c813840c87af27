// The still-picture scenes: the title picture at start-up, the game-over
// picture, the story before each level and the ending, with the scene tune
// and the spoken lines.
#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/quit_and_wait.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"

// clang-format off
const int kSceneStills[8][kMaxSceneStills + 1] = {
    {0, -1},                              // game over
    {2, 3, 4, -1},                        // before level 1
    {5, 6, 7, 8, 9, -1},                  // before level 2
    {11, 12, 14, 15, 16, 18, -1},         // before level 3
    {19, 20, 21, -1},                     // before level 4
    {22, 23, -1},                         // before level 5
    {24, 25, -1},                         // before level 6
    {27, 28, 29, 30, 31, 32, 34, 35, -1}, // the ending
};
// clang-format on

int StillVoice(int still) {
    if (still == 4) return SndVoicePrime;
    if (still == 34) return SndVoiceChairman;
    if (still == 35) return SndVoiceHeroName;
    return 0;
}

static const int kTitleScene = -1;
static const int kTitlePictureMs = 2000;
static const int kStillMs = 3000;
static const int kSpokenStillMs = 4000;

static void DrawScenePicture(int scene, int still) {
    if (scene == kTitleScene) {
        DrawStripFrame(lookZX ? imgTitleScreenZX : imgTitleScreen, 32, 4, 0);
        return;
    }
    DrawStripFrame(lookZX ? imgStillsZX[still] : imgStills[still], 27, 23, 0);
}

// Shows one still (or the title picture) until its time is up; gives 1 when
// Escape asked to skip the rest of the scene.
static int ShowOneStill(int scene, int still) {
    int voice = scene == kTitleScene ? 0 : StillVoice(still);
    if (voice) StartStoryVoice(voice);
    uint32_t start = MillisecondClock();
    for (;;) {
        TakeNextEvent();
        if (CurrentEventCode() == AppTerminate) QuitGame();
        ApplyZoomKeys();
        BeginScreen320();
        DrawScenePicture(scene, still);
        PresentScreen320();
        if (scene == kTitleScene && MillisecondClock() - start > uint32_t(kTitlePictureMs)) return 0;
        if (voice == 0 && MillisecondClock() - start > uint32_t(kStillMs)) return 0;
        if (MillisecondClock() - start > uint32_t(kSpokenStillMs)) return 0;
        if (TakeKeyPresses(VK_ESCAPE) == 1) return 1;
    }
}

void ShowStills(int scene) {
    if (scene < kTitleScene || scene > 7) return;
    if (arcadeMode == 1 && scene >= 1) return;
    if (controlScheme[0] == DemoPlayback) return;

    if (scene >= 0) {
        StartTune(sndMusicScene, sndMusicSceneZX);   // whatever the sound option
        WaitBlank(kBlankPause);
    }
    if (scene == kTitleScene) {
        ShowOneStill(scene, 0);
    } else {
        for (int i = 0; kSceneStills[scene][i] >= 0; i++)
            if (ShowOneStill(scene, kSceneStills[scene][i])) break;
    }
    if (scene >= 0) {
        StopTune();
        StopStoryVoice();
        WaitBlank(kBlankPause);
    }
    ClearKeyboardInput();
    ClearMouseInput();
    ClearJoystickInput(-1);
}
