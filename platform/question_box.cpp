// The start-up question's box: a small window of the game's own, drawn with
// its own letters (question_font.cpp), so that it reads the same in every
// locale, answered from the keyboard or with the mouse, and ended as Cancel
// however it is closed from outside.
#include "platform/dialogs.h"
#include "platform/display_watch.h"
#include "platform/input.h"
#include "platform/sound.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Sizes in the letters' pixels; the box shows each as a square of kScale
// screen pixels where the screen has room for it.
enum {
    kAdvance = kQuestionGlyphWidth + 1,   // from one letter to the next
    kLineHeight = kQuestionGlyphHeight + 2,
    kMargin = 12,         // around everything
    kButtonGap = 6,       // between the buttons
    kTextToButtons = 8,   // between the last line and the buttons
    kButtonPadX = 8,      // around a button's label
    kButtonPadY = 5,
    kCapHeight = 7,       // a capital letter's height, from the top of its cell
    kUnderlineRow = 8,    // the underline under a label's letter, below the top of its cell
    kButtonHeight = kCapHeight + 2 * kButtonPadY,
    kButtonCount = 3,
    kScale = 2,
    kCaptionPadY = 4,   // above and below the caption's text, in its band
    kCaptionHeight = kCapHeight + 2 * kCaptionPadY,
};

// The buttons from left to right, their answers and the key that answers
// each (its letter underlined); Escape answers Cancel.
const char *const kButtonLabel[kButtonCount] = {"Yes", "No", "Cancel"};
const int kButtonAnswer[kButtonCount] = {1, 0, -1};
const bool kLetterUnderlined[kButtonCount] = {true, true, false};

// Plain colours: dark letters on light grey; the focused button blue.
struct Colour {
    Uint8 r, g, b;
};
const Colour kBackground = {240, 240, 240};
const Colour kInk = {24, 24, 24};
const Colour kButtonFace = {224, 224, 224};
const Colour kButtonEdge = {128, 128, 128};
const Colour kFocusFace = {204, 224, 255};
const Colour kFocusEdge = {31, 95, 191};
const Colour kPressedFace = {160, 196, 240};
const Colour kCaptionBand = {31, 95, 191};   // the caption, light on the focus blue
const Colour kCaptionInk = {255, 255, 255};

struct Layout {
    int scale;
    int width, height;   // the window's, in screen pixels
    int buttonWidth;     // in the letters' pixels, as the rest below
    int textWidth;
    int buttonsLeft, buttonsTop;
};

struct Box {
    SDL_Window *window;
    const std::string *caption;   // also the window's title, which a screen without a window manager never shows
    const std::vector<std::string> *lines;
    Layout layout;
    int focus;     // the button Return presses: Yes at first
    int pressed;   // the button the mouse went down on, -1 none
};

int TextWidth(const std::string &text) { return text.empty() ? 0 : int(text.size()) * kAdvance - 1; }

Layout LayOut(const std::string &caption, const std::vector<std::string> &lines) {
    Layout l;
    l.textWidth = TextWidth(caption);
    for (const std::string &line : lines)
        if (TextWidth(line) > l.textWidth) l.textWidth = TextWidth(line);
    int widestLabel = 0;
    for (const char *label : kButtonLabel)
        if (TextWidth(label) > widestLabel) widestLabel = TextWidth(label);
    l.buttonWidth = widestLabel + 2 * kButtonPadX;
    int buttonsWidth = kButtonCount * l.buttonWidth + (kButtonCount - 1) * kButtonGap;
    int inner = l.textWidth > buttonsWidth ? l.textWidth : buttonsWidth;
    int width = inner + 2 * kMargin;
    int height = kCaptionHeight + kMargin + int(lines.size()) * kLineHeight + kTextToButtons + kButtonHeight + kMargin;
    l.buttonsLeft = (width - buttonsWidth) / 2;
    l.buttonsTop = height - kMargin - kButtonHeight;
    // Twice the size reads better, where the screen has room for it.
    l.scale = kScale;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && (width * kScale > desktop.w || height * kScale > desktop.h))
        l.scale = 1;
    l.width = width * l.scale;
    l.height = height * l.scale;
    return l;
}

int ButtonLeft(const Layout &l, int button) { return l.buttonsLeft + button * (l.buttonWidth + kButtonGap); }

// The button under a point of the window (screen pixels), -1 none.
int ButtonAt(const Layout &l, int x, int y) {
    x /= l.scale;
    y /= l.scale;
    if (y < l.buttonsTop || y >= l.buttonsTop + kButtonHeight) return -1;
    for (int b = 0; b < kButtonCount; b++)
        if (x >= ButtonLeft(l, b) && x < ButtonLeft(l, b) + l.buttonWidth) return b;
    return -1;
}

struct Canvas {
    SDL_Surface *surface;
    int scale;
};

// A rectangle in the letters' pixels.
void Fill(const Canvas &c, int x, int y, int w, int h, Colour colour) {
    SDL_Rect r = {x * c.scale, y * c.scale, w * c.scale, h * c.scale};
    SDL_FillRect(c.surface, &r, SDL_MapRGB(c.surface->format, colour.r, colour.g, colour.b));
}

void DrawText(const Canvas &c, int x, int y, const std::string &text, Colour colour) {
    for (size_t i = 0; i < text.size(); i++)
        for (int gy = 0; gy < kQuestionGlyphHeight; gy++)
            for (int gx = 0; gx < kQuestionGlyphWidth; gx++)
                if (QuestionGlyphPixel(text[i], gx, gy)) Fill(c, x + int(i) * kAdvance + gx, y + gy, 1, 1, colour);
}

void DrawButton(const Canvas &c, const Box &box, int b) {
    const Layout &l = box.layout;
    int x = ButtonLeft(l, b), y = l.buttonsTop;
    bool focused = b == box.focus;
    int edge = focused ? 2 : 1;
    Fill(c, x, y, l.buttonWidth, kButtonHeight, focused ? kFocusEdge : kButtonEdge);
    Fill(c, x + edge, y + edge, l.buttonWidth - 2 * edge, kButtonHeight - 2 * edge,
         b == box.pressed ? kPressedFace
         : focused        ? kFocusFace
                          : kButtonFace);
    const char *label = kButtonLabel[b];
    int tx = x + (l.buttonWidth - TextWidth(label)) / 2, ty = y + kButtonPadY;
    DrawText(c, tx, ty, label, kInk);
    if (kLetterUnderlined[b]) Fill(c, tx, ty + kUnderlineRow, kQuestionGlyphWidth, 1, kInk);
}

// False when the window has nothing to draw on.
bool Draw(const Box &box) {
    SDL_Surface *surface = SDL_GetWindowSurface(box.window);
    if (!surface) return false;
    const Layout &l = box.layout;
    Canvas c = {surface, l.scale};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBackground.r, kBackground.g, kBackground.b));
    int width = l.width / l.scale;
    Fill(c, 0, 0, width, kCaptionHeight, kCaptionBand);
    DrawText(c, (width - TextWidth(*box.caption)) / 2, kCaptionPadY, *box.caption, kCaptionInk);
    for (size_t i = 0; i < box.lines->size(); i++) {
        const std::string &line = (*box.lines)[i];
        DrawText(c, (width - TextWidth(line)) / 2, kCaptionHeight + kMargin + int(i) * kLineHeight, line, kInk);
    }
    for (int b = 0; b < kButtonCount; b++) DrawButton(c, box, b);
    SDL_UpdateWindowSurface(box.window);
    return true;
}

enum { kNoAnswerYet = 3 };

// The answer a key gives, or kNoAnswerYet (the focus may have moved).
int AnswerForKey(Box &box, const SDL_KeyboardEvent &key) {
    SDL_Keycode sym = key.keysym.sym;
    bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    // A key with Ctrl or Alt held is a shortcut of something else: it
    // neither answers nor moves the focus.
    if (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) return kNoAnswerYet;
    if (!key.repeat) {   // a key held from before the box does not answer it
        if (sym == SDLK_y) return 1;
        if (sym == SDLK_n) return 0;
        if (sym == SDLK_ESCAPE) return -1;
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE) return kButtonAnswer[box.focus];
    }
    if ((sym == SDLK_TAB && !shift) || sym == SDLK_RIGHT || sym == SDLK_DOWN)
        box.focus = (box.focus + 1) % kButtonCount;
    else if (sym == SDLK_TAB || sym == SDLK_LEFT || sym == SDLK_UP)
        box.focus = (box.focus + kButtonCount - 1) % kButtonCount;
    return kNoAnswerYet;
}

// SDL turns SIGTERM and SIGINT into a quit event, which cannot tell which
// came, nor from a window closed. While the box shows, those two (unless
// ignored, as in a job started in the background) are noted here instead,
// and the program then ends by the signal itself, the settings file as it
// was: a service stop or a Ctrl+C at the question is seen as such.
volatile sig_atomic_t endingSignal = 0;
void NoteEndingSignal(int sig) { endingSignal = sig; }

const int kNotedSignals[] = {SIGTERM, SIGINT};
struct sigaction savedActions[2];
bool noted[2];

void NoteSignalsWhileAsking() {
    struct sigaction note;
    std::memset(&note, 0, sizeof note);
    note.sa_handler = NoteEndingSignal;
    sigemptyset(&note.sa_mask);
    for (int i = 0; i < 2; i++) {
        noted[i] = false;
        if (sigaction(kNotedSignals[i], nullptr, &savedActions[i]) != 0) continue;
        bool ignored = !(savedActions[i].sa_flags & SA_SIGINFO) && savedActions[i].sa_handler == SIG_IGN;
        if (!ignored) noted[i] = sigaction(kNotedSignals[i], &note, nullptr) == 0;
    }
}

void RestoreSignals() {
    for (int i = 0; i < 2; i++)
        if (noted[i]) sigaction(kNotedSignals[i], &savedActions[i], nullptr);
}

void EndAtNotedSignal() {
    int sig = endingSignal;
    if (sig == 0) return;
    signal(sig, SIG_DFL);
    raise(sig);
}

int AskInBox(Box &box) {
    Uint32 boxId = SDL_GetWindowID(box.window);
    for (;;) {
        EndAtNotedSignal();
        // The messages are looked at every few milliseconds, never waited
        // for: SDL wakes a wait by sending a message to the box's window
        // over a second connection, which may reach the server after the
        // window is destroyed (an error about it at the end of the run).
        SDL_Event ev;
        bool got = SDL_PollEvent(&ev) != 0;
        if (QuestionWindowGone(got ? &ev : nullptr)) return -1;   // destroyed by another program
        if (!got) {
            SDL_Delay(10);
            continue;
        }
        switch (ev.type) {
            case SDL_QUIT: return -1;
            case SDL_WINDOWEVENT:
                if (ev.window.windowID != boxId) break;
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) return -1;
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Draw(box);
                break;
            case SDL_KEYDOWN: {
                int answer = AnswerForKey(box, ev.key);
                if (answer != kNoAnswerYet) return answer;
                Draw(box);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                box.pressed = ButtonAt(box.layout, ev.button.x, ev.button.y);
                if (box.pressed >= 0) box.focus = box.pressed;
                Draw(box);
                break;
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                int pressed = box.pressed;
                box.pressed = -1;
                if (pressed >= 0 && ButtonAt(box.layout, ev.button.x, ev.button.y) == pressed)
                    return kButtonAnswer[pressed];
                Draw(box);
                break;
            }
            default: break;
        }
    }
}

}   // namespace

int RunQuestionBox(const std::string &title, const std::vector<std::string> &lines) {
    Box box;
    box.caption = &title;
    box.lines = &lines;
    box.layout = LayOut(title, lines);
    box.focus = 0;
    box.pressed = -1;
    // A dialog to the window manager, kept above other windows; the game's
    // own window that follows is a normal one again.
    std::string windowType = SDL_GetHint(SDL_HINT_X11_WINDOW_TYPE) ? SDL_GetHint(SDL_HINT_X11_WINDOW_TYPE) : "";
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    box.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.layout.width,
                                  box.layout.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
    if (windowType.empty())
        SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    else
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, windowType.c_str());
    if (!box.window) return 2;
    // The window system's messages about the box's window itself (its
    // destruction by another program) come as SDL_SYSWMEVENT.
    Uint8 systemEvents = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    WatchQuestionWindow(box.window);
    // A window with nothing to draw on would never show (on Wayland a
    // window is shown by its first picture): no box, the game's window.
    if (!Draw(box)) {
        SDL_DestroyWindow(box.window);
        WatchQuestionWindow(nullptr);
        SDL_EventState(SDL_SYSWMEVENT, systemEvents);
        return 2;
    }
    endingSignal = 0;
    NoteSignalsWhileAsking();
    SDL_ShowWindow(box.window);
    SDL_RaiseWindow(box.window);
    Draw(box);
    int answer = AskInBox(box);
    if (QuestionWindowGone(nullptr)) {
        // Another program destroyed the box: a Cancel, which ends the game.
        // SDL would wait for ever for the end of a window that is no longer
        // there (when the box is destroyed, or at SDL's end of the run), so
        // the game ends here, as a Cancel does but for that.
        StopAllChannels();
        CloseSoundDevice();
        CloseJoysticks();
        std::exit(0);
    }
    SDL_DestroyWindow(box.window);
    WatchQuestionWindow(nullptr);
    // What the box was sent and did not take (the key's letter as typed
    // text, say) is not the game's.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_WINDOWEVENT, SDL_MOUSEWHEEL);
    SDL_EventState(SDL_SYSWMEVENT, systemEvents);
    RestoreSignals();
    EndAtNotedSignal();   // one that came as the box closed
    return answer;
}
