// SPDX-License-Identifier: GPL-3.0-or-later
// The number-line screens driven through their real widgets.
#include "exercises/numberlines/NumberLineScreen.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QLineEdit>

namespace {

double pick(int k, int n) { return (k + 0.5) / n; }
// unitsStart(900) asks for slice 900/10 - 1 = 89 of 90, that is 89.5/90. The integer division
// means only the tens of start matter: 905 gives the same draw.
double unitsStart(int start) { return pick(start / 10 - 1, 90); }
// tensStart(89) asks for slice 88 of 89, and TensLineFrom89 shows that this start puts 890 on the
// first tick.
double tensStart(int start) { return pick(start - 1, 89); }
// Picks tick i among NumberLine::TickCount equal slices, so the draw lands on exactly that tick
// index.
double tick(int i) { return pick(i, NumberLine::TickCount); }
// Queued ahead of the next-tick draw wherever a right answer is expected, because the sound takes
// its draw first.
const double Praise = 0.1;  // the praise sound drawn with every right answer

// Numbered ticks and the asked or answered ticks are drawn in Red, all others in Black.
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

class NumberLineScreens : public ::testing::Test
{
protected:
    // Draws are queued before opening because the screen takes its start and asked tick while it
    // is built. The cast relies on the name opening a NumberLineScreen.
    NumberLineScreen* open(const char* name, std::initializer_list<double> draws)
    {
        t.random.push(draws);
        return static_cast<NumberLineScreen*>(t.open(QString::fromLatin1(name)));
    }
    // Text1 is the answer box, Line2 the indexed ticks and Label3 the indexed labels above them.
    QLineEdit* box() { return t.find<QLineEdit>("Text1"); }
    LineControl* tickLine(int i) { return t.find<LineControl>("Line2", i); }
    QLabel* label(int i) { return t.find<QLabel>("Label3", i); }
    // Gathers the texts of visible labels in tick order, so the hidden labels of unnumbered ticks
    // are left out.
    QStringList shownLabels()
    {
        QStringList shown;
        for (int i = 0; i < NumberLine::TickCount; ++i)
            if (label(i)->isVisible())
                shown << label(i)->text();
        return shown;
    }
    // Types a whole answer into an emptied box and releases Enter.
    void answer(const QString& typed)
    {
        box()->clear();
        t.type("Text1", typed);
        t.key("Text1", Qt::Key_Return);
    }
    // Compares against the focus widget of the current screen, not the application-wide focus.
    bool boxHasFocus() { return t.current()->focusWidget() == box(); }
    // Counter texts are trimmed because the counters may carry a leading space.
    QString count(const char* name) { return t.find<QLabel>(name)->text().trimmed(); }

    // Each test gets a fresh fixture and so a fresh TestApp, with its own random queue, player and
    // dialogs.
    TestApp t;
};

TEST_F(NumberLineScreens, UnitsLineFrom900AsksTick7AndTakes0907)
{
    NumberLineScreen* s = open("FormGradi1", {unitsStart(900), tick(7)});
    ASSERT_NE(s, nullptr);
    // Opening the screen reseeds the random source exactly once.
    EXPECT_EQ(t.random.reseeds(), 1);
    // Only ticks 0, 10 and 20 carry labels, 900, 910 and 920, so each tick steps by one and tick 7
    // stands for 907.
    EXPECT_EQ(shownLabels(), (QStringList{"900", "910", "920"}));
    for (int i = 0; i < NumberLine::TickCount; ++i)
        EXPECT_EQ(tickLine(i)->colour(), (i == 0 || i == 7 || i == 10 || i == 20) ? Red : Black) << i;
    // This screen has no forward button; a right answer moves straight on to the next tick.
    EXPECT_EQ(t.find<QWidget>("BottoneAvanti"), nullptr);
    EXPECT_TRUE(boxHasFocus());

    // A right answer draws the praise sound, then the next asked tick, 3.
    t.random.push({Praise, tick(3)});
    // A leading zero is accepted, so 0907 reads as 907.
    answer("0907");
    EXPECT_EQ(count("EtichettaEsatti"), "1");
    EXPECT_EQ(t.player.played.size(), 1);
    // The answered tick 7 keeps its label 907 and stays red, and the asked tick 3 turns red as
    // well.
    EXPECT_EQ(shownLabels(), (QStringList{"900", "907", "910", "920"}));
    EXPECT_EQ(s->line().askedTick(), 3);
    EXPECT_EQ(tickLine(3)->colour(), Red);
    EXPECT_EQ(tickLine(7)->colour(), Red);
    EXPECT_EQ(box()->text(), "");
    EXPECT_TRUE(boxHasFocus());
    EXPECT_TRUE(t.random.empty());
}

TEST_F(NumberLineScreens, TensLineFrom89AsksTick13For1020)
{
    // On the tens line each tick adds ten: 890 + 13 * 10 = 1020 at tick 13.
    NumberLineScreen* s = open("FormGradi2", {tensStart(89), tick(13)});
    EXPECT_EQ(shownLabels(), (QStringList{"890", "990", "1090"}));
    t.random.push({Praise, tick(2)});
    answer("1020");
    EXPECT_EQ(count("EtichettaEsatti"), "1");
    EXPECT_EQ(label(13)->text(), "1020");
    EXPECT_EQ(s->line().askedTick(), 2);
}

TEST_F(NumberLineScreens, MixedLinesDrawTheirGraduationFirst)
{
    // The first draw picks the graduation before the start and tick are drawn; here it yields the
    // tens layout 50, 150, 250.
    open("FormGradi3", {0.25, tensStart(5), tick(3)});
    EXPECT_EQ(shownLabels(), (QStringList{"50", "150", "250"}));
}

TEST_F(NumberLineScreens, WrongAnswersKeepTheTickAndTheTextAndEmptyEnterDoesNothing)
{
    NumberLineScreen* s = open("FormGradi1", {unitsStart(900), tick(7)});
    // Enter on an empty box judges nothing: no counter changes and no sound plays.
    t.key("Text1", Qt::Key_Return);
    EXPECT_EQ(count("EtichettaErrati"), "0");
    EXPECT_TRUE(t.player.played.isEmpty());

    // A text of commas reads 0 and 1,5 reads 1: both wrong, neither crashes.
    for (const char* typed : {"906", ",,,,", "9,07"}) {
        answer(QString::fromLatin1(typed));
        // A wrong answer leaves its text in the box and the focus on it, so the child can edit the
        // answer.
        EXPECT_EQ(box()->text(), QString::fromLatin1(typed));
        EXPECT_TRUE(boxHasFocus());
    }
    EXPECT_EQ(count("EtichettaErrati"), "3");
    EXPECT_EQ(count("EtichettaEsatti"), "0");
    // Each wrong answer plays one sound, while the asked tick and its hidden label stay as they
    // were.
    EXPECT_EQ(t.player.played.size(), 3);
    EXPECT_EQ(s->line().askedTick(), 7);
    EXPECT_FALSE(label(7)->isVisible());
}

TEST_F(NumberLineScreens, TheBoxTakesDigitsCommaAndEditingKeysOnly)
{
    open("FormGradi1", {unitsStart(900), tick(7)});
    // Letters, the space, the minus and the dot are all dropped, leaving 907.
    t.type("Text1", "9a0 -x.7");
    EXPECT_EQ(box()->text(), "907");
    t.key("Text1", Qt::Key_Home);
    // Some window systems give Delete the control character 127 as its text.
    QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    // From Home, Delete removes the 9 under the cursor even though its key text is the control
    // character.
    EXPECT_EQ(box()->text(), "07");
    t.key("Text1", Qt::Key_End);
    t.key("Text1", Qt::Key_Backspace);
    // The box holds "0" before this, so only ",12" of the typed text fits.
    t.type("Text1", ",12345");
    EXPECT_EQ(box()->text(), "0,12");  // at most four characters
}

TEST_F(NumberLineScreens, TheSixthQuestionIsOnANewLineAndTheCountsGoOn)
{
    // The line starts at 100 and first asks tick 1, which stands for 101.
    NumberLineScreen* s = open("FormGradi1", {unitsStart(100), tick(1)});
    // The wrong answer leaves tick 1 asked, so the loop's first answer, 101, is still right.
    answer("5");  // one wrong answer on the way
    // For i = 1 the loop answers 101 on tick 1 and draws tick 2; for i = 4 it answers 104 and
    // draws tick 5.
    for (int i = 1; i <= 4; ++i) {
        t.random.push({Praise, tick(i + 1)});
        answer(QString::number(100 + i));
    }
    // 105 is the fifth right answer on this line, so after the praise a new start, 300, and a new
    // tick, 19, are drawn.
    t.random.push({Praise, unitsStart(300), tick(19)});
    answer("105");
    EXPECT_EQ(s->line().startValue(), 300);
    EXPECT_EQ(shownLabels(), (QStringList{"300", "310", "320"}));
    // The ticks answered on the old line go back to black on the new one.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(tickLine(i)->colour(), Black) << i;
    EXPECT_EQ(count("EtichettaEsatti"), "5");
    EXPECT_EQ(count("EtichettaErrati"), "1");
    t.random.push({Praise, tick(4)});
    // 300 + 19 = 319, and the right count carries on from 5 to 6 across lines.
    answer("319");
    EXPECT_EQ(count("EtichettaEsatti"), "6");
    EXPECT_TRUE(t.random.empty());
}

TEST_F(NumberLineScreens, LineTicksAndLabelsFollowEveryRescale)
{
    open("FormGradi1", {unitsStart(900), tick(7)});
    t.random.push({Praise, tick(3)});
    answer("907");
    for (QSize size : {QSize(800, 600), QSize(1600, 1000)}) {
        t.resize(size);
        const int width = t.current()->canvas()->width();
        LineControl* line = t.find<LineControl>("Line1");
        // The canvas width is split into 9450 units, with the line running from unit 525 to unit
        // 8925. Tick i sits at 525 + 420 * i, so tick 10 falls at 4725, half the width, and tick
        // 20 at 8925, the line's right end. Each position is allowed 2 pixels of rounding.
        EXPECT_NEAR(line->ends().x1(), width * 525.0 / 9450, 2) << size.width();
        EXPECT_NEAR(line->ends().x2(), width * 8925.0 / 9450, 2) << size.width();
        for (int i : {0, 7, 10, 20}) {
            const QLineF tk = tickLine(i)->ends();
            EXPECT_NEAR(tk.x1(), width * (525.0 + 420 * i) / 9450, 2) << i;
            // Each tick's lower end meets the line exactly.
            EXPECT_EQ(tk.y2(), line->ends().y1()) << i;  // down to the line
            const QRect l = label(i)->geometry();
            EXPECT_NEAR(l.center().x(), tk.x1(), 2) << i;
            EXPECT_LE(l.bottom(), tk.y1()) << i;          // above its tick
            // A label may be at most 2 pixels narrower than its size hint, so its text is not cut
            // off.
            EXPECT_GE(l.width(), label(i)->sizeHint().width() - 2) << i;
        }
        // Short ticks are shorter than the numbered ones.
        EXPECT_LT(tickLine(7)->ends().length(), tickLine(10)->ends().length());
        // Neighbouring labels do not run into each other.
        EXPECT_LT(label(7)->geometry().right(), tickLine(8)->ends().x1());
    }
}

TEST_F(NumberLineScreens, TicksSayWhatTheyShow)
{
    // The language is loaded before opening so the names come from strings 0380 to 0383, with the
    // line's ends filled into %1 and %2.
    t.useLanguage("English", "[Strings]\n0380=\"The number line from %1 to %2\"\n"
                             "0381=\"Which number goes on the red mark?\"\n0382=\"A mark with no number\"\n"
                             "0383=\"The number %1 goes here\"\n");
    open("FormGradi1", {unitsStart(900), tick(7)});
    EXPECT_EQ(t.find<QWidget>("Line1")->accessibleName(), "The number line from 900 to 920");
    EXPECT_EQ(tickLine(7)->accessibleName(), "Which number goes on the red mark?");
    EXPECT_EQ(box()->accessibleName(), "Which number goes on the red mark?");
    EXPECT_EQ(tickLine(6)->accessibleName(), "A mark with no number");
    // A numbered tick names its number, here 910.
    EXPECT_EQ(tickLine(10)->accessibleName(), "The number 910 goes here");
    t.random.push({Praise, tick(3)});
    answer("907");
    // Once answered, tick 7 names its number and the question moves to the newly asked tick 3.
    EXPECT_EQ(tickLine(7)->accessibleName(), "The number 907 goes here");
    EXPECT_EQ(tickLine(3)->accessibleName(), "Which number goes on the red mark?");
}

TEST_F(NumberLineScreens, TheMenuOpensEachLineAndTheExitLeadsBack)
{
    // Screens opened from the menu take draws nobody scripted, so every such draw returns 0.3.
    t.random.setFallback(0.3);
    for (const char* command : {"Command10", "Command11", "Command12"}) {
        t.open("FormMenuGrafici");
        ASSERT_TRUE(t.find<QWidget>(command)->isEnabled()) << command;
        t.click(command);
        EXPECT_TRUE(t.currentName().startsWith("FormGradi")) << command;
        // A true answer is queued for the dialog the exit may raise, before the exit is triggered.
        t.dialogs.answers.push_back(true);
        t.trigger("mnuEsci");
        EXPECT_EQ(t.currentName(), "FormMenuGrafici");
    }
}

} // namespace

// The question is written above the line, clear of its labels, at either
// text size; with large text the asked tick stands out from the red ones
// already answered.
TEST(NumberLineLargeText, TheQuestionIsWrittenAndTheAskedTickIsThicker)
{
    // Each pass builds its own TestApp, so the text size and language settings of one pass do not
    // reach the other.
    for (const bool large : {false, true}) {
        TestApp t;
        t.writeLanguage(QStringLiteral("Italiano"),
                        QStringLiteral("[Strings]\n0381=\"Quale numero va sulla tacca rossa?\"\n"));
        t.writeSettings(QStringLiteral("Italiano"));
        // The text size is set before the screen opens, so the screen is built at that size.
        t.app.state.largeText = large;
        t.random.push({unitsStart(900), tick(7)});
        // Draws after the scripted start and tick, such as sounds, all return 0.1.
        t.random.setFallback(0.1);
        t.open(QStringLiteral("FormGradi1"));
        auto* question = t.find<QLabel>("EtichettaDomanda");
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(question->text(), QStringLiteral("Quale numero va sulla tacca rossa?"));
        const int asked = t.find<LineControl>("Line2", 7)->width();
        const int plain = t.find<LineControl>("Line2", 6)->width();
        const int numbered = t.find<LineControl>("Line2", 10)->width();
        // Only with large text is the asked tick wider than a plain one.
        EXPECT_EQ(asked > plain, large);
        // Numbered ticks are as wide as plain ones at both text sizes.
        EXPECT_EQ(plain, numbered);
        // The question stands clear of the labels of the line.
        EXPECT_LE(question->geometry().bottom(), t.find<QLabel>("Label3", 10)->geometry().top());
    }
}
