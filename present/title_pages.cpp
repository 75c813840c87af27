// The pages of the title screen between the showings of the menu: the high
// score, the credits and, opened with key 5, the controls page, where each
// player picks a key set or a joystick. Also the frame counter's turn from
// one page to the next and the start of the attract demo.
//
// The timeline of one call: the menu in frames 1 to 949, black to 1000, the
// page from 1001 to 1949, black to 2000, then the menu again from frame 51
// with the next page (high score, credits, high score, ...). The controls
// page holds the counter at 1002 until it is left.
#include "common/game_state.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "present/font_text.h"
#include "present/front_end_internal.h"

enum { PageHighScore = 0, PageCredits = 1, PageControls = 2, PageControlsLeft = -1 };

static const int kPageStart = 1001;
static const int kControlsHold = 1002;
static const int kHighScoreWipeOut = 1920;
static const int kCreditsWipeOut = 1850;
static const int kPageEnd = 1950;   // the black gap after a page starts here
static const int kCycleEnd = 2000;
static const int kMenuAgain = 51;
static const int kDemoSlot = 999;   // in the black gap before the credits

void TitlePageBookkeeping() {
    if (menuPage == PageControls && menuFrame > kPageStart) menuFrame = kControlsHold;
    if (menuFrame > kCycleEnd) {
        menuFrame = kMenuAgain;
        menuPage++;
        if (menuPage > PageCredits) menuPage = PageHighScore;
        menuTyping = {TypeIn, 1, 0};
    }
}

// At a credits turn after the credits were seen once since the last level
// start, the demo takes the credits' place.
void StartDemoAtCreditsTurn() {
    if (menuPage == PageCredits && menuFrame == kDemoSlot && creditsSeen == 1) {
        lastPlayer = 0;
        controlScheme[0] = DemoPlayback;
        creditsSeen = 0;
    }
}

std::string SchemeName(int player) {
    switch (controlScheme[player]) {
        case KeysQaop: return "QAOP # SPACE LALT";
        case KeysCursor: return "CURS # CTRL SHIFT";
        case Joystick: return "JOY " + IntToText(joyPort[player] + 1);
        default: return "";
    }
}

void DrawTitlePage() {
    if (menuFrame == kPageStart) menuTyping = {TypeIn, 1, 0};
    const TypingState &t = menuTyping;
    switch (menuPage) {
        case PageHighScore:
            if (menuFrame == kHighScoreWipeOut) menuTyping = {WipeOut, 1, 0};
            DrawTypedText(t.typeMode, t.typeCount, "HIGH " + IntToText(highScore), -1, 96);
            break;
        case PageCredits:
            if (menuFrame == kCreditsWipeOut) menuTyping = {WipeOut, 1, 0};
            for (const CaptionLine &line : kCreditLines)
                DrawTypedText(t.typeMode, t.typeCount, line.text, line.x, line.y);
            creditsSeen = 1;
            break;
        case PageControls:
            DrawTypedText(t.typeMode, t.typeCount, "1  PLY1: " + SchemeName(0), 70, 80);
            DrawTypedText(t.typeMode, t.typeCount, "2  PLY2: " + SchemeName(1), 70, 96);
            DrawTypedText(t.typeMode, t.typeCount, "3  OK", 70, 112);
            break;
        default: break;
    }
}

// With one joystick: the first key set, the second, the joystick, and back;
// with two: both ports; with none the two key sets alternate.
void NextControlScheme(int p) {
    if (controlScheme[p] == Joystick) {
        joyPort[p]++;
        if (joyPort[p] > joyCount - 1) {
            controlScheme[p] = -1;
            joyPort[p] = 0;
        }
    }
    if (controlScheme[p] == KeysCursor) controlScheme[p] = Joystick;
    if (controlScheme[p] == KeysQaop) controlScheme[p] = KeysCursor;
    if (controlScheme[p] == -1) controlScheme[p] = KeysQaop;
    if (joyCount == 0 && controlScheme[p] == Joystick) {
        controlScheme[p] = KeysQaop;
        joyPort[p] = 0;
    }
}

void TitlePageKeys(int key1, int key2, int key3, int key4, int key5, int key6, int space, int escape) {
    if (menuPage == PageControls) {
        if (key1) {
            PlayUiSound(SndShoot);
            NextControlScheme(0);
        }
        if (key2) {
            PlayUiSound(SndShoot);
            NextControlScheme(1);
        }
        if (key3) {
            PlayUiSound(SndShoot);
            menuFrame = kPageEnd;
            menuPage = PageControlsLeft;
        }
        if (escape) {
            menuFrame = kPageEnd;
            menuPage = PageControlsLeft;
        }
        // On the page these change nothing: the hold puts the counter back on
        // it in the next frame. In the black gap before the page they cut the
        // gap short, and the page comes up in the next frame through its first
        // frame, so that its typing starts from the beginning whatever the
        // menu's typing was.
        if (key4 || key5 || key6 || space) menuFrame = menuFrame < kPageStart ? kPageStart - 1 : kPageEnd;
        return;
    }
    if (key1 || key2 || key3 || key4 || key5 || key6 || space || escape) menuFrame = kPageEnd;
}
