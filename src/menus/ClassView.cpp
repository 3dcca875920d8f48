// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/ClassView.h"

#include "services/Contrast.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>

namespace classView {

// The share is clamped to 0..1 and divided by 3 to give a hue of 0 to 1/3 of the circle. For
// example, 0.5 gives 1/6, which is 60 degrees (yellow), and 1 gives 120 degrees (green).
// Saturation 0.55 and full value keep every colour light. Without the clamp, a share above 1 would
// run past green into blue.
QColor shareColour(double share)
{
    // Hue 0 (red) to 120 (green), pale enough that black reads on every one.
    const double s = std::clamp(share, 0.0, 1.0);
    return QColor::fromHsvF(float(s / 3.0), 0.55f, 1.0f);
}

// The table is cleared and rebuilt. Column 0 holds each player, and family c goes in column c+1.
// For example, 2 right of 3 answers gives a share of 0.667, and cellText gets 67 and 3.
void fill(QTableWidget* table, const std::vector<ClassRow>& rows, const QStringList& families,
          const QString& playerHeader, const std::function<QString(const QString&)>& familyName,
          const std::function<QString(int percent, qint64 answers)>& cellText)
{
    QStringList header = {playerHeader};
    for (const QString& f : families)
        header << familyName(f);
    table->clear();
    table->setColumnCount(int(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const ClassRow& r = rows[size_t(i)];
        auto* name = new QTableWidgetItem(r.player);
        name->setData(Qt::UserRole, r.playerKey);
        table->setItem(i, 0, name);
        for (int c = 0; c < families.size(); ++c) {
            const ClassCell* cell = r.family(families[c]);
            if (!cell || cell->answers == 0)
                continue;   // no answers: an empty cell, no colour
            // Answers is known to be nonzero here, because the cell was skipped above when it had
            // none.
            const double share = double(cell->right) / double(cell->answers);
            auto* item = new QTableWidgetItem(cellText(qRound(100.0 * share), cell->answers));
            const QColor fill = shareColour(share);
            item->setBackground(fill);
            item->setForeground(contrast::textOn(fill));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(i, c + 1, item);
        }
    }
}

} // namespace classView

// Five swatches share the width with four gaps. Each gap is the width of a space, but never under
// 2 px. For example, a width of 250 with gaps of 5 gives boxes of (250 - 20) / 5 = 46 px.
void ClassLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int swatches = 5;
    const int gap = std::max(2, fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    const int w = (width() - gap * (swatches - 1)) / swatches;
    // Each figure whole in its swatch: a smaller type where the box is narrow.
    QFont f = font();
    const int widest = QFontMetrics(f).horizontalAdvance(QStringLiteral("100 %"));
    // The widest label, "100 %", sets the scale for all five, so the labels stay the same size.
    // With widest 60 and w 46, the point size is multiplied by 42/60, but it never drops below 4.
    // The widest > 0 test guards the division.
    if (widest > w - 4 && widest > 0)
        f.setPointSizeF(std::max(4.0, f.pointSizeF() * (w - 4) / widest));
    p.setFont(f);
    for (int i = 0; i < swatches; ++i) {
        // The shares are 0, 0.25, 0.5, 0.75 and 1, the same colours the table cells get.
        const double share = double(i) / (swatches - 1);
        const QRect box(i * (w + gap), 0, w, height() - 1);
        const QColor fill = classView::shareColour(share);
        p.fillRect(box, fill);
        p.setPen(Qt::black);
        p.drawRect(box);
        p.setPen(contrast::textOn(fill));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("%1 %").arg(qRound(100 * share)));
    }
}
