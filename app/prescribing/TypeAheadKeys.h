#pragma once

// What the type-ahead of one window's boxes shares: the character code of the last key
// pressed in any of them (Backspace 8 makes the completion step back) and whether the
// previous completion found an entry.
struct TypeAheadKeys {
    int lastKeyAscii = 0;
    bool lastMatched = false;
};
