// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/abacus/AbacusBuildScreen.h"
#include "exercises/abacus/AbacusScreenFixture.h"
#include "support/PosedNumber.h"

using namespace abacustest;

namespace {

// floor(r * max) + 1 = n.
double toBuild(int n, int maxNumber = 999)
{
    // The build screen adds one to floor(r * max), so n - 1 goes to pick; for n = 345 that is
    // pick(344, 999), and the screen turns the fraction back into 344 + 1.
    return pick(n - 1, maxNumber);
}

// A build screen open on the number n (background colour first).
void openOn(TestApp& t, const char* screen, int n)
{
    // Italian words make the label read TRECENTOQUARANTACINQUE for 345, which the tests below
    // compare letter by letter.
    t.app.state.numberWordsLanguage = WordsLanguage::Italian;
    t.random.setFallback(0.0);   // praise sounds draw too
    t.random.push({0.3, toBuild(n)});
    // Both draws are queued before opening, because opening the screen already poses the first
    // problem and takes them.
    t.open(QString::fromLatin1(screen));
}

} // namespace

TEST(AbacusBuildScreen, BuildTheNumberThenConfirm)
{
    TestApp t;
    openOn(t, "Form999a", 345);
    EXPECT_EQ(textOf(t, "EtichettaNumero"), QStringLiteral("TRECENTOQUARANTACINQUE"));
    EXPECT_TRUE(t.find<QWidget>(QStringLiteral("BottoneAvanti"))->isVisible());
    EXPECT_FALSE(enabled(t, "BottoneAvanti"));

    // An empty abacus is never right.
    t.click(QStringLiteral("BottoneConferma"));
    // The wrong count shows with a leading blank, " 1", while a zero count shows as "0", as the
    // blocks tests also expect.
    EXPECT_EQ(textOf(t, "EtichettaErrati"), QStringLiteral(" 1"));

    // Three hundreds, four tens and six units, then one unit taken off below, leave 345.
    clicks(t, "Bot_h", 3);
    clicks(t, "Bot_da", 4);
    clicks(t, "Bot_u", 6);
    rightClick(t, "Bot_u");
    // Each character is the place of one shown bead: five beads, in places 0 to 4, after six put
    // on and one taken off.
    EXPECT_EQ(shownPlaces(t, "pal_u"), "01234");
    t.click(QStringLiteral("BottoneConferma"));
    EXPECT_EQ(textOf(t, "EtichettaEsatti"), QStringLiteral(" 1"));
    EXPECT_EQ(textOf(t, "EtichettaErrati"), QStringLiteral(" 1"));
    EXPECT_TRUE(enabled(t, "BottoneAvanti"));
    EXPECT_FALSE(enabled(t, "BottoneConferma"));
    EXPECT_FALSE(enabled(t, "Bot_ricomincia"));
    EXPECT_TRUE(enabled(t, "Bot_h"));   // the beads stay usable

    // The next number must be queued before "avanti", which draws a new colour and then the
    // number.
    t.random.push({0.3, toBuild(7)});
    t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(textOf(t, "EtichettaNumero"), QStringLiteral("SETTE"));
    // A new problem clears every wire.
    EXPECT_EQ(shownBeads(t, "pal_h") + shownBeads(t, "pal_da") + shownBeads(t, "pal_u"), 0);
    EXPECT_TRUE(enabled(t, "BottoneConferma"));
    EXPECT_TRUE(enabled(t, "Bot_ricomincia"));
    EXPECT_FALSE(enabled(t, "BottoneAvanti"));
}

TEST(AbacusBuildScreen, WiresHoldNineAndRestartKeepsTheProblem)
{
    TestApp t;
    openOn(t, "Form999a", 12);
    // Taking a bead off an empty wire leaves it at zero rather than going below.
    rightClick(t, "Bot_da");   // nothing to take off
    EXPECT_EQ(shownBeads(t, "pal_da"), 0);
    // Twelve clicks still show nine beads, since a wire holds at most nine.
    clicks(t, "Bot_h", 12);
    EXPECT_EQ(shownBeads(t, "pal_h"), 9);
    // Space puts a bead on, Delete takes one off, for children who use keys.
    t.key(QStringLiteral("Bot_u"), Qt::Key_Space);
    t.key(QStringLiteral("Bot_u"), Qt::Key_Space);
    t.key(QStringLiteral("Bot_u"), Qt::Key_Delete);
    EXPECT_EQ(shownBeads(t, "pal_u"), 1);
    // 900 + 1 = 901, not 12, so this confirm counts one wrong answer.
    t.click(QStringLiteral("BottoneConferma"));

    // Restarting clears the beads but keeps the number and the wrong count, and draws nothing, so
    // the queue stays empty.
    t.click(QStringLiteral("Bot_ricomincia"));
    EXPECT_EQ(shownBeads(t, "pal_h") + shownBeads(t, "pal_u"), 0);
    EXPECT_EQ(textOf(t, "EtichettaNumero"), QStringLiteral("DODICI"));
    EXPECT_EQ(textOf(t, "EtichettaErrati"), QStringLiteral(" 1"));
    EXPECT_TRUE(t.random.remaining() == 0);
}

TEST(AbacusBuildScreen, WordsAndDigitsMenuPosesANewNumberOnlyOnAChange)
{
    TestApp t;
    openOn(t, "Form999a", 5);
    clicks(t, "Bot_u", 5);
    t.click(QStringLiteral("BottoneConferma"));

    // After a right answer the new number waits for "avanti" to be confirmed.
    t.random.push({0.3, toBuild(608)});
    // Switching to digits after a right answer poses 608 at once, with a leading blank, in a
    // 48-point font, but confirm stays off until "avanti" is pressed.
    t.trigger(QStringLiteral("MenuCifre"));
    EXPECT_EQ(textOf(t, "EtichettaNumero"), QStringLiteral(" 608"));
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("EtichettaNumero"))->font().pointSizeF(), 48);
    EXPECT_FALSE(enabled(t, "BottoneConferma"));
    EXPECT_TRUE(enabled(t, "BottoneAvanti"));
    EXPECT_TRUE(t.find<QAction>(QStringLiteral("MenuCifre"))->isChecked());
    EXPECT_FALSE(t.find<QAction>(QStringLiteral("MenuParole"))->isChecked());

    // The ticked item again: nothing new is drawn.
    t.trigger(QStringLiteral("MenuCifre"));
    // Had the ticked item drawn again, the 0.0 fallback would have posed 1 by the formula above,
    // not 608.
    EXPECT_EQ(currentNumberOf(t), 608);
    EXPECT_TRUE(t.find<QAction>(QStringLiteral("MenuCifre"))->isChecked());

    t.random.push({0.3, toBuild(41)});
    t.click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(textOf(t, "EtichettaNumero"), QStringLiteral(" 41"));
    EXPECT_TRUE(enabled(t, "BottoneConferma"));
}

TEST(AbacusBuildScreen, ChosenMaximumHoldsUntilTheScreenOpensAgain)
{
    TestApp t;
    openOn(t, "Form999a", 1);
    t.trigger(QStringLiteral("mnuMassimo"));
    // With maximum 199, floor(0.99999 * 199) + 1 = 198 + 1 = 199, the largest number that choice
    // allows.
    t.random.push({0.3, 0.99999});
    t.click(QStringLiteral("OpzioneNumeroMassimo"), 0);
    EXPECT_EQ(currentNumberOf(t), 199);
    EXPECT_EQ(textOf(t, "EtichettaNumero"), QStringLiteral("CENTONOVANTANOVE"));

    TestApp again;
    again.app.state.maxNumber = 199;
    // A fresh app whose state still holds 199 opens on 999, so opening the screen puts the maximum
    // back to 999.
    openOn(again, "Form999a", 999);
    EXPECT_EQ(currentNumberOf(again), 999);
}

TEST(AbacusBuildScreen, ColouredPartsReadAsOneCentredWord)
{
    struct Case
    {
        int n;
        bool digits;
        const char* parts[3];
        // Indexes of the three labels, 0 green, 1 red, 2 blue, in the order they stand on screen.
        std::array<int, 3> order;   // left to right
    };
    // For 311 the units part "UN" stands before the tens part "DICI", giving TRECENTOUNDICI, so
    // its order is 0, 2, 1; empty parts are skipped below.
    for (const Case& c : {Case{317, false, {"TRECENTO", "DICIA", "SSETTE"}, {0, 1, 2}},
                          Case{311, false, {"TRECENTO", "DICI", "UN"}, {0, 2, 1}},
                          Case{108, false, {"CENTO", "", "OTTO"}, {0, 1, 2}},
                          Case{180, false, {"CENTO", "OTTANTA", ""}, {0, 1, 2}},
                          Case{42, true, {"", "4", "2"}, {0, 1, 2}}}) {
        TestApp t;
        openOn(t, "Form999sem", c.n);
        if (c.digits) {
            // Switching to digits poses a new number, so it needs its own draws.
            t.random.push({0.3, toBuild(c.n)});
            t.trigger(QStringLiteral("MenuCifre"));
        }
        auto* box = t.find<QWidget>(QStringLiteral("Picture1"));
        int right = -1;
        int left = -1;
        for (int i : c.order) {
            auto* part = t.find<QLabel>(QStringLiteral("EtichettaNumero"), i);
            EXPECT_EQ(part->text(), QString::fromLatin1(c.parts[i])) << c.n;
            EXPECT_EQ(part->palette().color(QPalette::WindowText),
                      (std::array{QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 255)})[i]);
            if (part->text().isEmpty())
                continue;
            EXPECT_EQ(part->parentWidget(), box);
            // Each shown part must start within one pixel of where the one before ended, so the
            // parts read as one word.
            if (right >= 0)
                EXPECT_NEAR(part->x(), right, 1) << c.n << " part " << i;
            else
                left = part->x();
            right = part->x() + part->width();
        }
        // Centred in the white box.
        EXPECT_NEAR(left, box->width() - right, 2) << c.n;
    }
}
