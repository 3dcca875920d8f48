// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPointF>
#include <QRect>
#include <optional>

class QPushButton;
class QWidget;

// The way home from an exercise: a house on the canvas, at least 64 px
// and growing with the screen, that does what the screen's exit command
// does. It is placed again after every rescale, on a spot that no control
// of the screen covers, whether it is on show or not, so the house does
// not move while the child plays: the top-right corner of the canvas when
// free, else another corner, else the free spot nearest to the top-right
// corner. The frames of options opened over the screen (group boxes) and
// the speaker buttons, which are placed after it, do not count. On a
// crowded screen at a small size, where no control's box leaves room, a
// plain label on show counts only where its text is (Speakers::shownRect):
// there the house may move when such a text changes.
namespace homebutton {

inline constexpr int MinimumSide = 64;
// The side in design twips at larger sizes.
inline constexpr double SideTwips = 600;

// A house button on canvas, hidden until placed; it takes no focus (the
// key Escape does what it does).
QPushButton* make(QWidget* canvas);

// The square of `side` pixels on `canvas` that covers none of `covered`,
// a margin away from the edges, or none.
std::optional<QRect> freeSpot(const QRect& canvas, int side, const QList<QRect>& covered);

// The rectangles the controls of the canvas take, the house excepted:
// their boxes, or with onlyTexts what Speakers::shownRect says of those
// on show.
QList<QRect> covered(const QWidget* canvas, const QPushButton* home, bool onlyTexts);

// A panel opened over the screen (a choice) marks itself with this
// property: placed again while the panel is open, the house goes under it,
// so it never covers the panel's own controls.
inline constexpr const char* OverTheHouse = "contalandiaOverTheHouse";

// Places the house for a canvas scaled by `scale` pixels per design twip,
// or hides it where no spot is free.
void place(QPushButton* home, QPointF scale);

} // namespace homebutton
