// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/abacus/AbacusSubtractScreen.h"

#include "exercises/abacus/AbacusTexts.h"
#include "services/MessageKeys.h"
#include "framework/AppContext.h"
#include "framework/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace abacus;

// The base screen gets the exchange limits or the hidden ones depending on whether the variant has
// exchanges, and the design from longWires(false). The loop below reads its wire positions from
// that same design. The variant is kept for newProblem.
AbacusSubtractScreen::AbacusSubtractScreen(AppContext& app, const ExerciseRow& row, SubtractVariant variant)
    : AbacusScreen(app, row, variant.exchanges ? exchangeLimits() : exchangeHiddenLimits(), longWires(false)),
      variant_(variant)
{
    // The expected value is read through the lambda each time the answer is judged, so it follows
    // expectedDifference_ whenever newProblem changes it.
    const ProblemLine line = makeProblemLine(DigitFilter::DigitsCommaPoint, [this] { return static_cast<double>(expectedDifference_); });
    problem_ = line.problem;
    answer_ = line.answer;

    // The four arrays are indexed by indexOf(w), so entry i of the names and of the captions
    // belongs to the same wire.
    const std::array<const char*, 3> addNames = {"Bot_h", "Bot_da", "Bot_u"};
    const std::array<const char*, 3> addCaptions = {"+ h", "+ da", "+ u"};
    const std::array<const char*, 3> removeNames = {"Command1", "Command2", "Command3"};
    const std::array<const char*, 3> removeCaptions = {"- h", "- da", "- u"};
    const AbacusDesign d = longWires(false);
    for (Wire w : AllWires) {
        const int i = indexOf(w);
        // Each button is 1300 wide and starts 650 left of its wire's x, so it is centred on the
        // wire. The add row runs from 7150 to 7800, and the remove row starts at 7900, which
        // leaves a 100 twip gap.
        addButtons_[i] = placeButton(QString::fromLatin1(addNames[i]), QString::fromLatin1(addCaptions[i]),
                                     at(d.wireX[i] - 650, 7150, 1300, 650), 14);
        // The wire is captured by value, so each button acts on its own wire.
        connect(addButtons_[i], &QPushButton::clicked, this, [this, w] { addBead(w); });
        removeButtons_[i] = placeButton(QString::fromLatin1(removeNames[i]), QString::fromLatin1(removeCaptions[i]),
                                        at(d.wireX[i] - 650, 7900, 1300, 650), 14);
        connect(removeButtons_[i], &QPushButton::clicked, this, [this, w] { removeBead(w); });
        keepUnderWire(w, addButtons_[i]);
        keepUnderWire(w, removeButtons_[i]);
    }
    // With no exchanges in the variant, both exchange buttons are hidden rather than only
    // disabled.
    exchangeTens_ = placeButton(QStringLiteral("BottoneCambio"), QStringLiteral("Cambio"), at(exchangePlace(Wire::Tens)), 12);
    exchangeHundreds_ = placeButton(QStringLiteral("BottoneCambio2"), QStringLiteral("Cambio"), at(exchangePlace(Wire::Hundreds)), 12);
    exchangeTens_->setVisible(variant.exchanges);
    exchangeHundreds_->setVisible(variant.exchanges);
    // Each exchange button is passed to exchangeDown together with the wire it changes.
    connect(exchangeTens_, &QPushButton::clicked, this, [this] { exchangeDown(Wire::Tens, exchangeTens_); });
    connect(exchangeHundreds_, &QPushButton::clicked, this, [this] { exchangeDown(Wire::Hundreds, exchangeHundreds_); });

    restart_ = placeButton(QStringLiteral("Bot_ricomincia"), QStringLiteral("Ricomincia"), at(9420, 4200, 2295, 800), 14);
    // Below "Ricomincia", in the right-hand column.
    addInstruction(msg::instruction::AbacusSubtract, at(9420, 5200, 2295, 1500));
    connect(restart_, &QPushButton::clicked, this, &AbacusSubtractScreen::restart);

    // These are the inputs that awaitNext disables after a right answer and nextProblem enables
    // again, so the abacus bead buttons stay usable after a right answer.
    setAnswerInputs({answer_, restart_});
    // This list gathers every control of the screen: both exchange buttons, the restart button,
    // the box, the next button and all six bead buttons.
    QList<QWidget*> locks{exchangeTens_, exchangeHundreds_, restart_, answer_, nextButton()};
    for (int i = 0; i < 3; ++i)
        locks << addButtons_[i] << removeButtons_[i];
    setExchangeLocks(locks);
    for (Wire w : AllWires) {
        nameButton(addButtons_[indexOf(w)], texts::addKey(w));
        nameButton(removeButtons_[indexOf(w)], texts::removeKey(w));
    }
    nameButton(exchangeTens_, texts::exchangeDownKey(Wire::Tens));
    nameButton(exchangeHundreds_, texts::exchangeDownKey(Wire::Hundreds));
    nameButton(restart_, texts::restartKey());
    // The box is named by the problem it answers.
    spokenNames().answerBox(answer_, problem_);
}

// This runs on each activation, so every visit starts on a fresh problem.
void AbacusSubtractScreen::shown()
{
    newProblem();
}

void AbacusSubtractScreen::newProblem()
{
    randomBackground();
    // The next button exists only when the frame set a place for it.
    if (nextButton())
        nextButton()->setEnabled(false);
    restart_->setEnabled(true);
    answer_->clear();
    clearAbacus();
    const TwoNumbers p = drawSubtraction(variant_.kind, app().random);
    // For example, a drawn pair of 352 and 127 gives 225, which the answer lambda then checks
    // against.
    expectedDifference_ = p.a - p.b;
    // The exchange buttons are enabled again for the new problem, as restart also does.
    exchangeTens_->setEnabled(true);
    exchangeHundreds_->setEnabled(true);
    showProblem(subtractionText(p));
    // Without exchanges there is nothing to do on the abacus first: the box
    // is ready for the answer.
    if (!variant_.exchanges) {
        answer_->setEnabled(true);
        answer_->setFocus();
    }
}

// The problem, the typed answer and the counts are left as they are: only the beads and the
// exchange buttons start over.
void AbacusSubtractScreen::restart()
{
    exchangeTens_->setEnabled(true);
    exchangeHundreds_->setEnabled(true);
    clearAbacus();
}
