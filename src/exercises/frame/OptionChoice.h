// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QObject>
#include <QRect>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QString;
class Screen;

// A frame of option buttons that a menu command opens over the screen and
// that closes once the child clicks one option: the maximum-number choice
// (MaxNumberChoice) and the ordering screen's choice of how many numbers.
// Frame and options are design controls of the screen, placed and
// registered under their design names; the frame starts hidden, with no
// option selected.
//
// The open frame is a sheet with a visible edge, its title inside it and a
// close control (a cross, "ChiudiScelta") in its top-right corner; the
// option in use is marked. The cross, or Escape, closes it without a
// choice (dismissed()). Opening one frame closes any other of the screen.
class OptionChoice : public QObject
{
    Q_OBJECT
public:
    // How the open frame covers the screen: from its top-left corner at its
    // own size, or over the whole client area.
    enum class Cover { Corner, Whole };

    OptionChoice(Screen& screen, const QString& frameName, const QString& caption, QRect designTwips);

    // Option i, in the order they are added.
    QRadioButton* addOption(const QString& name, const QString& caption, QRect designTwips);

    QGroupBox* frame() const { return frame_; }
    QRadioButton* option(int i) const { return options_.value(i); }
    int count() const { return static_cast<int>(options_.size()); }
    QPushButton* closeButton() const { return close_; }
    bool isOpen() const;

    // Opens the frame over everything else, with option `current` (the
    // one in use) marked; any other frame of the screen closes. Nothing
    // else is locked while it is open.
    void open(Cover cover = Cover::Corner, int current = -1);
    void close();
    // Closes the frame without a choice, as its cross does.
    void dismiss();
    // Selects option i as if the child clicked it: chosen(i) follows.
    void select(int i);

    // Dismisses the frame open on `screen`, if one is: true when one was.
    static bool dismissOpen(QObject& screen);

signals:
    // An option was clicked, the one already selected too. The frame is
    // still open: the screen closes it when it has done its work.
    void chosen(int i);
    // Closed by its cross or Escape, with nothing chosen.
    void dismissed();

private:
    Screen& screen_;
    QGroupBox* frame_ = nullptr;
    QPushButton* close_ = nullptr;
    QList<QRadioButton*> options_;
};
