// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/abacus/AbacusCatalog.h"
#include "exercises/blocks/BlocksCatalog.h"
#include "exercises/columns/ColumnsCatalog.h"
#include "exercises/frame/ExerciseFamilies.h"
#include "exercises/frame/ExerciseRow.h"
#include "exercises/numberlines/NumberLinesCatalog.h"
#include "exercises/tables/TablesCatalog.h"
#include "exercises/written/WrittenCatalog.h"
#include "menus/ClassView.h"
#include "menus/ResultsScreen.h"
#include "support/KeptAnswers.h"
#include "results/CsvExport.h"
#include "results/Pin.h"
#include "results/PinWork.h"
#include "results/ResultsQueries.h"
#include "services/Contrast.h"
#include "services/NumberWords.h"
#include "support/TestApp.h"

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

namespace {

// The screen's chart as Qt Charts draws it (the tests link the chart).
QChart* chartOf(ResultsScreen* s)
{
    // Returns null when there is no days chart at all, or when its widget is not a QChartView.
    auto* view = s->daysChart() ? qobject_cast<QChartView*>(s->daysChart()->widget()) : nullptr;
    return view ? view->chart() : nullptr;
}

// Returns the middle of slot k when [0, 1) is cut into n equal slots. For example, pick(47, 978) =
// 47.5 / 978, about 0.0486, which the first test below turns into the number 47.
double pick(int k, double n)
{
    return (k + 0.5) / n;
}

class ResultsScreenTest : public ::testing::Test
{
protected:
    // Every test gets a TestApp and a results store; t is declared first, so it exists before
    // useResults runs in the store member's initializer.
    void SetUp() override
    {
        // The program's own Italian texts.
        t.useLanguage(QStringLiteral("Italiano"),
                      QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/Italiano.lng"))));
    }

    // Reads back every answer the store has kept.
    std::vector<AnswerRecord> kept() { return keptAnswers(*t.results); }
    // Clearing the box first makes the typed text replace the last answer instead of adding to it.
    // Return then submits it.
    void answer(const QString& typed)
    {
        t.find<QLineEdit>("Text1")->clear();
        t.type("Text1", typed);
        t.key("Text1", Qt::Key_Return);
    }
    // A fixture answer of today.
    void played(const QString& player, const QString& screen, const QString& family, bool right, int minutesAgo = 0)
    {
        AnswerRecord a;
        a.player = player;
        a.screen = screen;
        a.title = screen;
        a.family = family;
        a.problem = QStringLiteral("p");
        a.answer = QStringLiteral("a");
        a.right = right;
        a.at = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
        t.results->record(a);
    }
    // Sets the fallback draw, then reaches the results screen through the main menu's action.
    // Returns null if that action opened some other kind of screen.
    ResultsScreen* openResults()
    {
        t.random.setFallback(0.3);
        t.open("FormMenu");
        t.trigger("mnuRisultati");
        return qobject_cast<ResultsScreen*>(t.current());
    }
    // Empty cells come back as empty strings, so each cell's position in the list matches its row.
    QStringList column(int c) const
    {
        QStringList cells;
        auto* table = t.find<QTableWidget>("TabellaRiassunto");
        for (int r = 0; r < table->rowCount(); ++r)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        return cells;
    }

    // The PIN typed and Enter released: the check runs off the window's
    // thread, and its result comes back through the event loop.
    void enterPin(const QString& typed)
    {
        t.type("TestoPin", typed);
        t.key("TestoPin", Qt::Key_Return);
    }
    // Waits until the PIN work the screen started is back.
    template <class Signal>
    void pinWorkDone(Signal signal)
    {
        auto* work = t.current()->findChild<PinWork*>();
        ASSERT_NE(work, nullptr) << t.currentName().toStdString();
        QSignalSpy spy(work, signal);
        ASSERT_TRUE(spy.wait(20000)) << "the PIN work never came back";
    }

    TestApp t;
    ResultsStore& store = t.useResults();
};

} // namespace

// Checks that an answer typed on a real exercise is kept with its screen, mode, title, family,
// problem, answer, rightness, player and computer, and that leaving keeps a visit.
TEST_F(ResultsScreenTest, AnswersOnARealScreenAreKeptAsTheFrameCountsThem)
{
    // The first draw is for the menu's background. The exercise then takes 0.1 and pick(47, 978),
    // giving the problem 47 + 10.
    t.random.push(0.0);
    t.open("FormMenuNumeri");
    t.random.push({0.1, pick(47, 978)});
    t.random.setFallback(0.0);
    t.click("Command2");   // "più 10"
    answer("56");
    answer("57");
    auto a = kept();
    ASSERT_EQ(a.size(), 2u);
    // Both may fall in one millisecond: the wrong one first.
    if (a[0].right)
        std::swap(a[0], a[1]);
    EXPECT_EQ(a[0].screen, "FormScri");
    EXPECT_EQ(a[0].mode, 9);
    EXPECT_EQ(a[0].title, "Scrivi il numero: più 10");   // the mode by its button's caption
    EXPECT_EQ(a[0].family, "written");
    EXPECT_EQ(a[0].problem, " 47 + 10 = ");
    EXPECT_EQ(a[0].answer, "56");
    EXPECT_FALSE(a[0].right);
    EXPECT_EQ(a[0].player, "Maria Rossi");
    EXPECT_EQ(a[0].computer, "pc1");
    EXPECT_EQ(a[1].answer, "57");
    EXPECT_TRUE(a[1].right);

    // Leaving the screen keeps the visit.
    t.random.setFallback(0.0);
    // The exit question is answered Yes, so the exercise closes and the visit is written.
    t.dialogs.answers.push_back(true);
    t.trigger("mnuEsci");
    ASSERT_EQ(t.currentName(), "FormMenuNumeri");
    // The visit row must be written before it is queried.
    store.waitForWrites();
    QSqlQuery q(store.reading().db);
    // The third column checks that the leaving time is not before the opening time.
    ASSERT_TRUE(q.exec("SELECT screen, mode, left_ms >= opened_ms FROM visits") && q.next());
    EXPECT_EQ(q.value(0).toString(), "FormScri");
    EXPECT_EQ(q.value(1).toInt(), 9);
    EXPECT_TRUE(q.value(2).toBool());
}

// While the frame offering the maximum number is open, an answer still counts on the screen but is
// not kept. Choosing option 1 closes the frame, and the next answer is kept.
TEST_F(ResultsScreenTest, NothingIsKeptWhileTheMaximumNumberChoiceIsOpen)
{
    t.random.setFallback(0.4);
    t.open("FormMenuNumeri");
    t.click("Command6");   // from the word to the digits: offers the choice
    ASSERT_EQ(t.currentName(), "FormScri");
    t.trigger("mnuNumeroMassimo");
    ASSERT_TRUE(t.find<QGroupBox>("CorniceNumeroMassimo")->isVisible());
    answer("1");
    EXPECT_EQ(t.find<QLabel>("EtichettaErrati")->text(), " 1");   // counted on the screen
    EXPECT_TRUE(kept().empty());                                  // but not kept
    t.click("OpzioneNumeroMassimo", 1);
    answer("1");
    EXPECT_EQ(kept().size(), 1u);
}

// With none or one named player the start screen has no name buttons, and a single player becomes
// the current one. With three players the buttons are sorted by name, placed above the start
// button and at least a third as tall as it. None of them is chosen until a click, and a choice is
// remembered across openings.
TEST_F(ResultsScreenTest, TheStartScreenShowsNamesOnlyForMoreThanOnePlayer)
{
    t.random.setFallback(0.2);
    t.open("FormAvvio");
    EXPECT_EQ(t.find("BottoneGiocatore", 0), nullptr);
    store.addPlayer("Sara");
    t.open("FormMenu");
    t.open("FormAvvio");
    EXPECT_EQ(t.find("BottoneGiocatore", 0), nullptr);   // one child: the start screen as it was
    EXPECT_EQ(store.currentPlayer(), "Sara");

    store.addPlayer("Anna");
    store.addPlayer("Luca");
    t.open("FormMenu");
    t.open("FormAvvio");
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        auto* b = t.find<QPushButton>("BottoneGiocatore", i);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        names << b->text();
        // Above "Avvio", big enough to hit.
        EXPECT_LT(b->geometry().bottom(), t.find("BottoneAvvio")->geometry().top());
        EXPECT_GE(b->height(), t.find("BottoneAvvio")->height() / 3);
    }
    EXPECT_EQ(names, (QStringList{"Anna", "Luca", "Sara"}));
    for (int i = 0; i < 3; ++i)   // none chosen yet: nobody's name but the computer's user
        EXPECT_FALSE(t.find<QPushButton>("BottoneGiocatore", i)->isChecked());
    EXPECT_EQ(store.currentPlayer(), "Maria Rossi");
    t.click("BottoneGiocatore", 1);
    EXPECT_EQ(store.currentPlayer(), "Luca");
    EXPECT_TRUE(t.find<QPushButton>("BottoneGiocatore", 1)->isChecked());
    EXPECT_FALSE(t.find<QPushButton>("BottoneGiocatore", 0)->isChecked());
    t.open("FormMenu");
    t.open("FormAvvio");
    EXPECT_TRUE(t.find<QPushButton>("BottoneGiocatore", 1)->isChecked());   // remembered
}

// A name shows and is said as it was typed, "&" included (in a button's
// caption it would mark a shortcut key and vanish); until a name is chosen
// the answers are the computer's user's, not the first name's.
TEST_F(ResultsScreenTest, NamesShowAsTypedAndUntilOneIsChosenTheAnswersAreTheUsers)
{
    store.addPlayer("Luca");
    store.addPlayer("Anna & Bea");
    t.random.setFallback(0.2);
    t.open("FormAvvio");
    auto* first = t.find<QPushButton>("BottoneGiocatore", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name), "Anna & Bea");
    EXPECT_TRUE(first->shortcut().isEmpty());
    EXPECT_FALSE(first->isChecked());
    played({}, "FormMM", "written", true);
    t.click("BottoneGiocatore", 0);
    EXPECT_EQ(store.currentPlayer(), "Anna & Bea");
    played({}, "FormMM", "written", false);
    store.waitForWrites();
    QStringList whose;
    for (const AnswerRecord& a : kept())
        whose << a.player;
    // Sorting makes the check independent of the order in which the store returns answers.
    whose.sort();
    EXPECT_EQ(whose, (QStringList{"Anna & Bea", "Maria Rossi"}));
}

// Players that change while the start screen is on show (a server's list
// arriving late, a damaged file put aside after the start) show at once,
// placed, sized and lettered as on a start screen opened afresh, at any
// size and with large text too.
TEST_F(ResultsScreenTest, TheStartScreenFollowsThePlayersWhileOnShow)
{
    // Takes a snapshot of each name button's caption, geometry, font size and check state,
    // compared member by member.
    struct Shown
    {
        QString text;
        QRect place;
        double points;
        bool checked;
        bool operator==(const Shown&) const = default;
    };
    auto shown = [this] {
        std::vector<Shown> r;
        // The loop stops at the first index with no button.
        for (int i = 0; auto* b = t.find<QPushButton>("BottoneGiocatore", i); ++i)
            r.push_back({b->text(), b->geometry(), b->font().pointSizeF(), b->isChecked()});
        return r;
    };
    t.random.setFallback(0.2);
    store.addPlayer("Sara");
    // The whole sequence runs twice, with small text and then large text. Each pass uses different
    // names, so every pass truly adds and removes players.
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large);
        t.app.state.largeText = large;
        t.open("FormAvvio");
        // A fixed size makes the live layout and the fresh layout comparable.
        t.resize(QSize(1600, 1000));
        EXPECT_EQ(t.find("BottoneGiocatore", 0), nullptr);

        store.addPlayer(large ? "Bea" : "Anna");   // a second child: names
        std::vector<Shown> now = shown();
        ASSERT_EQ(now.size(), 2u);
        EXPECT_TRUE(t.find<QPushButton>("BottoneGiocatore", 0)->isVisible());
        // The second button gets the focus, so the rebuild caused by the third player can prove
        // the focus moves to the start button.
        t.find<QPushButton>("BottoneGiocatore", 1)->setFocus();

        store.addPlayer(large ? "Ugo" : "Luca");   // a third: all placed anew
        now = shown();
        ASSERT_EQ(now.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(t.find<QPushButton>("BottoneGiocatore", i)->isVisible());
        // The button that had the keys is gone: they go on from "Avvio".
        EXPECT_EQ(t.current()->focusWidget(), t.find("BottoneAvvio"));
        t.open("FormMenu");
        t.open("FormAvvio");
        t.resize(QSize(1600, 1000));
        // Reopening gives a fresh layout, and it must match, field for field, what the live update
        // produced.
        EXPECT_EQ(now, shown());
        ASSERT_EQ(large, t.current()->textScale() > 1);

        // Removing two players leaves one, so the names disappear again.
        store.removePlayer(large ? "Bea" : "Anna");
        store.removePlayer(large ? "Ugo" : "Luca");   // one child again: no names
        EXPECT_EQ(t.find("BottoneGiocatore", 0), nullptr);
    }
}

// Per exercise, rows go by player and, within one player, from the lowest share of right answers
// upwards. Here the row at 25 % comes before the row at 75 %. The chart counts right and wrong
// answers per day.
TEST_F(ResultsScreenTest, TheResultsScreenShowsEachPlayerHardestFirstAndAChartOfDays)
{
    for (int i = 0; i < 4; ++i)
        played("Luca", "FormMM", "written", i > 0);     // 3 of 4
    for (int i = 0; i < 4; ++i)
        played("Luca", "Form999c", "abacus", i == 0);   // 1 of 4
    played("Anna", "FormGradi1", "numberlines", true, 60 * 24 * 2);
    ResultsScreen* s = openResults();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(column(0), (QStringList{"Anna", "Luca", "Luca"}));
    EXPECT_EQ(column(2), (QStringList{"FormGradi1", "Form999c", "FormMM"}));
    EXPECT_EQ(column(1)[1], "Abaco");                       // the family in the language in use
    // shownTable row 0 is the header, so row 2 is the second data row: 4 answers, 1 right, 25 %.
    EXPECT_EQ(s->shownTable()[2][3], "4");                  // answers
    EXPECT_EQ(s->shownTable()[2][6], "25 %");

    // The chart: 28 days, today last; right solid and wrong hatched.
    auto* series = qobject_cast<QAbstractBarSeries*>(chartOf(s)->series().value(0));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->barSets().size(), 2);
    QBarSet* right = series->barSets()[0];
    QBarSet* wrong = series->barSets()[1];
    ASSERT_EQ(right->count(), ResultsScreen::ChartDays);
    // Today's bar is slot 27. There are 4 right answers today (3 + 1) and 4 wrong ones (1 + 3),
    // and the right answer from two days ago falls in slot 25.
    EXPECT_EQ(right->at(27), 4);
    EXPECT_EQ(wrong->at(27), 4);
    EXPECT_EQ(right->at(25), 1);
    EXPECT_EQ(right->brush().style(), Qt::SolidPattern);
    EXPECT_NE(wrong->brush().style(), Qt::SolidPattern);
    EXPECT_NE(right->label(), wrong->label());

    // One player, per family; the chart follows the player.
    auto* players = t.find<QComboBox>("ListaGiocatori");
    players->setCurrentIndex(players->findText("Luca"));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's pick
    // would emit it.
    emit players->activated(players->currentIndex());
    t.click("OpzioneVista", 1);
    EXPECT_EQ(column(1), (QStringList{"Abaco", "Numeri e parole"}));
    auto* lucas = qobject_cast<QAbstractBarSeries*>(chartOf(s)->series().value(0));
    // With one player chosen, the chart drops the other player's answer from two days ago.
    EXPECT_EQ(lucas->barSets()[0]->at(25), 0);
}

// The class view has one row per player, ordered by overall share of right answers: 0 %, then 4 of
// 8, then 100 %. Each family is a column, with "share % (count)" cells and colours from red to
// green. Clicking a row opens that player's own table.
TEST_F(ResultsScreenTest, TheClassViewShowsEveryPlayerHardestFirstAndAClickOpensTheirTable)
{
    for (int i = 0; i < 4; ++i) {
        played("Luca", "FormMM", "written", i > 0);     // 3 of 4
        played("Luca", "Form999c", "abacus", i == 0);   // 1 of 4
    }
    played("Anna", "FormGradi1", "numberlines", true);
    played("Marco", "FormMM", "written", false);
    played("Marco", "FormMM", "written", false);
    // Dated 29 days back, this answer lies outside the 28-day window, so the player's written cell
    // stays empty.
    played("Anna", "FormMM", "written", false, 60 * 24 * 29);   // older than four weeks
    ResultsScreen* s = openResults();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(t.find<QWidget>("Legenda")->isVisible());
    t.click("OpzioneVista", 2);

    EXPECT_EQ(column(0), (QStringList{"Marco", "Luca", "Anna"}));
    const QStringList header = s->shownTable()[0];
    ASSERT_EQ(header.size(), 7);
    EXPECT_EQ(header[0], "Giocatore");
    EXPECT_EQ(header[1], "Numeri e parole");
    EXPECT_EQ(header[3], "Abaco");
    // These are the positions of the families' columns in the seven-column header.
    const int written = 1, abacus = 3, numberlines = 6;
    EXPECT_EQ(column(written), (QStringList{"0 % (2)", "75 % (4)", ""}));   // Anna's old answer not counted
    EXPECT_EQ(column(abacus), (QStringList{"", "25 % (4)", ""}));
    EXPECT_EQ(column(numberlines), (QStringList{"", "", "100 % (1)"}));

    // Red to green, the figure always readable on its colour.
    auto* table = t.find<QTableWidget>("TabellaRiassunto");
    const QColor none = table->item(0, written)->background().color();
    const QColor some = table->item(1, abacus)->background().color();
    const QColor all = table->item(2, numberlines)->background().color();
    EXPECT_LT(none.hsvHue(), some.hsvHue());
    EXPECT_LT(some.hsvHue(), all.hsvHue());
    EXPECT_LE(none.hsvHue(), 10);
    EXPECT_NEAR(all.hsvHue(), 120, 10);
    // Every whole percentage from 0 to 100 must give a fill whose chosen text colour reaches the
    // readable contrast.
    for (int share = 0; share <= 100; ++share) {
        const QColor fill = classView::shareColour(share / 100.0);
        EXPECT_GE(contrast::ratio(fill, contrast::textOn(fill)), contrast::Readable) << share;
    }
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 1; c < table->columnCount(); ++c)
            if (QTableWidgetItem* it = table->item(r, c))
                EXPECT_GE(contrast::ratio(it->background().color(), it->foreground().color()), contrast::Readable);
    // The legend says what the colours mean, in words for a screen reader too.
    auto* legend = t.find<QWidget>("Legenda");
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(t.find<QLabel>("LabelLegenda")->isVisible());
    EXPECT_EQ(legend->accessibleName(), t.app.strings.getString(QStringLiteral("0567")));

    // A click on Luca's row: Luca's own table, per exercise.
    const QRect luca = table->visualItemRect(table->item(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, luca.center());
    t.flush();
    // The click switches to the per-exercise view, with that player chosen in the list, and hides
    // the legend.
    EXPECT_TRUE(t.find<QRadioButton>("OpzioneVista", 0)->isChecked());
    EXPECT_EQ(t.find<QComboBox>("ListaGiocatori")->currentText(), "Luca");
    EXPECT_EQ(column(0), (QStringList{"Luca", "Luca"}));
    EXPECT_FALSE(legend->isVisible());
}

// In every language, with large text on and off, the table fills its frame
// and no cell or header is cut without its whole text in a tooltip; the
// views' captions are whole.
TEST_F(ResultsScreenTest, TheTableFillsItsFrameAndNothingIsCutWithoutItsTooltip)
{
    // A long name plus six more players fill the table. Every pass loads a language file from the
    // data folder and makes it current.
    played("Maria Antonietta Bianchi-Ferraris", "Form999c", "abacus", true);
    for (int i = 0; i < 6; ++i)
        played(QStringLiteral("Luca %1").arg(i), "FormMM", "written", i % 2 == 0);
    for (const char* language : {"Italiano", "Shqip", "Deutsch", "Français"}) {
        t.useLanguage(QString::fromUtf8(language),
                      QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/")
                                                             + QString::fromUtf8(language) + QStringLiteral(".lng"))));
        t.app.strings.setCurrentLanguage(QString::fromUtf8(language));
        for (const bool large : {false, true}) {
            for (QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
                SCOPED_TRACE(std::string(language) + (large ? " large " : " small ") + std::to_string(size.width()));
                t.app.state.largeText = large;
                ResultsScreen* s = openResults();
                ASSERT_NE(s, nullptr);
                t.resize(size);
                // Posted layout events run before anything is measured at the new size.
                QCoreApplication::sendPostedEvents();
                for (int view = 0; view < 3; ++view) {
                    t.click("OpzioneVista", view);
                    if (view == 2) {
                        auto* legendText = t.find<QLabel>("LabelLegenda");
                        // The legend's text needs no more height at its width than the height it
                        // has.
                        EXPECT_LE(legendText->heightForWidth(legendText->width()), legendText->height());
                    }
                    auto* option = t.find<QRadioButton>("OpzioneVista", view);
                    QStyleOptionButton look;
                    look.initFrom(option);
                    look.text = option->text();
                    // Each view's caption must fit the contents area the style gives it.
                    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
                    EXPECT_LE(option->fontMetrics().horizontalAdvance(option->text()), room.width())
                        << option->text().toStdString();
                    auto* table = t.find<QTableWidget>("TabellaRiassunto");
                    int used = 0;
                    for (int c = 0; c < table->columnCount(); ++c)
                        used += table->columnWidth(c);
                    // The columns together must fill between 90 % and 100 % of the width available
                    // to the table's viewport.
                    const int frame = table->maximumViewportSize().width();
                    EXPECT_GE(used, frame * 9 / 10) << view;
                    EXPECT_LE(used, frame) << view;
                    // The chart's title whole.
                    EXPECT_LE(QFontMetrics(chartOf(s)->titleFont()).horizontalAdvance(chartOf(s)->title()),
                              chartOf(s)->plotArea().width() + 80);
                    const QFontMetrics m(table->font());
                    const QFontMetrics hm(table->horizontalHeader()->font());
                    for (int c = 0; c < table->columnCount(); ++c) {
                        // 6 pixels are taken off each column's width before its text is compared.
                        // Any header or cell whose text is wider than that must carry the whole
                        // text in its tooltip.
                        const int room = table->columnWidth(c) - 6;
                        QTableWidgetItem* h = table->horizontalHeaderItem(c);
                        if (h && hm.horizontalAdvance(h->text()) > room)
                            EXPECT_EQ(h->toolTip(), h->text()) << view << " header " << c;
                        for (int r = 0; r < table->rowCount(); ++r)
                            if (QTableWidgetItem* it = table->item(r, c); it && m.horizontalAdvance(it->text()) > room)
                                EXPECT_EQ(it->toolTip(), it->text()) << view << " " << r << "," << c;
                    }
                }
            }
        }
    }
}

TEST_F(ResultsScreenTest, TheTableAndTheAnswersAreExportedAndReadBack)
{
    // A name with a comma and quotes tests the CSV quoting. The table's file must read back
    // exactly as shown, with a header and one row.
    played("Zoë, \"la piccola\"", "FormMM", "written", true, 2);
    played("Zoë, \"la piccola\"", "FormMM", "written", false, 1);
    ResultsScreen* s = openResults();
    const QString csv = t.path("tabella.csv");
    t.dialogs.fileNames.push_back(csv);
    t.click("BottoneCsv");
    EXPECT_EQ(readCsv(testfiles::readBytes(csv)), s->shownTable());
    EXPECT_EQ(s->shownTable().size(), 2);

    const QString answers = t.path("risposte.csv");
    t.dialogs.fileNames.push_back(answers);
    t.click("BottoneCsvRisposte");
    const QList<QStringList> rows = readCsv(testfiles::readBytes(answers));
    // The answers file holds its header plus the two answers, oldest first. Column 7 says whether
    // each answer was right.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(0), "Quando");
    EXPECT_EQ(rows[1].value(1), "Zoë, \"la piccola\"");
    EXPECT_EQ(rows[1].value(7), "sì");
    EXPECT_EQ(rows[2].value(7), "no");

    const QString pdf = t.path("risultati.pdf");
    t.dialogs.fileNames.push_back(pdf);
    t.click("BottonePdf");
    EXPECT_TRUE(testfiles::readBytes(pdf).startsWith("%PDF"));
    EXPECT_TRUE(t.find<QLabel>("LabelAvviso")->text().contains(pdf));

    // No file name is queued, so the save counts as cancelled, and the notice still names the PDF.
    t.click("BottoneCsv");   // cancelled: nothing written, nothing said
    EXPECT_TRUE(t.find<QLabel>("LabelAvviso")->text().contains(pdf));
}

// Where the chart's library is missing the screen keeps an empty frame in
// the chart's place, and the table and its exports work as before.
TEST_F(ResultsScreenTest, WithoutTheChartLibraryEverythingButTheChartWorks)
{
    // One pass covers a maker that returns null and another covers a program with no maker. Both
    // passes have one row per player and exercise, so the second answer from the same player
    // leaves the table at two rows.
    for (const bool maker : {false, true}) {
        SCOPED_TRACE(maker);
        if (maker)
            t.app.makeDaysChart = [] { return nullptr; };   // the library did not load
        else
            t.app.makeDaysChart = nullptr;                   // no chart in this program
        played("Luca", "FormMM", "written", true);
        ResultsScreen* s = openResults();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->daysChart(), nullptr);
        auto* frame = t.find<QFrame>("GraficoGiorni");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->accessibleName().isEmpty());
        EXPECT_EQ(s->shownTable().size(), 2);
        const QString pdf = t.path(maker ? "senza-grafico-1.pdf" : "senza-grafico-2.pdf");
        t.dialogs.fileNames.push_back(pdf);
        t.click("BottonePdf");
        EXPECT_TRUE(testfiles::readBytes(pdf).startsWith("%PDF"));
        // Resizing and leaving through Command1 must work with no chart, and leaving readies the
        // next pass.
        t.resize(QSize(1920, 1080));   // a rescale has no chart to size
        t.click("Command1");
    }
}

// A PIN hashed with 1000 iterations keeps the results shut. Five wrong tries bring a 60-second
// wait, during which even the right PIN starts no check. After the wait, the right PIN opens the
// table and the stored hash is made again with the default number of iterations.
TEST_F(ResultsScreenTest, APinKeepsTheScreenShutAndFiveWrongTriesWaitAMinute)
{
    played("Luca", "FormMM", "written", true);
    store.setSetting("pin", pin::hash("2468", 1000));
    openResults();
    auto* table = t.find<QTableWidget>("TabellaRiassunto");
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(t.find("BottoneCsv")->isVisible());
    EXPECT_FALSE(t.find("BottoneGiocatori")->isVisible());
    EXPECT_TRUE(t.find("CornicePin")->isVisible());
    EXPECT_EQ(table->rowCount(), 0);   // nothing read either
    for (int i = 0; i < 5; ++i) {
        // Each try waits for its check to come back, so the five failures are counted one by one.
        enterPin("1111");
        pinWorkDone(&PinWork::checked);
    }
    EXPECT_TRUE(t.find<QLabel>("LabelPinAvviso")->text().contains("60"));
    enterPin("2468");   // heard only after the minute
    EXPECT_FALSE(t.current()->findChild<PinWork*>()->busy());
    EXPECT_FALSE(table->isVisible());
    // The test clock moves past the minute. The open button then works as Enter does.
    t.clock.advance(60);
    t.type("TestoPin", "2468");
    t.click("BottoneApri");
    EXPECT_FALSE(table->isVisible());   // not yet: the check is under way
    pinWorkDone(&PinWork::checked);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->rowCount(), 1);
    // Kept with fewer iterations than now: kept anew, the same PIN.
    pinWorkDone(&PinWork::hashed);
    EXPECT_EQ(pin::iterationsOf(store.setting("pin")), pin::defaultIterations);
    EXPECT_TRUE(pin::verify("2468", store.setting("pin")));

    // The PIN can be changed and removed from there.
    t.click("BottonePin");
    t.type("TestoPinNuovo", "13579");
    t.type("TestoPinRipeti", "13578");
    t.click("BottonePinImposta");
    // New PINs that differ are turned down before any hashing starts, and the old PIN stays.
    EXPECT_FALSE(t.current()->findChild<PinWork*>()->busy());   // refused at once
    EXPECT_TRUE(pin::verify("2468", store.setting("pin")));
    t.find<QLineEdit>("TestoPinNuovo")->clear();
    t.find<QLineEdit>("TestoPinRipeti")->clear();
    t.type("TestoPinNuovo", "13579");
    t.type("TestoPinRipeti", "13579");
    t.click("BottonePinImposta");
    pinWorkDone(&PinWork::hashed);
    EXPECT_TRUE(pin::verify("13579", store.setting("pin")));
    // Removing the PIN leaves the setting empty, so the screen opens at once the next time.
    t.click("BottonePinTogli");
    EXPECT_TRUE(store.setting("pin").isEmpty());
    openResults();
    EXPECT_TRUE(t.find("TabellaRiassunto")->isVisible());
}

// One answer a day for 28 days gives every bar an answer. At each size the bars are named either
// day by day or a week at a time, and each name must fit its days with a two-digit blank to spare.
TEST_F(ResultsScreenTest, TheChartNamesOnlyTheDaysItHasRoomFor)
{
    for (int d = 0; d < ResultsScreen::ChartDays; ++d)
        played("Luca", "FormMM", "written", d % 3 != 0, 60 * 24 * d);
    ResultsScreen* s = openResults();
    ASSERT_NE(s, nullptr);
    const QString today = QString::number(QDate::currentDate().day());
    QSet<int> steps;
    for (QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080), QSize(2560, 1440)}) {
        SCOPED_TRACE(size.width());
        t.resize(size);
        QCoreApplication::sendPostedEvents();   // the chart lays itself out
        auto* x = qobject_cast<QCategoryAxis*>(chartOf(s)->axes(Qt::Horizontal).value(0));
        ASSERT_NE(x, nullptr);
        const QStringList names = x->categoriesLabels();
        const int step = s->dayLabelStep();
        steps << step;
        // 28 days divided by the step gives the number of names: 28 for single days, 4 for weeks.
        ASSERT_EQ(names.size(), ResultsScreen::ChartDays / step);
        EXPECT_TRUE(names.last().endsWith(today)) << names.last().toStdString();   // today's bar named last
        if (step == 7)
            EXPECT_EQ(names.last(), QString::number(QDate::currentDate().addDays(-6).day()) + QChar(0x2013) + today);
        // The title says how the bars are named; the months are named below.
        EXPECT_EQ(chartOf(s)->title(), t.app.strings.getString(step == 7 ? QStringLiteral("0569") : QStringLiteral("0520")));
        EXPECT_TRUE(x->titleText().contains(QLocale(QLocale::Italian).standaloneMonthName(QDate::currentDate().month())))
            << x->titleText().toStdString();
        // Each name fits its own days with a blank of two digits: the chart
        // neither cuts it short nor lets it touch the next.
        const QFontMetrics m(x->labelsFont());
        // The plot width is shared out evenly among the 28 days. At an 840-pixel plot each day
        // gets 30 pixels, and a weekly name 210.
        const double perDay = chartOf(s)->plotArea().width() / ResultsScreen::ChartDays;
        double from = x->startValue();
        for (const QString& name : names) {
            const double width = (x->endValue(name) - from) * perDay;
            EXPECT_GE(width, m.horizontalAdvance(name) + m.horizontalAdvance(QStringLiteral("00"))) << name.toStdString();
            // Each name spans exactly the step's number of days, starting where the previous name
            // ended.
            EXPECT_DOUBLE_EQ(x->endValue(name) - from, step);
            from = x->endValue(name);
        }
    }
    // Across the four sizes, both ways of naming must have been used at least once.
    EXPECT_EQ(steps, (QSet<int>{1, 7}));   // days on a wide display, weeks on a small one
}

TEST_F(ResultsScreenTest, TheChartNamesTheMonthsInTheScreensLanguage)
{
    played("Luca", "FormMM", "written", true);
    t.useLanguage(QStringLiteral("Français"),
                  QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/Français.lng"))));
    t.app.strings.setCurrentLanguage(QStringLiteral("Français"));
    t.app.state.numberWordsLanguage = WordsLanguage::French;
    ResultsScreen* s = openResults();
    ASSERT_NE(s, nullptr);
    auto* x = chartOf(s)->axes(Qt::Horizontal).value(0);
    ASSERT_NE(x, nullptr);
    const QDate today = QDate::currentDate();
    // The first day on the chart is 27 days back, and the axis title must name both its month and
    // today's month, in French, with the year.
    const QDate first = today.addDays(-(ResultsScreen::ChartDays - 1));
    const QLocale french(QLocale::French);
    EXPECT_TRUE(x->titleText().contains(french.standaloneMonthName(today.month()))) << x->titleText().toStdString();
    EXPECT_TRUE(x->titleText().contains(french.standaloneMonthName(first.month()))) << x->titleText().toStdString();
    EXPECT_TRUE(x->titleText().contains(QString::number(today.year())));
}

// With large text the chart's own texts grow like the screen's, and the
// days named still fit under their bars.
TEST_F(ResultsScreenTest, TheChartsTextsFollowLargeText)
{
    // Here each name must fit only its own width, without the two-digit blank the previous test
    // asks for.
    for (int d = 0; d < ResultsScreen::ChartDays; ++d)
        played("Luca", "FormMM", "written", true, 60 * 24 * d);
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large);
        t.app.state.largeText = large;
        ResultsScreen* s = openResults();
        ASSERT_NE(s, nullptr);
        t.resize(QSize(1920, 1080));
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(s->textScale() > 1, large);
        for (QAbstractAxis* axis : chartOf(s)->axes())
            EXPECT_DOUBLE_EQ(axis->labelsFont().pointSizeF(), ResultsScreen::ChartAxisPoints * s->textScale());
        auto* x = qobject_cast<QCategoryAxis*>(chartOf(s)->axes(Qt::Horizontal).value(0));
        ASSERT_NE(x, nullptr);
        const QFontMetrics m(x->labelsFont());
        const double perDay = chartOf(s)->plotArea().width() / ResultsScreen::ChartDays;
        double from = x->startValue();
        for (const QString& name : x->categoriesLabels()) {
            EXPECT_GE((x->endValue(name) - from) * perDay, m.horizontalAdvance(name)) << name.toStdString();
            from = x->endValue(name);
        }
    }
}

TEST_F(ResultsScreenTest, ThePinIsCheckedWhileTheWindowGoesOn)
{
    played("Luca", "FormMM", "written", true);
    // The default derivation is slow enough that the check is still running when the next lines
    // look.
    store.setSetting("pin", pin::hash("2468"));   // the slow derivation
    openResults();
    auto* box = t.find<QLineEdit>("TestoPin");
    enterPin("2468");
    // Back at once: the screen says it is checking and takes no other try.
    EXPECT_TRUE(t.current()->findChild<PinWork*>()->busy());
    EXPECT_EQ(t.find<QLabel>("LabelPinAvviso")->text(), "Controllo del PIN…");
    EXPECT_TRUE(box->isReadOnly());
    // While a check runs, the box is read-only, so typed text does not enter it, and the open
    // button changes nothing.
    t.type("TestoPin", "1111");
    EXPECT_EQ(box->text(), "");
    t.click("BottoneApri");
    EXPECT_EQ(t.currentName(), "FormRisultati");
    EXPECT_FALSE(t.find("TabellaRiassunto")->isVisible());
    pinWorkDone(&PinWork::checked);
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_TRUE(t.find("TabellaRiassunto")->isVisible());

    // Leaving while a check is under way: the screen goes, nothing is left.
    openResults();
    enterPin("1111");
    ASSERT_TRUE(t.current()->findChild<PinWork*>()->busy());
    t.open("FormMenu");
    EXPECT_EQ(t.currentName(), "FormMenu");
    EXPECT_EQ(TestApp::screenCount(), 1);
}

TEST_F(ResultsScreenTest, PlayersAreAddedRenamedAndRemovedFromTheResultsScreen)
{
    openResults();
    t.click("BottoneGiocatori");
    ASSERT_TRUE(t.find("CorniceGiocatori")->isVisible());
    t.type("TestoNome", "Anna");
    t.click("BottoneAggiungi");
    t.find<QLineEdit>("TestoNome")->clear();
    // A name that differs only in letter case is turned down with a notice.
    t.type("TestoNome", "ANNA");
    t.click("BottoneAggiungi");
    EXPECT_EQ(t.find<QLabel>("LabelGiocatoriAvviso")->text(), "Questo nome c'è già.");
    t.find<QLineEdit>("TestoNome")->clear();
    t.type("TestoNome", "Luca");
    t.click("BottoneAggiungi");
    auto* list = t.find<QListWidget>("ElencoGiocatori");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Anna");

    list->setCurrentRow(0);
    t.find<QLineEdit>("TestoNome")->clear();
    t.type("TestoNome", "Anna Bianchi");
    t.click("BottoneRinomina");
    EXPECT_EQ(store.players(), (QStringList{"Anna Bianchi", "Luca"}));

    list = t.find<QListWidget>("ElencoGiocatori");
    list->setCurrentRow(0);
    // Nothing is queued, so the question is answered No and both players stay.
    t.click("BottoneTogli");   // No
    EXPECT_EQ(store.players().size(), 2);
    ASSERT_FALSE(t.dialogs.shown.empty());
    EXPECT_EQ(t.dialogs.shown.back().text, "Togliere Anna Bianchi e tutti i suoi risultati?");
    t.dialogs.answers.push_back(true);
    t.click("BottoneTogli");
    EXPECT_EQ(store.players(), QStringList{"Luca"});
}

TEST(ResultsScreenBrokenFile, TheResultsScreenSaysTheOldFileWasMovedAside)
{
    TestApp t;
    QDir().mkpath(t.path("results"));
    // A hundred repeats of the text make a file that is not a database. The store then moves it
    // aside and records where.
    t.writeFile("results/results.sqlite", QByteArray("not a database at all").repeated(100));
    t.useLanguage(QStringLiteral("Italiano"),
                  QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/Italiano.lng"))));
    ResultsStore& store = t.useResults();
    ASSERT_FALSE(store.movedAsideTo().isEmpty());
    t.random.setFallback(0.3);
    t.open("FormRisultati");
    const QString notice = t.find<QLabel>("LabelAvviso")->text();
    EXPECT_TRUE(notice.contains("era rovinato")) << notice.toStdString();
    EXPECT_TRUE(notice.contains(store.movedAsideTo()));
}

TEST_F(ResultsScreenTest, AChosenSignIsKeptWithTheTwoNumbers)
{
    t.random.setFallback(0.4);
    t.open("FormMenuNumeri");
    t.click("Command7");   // "< > ="
    ASSERT_EQ(t.currentName(), "FormMM");
    // The two numbers and the caption of the first sign button are read before the click, since
    // the answer is compared against them.
    const QString first = t.find<QLabel>("EtNumero", 0)->text().trimmed();
    const QString second = t.find<QLabel>("EtNumero", 1)->text().trimmed();
    const QString sign = t.find<QPushButton>("Comando", 0)->text();
    t.click("Comando", 0);
    const auto a = kept();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].screen, "FormMM");
    EXPECT_EQ(a[0].problem, first + " ? " + second);
    EXPECT_EQ(a[0].answer, sign);
}

// The results group answers by family: every exercise screen of the
// catalogue has one, so a new screen cannot be kept under none.
TEST(ExerciseFamilies, EveryCatalogueScreenHasItsFamily)
{
    // Six families, each with its catalogue of rows. Every row's design name must map back to its
    // own family.
    const std::pair<const char*, std::span<const ExerciseRow>> families[] = {
        {"written", writtenRows()}, {"columns", columnRows()},   {"abacus", abacusRows()},
        {"blocks", blocksRows()},   {"tables", tablesRows()},    {"numberlines", numberLineRows()}};
    int screens = 0;
    for (const auto& [family, rows] : families) {
        for (const ExerciseRow& row : rows) {
            EXPECT_EQ(exerciseFamily(QLatin1String(row.designName)), QLatin1String(family)) << row.designName;
            ++screens;
        }
    }
    EXPECT_GE(screens, 35);
    // A screen that is not an exercise maps to an empty family.
    EXPECT_EQ(exerciseFamily("FormMenu"), QString());
}

// The notice says what is true of this computer's file, in the screen's
// language, and speaks of no server when none is set: here the file is held
// by another program as the program starts, and two answers wait in memory.
// The screen stays shut meanwhile (whether a PIN is set is not known), and
// opens with the answers once the file is free.
TEST(ResultsScreenNotice, SaysWhatIsTrueOfThisComputersFileInTheScreensLanguage)
{
    struct Case { const char* language; const char* unreadable; const char* busy; const char* waiting; };
    const Case cases[] = {
        {"Italiano", "I risultati di questo computer non si possono leggere ora",
         "un altro programma sta usando il file dei risultati", "2 risposte non sono ancora conservate"},
        {"English", "The results on this computer cannot be read now",
         "another program is using the results file", "2 answers are not kept yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TestApp t;
        const QString file = t.path("results/results.sqlite");
        {
            ResultsStore::Setup s;
            s.config.localPath = file;
            ResultsStore earlier(s);
            AnswerRecord a;
            a.player = QStringLiteral("Anna");
            a.screen = a.title = QStringLiteral("FormMM");
            a.family = QStringLiteral("written");
            a.right = true;
            earlier.record(a);
        }
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(file);
        ASSERT_TRUE(holder.open());
        QSqlQuery hold(holder);
        // A DELETE journal and an exclusive transaction, held open by a pending insert, lock the
        // file against the store made next.
        ASSERT_TRUE(hold.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(hold.exec(QStringLiteral("INSERT INTO settings (key, value) VALUES ('held', 'yes')")));

        t.useLanguage(QString::fromLatin1(c.language),
                      QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/")
                                                             + QLatin1String(c.language) + QStringLiteral(".lng"))));
        ResultsStore& store = t.useResults();
        // These two answers cannot be written while the lock is held. The loop then polls every 20
        // ms, for up to 10 s, until the store reports both as waiting.
        for (int i = 0; i < 2; ++i) {
            AnswerRecord a;
            a.screen = a.title = QStringLiteral("FormMM");
            a.family = QStringLiteral("written");
            store.record(a);
        }
        QElapsedTimer waited;
        waited.start();
        while (store.notKept() < 2 && waited.elapsed() < 10000)
            QTest::qWait(20);
        t.random.setFallback(0.3);
        t.open("FormRisultati");
        const QString notice = t.find<QLabel>("LabelAvviso")->text();
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.unreadable))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.busy))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.waiting))) << notice.toStdString();
        EXPECT_FALSE(notice.contains(QStringLiteral("server"), Qt::CaseInsensitive)) << notice.toStdString();
        EXPECT_FALSE(notice.contains(QStringLiteral("locked"))) << notice.toStdString();   // no driver's words
        // With the file unreadable, whether a PIN is set is not known, so the table stays hidden.
        EXPECT_TRUE(t.find<QTableWidget>("TabellaRiassunto")->isHidden());

        ASSERT_TRUE(hold.exec(QStringLiteral("ROLLBACK")));
        hold.finish();
        holder.close();
        // The handle is emptied before removeDatabase, since Qt warns about removing a connection
        // that some QSqlDatabase still refers to.
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        waited.restart();
        // Once the lock is released the store must become usable and write what waited. The short
        // wait afterwards lets the screen refresh.
        while (!(store.usable() && store.notKept() == 0) && waited.elapsed() < 10000)
            QTest::qWait(20);
        store.waitForWrites();
        QTest::qWait(50);
        auto* table = t.find<QTableWidget>("TabellaRiassunto");
        EXPECT_FALSE(table->isHidden());   // no PIN is set: the screen opens
        int answers = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            answers += table->item(r, 3) ? table->item(r, 3)->text().toInt() : 0;
        // The answers column, summed over all rows, is 3: the one answer from the earlier store
        // plus the two that waited.
        EXPECT_EQ(answers, 3);
        EXPECT_FALSE(t.find<QLabel>("LabelAvviso")->text().contains(QString::fromUtf8(c.unreadable)));
    }
}

// A server that cannot be read: the screen shows this computer's answers,
// says so in its language, and the driver's words stay in the log.
TEST(ResultsScreenNotice, WithTheServerUnreadableThisComputersAnswersAreShown)
{
    TestApp t;
    t.useLanguage(QStringLiteral("Italiano"),
                  QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/Italiano.lng"))));
    ResultsStore::Setup s;
    s.config.localPath = t.path("results/results.sqlite");
    // Port 1 on the loopback address, with a one-second timeout, makes the server fail quickly.
    s.config.server = parseServerAddress(QStringLiteral("postgresql://maestra@127.0.0.1:1/classe"));
    ASSERT_TRUE(s.config.server.has_value());
    s.computerUser = QStringLiteral("Maria Rossi");
    s.serverTimeoutSeconds = 1;
    t.results = std::make_unique<ResultsStore>(s);
    t.app.results = t.results.get();
    for (int i = 0; i < 4; ++i) {
        AnswerRecord a;
        a.screen = a.title = QStringLiteral("FormMM");
        a.family = QStringLiteral("written");
        a.right = i > 0;
        t.results->record(a);
    }
    t.results->waitForWrites();
    t.random.setFallback(0.3);
    // Shut while it is not known whether the class has a PIN (this
    // computer has never read the server's) ...
    t.open("FormRisultati");
    EXPECT_TRUE(t.find<QTableWidget>("TabellaRiassunto")->isHidden());
    EXPECT_TRUE(t.find("CornicePin")->isVisible());
    // ... open once it has read that there is none.
    t.results->setSetting(QStringLiteral("server_pin"), QString());
    t.open("FormMenu");
    t.open("FormRisultati");
    const QString notice = t.find<QLabel>("LabelAvviso")->text();
    EXPECT_TRUE(notice.contains(QStringLiteral("il server non risponde"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("solo le risposte date su questo computer"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("onnect"))) << notice.toStdString();   // no driver's words
    auto* table = t.find<QTableWidget>("TabellaRiassunto");
    ASSERT_GE(table->rowCount(), 1);
    // The first row is the computer's user, holding all four answers given on this computer.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Maria Rossi"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("4"));
}
