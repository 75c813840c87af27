// The flow's routines as the test program links them: the link wraps each
// (--wrap=<its symbol>, tests/CMakeLists.txt), so that every call of it lands
// here and goes on to the test's stand-in when one is set, else to the game's own.
#include "tests/flow_calls.h"

// A null pointer sends that routine's calls on to the game's own; a test sets one to catch or
// replace the call.
void (*flowTitleMenu)();
void (*flowShowStills)(int);
void (*flowShowCaption)(int);
void (*flowWaitBlank)(int);
void (*flowQuitGame)();
void (*flowSetUpLevel)();
void (*flowPlaceLevelEnemies)();
void (*flowScanlineWipe)(int);
void (*flowRunPlayTick)();
void (*flowDrawPlayScreen)(int);
void (*flowDrawFontText)(const std::string &, int, int);
void (*flowResetRenderState)();

// This clears all twelve pointers, so every wrapped call reaches the game's routine again. Calling
// it before a test keeps an earlier test's replacement from carrying over.
void UseGameRoutines() {
    flowTitleMenu = nullptr;
    flowShowStills = nullptr;
    flowShowCaption = nullptr;
    flowWaitBlank = nullptr;
    flowQuitGame = nullptr;
    flowSetUpLevel = nullptr;
    flowPlaceLevelEnemies = nullptr;
    flowScanlineWipe = nullptr;
    flowRunPlayTick = nullptr;
    flowDrawPlayScreen = nullptr;
    flowDrawFontText = nullptr;
    flowResetRenderState = nullptr;
}

// The game's own, under the names the link gives them.
void RealWaitBlank(int milliseconds) asm("__real__Z9WaitBlanki");
// The asm labels bind these declarations to the __real_ symbols, which the linker's --wrap
// resolves to the game's own definitions. Each label must match the function's mangled name
// exactly, or the link fails.
void RealQuitGame() asm("__real__Z8QuitGamev");
void RealPlaceLevelEnemies() asm("__real__Z17PlaceLevelEnemiesv");
void RealDrawPlayScreen(int frozen) asm("__real__Z14DrawPlayScreeni");
// The mangled name includes the __cxx11 string ABI tag, so a change to this parameter list or to
// the string ABI means rewriting this label and its wrap label.
void RealDrawFontText(const std::string &text, int x, int y)
    asm("__real__Z12DrawFontTextRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii");
void RealResetRenderState() asm("__real__Z16ResetRenderStatev");

// What the game's calls reach, under the names the link sends them to.
void WrapTitleMenu() asm("__wrap__Z9TitleMenuv");
// The linker sends each outside reference to a wrapped symbol to its __wrap_ name, so the
// definitions below receive the game's calls.
void WrapShowStills(int scene) asm("__wrap__Z10ShowStillsi");
void WrapShowCaption(int caption) asm("__wrap__Z11ShowCaptioni");
void WrapWaitBlank(int milliseconds) asm("__wrap__Z9WaitBlanki");
void WrapQuitGame() asm("__wrap__Z8QuitGamev");
void WrapSetUpLevel() asm("__wrap__Z10SetUpLevelv");
void WrapPlaceLevelEnemies() asm("__wrap__Z17PlaceLevelEnemiesv");
void WrapScanlineWipe(int kind) asm("__wrap__Z12ScanlineWipei");
void WrapRunPlayTick() asm("__wrap__Z11RunPlayTickv");
void WrapDrawPlayScreen(int frozen) asm("__wrap__Z14DrawPlayScreeni");
void WrapDrawFontText(const std::string &text, int x, int y)
    asm("__wrap__Z12DrawFontTextRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii");
void WrapResetRenderState() asm("__wrap__Z16ResetRenderStatev");

// Title menu, stills, caption, level setup, wipe and play tick fall back to the Game-named
// routines rather than a __real_ symbol. The other six call through the Real declarations above.
void WrapTitleMenu() { flowTitleMenu ? flowTitleMenu() : GameTitleMenu(); }
void WrapShowStills(int scene) { flowShowStills ? flowShowStills(scene) : GameShowStills(scene); }
void WrapShowCaption(int caption) { flowShowCaption ? flowShowCaption(caption) : GameShowCaption(caption); }
void WrapWaitBlank(int milliseconds) { flowWaitBlank ? flowWaitBlank(milliseconds) : RealWaitBlank(milliseconds); }
void WrapQuitGame() { flowQuitGame ? flowQuitGame() : RealQuitGame(); }
void WrapSetUpLevel() { flowSetUpLevel ? flowSetUpLevel() : GameSetUpLevel(); }
void WrapPlaceLevelEnemies() { flowPlaceLevelEnemies ? flowPlaceLevelEnemies() : RealPlaceLevelEnemies(); }
void WrapScanlineWipe(int kind) { flowScanlineWipe ? flowScanlineWipe(kind) : GameScanlineWipe(kind); }
void WrapRunPlayTick() { flowRunPlayTick ? flowRunPlayTick() : GameRunPlayTick(); }
void WrapDrawPlayScreen(int frozen) { flowDrawPlayScreen ? flowDrawPlayScreen(frozen) : RealDrawPlayScreen(frozen); }
void WrapDrawFontText(const std::string &text, int x, int y) {
    // The text goes on by const reference in both branches.
    flowDrawFontText ? flowDrawFontText(text, x, y) : RealDrawFontText(text, x, y);
}
void WrapResetRenderState() { flowResetRenderState ? flowResetRenderState() : RealResetRenderState(); }
