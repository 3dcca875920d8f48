// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "results/Summaries.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QTableWidget;

// The class at a glance on the results screen: one row per player, the
// player who struggles most first, one column per exercise family; each
// cell the share of right answers over the last four weeks with its number
// of answers, on a colour from red (none right) to green (all right). The
// figure is always written in the cell, so the colour is never the only
// sign, and it is drawn in black or white, whichever reads on the colour.
namespace classView {

// Days the view looks back, today included.
inline constexpr int Days = 28;

// The colour of a share of right answers, 0 to 1: red, through yellow, to
// green, light enough for black text.
QColor shareColour(double share);

// The table filled: a header of `playerHeader` and the families' names,
// then the rows; `cellText` makes a cell's text from its share in percent
// and its number of answers. Each row's player key is kept in its first
// cell (Qt::UserRole).
void fill(QTableWidget* table, const std::vector<ClassRow>& rows, const QStringList& families,
          const QString& playerHeader, const std::function<QString(const QString&)>& familyName,
          const std::function<QString(int percent, qint64 answers)>& cellText);

} // namespace classView

// The legend of the colours: five swatches, 0 % to 100 %, each with its
// figure; it grows with its font.
class ClassLegend : public QWidget
{
public:
    explicit ClassLegend(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
