// The drawing state as the platform's files share it (never included outside platform/ and its tests).
#pragma once

extern int gDrawR, gDrawG, gDrawB;
extern float gDrawAlpha;
extern int gBlendMode;
extern float gScaleX, gScaleY;
extern int gClipX, gClipY, gClipW, gClipH;
extern int gClearR, gClearG, gClearB;
void ResetDrawState();
void ApplyClip();
