// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/blocks/BlocksReadScreen.h"

#include "exercises/blocks/BlocksView.h"
#include "services/WordAnswer.h"
#include "framework/AppContext.h"
#include "framework/Controls.h"
#include "services/NumberWords.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The variant chooses the block layout, where the instruction and the box stand, the answer's
// point size, and whether the answer is written in words or in digits.
BlocksReadScreen::BlocksReadScreen(AppContext& app, const ExerciseRow& row, BlocksReadVariant variant)
    : ExerciseScreen(app, row), variant_(variant)
{
    // This flag decides the box's length limit, how the answer is filtered and read, and whether
    // the number can be heard back.
    const bool words = variant.answer == BlocksReadVariant::Answer::Words;

    // The view is placed on exactly the design rectangle that its layout bounds give.
    view_ = new BlocksView(variant.layout());
    const QRectF b = view_->designBounds();
    place(view_, QStringLiteral("BlocksDrawing"), at(b.x(), b.y(), b.width(), b.height()));
    view_->nameThrough(spokenNames());

    instruction_ = place(new QLabel(variant.instruction), QStringLiteral("Label3"),
                              at(variant.instructionAt.x(), variant.instructionAt.y(),
                                 variant.instructionSize.width(), variant.instructionSize.height()));
    instruction_->setFont(designFont(QStringLiteral("Arial"), 12));

    const QRectF a = variant.answerAt;
    answer_ = place(new QLineEdit(), QStringLiteral("Text1"), at(a.x(), a.y(), a.width(), a.height()));
    answer_->setFont(designFont(QStringLiteral("Arial"), variant.answerPoints));
    answer_->setAlignment(Qt::AlignCenter);
    // The words box takes the longest words of every language (Albanian
    // 666 has 37 letters), more than the design's 30.
    answer_->setMaxLength(words ? wordAnswer::answerCapacity() : 4);
    if (words) {
        watchAnswer(answer_, std::nullopt, true, AnswerReading::Words,
                    [this] {
                        const ProgramState& state = this->app().state;
                        // The expected words are built when the answer is judged, in the words
                        // language in force at that moment.
                        return ExpectedAnswer{double(currentNumber_), state.wordsLanguage()};
                    },
                    [this](bool right) { judged(right); });
    } else {
        // A digits box takes at most four characters, filtered to digits and a comma, and is read
        // leniently against the number.
        watchAnswer(answer_, DigitFilter::DigitsComma, false, AnswerReading::Lenient,
                    [this] { return ExpectedAnswer{double(this->currentNumber_)}; },
                    [this](bool right) { judged(right); });
    }
    // Registering the box as the only input lets awaitNext disable it after a right answer, and
    // the read-back below keys off that state.
    setAnswerInputs({answer_});
    // The box is named by the instruction above it.
    spokenNames().answerBox(answer_, instruction_);
    speakInstruction(instruction_);
    // The words read back once they are right, never before.
    if (words)
        speakNumber(answer_, [this]() -> std::optional<int> { return this->currentNumber_; },
                    [this] { return !answer_->isEnabled(); });
}

QString BlocksReadScreen::problemShown() const
{
    // The base text is the label whose buddy is the box being judged; the drawing's value follows
    // in brackets, for example " [347]".
    return questionWithPictured(drawing().value());
}

const BlocksDrawing& BlocksReadScreen::drawing() const
{
    return view_->drawing();
}

void BlocksReadScreen::shown()
{
    // The first problem was posed when the frame chose 999.
    answer_->setFocus();
}

void BlocksReadScreen::newProblem()
{
    randomBackground();
    answer_->setEnabled(true);
    if (nextButton())
        nextButton()->setEnabled(false);
    answer_->clear();
    // The number is drawn up to the current maximum number, and the drawing is built from that
    // same number, so the two never disagree.
    const int n = drawBlocksNumber(app().random, this->app().state.maxNumber);
    currentNumber_ = n;
    view_->setDrawing(BlocksDrawing::of(n));
    view_->show();
    answer_->setFocus();
}

// countRight reads this to say the number aloud after the praise sound.
std::optional<int> BlocksReadScreen::spokenAnswer() const
{
    return currentNumber_;
}

// A right answer counts and locks the box; a wrong one counts and puts the focus back in the box.
void BlocksReadScreen::judged(bool right)
{
    settleAnswer(right, answer_);
}

// The frame calls this when the maximum-number choice opens, and calls showDrawingAfterChoice when
// the choice is dismissed.
void BlocksReadScreen::hideDrawingForChoice()
{
    view_->hide();
}

void BlocksReadScreen::showDrawingAfterChoice()
{
    view_->show();
}
