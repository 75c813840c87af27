// The play loop: one level on the 40 Hz timer. Every pass runs the play step
// once per tick that has come (stopping at the first step that ends the level),
// then draws the play screen once and handles the option hot keys.
#include "shell/play_loop.h"

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/look.h"
#include "common/quit_and_wait.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "present/font_text.h"
#include "present/front_end.h"
#include "present/play_screen.h"

enum { KeyPause = 'H' };

// Past this x the recorded demo has shown enough of the first level.
static const int kDemoEndX = 1520;
static const int kDemoEndEnergy = 5;

static bool DemoRunning() { return controlScheme[0] == DemoPlayback; }

// A toggle or a step acts on exactly one press since the last poll of its key.
static bool PressedOnce(int code) { return TakeKeyPresses(code) == 1; }

static int Toggled(int flag) { return flag ? 0 : 1; }

void StartLevelMusic() {
    if (soundOption >= MusicOnly && !DemoRunning()) StartTune(sndMusicGame, sndMusicGameZX);
}

static void RestartGameMusic() {
    if (soundOption >= MusicOnly) RestartTune(sndMusicGame, sndMusicGameZX);
}

static void CountFrames() {
    fpsFrameCount++;
    if (uint32_t(MillisecondClock() - fpsLastTime) >= 1000) {
        fpsShown = fpsFrameCount;
        fpsFrameCount = 0;
        fpsLastTime = MillisecondClock();
    }
    if (IsKeyHeld(VK_F10)) DrawFontText("fps " + IntToText(fpsShown), 10, 10);
}

void HandleHotKeys() {
    if (PressedOnce(VK_F1)) {
        int musicBefore = zxMusic;
        StepLook();
        // In play the ZX looks are entered with the tint at yellow as well.
        if (lookZX == 1 && zxVariant == 0) zxTint = kTintYellow;
        SetLookFlags(lookZX);
        if (zxMusic != musicBefore) RestartGameMusic();
    }
    if (PressedOnce(VK_F2)) zxBackdrop = Toggled(zxBackdrop);
    if (PressedOnce(VK_F3)) zxSprites = Toggled(zxSprites);
    if (PressedOnce(VK_F4)) zxHud = Toggled(zxHud);
    ApplyZoomKeys();
    if (PressedOnce(VK_F7)) {
        zxMusic = Toggled(zxMusic);
        RestartGameMusic();
    }
    if (PressedOnce(VK_F8)) zxSfx = Toggled(zxSfx);
    if (PressedOnce(VK_F9)) keepRemains = Toggled(keepRemains);
    // F11 first; the digit 6 is read only when F11 gave no single press.
    if (PressedOnce(VK_F11) || PressedOnce(kTintKey)) StepTint();
    if (PressedOnce(VK_F12)) flipMode = flipMode == 1 ? -1 : 1;
}

static void HandlePauseKey() {
    int presses = TakeKeyPresses(KeyPause);
    if (presses != 1 || DemoRunning()) return;
    gamePaused++;
    if (gamePaused == 1 && soundOption >= MusicOnly) PauseTune();
    if (gamePaused > 1) {
        gamePaused = 0;
        if (soundOption >= MusicOnly) ResumeTune();
    }
}

static bool DemoShouldEnd() {
    if (heroX[0] > kDemoEndX || heroEnergy[0] < kDemoEndEnergy) return true;
    if (IsKeyHeld(VK_SPACE) || IsKeyHeld(VK_RCONTROL)) return true;
    return IsJoyButtonHeld(0, joyPort[0]) || IsJoyButtonHeld(0, joyPort[1]);
}

TTimer playTimer;
int fpsFrameCount;
unsigned fpsLastTime;
int fpsShown;

void RunPlayPass() {
    TakeNextEvent();
    HandlePauseKey();

    int ticks = WaitForTicks(playTimer);
    for (int i = 0; i < ticks && gameState == Playing; i++) RunPlayTick();

    DrawPlayScreen(0);
    if (!DemoRunning()) {
        CountFrames();
        HandleHotKeys();
    }
    PresentFrame(flipMode);

    if (CurrentEventCode() == AppTerminate) QuitGame();
    if (PressedOnce(VK_ESCAPE)) gameState = QuitToTitle;
    if (DemoRunning() && DemoShouldEnd()) gameState = QuitToTitle;
}

void CloseLevel() {
    if (DemoRunning()) gameState = QuitToTitle;
    gamePaused = 0;
    if (!DemoRunning()) StopTune();
    DrawPlayScreen(0);
    PresentFrame(-1);
    if (heroState[0] == Dying || heroState[1] == Dying) {
        ScanlineWipe(WipeDeath);
    } else {
        if (zxSfx == 1 && gameState == LevelComplete) PlayUiSound(SndHeroVoiceZX);
        ScanlineWipe(WipeClose);
    }
    if (gameState == QuitToTitle) WaitBlank(2000);
    ClearFrame();
    PresentFrame(-1);
    ResetRenderState();
}

void PlayLevel() {
    StartLevelMusic();
    playTimer = StartTickTimer(40);
    while (gameState == Playing) RunPlayPass();
    StopTickTimer(playTimer);
    playTimer = 0;
    CloseLevel();
}
