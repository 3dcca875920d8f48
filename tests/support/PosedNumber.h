// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercises/abacus/AbacusScreen.h"
#include "exercises/blocks/BlocksReadScreen.h"
#include "exercises/written/DigitsToWordsScreen.h"
#include "exercises/written/WrittenNumberScreen.h"
#include "support/TestApp.h"

// The number the screen on show poses, kept by the screens that pose one
// (the abacus, the blocks to read, the written numbers, digits to words);
// -1 on any other screen.
inline int currentNumberOf(const TestApp& t)
{
    Screen* s = t.current();
    if (auto* abacus = dynamic_cast<AbacusScreen*>(s))
        return abacus->currentNumber();
    if (auto* blocks = dynamic_cast<BlocksReadScreen*>(s))
        return blocks->currentNumber();
    if (auto* written = dynamic_cast<WrittenNumberScreen*>(s))
        return written->currentNumber();
    if (auto* words = dynamic_cast<DigitsToWordsScreen*>(s))
        return words->currentNumber();
    return -1;
}

// The written-number screen's mode; -1 on any other screen.
inline int exerciseTypeOf(const TestApp& t)
{
    auto* written = dynamic_cast<WrittenNumberScreen*>(t.current());
    return written ? written->exerciseType() : -1;
}
