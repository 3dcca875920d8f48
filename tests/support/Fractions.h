// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fraction a test scripts so that a draw of one of count equal choices,
// int(fraction * count), gives the choice index: the middle of its share,
// so rounding never moves it. A number drawn from 1 to 999 is the choice
// n - 1 of 999; one from 0 to max, the choice n of max + 1.
constexpr double fractionFor(int index, int count)
{
    return (index + 0.5) / count;
}
