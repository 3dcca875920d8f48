// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/written/OrderingScreen.h"

#include "services/MessageKeys.h"

#include "exercises/frame/OptionChoice.h"
#include "services/TextForms.h"
#include "framework/AppContext.h"
#include "framework/Controls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Index into the six options, whose captions run from 3 upwards: index 4 is caption 3 + 4 = 7, the
// same count as howMany_'s starting value.
constexpr int DefaultOption = 4;  // "7"

} // namespace

// Each row i pairs a number button in the left column (y = 120 + 720·i) with a boxed label in the
// right one; the labels stay hidden until a number is placed in them.
OrderingScreen::OrderingScreen(AppContext& app, const ExerciseRow& row) : ExerciseScreen(app, row)
{
    const QFont font = designFont(QStringLiteral("Arial"), 18);
    for (int i = 0; i < Buttons; ++i) {
        auto* b = place(new QPushButton(QStringLiteral("1")), QStringLiteral("ComandoNumero"),
                        at(120, 120 + 720 * i, 2775, 615), i);
        b->setFont(font);
        // The button's own index is passed on: placeNumber uses it both for the button and for the
        // number at that position in ordering_.numbers().
        connect(b, &QPushButton::clicked, this, [this, i] { placeNumber(i); });
        numberButtons_[i] = b;

        auto* l = place(new QLabel(), QStringLiteral("EtNumero"), at(4440, 120 + 720 * i, 1935, 615), i);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        control::fillBackground(l, Qt::white);
        l->hide();
        placed_[i] = l;
    }

    auto* again = place(new QPushButton(QStringLiteral("Ricomincia")), QStringLiteral("BottoneRicomincia"),
                        at(6945, 4200, 2295, 855));
    again->setFont(designFont(QStringLiteral("Arial"), 14.25));
    connect(again, &QPushButton::clicked, this, &OrderingScreen::offerNumbersAgain);
    // Below "Ricomincia": the columns of numbers take the rest of the height.
    instruction_ = addInstruction(msg::instruction::OrderUp, at(6945, 5115, 2295, 855));

    // The choice of how many numbers covers the columns while it is open.
    howManyChoice_ = new OptionChoice(*this, QStringLiteral("EtNumeri"), QStringLiteral("Scegli quanti numeri vuoi ordinare"),
                                      at(0, 0, 6600, 2400));
    // Options 0..5 carry the captions 3..8, each 1020 units further right.
    for (int i = 0; i < 6; ++i)
        howManyChoice_->addOption(QStringLiteral("Option3D1"), QString::number(i + 3), at(360 + 1020 * i, 960, 900, 735));
    connect(howManyChoice_, &OptionChoice::chosen, this, &OrderingScreen::chooseHowMany);

    auto* howMany = addOwnMenuCommand(QStringLiteral("MenuQuantiNumeri"), QStringLiteral("Quanti numeri da ordinare"));
    connect(howMany, &QAction::triggered, this, &OrderingScreen::showHowManyChoice);
    QMenu* order = addOwnMenu(QStringLiteral("MenuOrdinamento"), QStringLiteral("Tipo di ordinamento"));
    ascendingItem_ = addMenuItem(order, QStringLiteral("MenuSu"), QStringLiteral("Dal minore al maggiore"));
    descendingItem_ = addMenuItem(order, QStringLiteral("MenuGiu"), QStringLiteral("Dal maggiore al minore"));
    for (QAction* a : {ascendingItem_, descendingItem_})
        a->setCheckable(true);
    ascendingItem_->setChecked(true);
    // setAscending keeps the two checkable items opposite each other and also changes the
    // instruction; the window title follows the chosen order.
    connect(ascendingItem_, &QAction::triggered, this, [this] {
        setAscending(true);
        setWindowTitle(this->app().strings.getString(msg::OrderTitleAscending));
    });
    connect(descendingItem_, &QAction::triggered, this, [this] {
        setAscending(false);
        setWindowTitle(this->app().strings.getString(msg::OrderTitleDescending));
    });
}

// Posing the first problem is left to shown(); here the buttons are only hidden so nothing stale
// is seen before then.
void OrderingScreen::opened()
{
    // The count comes from the (translated) caption of the default option;
    // the first problem is posed on activation.
    howManyChoice_->option(DefaultOption)->setChecked(true);
    howMany_ = Ordering::countFromCaption(howManyChoice_->option(DefaultOption)->text());
    howManyChoice_->close();
    setWindowTitle(this->app().strings.getString(msg::OrderTitleOnOpen));
    setAscending(true);
    for (QPushButton* b : numberButtons_)
        b->hide();
}

void OrderingScreen::shown()
{
    newProblem();
}

// Every button and placed label is hidden first, so that buttons beyond a smaller new count do not
// stay visible.
void OrderingScreen::newProblem()
{
    // A new problem is open, whoever posed it ("avanti", a new count, a new
    // maximum number): "avanti" waits for its right order.
    nextButton()->setEnabled(false);
    randomBackground();
    for (QLabel* l : placed_)
        l->hide();
    for (QPushButton* b : numberButtons_)
        b->hide();
    ordering_.pose(app().random, howMany_, app().state.maxNumber);
    offerNumbersAgain();
}

// Clears the picks and brings back the first howMany buttons with their numbers; buttons beyond
// that count keep the hidden state newProblem gave them.
void OrderingScreen::offerNumbersAgain()
{
    ordering_.offerAgain();
    for (QLabel* l : placed_)
        l->hide();
    for (int i = 0; i < ordering_.howMany(); ++i) {
        QPushButton* b = numberButtons_[i];
        b->setText(patternedText(ordering_.numbers()[i]));
        // Drops the "placed" name that placeNumber fixed on an emptied button, so it is named by
        // its number again.
        spokenNames().forget(b);
        b->setEnabled(true);
        b->show();
    }
}

// slot is the number of picks made before this one, so it selects the next free label: with two
// numbers already picked, slot is 2 and the third label is filled.
void OrderingScreen::placeNumber(int i)
{
    const int slot = ordering_.pickedCount();
    // The numbers in the order picked, this one last: a wrong order is
    // offered again (and forgotten) as soon as it is complete.
    QStringList picked;
    for (int n : ordering_.picked())
        picked << QString::number(n);
    if (i >= 0 && i < ordering_.howMany())
        picked << QString::number(ordering_.numbers()[i]);
    // An ignored click returns before anything is changed, so answered_ and the buttons keep their
    // state.
    const Ordering::Outcome outcome = ordering_.place(i);
    if (outcome == Ordering::Outcome::Ignored)
        return;
    // For example, "12, 4, 30" when 12 and 4 were picked earlier and the clicked button shows 30.
    answered_ = picked.join(QStringLiteral(", "));
    QPushButton* b = numberButtons_[i];
    b->setEnabled(false);
    placed_[slot]->setText(b->text());
    placed_[slot]->show();
    b->setText(QString());
    // The empty button stays in its place; it says why it is empty.
    spokenNames().fixed(b, msg::PlacedNumberName);

    // A right, complete order counts and waits for "avanti"; a wrong one puts every number back
    // before counting it; any other outcome leaves the number placed and waits for the next click.
    switch (outcome) {
    case Ordering::Outcome::Right:
        countRight();
        awaitNext();
        break;
    case Ordering::Outcome::Wrong:
        offerNumbersAgain();
        countWrong();
        break;
    default:
        break;
    }
}

// The menu item's text without its '&' mnemonic, then the numbers in the order offered, for
// example "Dal minore al maggiore: 12, 4, 30".
QString OrderingScreen::problemShown() const
{
    QStringList offered;
    for (int n : ordering_.numbers())
        offered << QString::number(n);
    const QAction* order = ordering_.ascending() ? ascendingItem_ : descendingItem_;
    return order->text().remove(QLatin1Char('&')).trimmed() + QStringLiteral(": ") + offered.join(QStringLiteral(", "));
}

// Finds the option whose caption gives the current count (if several match, the last one wins; if
// none does, -1) and opens the choice with that option marked.
void OrderingScreen::showHowManyChoice()
{
    int current = -1;
    for (int i = 0; i < howManyChoice_->count(); ++i)
        if (Ordering::countFromCaption(howManyChoice_->option(i)->text()) == howMany_)
            current = i;
    howManyChoice_->open(OptionChoice::Cover::Corner, current);
}

// A new count poses a new problem at once.
void OrderingScreen::chooseHowMany(int option)
{
    howMany_ = Ordering::countFromCaption(howManyChoice_->option(option)->text());
    howManyChoice_->close();
    newProblem();
}

void OrderingScreen::setAscending(bool ascending)
{
    ascendingItem_->setChecked(ascending);
    descendingItem_->setChecked(!ascending);
    ordering_.setAscending(ascending);
    setInstruction(instruction_, ascending ? msg::instruction::OrderUp : msg::instruction::OrderDown);
}
