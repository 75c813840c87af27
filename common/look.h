// The look of the whole game: CPC, or ZX in its three colour variants, with
// the tint of the third; and the five flags that carry the look into the
// tunes, the effects, the scenery, the sprites and the status bars.
#pragma once

extern int lookZX;      // 0 CPC, 1 ZX
extern int zxVariant;   // 0..2 (ZX1, ZX2, ZX3)
extern int zxTint;      // 0..6 BLUE RED PURPLE GREEN CYAN YELLOW WHITE
extern int zxMusic, zxSfx, zxBackdrop, zxSprites, zxHud;

// The tints of ZX3, by zxTint (their names and colours are the front end's).
inline constexpr int kTintCount = 7;
inline constexpr int kTintYellow = 5;   // the tint the game starts with, and every return to CPC
inline constexpr int kTintWhite = 6;
// The key that steps the tint, on the title menu and in play.
inline constexpr int kTintKey = '6';

// All five look flags follow one look: 1 (or any non-zero) the ZX look, 0 CPC.
void SetLookFlags(int zx);
// One step of the cycle CPC, ZX1, ZX2, ZX3 and back to CPC, where the tint
// returns to yellow. The look flags are left to the caller.
void StepLook();
// The next tint, after WHITE back to BLUE.
void StepTint();
