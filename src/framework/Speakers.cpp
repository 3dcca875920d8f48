// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/Speakers.h"

#include "framework/ChildStyle.h"
#include "framework/Controls.h"
#include "framework/Pictures.h"
#include "framework/SpokenNames.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

// The window is the QObject parent, so the speakers go with it. The F2 action sits in no menu, so
// it is added to the window itself, where its WindowShortcut context makes F2 work whichever
// control in the window has the focus.
Speakers::Speakers(QWidget* window, QWidget* canvas, SpokenNames& names, std::function<QPointF()> scale,
                   std::function<void(const QString&)> say)
    : QObject(window), canvas_(canvas), names_(names), scale_(std::move(scale)), say_(std::move(say))
{
    key_ = new QAction(this);
    key_->setShortcut(Qt::Key_F2);
    key_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(key_);
    connect(key_, &QAction::triggered, this, [this] { sayAll(); });
}

// A button standing on the canvas beside the line. place() chooses its spot among the other
// controls.
QPushButton* Speakers::add(QWidget* line, const QString& nameKey, std::function<QString()> said,
                           std::function<bool()> shown)
{
    return make(canvas_, line, nameKey, std::move(said), std::move(shown), false);
}

// The host is both parent and line. With inside set, place() only shows or hides the button,
// because the host places it.
QPushButton* Speakers::addInside(QWidget* host, const QString& nameKey, std::function<QString()> said)
{
    return make(host, host, nameKey, std::move(said), {}, true);
}

QPushButton* Speakers::make(QWidget* parent, QWidget* line, const QString& nameKey, std::function<QString()> said,
                            std::function<bool()> shown, bool inside)
{
    auto* button = new PictureButton(QString(), pictures::Speaker, parent);
    button->setObjectName(QStringLiteral("Altoparlante"));
    // The index counts the speakers made before this one, so the buttons are numbered 0, 1, 2… in
    // the order they were made.
    button->setProperty("index", int(speakers_.size()));
    // Pressed with the mouse, or F2 from the keyboard: a press leaves the
    // focus where it was (the answer box the child is typing in).
    button->setFocusPolicy(Qt::NoFocus);
    // Hidden until place() decides that it is on show and has room.
    button->hide();
    names_.fixed(button, nameKey);
    Speaker s{button, line, std::move(said), std::move(shown), inside};
    // The speaker is found again by its button when clicked. It speaks only if it is still on
    // show, since its text may have emptied since it was placed.
    connect(button, &QPushButton::clicked, this, [this, button] {
        for (const Speaker& k : std::as_const(speakers_))
            if (k.button == button && onShow(k))
                say(k.said());
    });
    speakers_.push_back(std::move(s));
    // A line shown, hidden, moved, opened or locked moves its speaker.
    if (line)
        line->installEventFilter(this);
    // Placed at once, so that a button added after a rescale shows without waiting for the next
    // one.
    place();
    return button;
}

QList<QPushButton*> Speakers::buttons() const
{
    QList<QPushButton*> out;
    for (const Speaker& s : speakers_)
        if (s.button)
            out << s.button;
    return out;
}

QWidget* Speakers::lineOf(const QPushButton* button) const
{
    for (const Speaker& s : speakers_)
        if (s.button == button)
            return s.line;
    return nullptr;
}

// The line must be visible within the canvas, the screen's own condition must hold when there is
// one, and said() must give more than blanks. Note that said() is called on every check.
bool Speakers::onShow(const Speaker& s) const
{
    return s.line && s.button && s.line->isVisibleTo(canvas_) && (!s.shown || s.shown())
           && !(s.said ? s.said() : QString()).trimmed().isEmpty();
}

// For a label, only where its text falls inside the contents, with the label's alignment and
// wrapping, shifted by the label's top-left into the canvas's pixels. For example, a label at
// (100,50) whose text lies at (10,5,60,20) of its contents gives (110,55,60,20). Any other
// control, or an empty label, gives its whole box.
QRect Speakers::textRect(const QWidget* line)
{
    const QRect box = line->geometry();
    const auto* label = qobject_cast<const QLabel*>(line);
    if (!label || label->text().isEmpty())
        return box;
    const QRect contents = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(contents, flags, label->text()).intersected(contents);
    return text.translated(box.topLeft());
}

QRect Speakers::shownRect(const QWidget* w)
{
    // A label that paints no box of its own shows only its text; any other
    // control, or an empty label (a place something is dropped on), its
    // whole box.
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && !label->text().isEmpty() && !label->autoFillBackground() && label->frameShape() == QFrame::NoFrame
        && label->pixmap().isNull())
        return textRect(label);
    return w->geometry();
}

// The gap is a fifth of the side but at least 4 px: a side of 40 gives 8, a side of 16 gives 4.
// The two middles centre the button on the text and on the line box.
std::optional<QRect> Speakers::placeFor(const Speaker& s, int side, const QList<QRect>& taken) const
{
    const QRect canvas = canvas_->rect();
    const QRect line = s.line->geometry();
    const QRect text = textRect(s.line);
    const int gap = std::max(4, side / 5);
    const int textMiddle = text.center().y() - side / 2;
    const int lineMiddle = line.center().y() - side / 2;

    // Every control on show but the line itself, and the buttons already
    // placed; the line only where its text is drawn.
    QList<QRect> covered = taken;
    covered << text;
    // Only the canvas's direct children are checked. Controls that let the mouse through and the
    // other speaker buttons are left out; the speakers already placed in this round come in
    // through taken.
    for (QObject* c : canvas_->children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w == s.line || !w->isVisibleTo(canvas_) || w->testAttribute(Qt::WA_TransparentForMouseEvents)
            || w->objectName() == QLatin1String("Altoparlante"))
            continue;
        covered << shownRect(w);
    }
    // Free: on the canvas, and over nothing shown.
    const auto free = [&covered, &canvas](const QRect& r) {
        // The spot must lie wholly on the canvas, not merely overlap it.
        if (!canvas.contains(r))
            return false;
        for (const QRect& k : covered)
            if (r.intersects(k))
                return false;
        return true;
    };

    // The first spot in this list that is free wins, so the order of entries is the order of
    // preference.
    QList<QRect> tries = {
        QRect(text.right() + 1 + gap, textMiddle, side, side),
        QRect(text.left() - gap - side, textMiddle, side, side),
        QRect(line.right() + 1 + gap, lineMiddle, side, side),
        QRect(line.left() - gap - side, lineMiddle, side, side),
        QRect(text.right() - side + 1, text.top() - gap - side, side, side),
        QRect(text.right() - side + 1, text.bottom() + 1 + gap, side, side),
        QRect(text.left(), text.top() - gap - side, side, side),
        QRect(text.left(), text.bottom() + 1 + gap, side, side),
    };
    // Further along the text's row, then along the rows just above and below.
    const int step = std::max(1, side / 4);
    // With a side of 40 the step is 10: each of the three rows is walked rightwards to the
    // canvas's edge, then leftwards to 0.
    for (int y : {textMiddle, text.top() - gap - side, text.bottom() + 1 + gap}) {
        for (int x = text.right() + 1 + gap; x + side <= canvas.right() + 1; x += step)
            tries << QRect(x, y, side, side);
        for (int x = text.left() - gap - side; x >= 0; x -= step)
            tries << QRect(x, y, side, side);
    }
    for (const QRect& r : std::as_const(tries))
        if (free(r))
            return r;

    // A crowded screen at a small size: the free spot nearest to the text,
    // anywhere on the canvas (a row between two controls below it).
    struct Spot
    {
        QRect place;
        qint64 distance;
    };
    std::vector<Spot> spots;
    // Scans the whole canvas in steps. The distance is the squared gap between the spot and the
    // text, 0 when they overlap, held in qint64 so that the products cannot overflow. The stable
    // sort keeps spots at an equal distance in scan order: top first, then left.
    for (int y = 0; y + side <= canvas.bottom() + 1; y += step)
        for (int x = 0; x + side <= canvas.right() + 1; x += step) {
            const QRect r(x, y, side, side);
            const int dx = std::max({0, text.left() - r.right(), r.left() - text.right()});
            const int dy = std::max({0, text.top() - r.bottom(), r.top() - text.bottom()});
            spots.push_back({r, qint64(dx) * dx + qint64(dy) * dy});
        }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.distance < b.distance; });
    for (const Spot& spot : spots)
        if (free(spot.place))
            return spot.place;
    return std::nullopt;
}

// Filters the lines only. Each listed change asks for a later place(), and the event always goes
// on to the line.
bool Speakers::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
        placeSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Any number of asks before the event loop runs give one place(). The flag is cleared before
// place(), so changes that place() itself causes can ask again.
void Speakers::placeSoon()
{
    if (placing_)
        return;
    placing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            placing_ = false;
            place();
        },
        Qt::QueuedConnection);
}

void Speakers::place()
{
    const QPointF f = scale_();
    // Example: at 0.1 px per twip either way, 420 twips give 42 px, unless FingerTip is larger.
    // The smaller axis keeps the button square.
    const int side = std::max(ChildStyle::FingerTip, int(std::lround(SideTwips * std::min(f.x(), f.y()))));
    QList<QRect> taken;
    // Speakers are placed in the order they were made, so earlier ones get the better spots.
    // Buttons placed inside a host are not added to taken.
    for (const Speaker& s : std::as_const(speakers_)) {
        if (!s.button)
            continue;
        if (!onShow(s)) {
            s.button->hide();
            continue;
        }
        if (s.inside) {
            s.button->show();
            continue;
        }
        // No room beside the line (a frame of options over it): no button
        // until there is.
        const std::optional<QRect> r = placeFor(s, side, taken);
        if (!r) {
            s.button->hide();
            continue;
        }
        taken << *r;
        s.button->setGeometry(*r);
        s.button->show();
    }
}

QString Speakers::allSaid() const
{
    QList<const Speaker*> on;
    for (const Speaker& s : speakers_)
        if (onShow(s))
            on << &s;
    // Reading order, by the top of the line and then its left. The stable sort leaves lines with
    // the same top and left in the order they were made.
    std::stable_sort(on.begin(), on.end(), [](const Speaker* a, const Speaker* b) {
        const QRect ra = a->line->geometry();
        const QRect rb = b->line->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QStringList texts;
    for (const Speaker* s : on) {
        QString t = s->said().trimmed();
        // A line that ends without a stop gets one, so that the voice pauses.
        if (!t.isEmpty() && !t.back().isPunct())
            t += QLatin1Char('.');
        texts << t;
    }
    return texts.join(QLatin1Char(' '));
}

// Says the joined text of every speaker on show. If none is on show, the text is empty and say_
// gets it just the same.
void Speakers::sayAll()
{
    say(allSaid());
}

void Speakers::say(const QString& text) const
{
    // Without a say function nothing is said.
    if (say_)
        say_(text);
}
