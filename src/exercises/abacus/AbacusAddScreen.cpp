// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/abacus/AbacusAddScreen.h"

#include "exercises/abacus/AbacusTexts.h"
#include "exercises/abacus/BeadButton.h"
#include "services/MessageKeys.h"
#include "framework/AppContext.h"
#include "framework/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace abacus;

namespace {

const char* const BeadTip = "Click sinistro per inserire le palline, click destro per toglierle.";

} // namespace

AbacusAddScreen::AbacusAddScreen(AppContext& app, const ExerciseRow& row, AddVariant variant)
    : AbacusScreen(app, row, variant.exchanges ? exchangeLimits() : exchangeHiddenLimits(), longWires(variant.touchingColumns)),
      variant_(variant)
{
    // The expected value is read through the lambda each time an answer is checked, so it always
    // uses the expectedSum_ of the problem now posed, not the 0 it holds here.
    const ProblemLine line = makeProblemLine(std::nullopt, [this] { return static_cast<double>(expectedSum_); });
    problem_ = line.problem;
    answer_ = line.answer;

    // Both arrays are indexed by indexOf(w), so their order has to match the wire order of
    // AllWires: hundreds, tens, units.
    const std::array<const char*, 3> names = {"Bot_h", "Bot_da", "Bot_u"};
    const std::array<const char*, 3> captions = {"h", "da", "u"};
    const AbacusDesign d = longWires(variant.touchingColumns);
    for (Wire w : AllWires) {
        const int i = indexOf(w);
        // The button is 1200 twips wide and starts 600 left of its wire, so it is centred under
        // it; for a wire at x 3000 it spans 2400 to 3600. After every rescale it is moved under
        // its wire again.
        beadButtons_[i] = placeBeadButton(w, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]),
                                          at(d.wireX[i] - 600, 7250, 1200, 700));
        control::setToolTip(beadButtons_[i], QString::fromLatin1(BeadTip));
    }
    // Each exchange button sits at the place of the wire its beads go to. The units button sends
    // ten units up to the tens; the tens button sends ten tens up to the hundreds.
    exchangeUnits_ = placeButton(QStringLiteral("BottoneCambio"), QStringLiteral("Cambio"), at(exchangePlace(Wire::Tens)), 12);
    exchangeTens_ = placeButton(QStringLiteral("BottoneCambio2"), QStringLiteral("Cambio"), at(exchangePlace(Wire::Hundreds)), 12);
    // Both buttons are created in every variant, so newProblem and restart can always enable them;
    // without exchanges they are simply never shown.
    exchangeUnits_->setVisible(variant.exchanges);
    exchangeTens_->setVisible(variant.exchanges);
    connect(exchangeUnits_, &QPushButton::clicked, this, [this] { exchangeUp(Wire::Units, exchangeUnits_); });
    connect(exchangeTens_, &QPushButton::clicked, this, [this] { exchangeUp(Wire::Tens, exchangeTens_); });

    restart_ = placeButton(QStringLiteral("Bot_ricomincia"), QStringLiteral("Ricomincia"), at(9420, 4200, 2295, 800), 14);
    // Below "Ricomincia", in the right-hand column.
    addInstruction(msg::instruction::AbacusAdd, at(9420, 5200, 2295, 1500));
    connect(restart_, &QPushButton::clicked, this, &AbacusAddScreen::restart);

    setAnswerInputs({answer_, restart_});
    for (Wire w : AllWires)
        nameButton(beadButtons_[indexOf(w)], texts::addOrRemoveKey(w));
    nameButton(exchangeUnits_, texts::exchangeUpKey(Wire::Units));
    nameButton(exchangeTens_, texts::exchangeUpKey(Wire::Tens));
    nameButton(restart_, texts::restartKey());
    // The box is named by the problem it answers.
    spokenNames().answerBox(answer_, problem_);
    // An exchange disables all of these while it blinks, including "avanti", and gives each its
    // own earlier state back when it ends.
    setExchangeLocks({beadButtons_[0], beadButtons_[1], beadButtons_[2], exchangeUnits_, exchangeTens_, restart_,
                      answer_, nextButton()});
}

void AbacusAddScreen::opened()
{
    // The first problem is posed as the screen opens; showing it only lays
    // the abacus out.
    newProblem();
}

// Exchange buttons spent in the last problem are enabled again, and "avanti" stays off until this
// problem is answered.
void AbacusAddScreen::newProblem()
{
    answer_->setEnabled(true);
    answer_->clear();
    restart_->setEnabled(true);
    if (nextButton())
        nextButton()->setEnabled(false);
    randomBackground();
    clearAbacus();
    const TwoNumbers p = drawAddition(variant_.kind, app().random);
    // The sum is stored before the text is shown, so an answer checked from now on meets it; for
    // 27 + 45 the box must read 72.
    expectedSum_ = p.a + p.b;
    exchangeUnits_->setEnabled(true);
    exchangeTens_->setEnabled(true);
    showProblem(additionText(p));
}

// Only the work is undone: the abacus is emptied and the spent exchange buttons come back. The
// problem and its sum stay, and "avanti" is left as it was.
void AbacusAddScreen::restart()
{
    answer_->setEnabled(true);
    answer_->clear();
    clearAbacus();
    exchangeUnits_->setEnabled(true);
    exchangeTens_->setEnabled(true);
}
