// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

// What the results screen shows: for each player, the answers per screen
// and per exercise family, and right and wrong answers per day.

struct SummaryRow
{
    QString player;
    QString family;
    QString screen;     // empty in a row of a whole family
    int mode = 0;
    QString title;
    qint64 answers = 0;
    qint64 right = 0;
    qint64 lastMs = 0;  // when last played, ms since 1970 UTC

    qint64 wrong() const { return answers - right; }
    double shareRight() const { return answers > 0 ? double(right) / double(answers) : 0.0; }
};

struct DayCount
{
    QDate day;          // local date
    qint64 right = 0;
    qint64 wrong = 0;
};

// A player's answers in one exercise family over the class view's weeks.
struct ClassCell
{
    QString playerKey;
    QString family;
    qint64 answers = 0;
    qint64 right = 0;
};

// One player's row of the class view: the answers of each family (absent:
// none) and of all of them.
struct ClassRow
{
    QString player;
    QString playerKey;
    std::vector<ClassCell> families;   // in the order of the cells given
    qint64 answers = 0;
    qint64 right = 0;

    const ClassCell* family(const QString& name) const
    {
        for (const ClassCell& c : families)
            if (c.family == name)
                return &c;
        return nullptr;
    }
};

namespace summaries {

// How well a player does at an exercise, 0 (struggles) to 1: the share of
// right answers as if one right and one wrong answer were added, so that a
// single wrong answer does not weigh as much as many.
double ease(const SummaryRow& row);

// Per player, the exercises where the player struggles most first: the
// players in name order (ignoring case), within each the rows from the
// lowest ease up; equal ease puts more wrong answers first, then the title.
void sortByStruggle(std::vector<SummaryRow>& rows);

// The rows of each player's screens added up per exercise family.
std::vector<SummaryRow> byFamily(const std::vector<SummaryRow>& screens);

// One entry per day from `from` to `to`, with zeros on days without answers.
std::vector<DayCount> everyDay(const std::vector<DayCount>& counted, QDate from, QDate to);

// The class at a glance: one row per player of `cells`, named from `names`
// (player key to name; the key stands in for a name not there), the
// player who struggles most first, by the ease of all the player's answers
// (as sortByStruggle weighs them), then more wrong answers, then the name.
std::vector<ClassRow> classRows(const std::vector<ClassCell>& cells, const QHash<QString, QString>& names);

} // namespace summaries
