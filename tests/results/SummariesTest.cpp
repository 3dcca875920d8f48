// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsQueries.h"
#include "results/ResultsFixture.h"

#include <QTimeZone>

namespace {

// Builds noon of the given day in local time and turns it into UTC, so the stored instant still
// falls on that local day whatever the zone's offset.
QDateTime localNoon(QDate day)
{
    return QDateTime(day, QTime(12, 0)).toUTC();
}

// One player's fixture: per screen, right and wrong answers.
struct Played { const char* screen; const char* family; int right; int wrong; };

} // namespace

// The trailing figures match (right + 1) / (answers + 2); for example, Form999c gives (2 + 1) / (8
// + 2) = 3/10, and a single wrong answer gives 1/3.
TEST_F(ResultsFixture, SummariesPutTheHardestExercisesFirst)
{
    auto store = makeStore();
    const QDate today = QDate::currentDate();
    const Played luca[] = {
        {"FormMM", "written", 9, 1},       // easy: ease 10/12
        {"Form999c", "abacus", 2, 6},      // hard: 3/10
        {"Form33", "columns", 0, 1},       // one wrong answer only: 1/3, less sure than Form999c
        {"FormGradi1", "numberlines", 1, 2}, // 2/5
        {"Form999d", "abacus", 2, 1},      // 3/5
    };
    qint64 minutes = 0;
    // Each answer is dated one minute after the previous one, and the right answers come first, so
    // Luca's ten FormMM answers take minutes 1 to 10.
    for (const Played& p : luca) {
        for (int i = 0; i < p.right + p.wrong; ++i)
            store->record(answer(QLatin1String(p.screen), i < p.right,
                                 localNoon(today).addSecs(60 * ++minutes), QStringLiteral("Luca"),
                                 QLatin1String(p.family)));
    }
    // Anna's one wrong answer is dated noon itself, so it comes before all of Luca's.
    store->record(answer(QStringLiteral("FormMM"), false, localNoon(today), QStringLiteral("anna"), QStringLiteral("written")));
    store->waitForWrites();

    auto r = store->reading();
    QString error;
    // An empty player key asks for every player's rows; a query failure is reported through the
    // error string.
    std::vector<SummaryRow> rows = resultsQueries::screenSummaries(r.db, {}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    summaries::sortByStruggle(rows);
    QStringList order;
    for (const SummaryRow& s : rows)
        order << s.player + QLatin1Char(':') + s.screen;
    // The expected order puts anna's row ahead of all of Luca's, and Luca's rows rise in ease:
    // 3/10, 1/3, 2/5, 3/5, 10/12.
    EXPECT_EQ(order, (QStringList{"anna:FormMM", "Luca:Form999c", "Luca:Form33", "Luca:FormGradi1",
                                  "Luca:Form999d", "Luca:FormMM"}));
    const SummaryRow& hardest = rows[1];
    EXPECT_EQ(hardest.answers, 8);
    EXPECT_EQ(hardest.right, 2);
    EXPECT_DOUBLE_EQ(hardest.shareRight(), 0.25);
    // The last row is Luca:FormMM, whose tenth answer was dated minute 10, so lastMs is noon plus
    // 600 seconds.
    EXPECT_EQ(rows.back().lastMs, localNoon(today).addSecs(60 * 10).toMSecsSinceEpoch());

    // Luca's abacus family adds Form999c (2 of 8) and Form999d (2 of 3), giving 4 of 11, which is
    // an ease of 5/13 against numberlines' 2/5.
    std::vector<SummaryRow> families = summaries::byFamily(rows);
    QStringList familyOrder;
    for (const SummaryRow& s : families)
        familyOrder << QStringLiteral("%1:%2 %3/%4").arg(s.player, s.family).arg(s.right).arg(s.answers);
    // abacus 5/13 is below numberlines 2/5
    EXPECT_EQ(familyOrder, (QStringList{"anna:written 0/1", "Luca:columns 0/1", "Luca:abacus 4/11",
                                        "Luca:numberlines 1/3", "Luca:written 9/10"}));

    // One player's rows only, by the key that ignores case.
    EXPECT_EQ(resultsQueries::screenSummaries(r.db, playerKey(QStringLiteral("LUCA")), nullptr).size(), 5u);
}

// The database keeps the summaries itself: they stay what grouping the
// answers gives through an answer stored twice, one recorded out of time
// order, a rename to another name and to the same name in capitals, and a
// player removed with the answers.
TEST_F(ResultsFixture, TheKeptSummariesFollowEveryChangeOfTheAnswers)
{
    auto store = makeStore();
    ASSERT_EQ(store->addPlayer(QStringLiteral("Luca")), players::Problem::None);
    ASSERT_EQ(store->addPlayer(QStringLiteral("Anna")), players::Problem::None);
    const QDateTime noon = localNoon(QDate::currentDate());
    AnswerRecord late = answer(QStringLiteral("FormMM"), true, noon.addSecs(600), QStringLiteral("Luca"));
    // The answer gets a fresh id, and the second record below carries the same one, so the store
    // keeps it only once.
    late.id = QUuid::createUuid();
    late.title = QStringLiteral("più 10");
    store->record(late);
    store->record(late);   // the same answer again: stored once
    AnswerRecord early = answer(QStringLiteral("FormMM"), false, noon, QStringLiteral("Luca"));
    early.title = QStringLiteral("plus 10");
    store->record(early);
    // Anna's four Form999c answers alternate right and wrong. The first two use mode 0 and the
    // last two use mode 2, which splits them into two summary rows.
    for (int i = 0; i < 4; ++i) {
        AnswerRecord a = answer(QStringLiteral("Form999c"), i % 2 == 0, noon.addSecs(i), QStringLiteral("Anna"),
                                QStringLiteral("abacus"));
        a.mode = i < 2 ? 0 : 2;
        store->record(a);
    }
    store->waitForWrites();
    auto r = store->reading();
    expectTotalsAsGrouped(r.db);
    std::vector<SummaryRow> luca = resultsQueries::screenSummaries(r.db, playerKey(QStringLiteral("luca")), nullptr);
    ASSERT_EQ(luca.size(), 1u);
    EXPECT_EQ(luca[0].answers, 2);
    EXPECT_EQ(luca[0].right, 1);
    EXPECT_EQ(luca[0].lastMs, noon.addSecs(600).toMSecsSinceEpoch());
    // The expected title is early's: the answer recorded last but dated first. lastMs still
    // follows the later date, so recording order does not pull it back.
    EXPECT_EQ(luca[0].title, QStringLiteral("plus 10"));
    // The three rows are Luca's FormMM and Anna's Form999c, once for mode 0 and once for mode 2.
    EXPECT_EQ(resultsQueries::screenSummaries(r.db, {}, nullptr).size(), 3u);

    ASSERT_EQ(store->renamePlayer(QStringLiteral("Luca"), QStringLiteral("Luca Verdi")), players::Problem::None);
    expectTotalsAsGrouped(r.db);
    // The player is found by the lower-case name, and renaming to the same name in capitals must
    // succeed.
    ASSERT_EQ(store->renamePlayer(QStringLiteral("luca verdi"), QStringLiteral("LUCA VERDI")), players::Problem::None);
    expectTotalsAsGrouped(r.db);
    luca = resultsQueries::screenSummaries(r.db, playerKey(QStringLiteral("Luca Verdi")), nullptr);
    ASSERT_EQ(luca.size(), 1u);
    EXPECT_EQ(luca[0].player, QStringLiteral("LUCA VERDI"));
    EXPECT_EQ(luca[0].answers, 2);

    // Removing "anna" also removes Anna's answers, so only Luca's row is left.
    ASSERT_EQ(store->removePlayer(QStringLiteral("anna")), players::Problem::None);
    expectTotalsAsGrouped(r.db);
    EXPECT_EQ(resultsQueries::screenSummaries(r.db, {}, nullptr).size(), 1u);
}

TEST_F(ResultsFixture, RightAndWrongAreCountedPerLocalDay)
{
    auto store = makeStore();
    const QDate today = QDate::currentDate();
    // Three days ago lands at index 24 of the 28-day chart, which runs from today minus 27 (index
    // 0) to today (index 27).
    const QDate d1 = today.addDays(-3);
    // Just after local midnight and just before the next: one local day,
    // whatever the time zone makes of them in UTC.
    store->record(answer(QStringLiteral("FormMM"), true, QDateTime(d1, QTime(0, 0, 30)).toUTC()));
    store->record(answer(QStringLiteral("FormMM"), false, QDateTime(d1, QTime(23, 59, 30)).toUTC()));
    store->record(answer(QStringLiteral("FormMM"), false, QDateTime(d1, QTime(23, 59, 40)).toUTC()));
    store->record(answer(QStringLiteral("Form999a"), true, localNoon(today), {}, QStringLiteral("abacus")));
    // Forty days ago lies before the chart's first day, so this answer is missing from every count
    // below.
    store->record(answer(QStringLiteral("FormMM"), true, localNoon(today.addDays(-40))));   // before the chart
    store->waitForWrites();

    auto r = store->reading();
    QString error;
    // Counts days from 27 days back with no family filter; the fourth argument is the family, as
    // the abacus query below shows.
    const auto counted = resultsQueries::perDay(r.db, r.dialect, {}, {}, today.addDays(-27), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Fills every day from the start to today, so days with no answers still appear and the list
    // has exactly 28 entries.
    const auto days = summaries::everyDay(counted, today.addDays(-27), today);
    ASSERT_EQ(days.size(), 28u);
    EXPECT_EQ(days[24].day, d1);
    EXPECT_EQ(days[24].right, 1);
    EXPECT_EQ(days[24].wrong, 2);
    EXPECT_EQ(days[27].right, 1);
    qint64 all = 0;
    for (const DayCount& d : days)
        all += d.right + d.wrong;
    // The total is three answers on d1 plus one today; the answer from forty days back is not
    // counted.
    EXPECT_EQ(all, 4);

    const auto abacus = resultsQueries::perDay(r.db, r.dialect, {}, QStringLiteral("abacus"), today.addDays(-27), nullptr);
    ASSERT_EQ(abacus.size(), 1u);
    EXPECT_EQ(abacus[0].day, today);
}

TEST_F(ResultsFixture, TheClassViewCountsEachPlayersFamiliesOverTheLastFourWeeksHardestFirst)
{
    auto store = makeStore();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto give = [&](const char* player, const char* family, int right, int wrong, int daysAgo) {
        for (int i = 0; i < right + wrong; ++i)
            store->record(answer(QStringLiteral("S"), i < right, now.addDays(-daysAgo), QString::fromUtf8(player),
                                 QString::fromUtf8(family)));
    };
    give("Anna", "written", 9, 1, 1);
    give("Anna", "abacus", 2, 2, 27);
    // These are dated 29 days back, one day before the 28-day start computed below.
    give("Anna", "abacus", 0, 30, 29);   // before the four weeks: not counted
    give("Luca", "written", 1, 3, 0);
    give("Élodie", "tables", 5, 5, 3);
    // This name differs from Élodie's only in case, so it shares her key and her 5 of 10 become 6
    // of 11.
    give("ÉLODIE", "tables", 1, 0, 3);   // the same player
    store->waitForWrites();

    auto r = store->reading();
    QString error;
    QHash<QString, QString> names;
    const qint64 from = now.addDays(-28).toMSecsSinceEpoch();
    const auto cells = resultsQueries::classCells(r.db, from, &names, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Expected ease, assuming the (right + 1) / (answers + 2) figures above: Luca 2/6, Élodie
    // 7/13, Anna 12/16, which puts the hardest first.
    const auto rows = summaries::classRows(cells, names);
    ASSERT_EQ(rows.size(), 3u);
    // Luca 1 of 4 right, Élodie 6 of 11, Anna 11 of 14.
    EXPECT_EQ(rows[0].player, QStringLiteral("Luca"));
    // The row is checked by key, since either spelling of the name could be the one shown.
    EXPECT_EQ(rows[1].playerKey, playerKey(QStringLiteral("Élodie")));
    EXPECT_EQ(rows[1].answers, 11);
    EXPECT_EQ(rows[1].right, 6);
    EXPECT_EQ(rows[2].player, QStringLiteral("Anna"));
    ASSERT_NE(rows[2].family(QStringLiteral("abacus")), nullptr);
    EXPECT_EQ(rows[2].family(QStringLiteral("abacus"))->answers, 4);
    EXPECT_EQ(rows[2].family(QStringLiteral("abacus"))->right, 2);
    EXPECT_EQ(rows[2].family(QStringLiteral("written"))->right, 9);
    EXPECT_EQ(rows[2].family(QStringLiteral("tables")), nullptr);
}

TEST(Summaries, TheClassIsSortedByEaseThenWrongAnswersThenName)
{
    // One wrong answer weighs less than many; equal ease puts more wrong
    // answers first; equal in both, the names in order ignoring case.
    const std::vector<ClassCell> cells = {{QStringLiteral("one"), QStringLiteral("written"), 1, 0},
                                          {QStringLiteral("many"), QStringLiteral("written"), 20, 4},
                                          {QStringLiteral("b"), QStringLiteral("abacus"), 2, 1},
                                          {QStringLiteral("a"), QStringLiteral("abacus"), 2, 1},
                                          {QStringLiteral("big"), QStringLiteral("abacus"), 6, 3}};
    // Only a and b have display names; the other rows keep their keys as names.
    const QHash<QString, QString> names = {{QStringLiteral("a"), QStringLiteral("Ada")},
                                           {QStringLiteral("b"), QStringLiteral("bea")}};
    QStringList order;
    for (const ClassRow& r : summaries::classRows(cells, names))
        order << r.player;
    // The ease values are many 5/22, one 1/3, then 4/8 for big, a and b alike. big has three wrong
    // answers against their one, so it goes first. Ada and bea then follow in name order.
    EXPECT_EQ(order, (QStringList{QStringLiteral("many"), QStringLiteral("one"), QStringLiteral("big"),
                                  QStringLiteral("Ada"), QStringLiteral("bea")}));
}

TEST(Summaries, EaseWeighsFewAnswersLess)
{
    SummaryRow oneWrong;
    oneWrong.answers = 1;
    SummaryRow manyWrong;
    manyWrong.answers = 20;
    manyWrong.right = 4;
    EXPECT_GT(summaries::ease(oneWrong), summaries::ease(manyWrong));
    // An empty row has an ease of one half, which matches (0 + 1) / (0 + 2).
    EXPECT_DOUBLE_EQ(summaries::ease(SummaryRow{}), 0.5);
}
