// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestApp.h"
#include "support/Fractions.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Indices of the three sign buttons in the Comando array.
enum { Greater = 0, Less = 1, Equal = 2 };

struct ComparisonScreen
{
    TestApp t;

    // The first two draws give the left and right numbers, where fractionFor(n − 1, 999) yields n
    // in 1 to 999, and the third gives the background colour.
    ComparisonScreen(int left, int right, double colour = 0.2)
    {
        t.random.setFallback(0.0);  // praise sounds are drawn too
        t.random.push({fractionFor(left - 1, 999), fractionFor(right - 1, 999), colour});
        t.open(QStringLiteral("FormMM"));
    }
    // EtNumero 0 and 1 are the left and right numbers; Label3 shows the sign, which stays hidden
    // until the right button is chosen.
    QString number(int i) const { return t.find<QLabel>(QStringLiteral("EtNumero"), i)->text(); }
    QLabel* sign() const { return t.find<QLabel>(QStringLiteral("Label3")); }
    QPushButton* button(int i) const { return t.find<QPushButton>(QStringLiteral("Comando"), i); }
    QPushButton* next() const { return t.find<QPushButton>(QStringLiteral("BottoneAvanti")); }
    QString right() const { return t.find<QLabel>(QStringLiteral("EtichettaEsatti"))->text(); }
    QString wrong() const { return t.find<QLabel>(QStringLiteral("EtichettaErrati"))->text(); }
    void choose(int i) { t.click(QStringLiteral("Comando"), i); }
};

// Each wrong sign is clicked first and adds one to the wrong counter while "avanti" stays locked;
// the true sign then adds one right and shows its caption.
TEST(ComparisonScreen, OnlyTheTrueSignCountsRight)
{
    struct Case { int left, right, sign; const char* caption; };
    for (const Case c : {Case{500, 50, Greater, ">"}, Case{50, 500, Less, "<"}, Case{7, 7, Equal, "="}}) {
        SCOPED_TRACE(testing::Message() << c.left << " vs " << c.right);
        ComparisonScreen s(c.left, c.right);
        EXPECT_EQ(s.number(0), QString::number(c.left));
        EXPECT_EQ(s.number(1), QString::number(c.right));
        EXPECT_FALSE(s.sign()->isVisible());
        int wrongs = 0;
        for (int i = 0; i < 3; ++i)
            if (i != c.sign) {
                s.choose(i);
                ++wrongs;
                EXPECT_EQ(s.wrong(), QStringLiteral(" %1").arg(wrongs));
                EXPECT_FALSE(s.next()->isEnabled());
            }
        s.choose(c.sign);
        EXPECT_EQ(s.right(), QStringLiteral(" 1"));
        // Two of the three buttons are wrong in every case, so two wrongs are counted.
        EXPECT_EQ(s.wrong(), QStringLiteral(" 2"));
        EXPECT_TRUE(s.sign()->isVisible());
        EXPECT_EQ(s.sign()->text(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(s.next()->isEnabled());
    }
}

TEST(ComparisonScreen, EveryWrongClickCountsAndNoSignReactsAfterTheRightOne)
{
    ComparisonScreen s(500, 50);
    for (int k = 0; k < 3; ++k)
        s.choose(Less);
    EXPECT_EQ(s.wrong(), QStringLiteral(" 3"));
    // Each wrong click plays one sound, so three clicks give three.
    EXPECT_EQ(s.t.player.played.size(), 3);
    s.choose(Greater);
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));

    // After the right sign all three buttons are locked, and clicking them changes no counter. The
    // fourth sound is the one from the right answer.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.button(i)->isEnabled());
        s.choose(i);
    }
    EXPECT_EQ(s.right(), QStringLiteral(" 1"));
    EXPECT_EQ(s.wrong(), QStringLiteral(" 3"));
    EXPECT_EQ(s.t.player.played.size(), 4);

    // The next problem scripts 1 against 999 and the colour 0.7.
    s.t.random.push({fractionFor(1 - 1, 999), fractionFor(999 - 1, 999), 0.7});
    s.t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(s.number(0), QStringLiteral("1"));
    EXPECT_EQ(s.number(1), QStringLiteral("999"));
    EXPECT_EQ(s.t.current()->background(), TestApp::colourFor(0.7));
    EXPECT_FALSE(s.sign()->isVisible());
    EXPECT_FALSE(s.next()->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.button(i)->isEnabled());
    s.choose(Less);
    EXPECT_EQ(s.right(), QStringLiteral(" 2"));
}

} // namespace
