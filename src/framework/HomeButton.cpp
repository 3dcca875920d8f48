// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/HomeButton.h"

#include "framework/Controls.h"
#include "framework/Pictures.h"
#include "framework/Speakers.h"

#include <QFocusFrame>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace homebutton {

QPushButton* make(QWidget* canvas)
{
    auto* button = new PictureButton(QString(), pictures::Home, canvas);
    button->setObjectName(QStringLiteral("Casa"));
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

std::optional<QRect> freeSpot(const QRect& canvas, int side, const QList<QRect>& covered)
{
    const int margin = std::max(2, side / 16);
    const QRect room = canvas.adjusted(margin, margin, -margin, -margin);
    if (room.width() < side || room.height() < side)
        return std::nullopt;
    const auto free = [&covered](const QRect& r) {
        return std::none_of(covered.begin(), covered.end(), [&r](const QRect& k) { return r.intersects(k); });
    };
    const QRect corners[] = {
        QRect(room.right() - side + 1, room.top(), side, side),
        QRect(room.left(), room.top(), side, side),
        QRect(room.left(), room.bottom() - side + 1, side, side),
        QRect(room.right() - side + 1, room.bottom() - side + 1, side, side),
    };
    for (const QRect& r : corners)
        if (free(r))
            return r;

    // Any free square can slide left and up until it meets a control or
    // the edge of the room: trying the squares that touch an edge or a
    // control on each side finds one wherever there is one. The nearest
    // to the top-right corner is taken.
    QList<int> xs = {room.left(), room.right() - side + 1};
    QList<int> ys = {room.top(), room.bottom() - side + 1};
    for (const QRect& k : covered) {
        // A margin away from the control where there is room, else close by.
        xs << k.right() + 1 + margin << k.right() + 1 << k.left() - margin - side << k.left() - side;
        ys << k.bottom() + 1 + margin << k.bottom() + 1 << k.top() - margin - side << k.top() - side;
    }
    for (QList<int>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    std::optional<QRect> best;
    qint64 nearest = 0;
    for (int y : std::as_const(ys))
        for (int x : std::as_const(xs)) {
            const QRect r(x, y, side, side);
            if (!room.contains(r))
                continue;
            const qint64 dx = room.right() - r.right();
            const qint64 dy = r.top() - room.top();
            const qint64 distance = dx * dx + dy * dy;
            if ((!best || distance < nearest) && free(r)) {
                best = r;
                nearest = distance;
            }
        }
    return best;
}

QList<QRect> covered(const QWidget* canvas, const QPushButton* home, bool onlyTexts)
{
    QList<QRect> out;
    for (QObject* c : canvas->children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w == home || w->isWindow() || qobject_cast<QGroupBox*>(w) || qobject_cast<QFocusFrame*>(w)
            || w->objectName() == QLatin1String("Altoparlante") || w->size().isEmpty())
            continue;
        // Hidden controls count too: shown later, they must find the
        // house out of their way.
        out << (onlyTexts && w->isVisibleTo(canvas) ? Speakers::shownRect(w) : w->geometry());
    }
    return out;
}

void place(QPushButton* home, QPointF scale)
{
    QWidget* canvas = home->parentWidget();
    const int side = std::max(MinimumSide, int(std::lround(SideTwips * std::min(scale.x(), scale.y()))));
    std::optional<QRect> spot = freeSpot(canvas->rect(), side, covered(canvas, home, false));
    if (!spot)
        spot = freeSpot(canvas->rect(), side, covered(canvas, home, true));
    if (!spot) {
        home->hide();
        return;
    }
    home->setGeometry(*spot);
    home->show();
    home->raise();
    for (QWidget* panel : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (panel->isVisibleTo(canvas) && panel->property(OverTheHouse).toBool())
            panel->raise();
}

} // namespace homebutton
