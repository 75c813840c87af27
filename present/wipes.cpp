// The scanline wipes that open and close every level: the play screen,
// redrawn each frame from the unchanged tables, is uncovered from behind
// black lines or covered with black lines, or with red ones after a death.
// Even rows go first, two a frame, then the odd rows.
#include "common/catalogue.h"
#include "common/play_view.h"
#include "common/quit_and_wait.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "play/play.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"
#include "present/play_screen.h"

// The wipe covers the drawn rows of the play screen: its even lines end on the
// last of them, its odd lines one row below, cut off by the clip; the rows of
// the view below them are never covered.
static const int kLastEvenRow = kPlayViewDrawnRows - 1;
static const int kLastOddRow = kPlayViewDrawnRows;
static const int kClipRows = kPlayViewDrawnRows;
static const uint32_t kFrameMilliseconds = 19;

WipeRows StartWipeRows(int kind) {
    WipeRows rows;
    rows.kind = kind;
    rows.evenRow = kind == WipeOpen ? 0 : -2;
    rows.oddRow = kind == WipeOpen ? 1 : -1;
    return rows;
}

int DrawWipeFrame(WipeRows &rows) {
    int viewLeft = PlayViewLeft();
    int viewTop = PlayViewTop();

    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    DrawPlayScreen(1);
    SetClipRect(0, viewTop, DisplayWidth(), kClipRows * zoom);
    SetDrawScale(float(2 * zoom), float(zoom));   // a line covers one row of the view

    if (rows.kind == WipeOpen) {
        if (rows.oddRow <= kLastOddRow)
            for (int r = kLastOddRow; r >= rows.oddRow; r -= 2)
                DrawStripFrame(imgScanline, viewLeft, viewTop + r * zoom, 0);
        if (rows.evenRow <= kLastEvenRow)
            for (int r = kLastEvenRow; r >= rows.evenRow; r -= 2)
                DrawStripFrame(imgScanline, viewLeft, viewTop + r * zoom, 0);
        rows.evenRow += 4;
        if (rows.evenRow > kLastEvenRow) {
            rows.evenRow = kLastOddRow;
            rows.oddRow += 4;
            if (rows.oddRow > kLastOddRow) rows.oddRow = kLastOddRow + 1;
        }
    } else {
        int frame = rows.kind == WipeDeath ? 1 : 0;   // red or black
        rows.evenRow += 4;
        if (rows.evenRow >= kLastEvenRow) {
            rows.evenRow = kLastEvenRow;
            rows.oddRow += 4;
            if (rows.oddRow > kLastOddRow) rows.oddRow = kLastOddRow;
        }
        if (rows.evenRow >= 0)
            for (int r = 0; r <= rows.evenRow; r += 2) DrawStripFrame(imgScanline, viewLeft, viewTop + r * zoom, frame);
        if (rows.oddRow >= 1)
            for (int r = 1; r <= rows.oddRow; r += 2) DrawStripFrame(imgScanline, viewLeft, viewTop + r * zoom, frame);
    }

    SetDrawScale(1.0f, 1.0f);
    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    if (rows.kind == WipeOpen) return rows.evenRow == kLastOddRow && rows.oddRow == kLastOddRow + 1;
    return rows.evenRow == kLastEvenRow && rows.oddRow == kLastOddRow;
}

void ScanlineWipe(int kind) {
    if (kind == WipeOpen) UpdateCamera();   // the level opens with the camera on the heroes
    if (controlScheme[0] != DemoPlayback) PlayUiSound(SndPower);

    WipeRows rows = StartWipeRows(kind);
    for (;;) {
        int last = DrawWipeFrame(rows);
        PresentFrame(1);
        uint32_t start = MillisecondClock();
        while (MillisecondClock() - start < kFrameMilliseconds) SleepMilliseconds(1);
        if (last) break;
    }
    if (kind == WipeDeath) WaitBlank(kBlankPause);
    SetDrawScale(1.0f, 1.0f);
}
