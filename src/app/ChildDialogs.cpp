// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildDialogs.h"

#include "framework/AppContext.h"
#include "framework/Pictures.h"
#include "framework/Screen.h"
#include "lang/LanguageFiles.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Texts break their lines with CR LF; a label wants plain line feeds.
QString shown(QString text)
{
    // Only CR LF pairs are replaced; a lone CR stays. "A\r\nB" becomes "A\nB".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The sheet's colours: dark text on a pale yellow, a blue edge.
const QColor Sheet(255, 253, 231);
const QColor Ink(33, 33, 33);
const QColor Edge(21, 101, 192);

// The size of what the dialog stands over: the program's window, which
// fills the display, or the display itself.
QSize displayOf(QWidget* parent)
{
    // A window not yet laid out may have an empty size; the primary screen is used then, and
    // 1024x768 only when there is no screen.
    if (parent && !parent->window()->size().isEmpty())
        return parent->window()->size();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return {1024, 768};
}

// The pixel size of the largest text label the screen shows, 0 without one.
int largestLabel(QWidget* parent)
{
    // Only a Screen window has controls to measure; any other parent, or none, gives 0, which the
    // clamp in the constructor raises to its minimum.
    auto* screen = qobject_cast<Screen*>(parent ? parent->window() : nullptr);
    if (!screen)
        return 0;
    int pixels = 0;
    // Hidden labels and labels with blank text are skipped; QFontInfo gives the pixel size of the
    // font actually resolved.
    for (QObject* c : screen->controls())
        if (auto* label = qobject_cast<QLabel*>(c); label && label->isVisible() && !label->text().trimmed().isEmpty())
            pixels = std::max(pixels, QFontInfo(label->font()).pixelSize());
    return pixels;
}
} // namespace

// The dialog's parent is the given widget's window, not the widget; without a frame, paintEvent
// draws the edge itself.
ChildDialog::ChildDialog(QWidget* parent, const QString& title, const QString& text, Buttons buttons)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ChildDialog"));
    setWindowTitle(title);
    setModal(true);
    setAccessibleName(title);
    setAccessibleDescription(shown(text));

    const QSize display = displayOf(parent);
    // With a window 1080 px high the text lies between 30 and 60 px: a 120 px label gives 60, no
    // label gives 30.
    const int textPixels = std::clamp(largestLabel(parent), display.height() / 36, display.height() / 18);
    // 1080 / 11 gives 98 px; on a window 600 px high 600 / 11 is 54, so 64 holds.
    const int buttonHeight = std::max(64, display.height() / 11);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Sheet);
    colours.setColor(QPalette::WindowText, Ink);
    colours.setColor(QPalette::Button, QColor(250, 250, 250));
    colours.setColor(QPalette::ButtonText, Ink);
    setPalette(colours);
    // Without this the palette's Window colour would not fill the sheet's background.
    setAutoFillBackground(true);

    QFont font = this->font();
    font.setPixelSize(textPixels);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    const int margin = std::max(16, textPixels);
    layout->setContentsMargins(margin, margin * 3 / 4, margin, margin * 3 / 4);
    layout->setSpacing(margin * 3 / 4);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setTextFormat(Qt::PlainText);
    QFont bold = font;
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAccessibleName(title);
    layout->addWidget(heading);

    text_ = new QLabel(shown(text), this);
    text_->setObjectName(QStringLiteral("dialogText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stretch 1 gives the text whatever height the heading and buttons leave.
    layout->addWidget(text_, 1);

    auto* box = new QDialogButtonBox(this);
    box->setCenterButtons(true);
    // With buttonHeight 98 each icon is 65 px square and each button at least 196 by 98 px.
    const auto add = [&](QDialogButtonBox::StandardButton which, const QString& picture) {
        QPushButton* b = box->addButton(which);
        b->setIcon(QIcon(picture));
        b->setIconSize(QSize(buttonHeight * 2 / 3, buttonHeight * 2 / 3));
        b->setMinimumSize(buttonHeight * 2, buttonHeight);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    if (buttons == Buttons::YesNo) {
        yes_ = add(QDialogButtonBox::Yes, pictures::ConfirmTick);
        no_ = add(QDialogButtonBox::No, pictures::Cross);
        yes_->setObjectName(QStringLiteral("dialogYes"));
        no_->setObjectName(QStringLiteral("dialogNo"));
        // Only No is wired to reject; Escape also rejects through QDialog, which closes a notice
        // with no answer.
        connect(no_, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        yes_ = add(QDialogButtonBox::Ok, pictures::ConfirmTick);
        yes_->setObjectName(QStringLiteral("dialogOk"));
    }
    connect(yes_, &QPushButton::clicked, this, &QDialog::accept);
    // Enter presses Yes or OK.
    yes_->setAutoDefault(true);
    yes_->setDefault(true);
    layout->addWidget(box);

    // Wide enough for a short question on one line, never wider than most
    // of the display; a long text wraps and, past the display's height, is
    // cut by the label rather than pushing the buttons off the display.
    const int widest = display.width() * 3 / 4;
    // The label's limit leaves room for both side margins inside the widest dialog.
    text_->setMaximumWidth(widest - 2 * margin);
    // On a display 1920 wide with buttonHeight 98: 98 * 5 = 490, 1920 / 3 = 640, so the minimum is
    // 640, under the 1440 cap.
    setMinimumWidth(std::min(widest, std::max(buttonHeight * 5, display.width() / 3)));
    setMaximumSize(widest, display.height() * 9 / 10);
    yes_->setFocus();
}

void ChildDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The pen is centred on the path, so insetting the rectangle by half the pen keeps the whole
    // edge inside; a 600 px tall dialog gets a 10 px edge inset by 5.
    const int edge = std::max(4, height() / 60);
    p.setPen(QPen(Edge, edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(edge / 2.0, edge / 2.0, -edge / 2.0, -edge / 2.0));
}

bool ChildDialogs::ask(QWidget* parent, const QString& title, const QString& text, ChildDialog::Buttons buttons) const
{
    ChildDialog dialog(parent, title, text, buttons);
    // Without a lookup the buttons keep Qt's standard captions.
    if (words_) {
        const auto name = [&](QPushButton* b, const QString& key) {
            // On a notice no() is null, so no lookup is made; an empty word also leaves Qt's
            // caption.
            const QString word = b ? words_(key) : QString();
            if (!word.isEmpty())
                b->setText(word);
        };
        name(dialog.no(), msg::NoButton);
        name(dialog.yes(), buttons == ChildDialog::Buttons::YesNo ? msg::YesButton : msg::OkButton);
    }
    // Only Yes or OK accepts; No, Escape or closing gives false.
    return dialog.exec() == QDialog::Accepted;
}

void ChildDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    ask(parent, title, text, ChildDialog::Buttons::Ok);
}

bool ChildDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return ask(parent, title, text, ChildDialog::Buttons::YesNo);
}

void ChildDialogs::notice(QWidget* parent, const QString& text)
{
    // A notice's title is the program's display name.
    ask(parent, QGuiApplication::applicationDisplayName(), text, ChildDialog::Buttons::Ok);
}

QString ChildDialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // QDir::filePath keeps an absolute suggested name as it is; a bare name is placed in the
    // Documents folder.
    return QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(suggested), filter);
}
