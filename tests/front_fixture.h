// A fresh front end for its tests: the real font, logos, title pictures and
// scanline strip, a 320 by 200 display at zoom 1, the settings of a fresh
// start, short sounds of lengths of their own so that a finished channel
// tells which sound played on it, a hook on every presented 320 by 200 frame,
// and QuitGame caught as an exception.
#pragma once

#include "platform_test_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"
#include "render_test_support.h"
#include "shell/asset_loading.h"

namespace fronttest {

// What the EndProgram hook throws: QuitGame was called.
struct Quit {};

inline void ThrowQuit() { throw Quit(); }

// A mono 16-bit WAV of the given number of frames at 44100 Hz.
inline std::vector<unsigned char> ToneWav(int frames) {
    return ::MakeWav(1, 16, 44100, frames, [](int f, int) { return f % 64 < 32 ? 4000 : -4000; });
}

// The test sounds: effect id i lasts (i + 1) * 10 ms; the tunes last
// 200 to 450 ms, each its own length, and are not looped so that a finished
// channel shows its length.
enum { TuneTitle, TuneTitleZX, TuneScene, TuneSceneZX, TuneGame, TuneGameZX };
inline TSound effectSound[kSoundEffectCount];
inline TSound tuneSound[6];

inline TSound MakeSound(const std::string &name, int frames) {
    static std::vector<std::vector<unsigned char>> keep;   // the store keeps pointers into these
    keep.push_back(ToneWav(frames));
    RegisterEmbeddedFile(name.c_str(), keep.back().data(), uint32_t(keep.back().size()));
    return LoadSoundClip("incbin::" + name, 0);
}

inline void LoadFrontAssets() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    LoadFirstAssets();   // the 320 by 200 picture, the channel pool, the title pictures, the font
    imgLogo = LoadPicture("incbin::data/graphics/titlelogored.png");
    imgLogoZX = LoadPicture("incbin::data/graphicszx/titlelogozx.png");
    imgScanline = LoadImageStrip("incbin::data/graphics/scanline.png", 128, 1, 0, 2);
    for (int id = 0; id < kSoundEffectCount; id++)
        effectSound[id] = MakeSound("test/front_effect_" + std::to_string(id) + ".wav", (id + 1) * 441);
    for (int t = 0; t < 6; t++)
        tuneSound[t] = MakeSound("test/front_tune_" + std::to_string(t) + ".wav", 8820 + t * 2205);
}

// Which test effect a finished channel played: -1 none or still playing.
inline int EffectOn(TChannel channel) {
    if (IsChannelBusy(channel)) return -1;
    int pos = TestChannelPosition(channel);
    for (int id = 0; id < kSoundEffectCount; id++)
        if (pos > 0 && pos == SoundLengthFrames(effectSound[id])) return id;
    return -1;
}
// Which test tune a finished channel played: -1 none or still playing.
inline int TuneOn(TChannel channel) {
    if (IsChannelBusy(channel)) return -1;
    int pos = TestChannelPosition(channel);
    for (int t = 0; t < 6; t++)
        if (pos > 0 && pos == SoundLengthFrames(tuneSound[t])) return t;
    return -1;
}

inline std::function<void()> onPresent;   // run after every presented 320 by 200 frame (each waits for the blank)
inline void PresentedHook() {
    if (onPresent) onPresent();
}

inline void Tap(int code) {
    TestPressKey(code);
    TestReleaseKey(code);
}

// The presented picture of the last frame.
inline Frame Presented() {
    Frame f;
    f.px = TestReadPresentedFrame(&f.w, &f.h);
    return f;
}

inline bool SameFrame(const Frame &a, const Frame &b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (size_t i = 0; i < a.px.size(); i++)
        if ((a.px[i] & 0xffffff) != (b.px[i] & 0xffffff)) return false;
    return true;
}

inline bool AllBlack(const Frame &f) {
    for (uint32_t p : f.px)
        if (p & 0xffffff) return false;
    return true;
}

class FrontFixture : public ::testing::Test {
protected:
    TSound savedEffects[kSoundEffectCount];
    TSound savedTunes[6];
    std::filesystem::path home;

    void SetUp() override {
        home =
            std::filesystem::temp_directory_path() / ("cybrant_front_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(home);
        setenv("CYBRANT_HOME", home.c_str(), 1);   // QuitGame writes its settings file here
        OpenTestDisplay(320, 200);
        LoadFrontAssets();
        for (int id = 0; id < kSoundEffectCount; id++) {
            savedEffects[id] = sndEffects[id];
            sndEffects[id] = effectSound[id];
        }
        TSound *tunes[6] = {&sndMusicTitle,   &sndMusicTitleZX, &sndMusicScene,
                            &sndMusicSceneZX, &sndMusicGame,    &sndMusicGameZX};
        for (int t = 0; t < 6; t++) {
            savedTunes[t] = *tunes[t];
            *tunes[t] = tuneSound[t];
        }
        TestSilenceAllChannels();
        CreateChannelPool();   // a quit in an earlier test gave the effect channels up
        TestSetEndProgramHook(ThrowQuit);
        zoom = 1;
        lookZX = zxVariant = 0;
        zxTint = 5;
        zxMusic = zxSfx = zxBackdrop = zxSprites = zxHud = 0;
        soundOption = MusicAndFx;
        arcadeMode = cheatMode = storyDone = creditsSeen = 0;
        highScore = 10000;
        lastPlayer = 0;
        controlScheme[0] = KeysQaop;
        controlScheme[1] = KeysCursor;
        joyPort[0] = joyPort[1] = 0;
        savedControlScheme = KeysQaop;
        TestRemoveJoysticks();
        joyCount = 0;
        sfxNext = 0;
        while (TakeNextEvent() != 0) {}
        ClearKeyboardInput();
        ClearMouseInput();
        ClearJoystickInput(-1);
        onPresent = nullptr;
        TestSetBlankHook(PresentedHook);
    }
    void TearDown() override {
        TestSetBlankHook(nullptr);
        onPresent = nullptr;
        TestSetEndProgramHook(nullptr);
        for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = savedEffects[id];
        TSound *tunes[6] = {&sndMusicTitle,   &sndMusicTitleZX, &sndMusicScene,
                            &sndMusicSceneZX, &sndMusicGame,    &sndMusicGameZX};
        for (int t = 0; t < 6; t++) *tunes[t] = savedTunes[t];
        controlScheme[0] = KeysQaop;
        controlScheme[1] = KeysCursor;
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
        unsetenv("CYBRANT_HOME");
    }
};

}   // namespace fronttest
