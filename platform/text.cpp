// Text helpers of the game: substrings, comparisons and number conversions.
#include "platform/platform.h"

std::string SubstringAt(const std::string &text, int position, int length) {
    // Positions count from 1; a negative length takes the rest.
    int n = int(text.size());
    // A position before 1 takes off the part of the length that falls before the text: position 0,
    // length 3 on "abc" gives length 2 from position 1, so "ab".
    if (position < 1) {
        if (length >= 0) length += position - 1;
        position = 1;
    }
    if (position > n) return "";
    int start = position - 1;
    int avail = n - start;
    // A negative length, or one past the end, takes the rest of the text.
    if (length < 0 || length > avail) length = avail;
    if (length <= 0) return "";
    return text.substr(size_t(start), size_t(length));
}

std::string LeadingChars(const std::string &text, int count) {
    if (count <= 0) return "";
    if (count >= int(text.size())) return text;
    return text.substr(0, size_t(count));
}

std::string TrailingChars(const std::string &text, int count) {
    if (count <= 0) return "";
    if (count >= int(text.size())) return text;
    return text.substr(text.size() - size_t(count));
}

// The sign of std::string::compare is brought down to exactly -1, 0 or 1.
int CompareText(const std::string &a, const std::string &b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string IntToText(int value) { return std::to_string(value); }

// Skips spaces and tabs, takes one sign, then reads % binary, $ hex or decimal digits up to the
// first character that does not fit, so "12ab" gives 12, "-$1F" gives -31, and empty or digitless
// text gives 0.
int TextToInt(const std::string &text) {
    size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) i++;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i++;
    }
    uint32_t value = 0;   // wraps like a 32-bit register on overflow
    if (i < n && text[i] == '%') {
        for (i++; i < n && (text[i] == '0' || text[i] == '1'); i++) value = value * 2u + uint32_t(text[i] - '0');
    } else if (i < n && text[i] == '$') {
        for (i++; i < n; i++) {
            char c = text[i];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            value = value * 16u + uint32_t(d);
        }
    } else {
        for (; i < n && text[i] >= '0' && text[i] <= '9'; i++) value = value * 10u + uint32_t(text[i] - '0');
    }
    // Negation is done on the unsigned value, so "-2147483648" reaches the lowest int without
    // overflowing a signed value.
    if (negative) value = 0u - value;
    return int32_t(value);
}
