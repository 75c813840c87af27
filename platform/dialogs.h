// The start-up question's box and its letters (dialog.cpp, question_box.cpp, question_font.cpp).
#pragma once

#include <string>
#include <vector>

// The start-up question in a small window of the game's own, centred on the
// screen, captioned `title`, with `lines` above the Yes, No and Cancel
// buttons: 1 Yes, 0 No, -1 Cancel or the box closed however it was, 2 when
// no box could be shown. A SIGTERM or SIGINT meanwhile ends the program by
// that signal.
int RunQuestionBox(const std::string &title, const std::vector<std::string> &lines);
// The box's letters: printable ASCII in cells of kQuestionGlyphWidth by
// kQuestionGlyphHeight, the baseline under row 6; any other character shows
// as a question mark.
enum { kQuestionGlyphCount = 95, kQuestionGlyphWidth = 5, kQuestionGlyphHeight = 9 };
bool QuestionGlyphPixel(char c, int x, int y);
