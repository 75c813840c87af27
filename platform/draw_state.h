// The drawing state (draw.cpp): colour, alpha, blending, scale, clip and the clearing colour.
#pragma once

extern int gDrawR, gDrawG, gDrawB;
extern float gDrawAlpha;
extern int gBlendMode;
extern float gScaleX, gScaleY;
extern int gClipX, gClipY, gClipW, gClipH;
extern int gClearR, gClearG, gClearB;
void ResetDrawState();
void ApplyClip();
