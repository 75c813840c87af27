// The look settings: the five look flags, the look cycle and the tint cycle.
#include "common/look.h"

int lookZX;
int zxVariant;
int zxTint = kTintYellow;
int zxMusic, zxSfx, zxBackdrop, zxSprites, zxHud;

void SetLookFlags(int zx) {
    int flag = zx != 0 ? 1 : 0;
    zxMusic = flag;
    zxSfx = flag;
    zxBackdrop = flag;
    zxSprites = flag;
    zxHud = flag;
}

void StepLook() {
    if (lookZX == 0) {
        lookZX = 1;
        zxVariant = 0;
    } else if (zxVariant < 2) {
        zxVariant++;
    } else {
        lookZX = 0;
        zxVariant = 0;
        zxTint = kTintYellow;
    }
}

void StepTint() {
    zxTint++;
    if (zxTint >= kTintCount) zxTint = 0;
}
