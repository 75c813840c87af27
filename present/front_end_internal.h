// The front end's own tables and steps, shared by its files and its tests.
#pragma once

#include <string>

#include "present/font_text.h"

// The modes of a TypingState.
enum { TypeIn = 0, WipeOut = 1 };

// ---------------------------------------------------------------- 320 by 200 screens

// Each frame of a 320 by 200 screen starts here: black, clip on the composition.
void BeginScreen320();

// ---------------------------------------------------------------- still scenes

enum { kMaxSceneStills = 8 };
// The stills of scenes 0 to 7 in order, -1 after the last.
extern const int kSceneStills[8][kMaxSceneStills + 1];
// The spoken line (a SoundId) of a still, 0 for none.
int StillVoice(int still);

// ---------------------------------------------------------------- captions

struct CaptionLine {
    const char *text;
    int x, y;   // x -1: centred
};
enum { kMaxCaptionLines = 5 };
// The lines of a caption as it shows now (captions 6 and 7 follow storyDone);
// gives the count, 0 for an unknown caption.
int CaptionLines(int caption, const CaptionLine **lines);
// The caption's duration in milliseconds, before its black second.
int CaptionMilliseconds(int caption);
// The five credit lines of caption 10 and the credits page.
extern const CaptionLine kCreditLines[5];

// ---------------------------------------------------------------- wipes

// The two row limits of a wipe and its kind.
struct WipeRows {
    int kind;
    int evenRow, oddRow;
};
WipeRows StartWipeRows(int kind);
// One frame of a wipe without presenting it: the frozen play screen and the
// lines, moving the row limits on. Gives 1 when this was the last frame.
int DrawWipeFrame(WipeRows &rows);

// ---------------------------------------------------------------- title menu

// The state of one call of TitleMenu.
extern int menuFrame;
extern int menuPage;   // 0 high score, 1 credits, 2 controls, -1 controls just left
extern TypingState menuTyping;
extern std::string typedWord;
extern int typedIdle;
extern bool freshEntry;

// TitleMenu in its three parts: the entry, one frame, the exit.
void EnterTitleMenu();
void RunTitleMenuFrame();
void LeaveTitleMenu();

// The text of a menu item, rows 0 to 5 (y 80 to 160); row 5 is "6" alone.
std::string MenuItemText(int row);

// The pages: drawn in the page frames, the keys while no menu shows, the
// frame counter's bookkeeping and the demo start.
void DrawTitlePage();
void TitlePageBookkeeping();
void StartDemoAtCreditsTurn();
// The keys of one frame while no menu shows; a flag per key that counted.
void TitlePageKeys(int key1, int key2, int key3, int key4, int key5, int key6, int space, int escape);
// A player's control scheme as the controls page shows it.
std::string SchemeName(int player);
// Moves a player on to the next key set or joystick.
void NextControlScheme(int player);

// The typed code word that toggles the cheat mode; onMenu says whether a
// character may be taken this frame.
void CheckCodeWord(bool onMenu);
