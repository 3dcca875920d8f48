// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/FittedTable.h"

#include <QAbstractItemDelegate>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "framework/Controls.h"
#include <QHash>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <map>

namespace {

// How far below the widest advance a text may still make the widest cell:
// the delegate lays the text out in fixed point and rounds up.
constexpr qreal AdvanceSlack = 2;

bool plainText(const QTableWidgetItem* item)
{
    return !item
        || (!item->data(Qt::FontRole).isValid() && !item->data(Qt::DecorationRole).isValid()
            && !item->data(Qt::CheckStateRole).isValid() && !item->text().contains(QLatin1Char('\n')));
}

// The largest level such that the values cut down to it add up to at most
// `room`.
int levelFor(const std::vector<int>& values, int room)
{
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    int below = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int share = (room - below) / int(sorted.size() - i);
        if (sorted[i] > share)
            return std::max(0, share);
        below += sorted[i];
    }
    return sorted.empty() ? 0 : sorted.back();
}

} // namespace

int FittedTable::sizeHintForColumn(int column) const
{
    if (column < 0 || column >= columnCount())
        return -1;
    ensurePolished();
    // Each distinct text's advance, and the first row that shows it.
    const QFontMetricsF metrics(font());
    QHash<QString, qreal> advances;
    std::map<qreal, int> rowOfAdvance;
    qreal widest = -1;
    for (int r = 0; r < rowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        const QTableWidgetItem* it = item(r, column);
        if (!plainText(it))
            return QTableWidget::sizeHintForColumn(column);
        const QString text = it ? it->text() : QString();
        if (advances.contains(text))
            continue;
        const qreal advance = metrics.horizontalAdvance(text);
        advances.insert(text, advance);
        rowOfAdvance.emplace(advance, r);
        widest = std::max(widest, advance);
    }
    if (widest < 0)
        return QTableWidget::sizeHintForColumn(column);

    // Texts of one advance take one width: the delegate measures one of
    // each among the widest.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int hint = 0;
    for (auto it = rowOfAdvance.lower_bound(widest - AdvanceSlack); it != rowOfAdvance.end(); ++it) {
        const QModelIndex index = model()->index(it->second, column);
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return showGrid() ? hint + 1 : hint;
}

void FittedTable::fitColumns()
{
    const int columns = columnCount();
    if (columns == 0)
        return;
    // Each column's cells and header measured once (as
    // resizeColumnsToContents() measures them).
    std::vector<int> cells(static_cast<size_t>(columns));
    std::vector<int> wanted(static_cast<size_t>(columns));
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        cells[size_t(c)] = std::max(horizontalHeader()->minimumSectionSize(), sizeHintForColumn(c));
        const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(c);
        wanted[size_t(c)] = std::max(cells[size_t(c)], header);
        cells[size_t(c)] = std::min(cells[size_t(c)], wanted[size_t(c)]);
        total += wanted[size_t(c)];
    }
    // The room inside the frame, less a vertical scroll bar's.
    const int room = std::max(columns, maximumViewportSize().width()
                                           - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                                           - (verticalHeader()->isVisible() ? verticalHeader()->width() : 0));
    std::vector<int> widths = wanted;
    if (total < room) {
        int given = 0;
        for (int c = 0; c < columns; ++c) {
            const int more = c == columns - 1 ? room - total - given
                                              : int(qint64(room - total) * wanted[size_t(c)] / total);
            widths[size_t(c)] += more;
            given += more;
        }
    } else if (total > room) {
        // Headers give way first: each column keeps at least its cells'
        // width, and what is over that is cut down to one width.
        int cellsTotal = 0;
        for (int c = 0; c < columns; ++c)
            cellsTotal += cells[size_t(c)];
        if (cellsTotal <= room) {
            std::vector<int> over(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c)
                over[size_t(c)] = wanted[size_t(c)] - cells[size_t(c)];
            const int cap = levelFor(over, room - cellsTotal);
            for (int c = 0; c < columns; ++c)
                widths[size_t(c)] = cells[size_t(c)] + std::min(over[size_t(c)], cap);
        } else {
            // Not even the cells fit: the widest cut down to one width.
            const int cap = std::max(horizontalHeader()->minimumSectionSize(), levelFor(cells, room));
            for (int c = 0; c < columns; ++c)
                widths[size_t(c)] = std::min(cells[size_t(c)], cap);
        }
    }
    for (int c = 0; c < columns; ++c)
        setColumnWidth(c, widths[size_t(c)]);

    // The whole text of a cut header or cell in its tooltip; the cells of a
    // column only when they are cut themselves, not just their header.
    for (int c = 0; c < columns; ++c) {
        if (QTableWidgetItem* h = horizontalHeaderItem(c))
            h->setToolTip(widths[size_t(c)] < wanted[size_t(c)] ? control::shownToolTip(h->text()) : QString());
        const bool cut = widths[size_t(c)] < cells[size_t(c)];
        if (!cut && !tooltipsIn_.contains(c))
            continue;
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = item(r, c))
                it->setToolTip(cut ? control::shownToolTip(it->text()) : QString());
        if (cut)
            tooltipsIn_.insert(c);
        else
            tooltipsIn_.remove(c);
    }
}
