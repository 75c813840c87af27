// The story captions: typed onto black, kept, wiped out from the right, then
// a second of black. The version and the maker at start-up, a line of story
// before levels 2 to 6, the end of an ARCADE cycle, game over, the ending
// with the credits and the maximum score.
#include "common/game_name.h"
#include "common/game_state.h"
#include "common/quit_and_wait.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "present/font_text.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"

// Drawn from fixed left edges, also on the credits page of the title.
// clang-format off
const CaptionLine kCreditLines[5] = {
    {"CODE BY J HALMA", 105, 55},
    {"TESTING  R SOVIK AND P LANGE", 49, 71},
    {"CODE E NYBERG  GRAPHICS M KORVAN", 33, 97},
    {"SOUND BY  L DAHLBERG", 81, 113},
    {"! 2011 VELK PRODUCTIONS", 73, 139},
};
// clang-format on

static const CaptionLine kCaption1[] = {{"on patrol", -1, 80}, {"armed criminals at large", -1, 96}};
// Each one-line caption sits at y 87, between the rows 80 and 96 of the two-line ones; x -1 lets
// DrawTypedText centre the line.
static const CaptionLine kCaption2[] = {{"now raid the drug factory", -1, 87}};
static const CaptionLine kCaption3[] = {{"arrest rask tolby at zqd", -1, 87}};
static const CaptionLine kCaption4[] = {{"escape from zqd", -1, 87}};
static const CaptionLine kCaption5[] = {{"rest in junkyard", -1, 87}};
// clang-format off
static const CaptionLine kCaption6First[] = {
    {"you have rescued the president", -1, 73},
    {"however the fight against", -1, 87},
    {"crime is not over", -1, 101},
};
// clang-format on
static const CaptionLine kCaption6Later[] = {{"the fight against", -1, 80}, {"crime is not over", -1, 96}};
// The First texts show while storyDone is 0; ShowCaption sets it after caption 6 or 7, so later
// showings take the Later texts.
static const CaptionLine kCaption7First[] = {{"you have rescued the president", -1, 87}};
static const CaptionLine kCaption7Later[] = {{"you have rid korvath of crime", -1, 87}};
static const CaptionLine kCaption8[] = {{"game over", -1, 87}};
static const CaptionLine kCaption9[] = {{"congratulations", -1, 80}, {"maximum score reached", -1, 96}};
static const CaptionLine kCaption11[] = {{"velk productions", -1, 80}, {"presents", -1, 96}};
// GAME_VERSION has to expand to a string literal for the two to be joined into one at compile
// time.
static const CaptionLine kCaption12[] = {{"version " GAME_VERSION, -1, 87}};

// Points the caller's pointer at the table and yields its element count through the comma
// operator, e.g. 2 for kCaption1; sizeof gives the count only for a true array.
#define LINES(table) (*lines = table, int(sizeof table / sizeof table[0]))

int CaptionLines(int caption, const CaptionLine **lines) {
    switch (caption) {
        case 1: return LINES(kCaption1);
        case 2: return LINES(kCaption2);
        case 3: return LINES(kCaption3);
        case 4: return LINES(kCaption4);
        case 5: return LINES(kCaption5);
        case 6: return storyDone ? LINES(kCaption6Later) : LINES(kCaption6First);
        case 7: return storyDone ? LINES(kCaption7Later) : LINES(kCaption7First);
        case 8: return LINES(kCaption8);
        case 9: return LINES(kCaption9);
        case 10: return LINES(kCreditLines);
        case 11: return LINES(kCaption11);
        case 12: return LINES(kCaption12);
        // An unknown caption leaves the pointer null and gives 0, on which ShowCaption returns
        // without drawing.
        default: *lines = nullptr; return 0;
    }
}

int CaptionMilliseconds(int caption) {
    // Credits 12 seconds, captions 6 to 9 and the version 8, the rest 6; ShowCaption adds a black
    // second.
    if (caption == 10) return 12000;
    if ((caption >= 6 && caption <= 9) || caption == 12) return 8000;
    return 6000;
}

void ShowCaption(int caption) {
    if (controlScheme[0] == DemoPlayback) return;
    const CaptionLine *lines;
    int count = CaptionLines(caption, &lines);
    if (count == 0) return;
    uint32_t length = uint32_t(CaptionMilliseconds(caption));

    uint32_t start = MillisecondClock();
    TypingState typing = {TypeIn, 1, 0};
    do {
        TakeNextEvent();
        if (CurrentEventCode() == AppTerminate) QuitGame();
        BeginScreen320();
        // Unsigned subtraction keeps the elapsed time right even when the clock wraps.
        uint32_t passed = MillisecondClock() - start;
        // Past the duration only the black frame is presented, for the final second.
        if (passed < length) {
            for (int i = 0; i < count; i++)
                DrawTypedText(typing.typeMode, typing.typeCount, lines[i].text, lines[i].x, lines[i].y);
            AdvanceTyping(typing);
            // The wipe starts 2000 ms before the end, at 4000 ms of a 6000 ms caption; every
            // duration is at least 6000, so length - 2000 cannot wrap.
            if (typing.typeMode == TypeIn && passed > length - 2000) {
                typing.typeCount = 1;
                typing.typeMode = WipeOut;   // the tick runs on
            }
        }
        PresentScreen320();
    } while (MillisecondClock() - start <= length + 1000);

    if (caption == 6 || caption == 7) storyDone = 1;
    // Keys pressed during the caption are dropped here rather than acted on by the next screen.
    ClearKeyboardInput();
    ClearMouseInput();
    ClearJoystickInput(-1);
}
