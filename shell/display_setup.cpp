// The start-up question, the opening of the display and the zoom that fits it.
#include "shell/display_setup.h"

#include "common/game_name.h"
#include "common/look.h"
#include "common/play_view.h"
#include "common/settings.h"
#include "platform/platform.h"

void BlackOutDisplay() {
    SetClearColour(0, 0, 0);
    ClearFrame();
    PresentFrame(0);
    ClearFrame();
    PresentFrame(0);
}

// The zoom is the largest at which the play view's width and this height
// fit the display: the play view is 160 rows high, the zoom leaves room
// above and below it.
static constexpr int kZoomFitHeight = 192;

// The question's lines, "\r" between them: the game and its version, its
// makers and their web address, and the question.
static const char kQuestion[] = GAME_NAME "\rVersion " GAME_VERSION "\r\rMade by the " GAME_NAME
                                          " team\rwww.cybrant-classic-team.net\r\rFull screen?";

// The display's size changed under the game: the zoom and the pictures'
// places are worked out again by the rule of the start.
static void FitZoomToDisplay() { zoom = ZoomForDisplay(DisplayWidth(), DisplayHeight()); }

void SetupDisplay() {
    // A quit killed while saving leaves its unfinished copy beside the file.
    RemoveLeftoverWrites(kConfigFileName);
    if (PathKind(kConfigFileName) == 0) WriteConfigFile();

    int answer = AskYesNoCancel(kQuestion);
    if (answer == -1) EndProgram();

    ReadConfigFile();
    SetLookFlags(lookZX);

    if (answer == 1) {
        if (!DisplaySizeExists(fullScreenWidth, fullScreenHeight)) {
            fullScreenWidth = kDefaultDisplayWidth;
            fullScreenHeight = kDefaultDisplayHeight;
        }
        OpenDisplay(fullScreenWidth, fullScreenHeight, 32, kDisplayHertz);
        HidePointer();
    } else {
        // A window larger than the desktop is never seen whole (and costs
        // dearly to draw): it falls back like one too small.
        int desktopW = DesktopWidth(), desktopH = DesktopHeight();
        bool tooLarge = desktopW > 0 && desktopH > 0 && (windowWidth > desktopW || windowHeight > desktopH);
        if (windowWidth < 300 || windowHeight < 200 || tooLarge) {
            windowWidth = kDefaultDisplayWidth;
            windowHeight = kDefaultDisplayHeight;
        }
        OpenDisplay(windowWidth, windowHeight, 0, kDisplayHertz);
    }
    WhenDisplayResized(FitZoomToDisplay);
    BlackOutDisplay();
}

int ZoomForDisplay(int width, int height) {
    int z = 1;
    while (z <= 10 && kPlayViewWidth * z <= width && kZoomFitHeight * z <= height) z++;
    z -= 1;
    if (z < 1) z = 1;
    if (z > 10) z = 10;
    return z;
}
