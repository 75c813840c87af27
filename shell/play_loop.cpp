// The play loop: one level on the 40 Hz timer. Every pass runs the play step
// once per tick that has come (stopping at the first step that ends the level),
// then draws the play screen once and handles the option hot keys.
#include "shell/play_loop.h"

#include "platform/platform.h"
#include "play/play_tables.h"
#include "shell/catalogue.h"
#include "shell/flow_calls.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "shell/sound_pool.h"
#include "shell/startup.h"

enum {
    KeyPause = 'H', KeyTintDigit = '6',
    KeyF1 = 112, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12
};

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
    if (IsKeyHeld(KeyF10)) flowDrawFontText("fps " + IntToText(fpsShown), 10, 10);
}

static void SetLookFlags(int zx) {
    zxMusic = zx;
    zxSfx = zx;
    zxBackdrop = zx;
    zxSprites = zx;
    zxHud = zx;
}

void HandleHotKeys() {
    if (PressedOnce(KeyF1)) {
        int musicBefore = zxMusic;
        if (lookZX == 0) {
            lookZX = 1;
            zxVariant = 0;
            zxTint = 5;
        } else {
            zxVariant++;
            if (zxVariant > 2) {
                lookZX = 0;
                zxVariant = 0;
                zxTint = 5;
            }
        }
        SetLookFlags(lookZX == 1 ? 1 : 0);
        if (zxMusic != musicBefore) RestartGameMusic();
    }
    if (PressedOnce(KeyF2)) zxBackdrop = Toggled(zxBackdrop);
    if (PressedOnce(KeyF3)) zxSprites = Toggled(zxSprites);
    if (PressedOnce(KeyF4)) zxHud = Toggled(zxHud);
    if (PressedOnce(KeyF5)) zoom--;
    if (PressedOnce(KeyF6)) {
        zoom++;
        if (256 * zoom > DisplayWidth()) zoom--;
    }
    if (zoom < 1) zoom = 1;
    if (zoom > 10) zoom = 10;
    if (PressedOnce(KeyF7)) {
        zxMusic = Toggled(zxMusic);
        RestartGameMusic();
    }
    if (PressedOnce(KeyF8)) zxSfx = Toggled(zxSfx);
    if (PressedOnce(KeyF9)) keepRemains = Toggled(keepRemains);
    // F11 first; the digit 6 is read only when F11 gave no single press.
    if (PressedOnce(KeyF11) || PressedOnce(KeyTintDigit)) {
        zxTint++;
        if (zxTint > 6) zxTint = 0;
    }
    if (PressedOnce(KeyF12)) flipMode = flipMode == 1 ? -1 : 1;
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

void RunPlayPass() {
    TakeNextEvent();
    HandlePauseKey();

    int ticks = WaitForTicks(playTimer);
    for (int i = 0; i < ticks && gameState == Playing; i++) flowRunPlayTick();

    flowDrawPlayScreen(0);
    if (!DemoRunning()) {
        CountFrames();
        HandleHotKeys();
    }
    PresentFrame(flipMode);

    if (CurrentEventCode() == AppTerminate) flowQuitGame();
    if (PressedOnce(VK_ESCAPE)) gameState = QuitToTitle;
    if (DemoRunning() && DemoShouldEnd()) gameState = QuitToTitle;
}

void CloseLevel() {
    if (DemoRunning()) gameState = QuitToTitle;
    gamePaused = 0;
    if (!DemoRunning()) StopTune();
    flowDrawPlayScreen(0);
    PresentFrame(-1);
    if (heroState[0] == Dying || heroState[1] == Dying) {
        flowScanlineWipe(2);
    } else {
        if (zxSfx == 1 && gameState == LevelComplete) PlayUiSound(SndHeroVoiceZX);
        flowScanlineWipe(1);
    }
    if (gameState == QuitToTitle) flowWaitBlank(2000);
    ClearFrame();
    PresentFrame(-1);
    flowResetRenderState();
}

void PlayLevel() {
    StartLevelMusic();
    playTimer = StartTickTimer(40);
    while (gameState == Playing) RunPlayPass();
    StopTickTimer(playTimer);
    playTimer = 0;
    CloseLevel();
}
