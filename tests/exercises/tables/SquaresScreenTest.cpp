// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tables/SpokenName.h"
#include "framework/CellGrid.h"
#include "support/TestApp.h"
#include "support/Fractions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Expected fills: Blue marks unit squares and Red ten squares, LightGreen is a blank small square
// on Form100g, and on Form500g Green marks a coloured hundred while LightCyan is blank for both
// hundreds and small squares.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 192, 0);
const QColor LightGreen(128, 255, 128);
const QColor LightCyan(192, 255, 255);

// Test fixture that opens one squares form with a scripted list of random draws and a test
// language whose strings 0402 to 0406 give the spoken names of blank, ten, unit and hundred
// squares.
struct SquaresScreen
{
    TestApp t;

    // The order matters: the fallback goes first so any draw beyond the scripted ones returns 0.0,
    // and the language and draws must be in place before open, because opening the form reads the
    // strings and takes the draws.
    SquaresScreen(const char* name, std::initializer_list<double> draws)
    {
        t.random.setFallback(0.0);
        t.useLanguage(QStringLiteral("Prova"),
                      QStringLiteral("[Strings]\n0402=\"bianco\"\n0403=\"decina\"\n0404=\"unità\"\n"
                                     "0405=\"centinaio bianco\"\n0406=\"centinaio verde\"\n"));
        t.random.push(draws);
        t.open(QString::fromLatin1(name));
    }
    // Picture1 is the grid of small squares and Picture2 the row of hundred blocks; both are
    // indexed from 0.
    Cell* square(int i) const { return t.find<Cell>(QStringLiteral("Picture1"), i); }
    Cell* big(int i) const { return t.find<Cell>(QStringLiteral("Picture2"), i); }
    QLabel* label(int i) const { return t.find<QLabel>(QStringLiteral("EtichettaNumero"), i); }
    QLineEdit* box() const { return t.find<QLineEdit>(QStringLiteral("Text1")); }
    QPushButton* button(const char* name) const { return t.find<QPushButton>(QString::fromLatin1(name)); }
    // The counters read "0" before anything is counted, and with a leading blank afterwards, for
    // example " 1".
    QString right() const { return t.find<QLabel>(QStringLiteral("EtichettaEsatti"))->text(); }
    QString wrong() const { return t.find<QLabel>(QStringLiteral("EtichettaErrati"))->text(); }
    // Clicks the named button the given number of times, so press(Unit, 7) adds seven units.
    void press(const char* name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            t.click(QString::fromLatin1(name));
    }
    // The box is cleared first so the typed text replaces any earlier answer rather than adding to
    // it, and Return then submits it.
    void answer(const QString& typed)
    {
        box()->clear();
        t.type(QStringLiteral("Text1"), typed);
        t.key(QStringLiteral("Text1"), Qt::Key_Return);
    }
};

// Object names of the buttons that colour a ten, a unit and a hundred.
const char* const Ten = "Command1";
const char* const Unit = "Command2";
const char* const Hundred = "Command3";

TEST(SquaresScreen, UnitsThenATenColourDownTheColumnsAndOnlyTheNumberIsJudged)
{
    // fractionFor(63, 101) makes the form draw a missing term of 63 among the 101 values from 0 to
    // 100, so the left label shows 100 − 63 = 37.
    SquaresScreen s("Form100g", {fractionFor(63, 101)});
    // Kept so the background after "avanti" can be compared with it, since this form does not draw
    // a background colour.
    const QColor designBackground = s.t.current()->background();
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 37  +  "));
    EXPECT_EQ(s.label(1)->text(), QStringLiteral(" = 100"));
    // The box's spoken name reads the whole equation, with "?" in place of the missing term.
    EXPECT_EQ(spokenName(s.box()), QStringLiteral("37  + ? = 100"));
    EXPECT_EQ(s.t.current()->focusWidget(), s.box());
    EXPECT_EQ(s.square(0)->fill(), LightGreen);
    // Indices run down each column: square 10 starts the second column.
    EXPECT_EQ(s.square(1)->x(), s.square(0)->x());
    EXPECT_GT(s.square(1)->y(), s.square(0)->y());
    EXPECT_GT(s.square(10)->x(), s.square(9)->x());
    EXPECT_EQ(s.square(10)->y(), s.square(0)->y());

    // Seven units fill squares 0 to 6 and the ten then fills 7 to 16, so square 17 is the first
    // that is still blank.
    s.press(Unit, 7);
    s.press(Ten);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(s.square(i)->fill(), i < 7 ? Blue : i < 17 ? Red : LightGreen) << i;
    EXPECT_EQ(spokenName(s.square(3)), QStringLiteral("unità"));
    EXPECT_EQ(spokenName(s.square(16)), QStringLiteral("decina"));
    EXPECT_EQ(spokenName(s.square(17)), QStringLiteral("bianco"));
    EXPECT_EQ(s.right(), QStringLiteral("0"));  // colouring is never judged
    EXPECT_EQ(s.wrong(), QStringLiteral("0"));

    // Return on an empty box is not judged, so neither counter moves.
    s.t.key(QStringLiteral("Text1"), Qt::Key_Return);
    EXPECT_EQ(s.wrong(), QStringLiteral("0"));
    // "36" has the right digits in the wrong order, which counts as wrong; "6,3" then counts as
    // right because only its digits, 63, are read.
    s.answer(QStringLiteral("36"));
    EXPECT_EQ(s.wrong(), QStringLiteral(" 1"));
    s.answer(QStringLiteral("6,3"));
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
    // After a right answer the box and "ricomincia" are locked and focus moves to "avanti".
    EXPECT_FALSE(s.box()->isEnabled());
    EXPECT_FALSE(s.button("BottoneRicomincia")->isEnabled());
    EXPECT_EQ(s.t.current()->focusWidget(), s.button("BottoneAvanti"));

    // The colour buttons still work after the right answer.
    s.press(Unit);
    EXPECT_EQ(s.square(17)->fill(), Blue);

    // The next draw, fractionFor(100, 101), gives a missing term of 100, so the left label becomes
    // " 0  +  ".
    s.t.random.push({fractionFor(100, 101)});
    s.t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 0  +  "));
    EXPECT_TRUE(s.box()->isEnabled());
    EXPECT_TRUE(s.button("BottoneRicomincia")->isEnabled());
    EXPECT_FALSE(s.button("BottoneAvanti")->isEnabled());
    EXPECT_EQ(s.square(0)->fill(), LightGreen);
    EXPECT_EQ(s.t.current()->background(), designBackground);  // no random colour here
    // The right counter goes on from the first problem to 2, so "avanti" does not reset it.
    s.answer(QStringLiteral("100"));
    EXPECT_EQ(s.right(), QStringLiteral(" 2"));
}

TEST(SquaresScreen, TensStopShortOfTheEndAndUnitsFinishTheSquare)
{
    // fractionFor(0, 101) draws a missing term of 0, so the whole 100 is given on the left.
    SquaresScreen s("Form100g", {fractionFor(0, 101)});
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 100  +  "));
    s.press(Ten, 10);  // the tenth does nothing: 90 are coloured
    EXPECT_EQ(s.square(89)->fill(), Red);
    EXPECT_EQ(s.square(90)->fill(), LightGreen);
    // Five units bring the count to 95, and a ten would then need 105 squares.
    s.press(Unit, 5);
    s.press(Ten);  // 95 coloured: no room for a ten
    EXPECT_EQ(s.square(95)->fill(), LightGreen);
    // The remaining five units fill squares 95 to 99 one by one.
    for (int i = 95; i < 100; ++i) {
        s.press(Unit);
        EXPECT_EQ(s.square(i)->fill(), Blue) << i;
    }
    // With all 100 coloured, a further unit or ten changes nothing: square 89 stays red and 90
    // stays blue.
    s.press(Unit);
    s.press(Ten);
    EXPECT_EQ(s.square(89)->fill(), Red);
    EXPECT_EQ(s.square(90)->fill(), Blue);
    s.answer(QStringLiteral(","));  // no digit reads 0
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
}

TEST(SquaresScreen, RestartClearsColoursAndAnswerButKeepsTheProblem)
{
    // The first draw picks the kind of problem and the second its value; the missing term is 300,
    // so the left label shows 500 − 300 = 200.
    SquaresScreen s("Form500g", {fractionFor(1, 4), fractionFor(2, 5)});  // kind 2: 300
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 200  +  "));
    EXPECT_EQ(s.label(1)->text(), QStringLiteral(" = 500"));
    // A wrong answer before any colouring, counted so that restart can be shown to keep the
    // counter.
    s.answer(QStringLiteral("299"));
    // Two hundreds colour blocks 0 and 1; the ten fills small squares 0 to 9, so the unit lands on
    // square 10.
    s.press(Hundred, 2);
    s.press(Ten);
    s.press(Unit);
    EXPECT_EQ(s.big(1)->fill(), Green);
    EXPECT_EQ(spokenName(s.big(1)), QStringLiteral("centinaio verde"));
    EXPECT_EQ(s.big(2)->fill(), LightCyan);
    EXPECT_EQ(s.square(10)->fill(), Blue);

    // "ricomincia" blanks every block and square and empties the box, but the problem and the
    // wrong counter stay.
    s.t.click(QStringLiteral("BottoneRicomincia"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.big(i)->fill(), LightCyan) << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(s.square(i)->fill(), LightCyan) << i;
    EXPECT_EQ(spokenName(s.big(0)), QStringLiteral("centinaio bianco"));
    EXPECT_TRUE(s.box()->text().isEmpty());
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 200  +  "));
    EXPECT_EQ(s.wrong(), QStringLiteral(" 1"));

    s.press(Hundred, 5);  // the fifth does nothing
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.big(i)->fill(), Green) << i;
    EXPECT_EQ(s.square(0)->fill(), LightCyan);
    s.press(Ten);
    EXPECT_EQ(s.square(0)->fill(), Red);  // colouring starts again at the first square
    // The blanks between the digits are ignored, so "3 0 0" reads 300.
    s.answer(QStringLiteral("3 0 0"));
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
}

} // namespace
