// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tables/SpokenName.h"
#include "framework/CellGrid.h"
#include "exercises/tables/HundredTable.h"
#include "framework/ChildStyle.h"
#include "support/TestApp.h"
#include "support/Fractions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

namespace {

// Drives the hundred-table screens through their widgets. On Form100Trova2 the child finds a drawn
// number by scrolling to its hundred and clicking its cell; on Form100Ricon2 the child types the
// number of a red cell. The tests also cover the menu buttons that open the table screens, and the
// keys and bar arrows that change the hundred. TableScreen scripts the first draws, a background
// colour and then the problem, and wraps lookups of cells, counters, the forward button, the bar
// and the box. Cells run 0 to 99 row by row, and the bar's value is the hundred added to each, so
// cell 45 on hundred 2 stands for 245.
const QColor LightGreen(192, 255, 192);
const QColor Red(255, 0, 0);

// A hundred-table screen opened with its first problem scripted.
struct TableScreen
{
    TestApp t;

    // A given language is loaded before opening so the screen's strings come from it. Draws are
    // queued before open because the problem is drawn while the screen opens.
    explicit TableScreen(const char* name, std::initializer_list<double> draws, const QString& language = {})
    {
        t.random.setFallback(0.0);  // praise sounds draw too
        if (!language.isEmpty())
            t.useLanguage(QStringLiteral("Prova"), language);
        t.random.push(draws);
        t.open(QString::fromLatin1(name));
    }
    // Numero cells are found by index 0 to 99.
    Cell* cell(int i) const { return t.find<Cell>(QStringLiteral("Numero"), i); }
    QString text(int i) const { return cell(i)->text(); }
    QString right() const { return t.find<QLabel>(QStringLiteral("EtichettaEsatti"))->text(); }
    QString wrong() const { return t.find<QLabel>(QStringLiteral("EtichettaErrati"))->text(); }
    QPushButton* next() const { return t.find<QPushButton>(QStringLiteral("BottoneAvanti")); }
    QScrollBar* scroll() const { return t.find<QScrollBar>(QStringLiteral("HScroll1")); }
    QLineEdit* box() const { return t.find<QLineEdit>(QStringLiteral("Text1")); }
    // Clicks on the arrow at one end of the scroll bar.
    void scrollRight(int steps) { clickArrow(steps, true); }
    void scrollLeft(int steps) { clickArrow(steps, false); }
    // Clicks 3 pixels inside the chosen end at half height, which lands on that end's arrow. Each
    // click is flushed so the bar applies one step before the next click.
    void clickArrow(int steps, bool right)
    {
        QScrollBar* bar = scroll();
        const QPoint at(right ? bar->width() - 3 : 3, bar->height() / 2);
        for (int i = 0; i < steps; ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
            TestApp::flush();
        }
    }
    void answer(const QString& typed)
    {
        box()->clear();
        t.type(QStringLiteral("Text1"), typed);
        t.key(QStringLiteral("Text1"), Qt::Key_Return);
    }
    // The cells that show a text.
    QList<int> numbered() const
    {
        QList<int> out;
        for (int i = 0; i < 100; ++i)
            if (!text(i).isEmpty())
                out << i;
        return out;
    }
};

// Lists the first row, 0 to 9, and the first column, 10, 20 up to 90: 19 cells, the ones the
// medium level numbers.
QList<int> edges()
{
    QList<int> out;
    for (int i = 0; i < 100; ++i)
        if (i < 10 || i % 10 == 0)
            out << i;
    return out;
}

TEST(FindNumberScreen, OpensOnTheEdgesOfTheFirstHundredAndFacileNumbersEveryCell)
{
    // The 0.3 draw sets the background through colourFor, and the second draw makes the target
    // 345.
    TableScreen s("Form100Trova2", {0.3, fractionFor(345, 999)});
    EXPECT_EQ(s.t.current()->background(), TestApp::colourFor(0.3));
    // Number texts carry a leading space, as in " 345".
    EXPECT_EQ(s.t.find<QLabel>(QStringLiteral("EtichettaNumero"))->text(), QStringLiteral(" 345"));
    EXPECT_EQ(s.numbered(), edges());
    EXPECT_EQ(s.text(7), QStringLiteral(" 7"));
    EXPECT_EQ(s.text(90), QStringLiteral(" 90"));
    auto* easy = s.t.find<QAction>(QStringLiteral("mnuFacile"));
    auto* medium = s.t.find<QAction>(QStringLiteral("mnuMedia"));
    EXPECT_FALSE(easy->isChecked());
    // The medium level is the one ticked when the screen opens.
    EXPECT_TRUE(medium->isChecked());
    // The forward button is shown from the start but stays disabled until the number is found.
    EXPECT_FALSE(s.next()->isEnabled());
    EXPECT_TRUE(s.next()->isVisible());

    s.t.trigger(QStringLiteral("mnuFacile"));
    EXPECT_EQ(s.numbered().size(), 100);
    EXPECT_EQ(s.text(45), QStringLiteral(" 45"));
    EXPECT_TRUE(easy->isChecked());
    EXPECT_FALSE(medium->isChecked());
    s.t.trigger(QStringLiteral("mnuFacile"));  // chosen again: stays ticked
    EXPECT_TRUE(easy->isChecked());

    // Three clicks move to hundred 3, so cell 0 reads 300 and cell 99 reads 399.
    s.scrollRight(3);
    EXPECT_EQ(s.scroll()->value(), 3);
    EXPECT_EQ(s.text(0), QStringLiteral(" 300"));
    EXPECT_EQ(s.text(99), QStringLiteral(" 399"));
    // The Right key on the bar steps one hundred, to 4.
    s.t.key(QStringLiteral("HScroll1"), Qt::Key_Right);
    EXPECT_EQ(s.text(0), QStringLiteral(" 400"));
    // 4 + 8 would be 12, but the value stops at 9, so cell 99 reads 999.
    s.scrollRight(8);  // the bar ends at 9
    EXPECT_EQ(s.text(99), QStringLiteral(" 999"));

    // Back at medium only the edges of hundred 9 are numbered, so cell 10 reads 910.
    s.t.trigger(QStringLiteral("mnuMedia"));
    EXPECT_EQ(s.numbered(), edges());
    EXPECT_EQ(s.text(10), QStringLiteral(" 910"));
    EXPECT_FALSE(easy->isChecked());
    EXPECT_TRUE(medium->isChecked());
    // Only texts change: no cell turned red, none was disabled.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s.cell(i)->fill(), LightGreen) << i;
        EXPECT_TRUE(s.cell(i)->isEnabled()) << i;
    }
}

TEST(FindNumberScreen, TheRightCellOnTheRightHundredIsFoundAndLocksTheTable)
{
    TableScreen s("Form100Trova2", {0.3, fractionFor(345, 999)});
    s.scrollRight(2);
    s.t.click(QStringLiteral("Numero"), 45);  // stands for 245
    // The wrong counter gets a leading space once it counts, while the untouched right counter
    // still reads "0". A wrong click leaves its cell green.
    EXPECT_EQ(s.wrong(), QStringLiteral(" 1"));
    EXPECT_EQ(s.right(), QStringLiteral("0"));
    EXPECT_EQ(s.cell(45)->fill(), LightGreen);

    s.scrollRight(1);
    // On hundred 3, cell 54 stands for 354, which is wrong.
    s.t.click(QStringLiteral("Numero"), 54);
    EXPECT_EQ(s.wrong(), QStringLiteral(" 2"));
    // Cell 45 on hundred 3 is 345: it counts as right, turns red and enables the forward button.
    s.t.click(QStringLiteral("Numero"), 45);
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
    EXPECT_EQ(s.cell(45)->fill(), Red);
    EXPECT_TRUE(s.next()->isEnabled());

    // Nothing reacts until "avanti"; the bar still scrolls the texts.
    for (int i : {0, 45, 99})
        s.t.click(QStringLiteral("Numero"), i);
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
    EXPECT_EQ(s.wrong(), QStringLiteral(" 2"));
    // The scroll goes on working after the lock; scrolling right and back left returns to hundred
    // 3 for the next problem.
    s.scrollRight(1);
    EXPECT_EQ(s.text(0), QStringLiteral(" 400"));
    EXPECT_EQ(s.cell(45)->fill(), Red);
    s.scrollLeft(1);

    // The next problem draws background 0.6 and target 300.
    s.t.random.push({0.6, fractionFor(300, 999)});
    s.t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(s.t.current()->background(), TestApp::colourFor(0.6));
    EXPECT_EQ(s.t.find<QLabel>(QStringLiteral("EtichettaNumero"))->text(), QStringLiteral(" 300"));
    EXPECT_FALSE(s.next()->isEnabled());
    EXPECT_EQ(s.scroll()->value(), 3);  // the table stays where the child left it
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s.cell(i)->fill(), LightGreen) << i;
        EXPECT_TRUE(s.cell(i)->isEnabled()) << i;
    }
    // Cell 0 on hundred 3 is 300, and the right count goes on to 2.
    s.t.click(QStringLiteral("Numero"), 0);
    EXPECT_EQ(s.right(), QStringLiteral(" 2"));
    EXPECT_EQ(s.cell(0)->fill(), Red);
}

TEST(FindNumberScreen, CellsSayTheirNumberOrEmptyAndMarked)
{
    // String 0400 names an empty cell, 0401 a marked one and 0407 the bar.
    TableScreen s("Form100Trova2", {0.3, fractionFor(7, 999)},
                  QStringLiteral("[Strings]\n0400=\"vuota\"\n0401=\"segnata\"\n0407=\"scegli il centinaio\"\n"));
    // The spoken name drops the leading space of the cell text.
    EXPECT_EQ(spokenName(s.cell(7)), QStringLiteral("7"));
    EXPECT_EQ(spokenName(s.cell(90)), QStringLiteral("90"));
    EXPECT_EQ(spokenName(s.cell(55)), QStringLiteral("vuota"));
    EXPECT_EQ(spokenName(s.scroll()), QStringLiteral("scegli il centinaio"));
    s.t.click(QStringLiteral("Numero"), 7);
    // Clicking the target cell appends the marked string to its name.
    EXPECT_EQ(spokenName(s.cell(7)), QStringLiteral("7, segnata"));
    s.t.trigger(QStringLiteral("mnuFacile"));
    // At the easy level every cell has a number, so cell 55 says 55 instead of the empty string.
    EXPECT_EQ(spokenName(s.cell(55)), QStringLiteral("55"));
}

TEST(RecogniseNumberScreen, TheRedCellIsReadFromTheEdgesOfTheHundredShown)
{
    // The draws are background 0.4, then cell 7, then hundred 6, so the red cell stands for 607.
    TableScreen s("Form100Ricon2", {0.4, fractionFor(7, 99), fractionFor(6, 10)},
                  QStringLiteral("[Strings]\n0400=\"vuota\"\n0401=\"segnata\"\n"));
    EXPECT_EQ(s.t.current()->background(), TestApp::colourFor(0.4));
    EXPECT_EQ(s.numbered(), edges());
    // The edges of hundred 6 are numbered, so cell 10 reads 610.
    EXPECT_EQ(s.text(10), QStringLiteral(" 610"));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(s.cell(i)->fill(), i == 7 ? Red : LightGreen) << i;
    // Cell 7 lies in the first row, so it shows 607 and is also marked.
    EXPECT_EQ(spokenName(s.cell(7)), QStringLiteral("607, segnata"));
    EXPECT_EQ(spokenName(s.box()), QStringLiteral("quale numero è rosso?"));
    // The answer box takes the focus when the screen opens.
    EXPECT_EQ(s.t.current()->focusWidget(), s.box());

    s.t.key(QStringLiteral("Text1"), Qt::Key_Return);  // nothing typed: nothing judged
    EXPECT_EQ(s.wrong(), QStringLiteral("0"));

    s.answer(QStringLiteral("670"));
    EXPECT_EQ(s.wrong(), QStringLiteral(" 1"));
    s.t.key(QStringLiteral("Text1"), Qt::Key_Return);  // each Enter counts once
    EXPECT_EQ(s.wrong(), QStringLiteral(" 2"));
    EXPECT_EQ(s.box()->text(), QStringLiteral("670"));

    s.answer(QStringLiteral("6a07,25"));  // the letter is not taken; the comma ends the number
    EXPECT_EQ(s.box()->text(), QStringLiteral("607,25"));
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
    // A right answer disables the box and enables the forward button.
    EXPECT_FALSE(s.box()->isEnabled());
    EXPECT_TRUE(s.next()->isEnabled());

    // The next problem draws background 0.1, then cell 55 and hundred 0, so the expected number is
    // 55.
    s.t.random.push({0.1, fractionFor(55, 99), fractionFor(0, 10)});
    s.t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(s.cell(7)->fill(), LightGreen);
    EXPECT_EQ(s.cell(55)->fill(), Red);
    // Cell 55 is not an edge, so it is spoken as empty and marked.
    EXPECT_EQ(spokenName(s.cell(55)), QStringLiteral("vuota, segnata"));
    // On hundred 0 cell 7 now reads 7.
    EXPECT_EQ(s.text(7), QStringLiteral(" 7"));
    EXPECT_TRUE(s.box()->isEnabled());
    EXPECT_TRUE(s.box()->text().isEmpty());
    EXPECT_FALSE(s.next()->isEnabled());
    // Leading zeros are ignored: 0055 reads as 55.
    s.answer(QStringLiteral("0055"));
    EXPECT_EQ(s.right(), QStringLiteral(" 2"));
}

TEST(RecogniseNumberScreen, LeadingZerosAndDecimalsAfterACommaReadAsTheNumber)
{
    // Each text gets a fresh screen, so each is judged as the first answer.
    for (const char* typed : {"607", "0607", "607,9"}) {
        TableScreen s("Form100Ricon2", {0.4, fractionFor(7, 99), fractionFor(6, 10)});
        s.answer(QString::fromLatin1(typed));
        EXPECT_EQ(s.right(), QStringLiteral(" 1")) << typed;
    }
}

TEST(TablesMenu, TheFiveTableAndSquareButtonsOpenTheirScreens)
{
    // Each button is paired with the screen it should open; every case gets a fresh TestApp, and
    // unscripted draws return 0.5.
    struct Case { const char* button; const char* screen; };
    for (const Case c : {Case{"Command22", "FormC100"}, Case{"Command8", "Form100Trova2"},
                         Case{"Command9", "Form100Ricon2"}, Case{"Command26", "Form100g"},
                         Case{"Command27", "Form500g"}}) {
        TestApp t;
        t.random.setFallback(0.5);
        t.open(QStringLiteral("FormMenuGrafici"));
        EXPECT_TRUE(t.find<QPushButton>(QString::fromLatin1(c.button))->isEnabled()) << c.button;
        t.click(QString::fromLatin1(c.button));
        EXPECT_EQ(t.currentName(), QString::fromLatin1(c.screen));
        // A true answer is queued for the dialog the exit may raise.
        t.dialogs.answers.push_back(true);
        t.trigger(QStringLiteral("mnuEsci"));
        EXPECT_EQ(t.currentName(), QStringLiteral("FormMenuGrafici"));
    }
}

} // namespace

// The hundred changes by keys wherever the focus is, and the bar's arrows
// are as large as a fingertip at every size of the screen.
TEST(HundredTableScreens, TheHundredChangesByKeysAndTheBarArrowsFitAFinger)
{
    TableScreen s("Form100Trova2", {0.3, fractionFor(345, 999)});
    // PageDown and Plus add one hundred and Minus and PageUp take one away. The second PageUp at
    // hundred 0 stays at 0.
    struct Step { Qt::Key key; int hundred; };
    for (const Step& step : {Step{Qt::Key_PageDown, 1}, Step{Qt::Key_Plus, 2}, Step{Qt::Key_Minus, 1},
                             Step{Qt::Key_PageUp, 0}, Step{Qt::Key_PageUp, 0}}) {
        s.t.press(step.key);
        EXPECT_EQ(s.scroll()->value(), step.hundred);
        EXPECT_EQ(s.text(0).trimmed(), QString::number(step.hundred * 100));
    }
    s.t.press(Qt::Key_End, Qt::ControlModifier);  // the grid has the focus: it moves in it
    EXPECT_EQ(QApplication::focusWidget(), s.cell(99));
    // Twelve presses from hundred 0 would pass 9, but the value stops at LastHundred, and the
    // focus stays on cell 99.
    for (int i = 0; i < 12; ++i)
        s.t.press(Qt::Key_PageDown);
    EXPECT_EQ(s.scroll()->value(), HundredTable::LastHundred);
    EXPECT_EQ(QApplication::focusWidget(), s.cell(99));

    for (QSize size : {QSize(1280, 800), QSize(800, 600), QSize(1920, 1080)}) {
        s.t.resize(size);
        QScrollBar* bar = s.scroll();
        // The option is filled from the bar's own state, so the style returns the arrow rectangles
        // just as the bar lays them out.
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = bar->orientation();
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        o.subControls = QStyle::SC_All;
        // The bar is rendered to an image so the dark pixels inside each arrow can be counted.
        const QImage drawn = bar->grab().toImage();
        for (auto arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
            const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, arrow, bar);
            // Each arrow is at least FingerTip wide, or a third of the bar's width if that is
            // smaller, and never narrower than the bar is tall.
            EXPECT_GE(r.width(), std::min(ChildStyle::FingerTip, bar->width() / 3)) << size.width();
            EXPECT_GE(r.width(), bar->height()) << size.width();
            // Its sign is seen from a child's chair: dark over a good part
            // of the button, not a few pixels in its middle.
            int dark = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    dark += qGray(drawn.pixel(x, y)) < 100;
            const int least = std::min(r.width(), r.height());
            // A pixel counts as dark when its gray is below 100. A 30 by 20 arrow has least = 20,
            // so it needs 20 * 20 / 20 = 20 dark pixels.
            EXPECT_GE(dark, least * least / 20) << size.width();
        }
    }
}
