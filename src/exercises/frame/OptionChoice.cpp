// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/frame/OptionChoice.h"

#include "framework/ChildStyle.h"
#include "framework/Controls.h"
#include "framework/HomeButton.h"
#include "framework/Pictures.h"
#include "framework/Screen.h"
#include "framework/Speakers.h"
#include "framework/SpokenNames.h"
#include "services/MessageKeys.h"

#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

const QColor Edge(21, 101, 192);
const QColor Ink(33, 33, 33);

// The frame as a sheet: a pale fill, a blue edge, the title inside it on
// the left with its speaker right after it, and the cross in the top-right
// corner.
class ChoiceFrame final : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    QPushButton* cross = nullptr;
    QPushButton* speaker = nullptr;

    int edge() const { return std::max(3, fontMetrics().height() / 6); }
    int margin() const { return std::max(4, fontMetrics().height() / 3); }
    int crossSide() const { return std::max(ChildStyle::FingerTip, fontMetrics().height() * 3 / 2); }

    // Where the title may be drawn: the top row, left of the speaker and
    // the cross.
    QRect titleRoom() const
    {
        const int e = edge();
        const int buttons = crossSide() + (speaker ? crossSide() + margin() : 0);
        return QRect(e + margin(), e + margin() / 2, std::max(0, width() - 2 * (e + margin()) - buttons), crossSide());
    }
    // The title on one line: smaller where it would not fit, down to two
    // thirds of its size (then cut with an ellipsis when drawn).
    QFont titleFont() const
    {
        QFont f = font();
        f.setBold(true);
        const int room = titleRoom().width();
        const double points = f.pointSizeF();
        for (double k = 1.0; k > 0.66; k -= 0.05) {
            f.setPointSizeF(points * k);
            if (QFontMetrics(f).horizontalAdvance(title()) <= room)
                break;
        }
        return f;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int e = edge();
        p.fillRect(rect(), control::ChoiceBackground);
        p.setPen(QPen(Edge, e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(rect()).adjusted(e / 2.0, e / 2.0, -e / 2.0, -e / 2.0));
        const QFont f = titleFont();
        const QRect room = titleRoom();
        p.setFont(f);
        p.setPen(Ink);
        p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(f).elidedText(title(), Qt::ElideRight, room.width()));
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QGroupBox::resizeEvent(event);
        placeCross();
    }

    void changeEvent(QEvent* event) override
    {
        QGroupBox::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            placeCross();
    }

public:
    void placeCross()
    {
        if (!cross)
            return;
        const int side = crossSide();
        cross->setGeometry(width() - edge() - margin() / 2 - side, edge() + margin() / 2, side, side);
        cross->raise();
        if (speaker) {
            // Right after the title as drawn, in the row the cross keeps.
            const QRect room = titleRoom();
            const int text = std::min(room.width(), QFontMetrics(titleFont()).horizontalAdvance(title()));
            speaker->setGeometry(room.left() + text + margin(), room.top(), side, side);
            speaker->raise();
        }
    }
};

} // namespace

OptionChoice::OptionChoice(Screen& screen, const QString& frameName, const QString& caption, QRect designTwips)
    : QObject(&screen), screen_(screen)
{
    auto* frame = new ChoiceFrame(caption);
    frame_ = screen.place(frame, frameName, designTwips);
    frame_->setFont(designFont(QStringLiteral("Arial"), 14.25));
    frame_->setProperty(homebutton::OverTheHouse, true);
    control::fillBackground(frame_, control::ChoiceBackground);
    close_ = new PictureButton(QString(), pictures::Cross, frame_);
    close_->setObjectName(QStringLiteral("ChiudiScelta"));
    close_->setFocusPolicy(Qt::NoFocus);
    screen.spokenNames().fixed(close_, msg::ClosePanelName);
    frame->cross = close_;
    connect(close_, &QPushButton::clicked, this, &OptionChoice::dismiss);
    // The title can be heard, like any instruction line.
    QPointer<QGroupBox> guarded(frame_);
    frame->speaker = screen.speakers().addInside(frame_, msg::SpeakInstructionName,
                                                 [guarded] { return guarded ? guarded->title() : QString(); });
    frame->placeCross();
    frame_->hide();
}

QRadioButton* OptionChoice::addOption(const QString& name, const QString& caption, QRect designTwips)
{
    const int i = count();
    auto* option = screen_.place(new QRadioButton(caption), name, designTwips, i, frame_);
    option->setFont(designFont(QStringLiteral("Arial"), 20.25));
    // clicked, not toggled: choosing the option already chosen still
    // closes the choice and poses a problem.
    connect(option, &QRadioButton::clicked, this, [this, i] { emit chosen(i); });
    options_.push_back(option);
    return option;
}

bool OptionChoice::isOpen() const
{
    return frame_->isVisible();
}

void OptionChoice::open(Cover cover, int current)
{
    for (OptionChoice* other : screen_.findChildren<OptionChoice*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->isOpen())
            other->dismiss();
    if (QRadioButton* marked = option(current))
        marked->setChecked(true);
    frame_->move(0, 0);
    if (cover == Cover::Whole)
        frame_->resize(screen_.clientSize());
    frame_->raise();
    frame_->show();
    static_cast<ChoiceFrame*>(frame_)->placeCross();
}

void OptionChoice::close()
{
    frame_->hide();
}

void OptionChoice::dismiss()
{
    if (!isOpen())
        return;
    close();
    emit dismissed();
}

void OptionChoice::select(int i)
{
    if (i < 0 || i >= count())
        return;
    options_[i]->setChecked(true);
    emit chosen(i);
}

bool OptionChoice::dismissOpen(QObject& screen)
{
    for (OptionChoice* c : screen.findChildren<OptionChoice*>(Qt::FindDirectChildrenOnly))
        if (c->isOpen()) {
            c->dismiss();
            return true;
        }
    return false;
}
