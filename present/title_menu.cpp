// The title menu: start a one- or two-player game, change the sound option,
// the look and mode, the ZX3 tint, open the controls page; Escape quits.
// Between showings of the menu the same loop shows the pages and starts the
// attract demo (title_pages.cpp). One frame a display refresh; the frame
// counter decides what the frame shows: the menu below 950, a page from 1001
// to 1949, black otherwise.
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
#include "present/front_end_internal.h"
#include "present/tints.h"

int menuFrame;
int menuPage;
TypingState menuTyping;
std::string typedWord;
int typedIdle;
bool freshEntry;

static const int kMenuEnd = 950;   // the menu shows in the frames below this
static const int kMenuWipeOut = 910;
static const int kMusicStart = 50;
static const int kOptionHold = 51;   // an option change keeps the menu up from here
static const int kItemX = 109;
static const int kTintNameX = 133;

static bool OnMenu() { return menuFrame < kMenuEnd; }

// An option change keeps the menu up for a further stretch. When the items
// were already being wiped out they are typed in again, so that the menu
// does not stand empty under the logo until the next wipe.
static void HoldMenu() {
    if (menuFrame > kOptionHold) menuFrame = kOptionHold;
    if (menuTyping.typeMode == WipeOut) menuTyping = {TypeIn, 1, 0};
}

std::string MenuItemText(int row) {
    static const char *const kSound[3] = {"FX ONLY", "MUSIC ONLY", "MUSIC # FX"};
    switch (row) {
        case 0: return "1  ONE PLAYER";
        case 1: return "2  TWO PLAYER";
        case 2: return std::string("3  ") + kSound[soundOption >= 0 && soundOption <= 2 ? soundOption : 0];
        case 3: {
            std::string t = lookZX == 0 ? "4  CPC" : "4  ZX" + IntToText(zxVariant + 1);
            return t + (arcadeMode == 1 ? " ARCADE" : " MOVIE");
        }
        case 4: return "5  CONTROLS";
        case 5: return zxVariant == 2 ? "6" : "";
        default: return "";
    }
}

static void DrawMenu() {
    if (menuFrame == kMenuWipeOut) menuTyping = {WipeOut, 1, 0};
    DrawStripFrame(lookZX == 1 ? imgLogoZX : imgLogo, 120, 31, 0);
    for (int row = 0; row < 6; row++)
        DrawTypedText(menuTyping.typeMode, menuTyping.typeCount, MenuItemText(row), kItemX, 80 + 16 * row);
    if (zxVariant == 2) {
        int tint = zxTint >= 0 && zxTint < kTintCount ? zxTint : kTintYellow;
        SetDrawColour(kTintColours[tint][0], kTintColours[tint][1], kTintColours[tint][2]);
        DrawTypedText(menuTyping.typeMode, menuTyping.typeCount, kTintNames[tint], kTintNameX, 160);
        SetDrawColour(255, 255, 255);
    }
}

// Key 4: CPC MOVIE, CPC ARCADE, ZX1 MOVIE, ... ZX3 ARCADE, and back to CPC
// MOVIE with the tint back to yellow. A change between CPC and ZX takes the
// title music over to the other look at once.
static void StepLookAndMode() {
    int lookBefore = lookZX;
    arcadeMode++;
    if (arcadeMode > 1) {
        arcadeMode = 0;
        StepLook();
    }
    SetLookFlags(lookZX);
    PlayUiSound(SndShoot);
    if (lookZX != lookBefore) RestartTune(sndMusicTitle, sndMusicTitleZX);
}

// The menu's keys, in their order. A key acts on the menu while the menu is
// showing when the key is read (key 5 ends the showing); otherwise it goes to the pages.
static void TakeMenuKeys(int escape) {
    int key[7];
    key[1] = TakeKeyPresses('1') == 1 || inputFire[0] == 1;
    key[2] = TakeKeyPresses('2') == 1 || inputFire[1] == 1;
    key[3] = TakeKeyPresses('3') == 1;
    key[4] = TakeKeyPresses('4') == 1;
    key[5] = TakeKeyPresses('5') == 1;
    key[6] = TakeKeyPresses(kTintKey) == 1;
    int space = TakeKeyPresses(VK_SPACE) == 1;
    int offMenu[7] = {};
    for (int k = 1; k <= 6; k++) {
        if (!key[k]) continue;
        // Key 6 counts only in the ZX3 look as it is at its turn, after key 4
        // of the same frame has stepped the look.
        if (k == 6 && zxVariant != 2) continue;
        if (!OnMenu()) {
            offMenu[k] = 1;
            continue;
        }
        switch (k) {
            case 1:
            case 2:
                PlayUiSound(SndShoot);
                lastPlayer = k - 1;
                break;
            case 3:
                HoldMenu();
                soundOption++;
                if (soundOption > 2) soundOption = 0;
                PlayUiSound(SndShoot);
                break;
            case 4:
                HoldMenu();
                StepLookAndMode();
                break;
            case 5:
                PlayUiSound(SndShoot);
                menuFrame = kMenuEnd;   // black, then the controls page
                menuPage = 2;
                break;
            case 6:
                HoldMenu();
                StepTint();
                PlayUiSound(SndShoot);
                break;
        }
    }
    // Space and Escape do nothing on the menu (Escape has already quit there).
    if (!OnMenu()) {
        TitlePageKeys(offMenu[1], offMenu[2], offMenu[3], offMenu[4], offMenu[5], offMenu[6], space, escape);
    }
}

// Two players on one key set, or on one joystick port, cannot both play:
// player 1 gets the first key set and player 2 the second.
static void RepairClashingControls() {
    bool sameKeys = controlScheme[0] == controlScheme[1] && (controlScheme[0] == 0 || controlScheme[0] == 1);
    bool sameJoy = controlScheme[0] == Joystick && controlScheme[1] == Joystick && joyPort[0] == joyPort[1];
    if (sameKeys || sameJoy) {
        controlScheme[0] = KeysQaop;
        controlScheme[1] = KeysCursor;
    }
}

void EnterTitleMenu() {
    if (controlScheme[0] != DemoPlayback) CueTune(sndMusicTitle, sndMusicTitleZX);
    if (controlScheme[0] == DemoPlayback) {   // back from the attract demo
        controlScheme[0] = savedControlScheme;
        freshEntry = false;
    } else {
        freshEntry = true;
    }
    ClearKeyboardInput();
    lastPlayer = -1;
    menuFrame = 0;
    menuPage = 0;
    menuTyping = {TypeIn, 1, 0};
    typedWord.clear();
    typedIdle = 0;
}

void RunTitleMenuFrame() {
    TakeNextEvent();
    int escape = TakeKeyPresses(VK_ESCAPE) == 1;
    if (CurrentEventCode() == AppTerminate || (escape && OnMenu())) QuitGame();

    menuFrame++;
    TitlePageBookkeeping();
    if (menuFrame == 1 && freshEntry) PlayUiSound(SndHeroVoice);
    savedControlScheme = controlScheme[0];
    StartDemoAtCreditsTurn();
    if (menuFrame == kMusicStart && controlScheme[0] != DemoPlayback) ContinueChannel(musicChannel);

    BeginScreen320();
    AdvanceTyping(menuTyping);
    if (OnMenu()) DrawMenu();
    if (menuFrame >= 1001 && menuFrame <= 1949) DrawTitlePage();

    ReadPlayerPresses(0);
    ReadPlayerPresses(1);
    TakeMenuKeys(escape);
    if (OnMenu()) RepairClashingControls();
    CheckCodeWord(OnMenu());
    ApplyZoomKeys();
    PresentScreen320();
}

void LeaveTitleMenu() {
    // The demo keeps the title music playing, through the demo and on the
    // menu that follows it.
    if (controlScheme[0] < DemoPlayback) StopTune();
}

void TitleMenu() {
    EnterTitleMenu();
    while (lastPlayer < 0) RunTitleMenuFrame();
    LeaveTitleMenu();
}
