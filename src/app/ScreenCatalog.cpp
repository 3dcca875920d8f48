// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenCatalog.h"

#include "exercises/abacus/AbacusCatalog.h"
#include "exercises/blocks/BlocksCatalog.h"
#include "exercises/frame/RegisterExercises.h"
#include "exercises/columns/ColumnsCatalog.h"
#include "exercises/numberlines/NumberLinesCatalog.h"
#include "exercises/tables/TablesCatalog.h"
#include "exercises/written/WrittenCatalog.h"
#include "menus/MenuCatalog.h"

namespace {

// One line per exercise family.
std::span<const std::span<const ExerciseRow>> families()
{
    // Built once, on the first call; this order is the order in which exercises are registered and
    // listed.
    static const std::span<const ExerciseRow> list[] = {writtenRows(), columnRows(), abacusRows(),
                                                        blocksRows(),  tablesRows(), numberLineRows()};
    return list;
}

} // namespace

void registerScreens(Navigator& navigator)
{
    // Menus are registered before any exercise screen.
    registerMenus(navigator);
    for (std::span<const ExerciseRow> family : families())
        registerExercises(navigator, family);
}

std::vector<const ExerciseRow*> allExerciseRows()
{
    // The rows are pointers into each family's own rows, not copies, in family order.
    std::vector<const ExerciseRow*> rows;
    for (std::span<const ExerciseRow> family : families())
        for (const ExerciseRow& r : family)
            rows.push_back(&r);
    return rows;
}
