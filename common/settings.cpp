// The settings file "config.txt", the opening of the display and the zoom that fits it.
#include "common/settings.h"

#include "common/game_name.h"
#include "common/look.h"
#include "common/play_view.h"
#include "platform/platform.h"

int windowWidth = kDefaultDisplayWidth, windowHeight = kDefaultDisplayHeight;
int fullScreenWidth = kDefaultDisplayWidth, fullScreenHeight = kDefaultDisplayHeight;
int zoom = 2;
int flipMode;
int lookZX;
int zxVariant;
int zxTint = kTintYellow;
int zxMusic, zxSfx, zxBackdrop, zxSprites, zxHud;

int controlScheme[2];
int joyPort[2];
int savedControlScheme;
int joyCount;

// A display mode of that size exists at any depth and rate.
static int SizeExists(int width, int height) {
    if (width < 1 || height < 1) return 0;
    return DisplayModeAvailable(width, height, 0, 0);
}

static std::string SizeText(int width, int height) { return IntToText(width) + "x" + IntToText(height); }

int WriteConfigFile() {
    std::vector<TGraphicsMode> modes = ListDisplayModes();
    if (PathKind(kConfigFileName) == 0) {
        for (const TGraphicsMode &m : modes)
            if (m.hertz == kDisplayHertz) {
                fullScreenWidth = m.width;
                fullScreenHeight = m.height;
            }
        if (!SizeExists(fullScreenWidth, fullScreenHeight)) {
            fullScreenWidth = kDefaultDisplayWidth;
            fullScreenHeight = kDefaultDisplayHeight;
        }
    }
    TStream out = OpenForWriting(kConfigFileName);
    WriteTextLine(out, SizeText(windowWidth, windowHeight));
    WriteTextLine(out, SizeText(fullScreenWidth, fullScreenHeight));
    WriteTextLine(out, PathKind("zx.txt") == 1 ? "ZX" : lookZX == 0 ? "CPC" : "ZX");
    WriteTextLine(out, "");
    WriteTextLine(out, "Graphics modes found...");
    WriteTextLine(out, "");
    for (const TGraphicsMode &m : modes)
        if (m.hertz == kDisplayHertz) WriteTextLine(out, SizeText(m.width, m.height));
    WriteTextLine(out, "");
    std::string defaultSize = SizeText(kDefaultDisplayWidth, kDefaultDisplayHeight);
    WriteTextLine(out, "Line 1 = window resoloution      - default " + defaultSize);
    WriteTextLine(out, "Line 2 = full screen resoloution - default " + defaultSize);
    WriteTextLine(out, "Line 3 = ZX or CPC graphics");
    WriteTextLine(out, "");
    WriteTextLine(out, "Delete file to refresh list, game will create new file.");
    return CloseFileStream(out);
}

// Width: the first four characters, or three when the fourth is the "x".
int ConfigLineWidth(const std::string &line) {
    std::string text = LeadingChars(line, 4);
    if (text.size() == 4 && text[3] == 'x') text = LeadingChars(line, 3);
    return TextToInt(text);
}

// Height: the last four characters, or three when the first of them is the "x".
int ConfigLineHeight(const std::string &line) {
    std::string text = TrailingChars(line, 4);
    if (text.size() == 4 && text[0] == 'x') text = TrailingChars(line, 3);
    return TextToInt(text);
}

static std::string LowerCase(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

void SetupDisplay() {
    // A quit killed while saving leaves its unfinished copy beside the file.
    RemoveLeftoverWrites(kConfigFileName);
    if (PathKind(kConfigFileName) == 0) WriteConfigFile();

    int answer = AskYesNoCancel(
        GAME_NAME "\rVersion " GAME_VERSION "\r\rMade by the " GAME_NAME " team\r" GAME_NAME "\r\rFull screen?");
    if (answer == -1) EndProgram();

    windowWidth = kDefaultDisplayWidth;
    windowHeight = kDefaultDisplayHeight;
    fullScreenWidth = kDefaultDisplayWidth;
    fullScreenHeight = kDefaultDisplayHeight;
    lookZX = 0;
    if (PathKind(kConfigFileName) == 1) {
        TStream in = OpenForReading(kConfigFileName);
        std::string line1 = LowerCase(ReadTextLine(in));
        std::string line2 = LowerCase(ReadTextLine(in));
        std::string line3 = LowerCase(ReadTextLine(in));
        CloseFileStream(in);
        windowWidth = ConfigLineWidth(line1);
        windowHeight = ConfigLineHeight(line1);
        fullScreenWidth = ConfigLineWidth(line2);
        fullScreenHeight = ConfigLineHeight(line2);
        lookZX = line3 == "zx" ? 1 : 0;
    }
    SetLookFlags(lookZX);

    if (answer == 1) {
        if (!SizeExists(fullScreenWidth, fullScreenHeight)) {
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
    SetClearColour(0, 0, 0);
    ClearFrame();
    PresentFrame(0);
    ClearFrame();
    PresentFrame(0);
}

int ZoomForDisplay(int width, int height) {
    int z = 1;
    while (z <= 10 && kPlayViewWidth * z <= width && 192 * z <= height) z++;
    z -= 1;
    if (z < 1) z = 1;
    if (z > 10) z = 10;
    return z;
}
