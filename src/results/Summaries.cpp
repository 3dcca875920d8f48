// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Summaries.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace summaries {

double ease(const SummaryRow& row)
{
    // For example, no answers gives 1/2, and 3 right of 4 gives 4/6, about 0.67.
    return double(row.right + 1) / double(row.answers + 2);
}

void sortByStruggle(std::vector<SummaryRow>& rows)
{
    // The stable sort keeps rows that tie on every key in the order they came.
    std::stable_sort(rows.begin(), rows.end(), [](const SummaryRow& a, const SummaryRow& b) {
        if (const int c = QString::compare(a.player, b.player, Qt::CaseInsensitive); c != 0)
            return c < 0;
        // Compared as fractions, exactly: (ra+1)/(na+2) < (rb+1)/(nb+2).
        const qint64 lhs = (a.right + 1) * (b.answers + 2);
        // The fractions are cross-multiplied in 64-bit integers, so no rounding enters. For 1
        // right of 2 against 3 of 6: lhs = 2·8 = 16 and rhs = 4·4 = 16, a tie, so the row with 3
        // wrong goes first.
        const qint64 rhs = (b.right + 1) * (a.answers + 2);
        if (lhs != rhs)
            return lhs < rhs;
        if (a.wrong() != b.wrong())
            return a.wrong() > b.wrong();
        auto name = [](const SummaryRow& r) {
            // Family rows from byFamily have neither title nor screen, so they are named by their
            // family.
            return !r.title.isEmpty() ? r.title : !r.screen.isEmpty() ? r.screen : r.family;
        };
        const QString ta = name(a);
        const QString tb = name(b);
        return QString::compare(ta, tb, Qt::CaseInsensitive) < 0;
    });
}

std::vector<SummaryRow> byFamily(const std::vector<SummaryRow>& screens)
{
    std::map<std::pair<QString, QString>, SummaryRow> sums;
    for (const SummaryRow& s : screens) {
        // Rows are keyed by the case-folded name, so "Anna" and "anna" add into one row, which
        // shows the last spelling met.
        SummaryRow& f = sums[{s.player.toCaseFolded(), s.family}];
        f.player = s.player;
        f.family = s.family;
        f.answers += s.answers;
        f.right += s.right;
        f.lastMs = std::max(f.lastMs, s.lastMs);
    }
    std::vector<SummaryRow> rows;
    rows.reserve(sums.size());
    for (auto& [key, row] : sums)
        rows.push_back(row);
    // The map's key order is dropped; the rows are sorted again by struggle.
    sortByStruggle(rows);
    return rows;
}

std::vector<DayCount> everyDay(const std::vector<DayCount>& counted, QDate from, QDate to)
{
    QHash<QDate, DayCount> byDay;
    for (const DayCount& d : counted)
        byDay.insert(d.day, d);
    std::vector<DayCount> days;
    // An invalid date ends the loop, and `from` after `to` gives no days.
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1))
        days.push_back(byDay.value(d, DayCount{d, 0, 0}));
    return days;
}

std::vector<ClassRow> classRows(const std::vector<ClassCell>& cells, const QHash<QString, QString>& names)
{
    std::vector<ClassRow> rows;
    QHash<QString, size_t> rowOf;
    for (const ClassCell& c : cells) {
        auto found = rowOf.constFind(c.playerKey);
        if (found == rowOf.cend()) {
            ClassRow r;
            r.playerKey = c.playerKey;
            // A player key missing from `names` is shown as the key itself.
            r.player = names.value(c.playerKey, c.playerKey);
            // The map stores an index, not a pointer, because push_back may move the rows.
            found = rowOf.insert(c.playerKey, rows.size());
            rows.push_back(r);
        }
        ClassRow& r = rows[*found];
        r.families.push_back(c);
        r.answers += c.answers;
        r.right += c.right;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ClassRow& a, const ClassRow& b) {
        // (ra+1)/(na+2) < (rb+1)/(nb+2), compared exactly.
        const qint64 lhs = (a.right + 1) * (b.answers + 2);
        const qint64 rhs = (b.right + 1) * (a.answers + 2);
        if (lhs != rhs)
            return lhs < rhs;
        // When ease ties, more wrong answers go first, then the name ignoring case.
        if (a.answers - a.right != b.answers - b.right)
            return a.answers - a.right > b.answers - b.right;
        return QString::compare(a.player, b.player, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

} // namespace summaries
