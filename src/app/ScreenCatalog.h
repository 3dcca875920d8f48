// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class Navigator;
struct ExerciseRow;

// Every screen the program has, by design name. A menu button whose screen
// is not registered here is shown disabled.
void registerScreens(Navigator& navigator);

// Every exercise screen's catalogue row, family by family: what is
// registered, for whatever must cover every exercise screen.
std::vector<const ExerciseRow*> allExerciseRows();
