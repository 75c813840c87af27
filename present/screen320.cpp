// The presentation of the 320 by 200 screens: the menus, the captions and the
// still-picture scenes are drawn at scale 1 into the top-left of the back
// buffer, copied into one picture, and that picture is shown zoomed and
// centred. Also the zoom keys that these screens take.
#include "common/catalogue.h"
#include "common/play_view.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"

void BeginScreen320() {
    ClearFrame();
    SetClipRect(0, 0, kScreen320Width, kScreen320Height);
}

void ShowZoomedComposition(TImage image, int width, int height, int x0, int y0) {
    CopyBackBufferToImage(image, 0, 0, 0);
    ShowZoomedImage(image, width, height, x0, y0);
}

void ShowZoomedImage(TImage image, int width, int height, int x0, int y0) {
    // The copy is opaque: only what it leaves is cleared.
    ClearFrameAround(x0, y0, width * zoom, height * zoom);
    SetDrawScale(float(zoom), float(zoom));
    SetClipRect(x0, y0, width * zoom, height * zoom);
    DrawStripFrame(image, x0, y0, 0);
    SetDrawScale(1.0f, 1.0f);
    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
}

void PresentScreen320() {
    // A zoom chosen for the play screen may make the picture larger than the
    // display: it is then cut equally at both sides.
    int x0 = (DisplayWidth() - kScreen320Width * zoom) / 2;
    int y0 = (DisplayHeight() - kScreen320Height * zoom) / 2;
    ShowZoomedComposition(imgScreen320, kScreen320Width, kScreen320Height, x0, y0);
    PresentFrame(1);
}

void ApplyZoomKeys() {
    if (TakeKeyPresses(VK_F5) == 1) zoom--;
    if (TakeKeyPresses(VK_F6) == 1) {   // only the width is tested
        zoom++;
        if (kPlayViewWidth * zoom > DisplayWidth()) zoom--;
    }
    if (zoom < 1) zoom = 1;
    if (zoom > 10) zoom = 10;
}
