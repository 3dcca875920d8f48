// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/Dialogs.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

// One of the program's questions or notices, drawn for a child over the
// screen: a framed sheet with the title and the text in large type and big
// buttons, each a picture and its caption (a tick for Yes and OK, a cross
// for No). Enter presses the default button, Escape answers No (or closes
// a notice). Screen readers hear the title as the dialog's name, the text
// as its description and the buttons by their captions.
//
// The text is as large as the largest label of the screen it stands over,
// between a thirty-sixth and an eighteenth of the window's height, so a
// label of big digits does not make a box taller than the display; the
// buttons are at least 64 px high, an eleventh of the window's height on
// larger ones. The text is plain text, never markup.
class ChildDialog final : public QDialog
{
    Q_OBJECT
public:
    enum class Buttons { Ok, YesNo };

    ChildDialog(QWidget* parent, const QString& title, const QString& text, Buttons buttons);

    // The buttons, for words in the language in use and for tests; no()
    // is null on a notice.
    QPushButton* yes() const { return yes_; }
    QPushButton* no() const { return no_; }
    QLabel* textLabel() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
};

// The program's message boxes: modal ChildDialogs over the screen on show.
// Their buttons (Yes, No, OK) speak the language in use when the box opens:
// the words are message strings of the current language file, looked up
// anew for every box, so they follow a change made in the language menu.
// Where the file has no word for a button, Qt's own stays.
class ChildDialogs final : public Dialogs
{
public:
    // Looks up a message string of the current language.
    using Words = std::function<QString(const QString& key)>;
    void setWords(Words words) { words_ = std::move(words); }

    void information(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void notice(QWidget* parent, const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter) override;

private:
    bool ask(QWidget* parent, const QString& title, const QString& text, ChildDialog::Buttons buttons) const;
    Words words_;
};
