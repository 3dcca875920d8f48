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

// Filled table cells are Green and empty ones LightYellow.
const QColor Green(0, 192, 0);
const QColor LightYellow(255, 255, 192);

// Fixture that opens FormC100 on a table with k filled cells; the first draw, 0.2, sets the
// background colour and the second, fractionFor(k, 101), gives k.
struct TableSumScreen
{
    TestApp t;

    explicit TableSumScreen(int k)
    {
        t.random.setFallback(0.0);
        // String 0400 is the spoken name of an empty cell.
        t.useLanguage(QStringLiteral("Prova"), QStringLiteral("[Strings]\n0400=\"vuota\"\n"));
        t.random.push({0.2, fractionFor(k, 101)});
        t.open(QStringLiteral("FormC100"));
    }
    Cell* cell(int i) const { return t.find<Cell>(QStringLiteral("Numero"), i); }
    QLabel* label(int i) const { return t.find<QLabel>(QStringLiteral("EtichettaNumero"), i); }
    QLineEdit* box() const { return t.find<QLineEdit>(QStringLiteral("Text1")); }
    QString right() const { return t.find<QLabel>(QStringLiteral("EtichettaEsatti"))->text(); }
    QString wrong() const { return t.find<QLabel>(QStringLiteral("EtichettaErrati"))->text(); }
    void answer(const QString& typed)
    {
        box()->clear();
        t.type(QStringLiteral("Text1"), typed);
        t.key(QStringLiteral("Text1"), Qt::Key_Return);
    }
};

TEST(TableSumScreen, FillsKCellsAndNumbersTheWholeTableAfterTheRightAnswer)
{
    TableSumScreen s(37);
    // The background comes from the first scripted draw, 0.2.
    EXPECT_EQ(s.t.current()->background(), TestApp::colourFor(0.2));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s.cell(i)->fill(), i < 37 ? Green : LightYellow) << i;
        // Filled cells show their numbers 1 to k, and the rest show no text.
        EXPECT_EQ(s.cell(i)->text(), i < 37 ? QString::number(i + 1) : QString()) << i;
    }
    EXPECT_EQ(spokenName(s.cell(36)), QStringLiteral("37"));
    EXPECT_EQ(spokenName(s.cell(37)), QStringLiteral("vuota"));
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 37 + "));
    EXPECT_EQ(s.label(1)->text(), QStringLiteral(" = 100"));
    EXPECT_EQ(s.t.current()->focusWidget(), s.box());
    EXPECT_TRUE(s.t.find<QPushButton>(QStringLiteral("BottoneAvanti"))->isVisible());

    // Return on an empty box is not judged.
    s.t.key(QStringLiteral("Text1"), Qt::Key_Return);
    EXPECT_EQ(s.wrong(), QStringLiteral("0"));
    s.answer(QStringLiteral("64"));
    s.answer(QStringLiteral("6,3"));  // reads 6
    EXPECT_EQ(s.wrong(), QStringLiteral(" 2"));
    // A wrong answer leaves the typed text in the box, and the table stays unnumbered past cell
    // 36.
    EXPECT_EQ(s.box()->text(), QStringLiteral("6,3"));
    EXPECT_EQ(s.cell(37)->text(), QString());

    // MenuAzzera resets the counters only; the table and the problem stay as they are.
    s.t.trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(s.wrong(), QStringLiteral("0"));
    EXPECT_EQ(s.cell(36)->text(), QStringLiteral("37"));
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 37 + "));

    // "63.0" is read as the number 63, which completes 37 to 100. The whole table is then numbered
    // 1 to 100, while the fills still show only the 37 given cells.
    s.answer(QStringLiteral("63.0"));
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s.cell(i)->text(), QString::number(i + 1)) << i;
        EXPECT_EQ(s.cell(i)->fill(), i < 37 ? Green : LightYellow) << i;
    }
    EXPECT_EQ(spokenName(s.cell(99)), QStringLiteral("100"));
    EXPECT_FALSE(s.box()->isEnabled());
    EXPECT_EQ(s.t.current()->focusWidget(), s.t.find<QPushButton>(QStringLiteral("BottoneAvanti")));

    // "avanti" takes the colour draw 0.7 and then fractionFor(100, 101), giving a full table that
    // needs 0.
    s.t.random.push({0.7, fractionFor(100, 101)});
    s.t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(s.t.current()->background(), TestApp::colourFor(0.7));
    EXPECT_TRUE(s.box()->isEnabled());
    EXPECT_TRUE(s.box()->text().isEmpty());
    EXPECT_EQ(s.cell(99)->fill(), Green);
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 100 + "));
    s.answer(QStringLiteral("0"));
    EXPECT_EQ(s.right(), QStringLiteral(" 2"));
}

TEST(TableSumScreen, EmptyTableWantsAHundred)
{
    // With no filled cell the answer must be 100, so "10" counts as wrong.
    TableSumScreen s(0);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(s.cell(i)->fill(), LightYellow) << i;
    EXPECT_EQ(s.label(0)->text(), QStringLiteral(" 0 + "));
    s.answer(QStringLiteral("10"));
    EXPECT_EQ(s.wrong(), QStringLiteral(" 1"));
    s.answer(QStringLiteral("100"));
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
}

// At each of the three window sizes the left label, the box and the right label must sit edge to
// edge, and the left label must be wide enough for its text.
TEST(TableSumScreen, TheEquationStaysInOneRowAtAnySize)
{
    TableSumScreen s(37);
    for (QSize size : {QSize(1024, 768), QSize(1600, 900), QSize(640, 480)}) {
        s.t.resize(size);
        const QRect left = s.label(0)->geometry();
        const QRect box = s.box()->geometry();
        const QRect right = s.label(1)->geometry();
        EXPECT_EQ(box.left(), left.left() + left.width()) << size.width();
        EXPECT_EQ(right.left(), box.left() + box.width()) << size.width();
        EXPECT_EQ(box.height(), right.height());
        EXPECT_GE(left.width(), s.label(0)->fontMetrics().horizontalAdvance(s.label(0)->text()));
        // To the right of the table.
        EXPECT_GT(left.left(), s.cell(9)->geometry().right()) << size.width();
    }
}

} // namespace
