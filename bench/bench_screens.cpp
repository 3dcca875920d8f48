// SPDX-License-Identifier: GPL-3.0-or-later
// Opening screens the way the program does, through the navigator, with the
// program's own language files beside it: create, load (translate, scale),
// show, activate and pose the first problem, close and discard the previous
// screen, and paint.
#include "app/ScreenCatalog.h"
#include "services/RandomSource.h"
#include "framework/AppContext.h"
#include "framework/Navigator.h"
#include "services/QtDaysChart.h"
#include "framework/CellGrid.h"
#include "framework/Controls.h"
#include "framework/Screen.h"
#include "services/Feedback.h"
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

// A hundred-cell table with a new colour and number in every cell at each
// opening: what the framework costs a table screen, without its rules.
class HundredCells : public Screen
{
public:
    // The design area is 9000 by 6500 and the grid is built once here, so every later opening of
    // the same screen object only refills the existing cells in onActivate.
    explicit HundredCells(AppContext& app) : Screen(app, QStringLiteral("FormCentoCelle"), 9000, 6500)
    {
        // Cells start 600 units from the top-left corner, are 500 units square and are placed
        // every 540 units, which leaves a 40-unit gap between neighbours.
        CellGrid::Layout l;
        l.name = QStringLiteral("Cella");
        l.origin = {600, 600};
        l.cell = {500, 500};
        l.pitch = {540, 540};
        l.font = designFont(QStringLiteral("Arial"), 9.75);
        grid_ = new CellGrid(*this, l);
    }

protected:
    // Runs at each opening. Each cell draws a new fill from the shared random source and shows 100
    // plus its index, so cell 0 reads "100" and cell 99 reads "199". The accessible name is copied
    // from the text only after the text is set, so that it matches the new number.
    void onActivate() override
    {
        randomBackground();
        for (int i = 0; i < grid_->count(); ++i) {
            Cell* c = grid_->cell(i);
            c->setFill(randomColour(app().random));
            c->setText(QString::number(100 + i));
            c->setAccessibleName(c->text());
        }
    }

private:
    // Set once in the constructor and only read in onActivate.
    CellGrid* grid_;
};

// A program folder holding the program's language files, one of them chosen.
struct Program
{
    // Removed with the Program, taking the copied language files and settings with it.
    QTemporaryDir dir;
    ClockRandomSource random;
    RecordingPlayer player;
    ScriptedDialogs dialogs;
    FakeClock clock;
    // Declared after the services it is given, so it is built after them and destroyed before
    // them. The pointer lets its construction wait until the folder has been filled.
    std::unique_ptr<AppContext> app;

    // The folder is filled before the context is made, so the context starts over a folder that
    // already holds every shipped language file and the settings naming the chosen language.
    explicit Program(const char* language = "Italiano")
    {
        const QDir data(QStringLiteral(CONTALANDIA_DATA_DIR));
        for (const QString& f : data.entryList({QStringLiteral("*.lng")}, QDir::Files))
            QFile::copy(data.filePath(f), QDir(dir.path()).filePath(f));
        QFile settings(QDir(dir.path()).filePath(QStringLiteral("LangSetting.ini")));
        // If the settings file cannot be opened, nothing is written and no error is raised.
        if (settings.open(QIODevice::WriteOnly))
            settings.write(QByteArray("[Language]\r\nCurrentLanguage=") + language + "\r\n");
        app = std::make_unique<AppContext>(random, player, dialogs, clock, dir.path());
        registerScreens(app->navigator);
        app->makeDaysChart = [] { return new QtDaysChart; };
        // Adds the hundred-cell screen next to the catalogue's screens, so the benchmarks open it
        // by name through the navigator like any other.
        app->navigator.add(QStringLiteral("FormCentoCelle"), [](AppContext& a) -> Screen* { return new HundredCells(a); });
        app->state.numberWordsLanguage = app->strings.numberWordsLanguage();
    }
    // Screens are closed and their deferred deletions run while the context still exists.
    ~Program()
    {
        app->navigator.closeAll();
        settle();
    }
    // Settling after the navigator call means that a timed opening also covers processing the new
    // screen's events and deleting the previous screen.
    void open(const QString& name, int variant = 0)
    {
        app->navigator.open(name, variant);
        settle();
    }
    // processEvents alone does not run deleteLater requests when it is called outside a running
    // event loop, so deferred deletions are sent explicitly to free the closed screens.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Resident memory in KiB.
double residentKiB()
{
    // The first field of statm is the total size in pages and the second is the resident pages. If
    // the file cannot be read, both stay 0 and the result is 0 KiB. For example, 25 000 resident
    // pages of 4096 bytes give 100 000 KiB.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * (sysconf(_SC_PAGESIZE) / 1024.0);
}

// A screen opened from the screen that leads to it; only its own opening is
// timed.
void BM_OpenScreen(benchmark::State& state, const char* from, const char* name, int exerciseType)
{
    // One program serves every iteration. The screen that leads to `name` is opened with the clock
    // paused, so only the opening of `name` with `exerciseType` as its variant is timed, including
    // discarding the previous screen.
    Program p;
    const QString previous = QString::fromLatin1(from);
    const QString screen = QString::fromLatin1(name);
    for (auto _ : state) {
        state.PauseTiming();
        p.open(previous);
        state.ResumeTiming();
        p.open(screen, exerciseType);
    }
}
// Each registration names the screen to come from, the screen to time and its variant. The start
// screen is reached from the main menu, and the main menu from the start screen.
BENCHMARK_CAPTURE(BM_OpenScreen, StartScreen, "FormMenu", "FormAvvio", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, MainMenu, "FormAvvio", "FormMenu", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, NumbersMenu, "FormMenu", "FormMenuNumeri", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, PicturesMenu, "FormMenu", "FormMenuGrafici", 0)->Unit(benchmark::kMillisecond);
// Mode 1 shows the words and the maximum-number menu; mode 9 is "più 10".
BENCHMARK_CAPTURE(BM_OpenScreen, FormScri_1, "FormMenuNumeri", "FormScri", 1)->Unit(benchmark::kMillisecond);
// The same written-number screen as the line above, opened in mode 9 instead of mode 1.
BENCHMARK_CAPTURE(BM_OpenScreen, FormScri_9, "FormMenuNumeri", "FormScri", 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, DigitsToWordsScreen, "FormMenuNumeri", "FormScri2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, ComparisonScreen, "FormMenuNumeri", "FormMM", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, OrderingScreen, "FormMenuNumeri", "FormOrd", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999sem, "FormMenuGrafici", "Form999sem", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999a, "FormMenuGrafici", "Form999a", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999b, "FormMenuGrafici", "Form999b", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999b1, "FormMenuGrafici", "Form999b1", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999c, "FormMenuGrafici", "Form999c", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999c1, "FormMenuGrafici", "Form999c1", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999c2, "FormMenuGrafici", "Form999c2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999c3, "FormMenuGrafici", "Form999c3", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999d, "FormMenuGrafici", "Form999d", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999d1, "FormMenuGrafici", "Form999d1", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999d2, "FormMenuGrafici", "Form999d2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999d3, "FormMenuGrafici", "Form999d3", 0)->Unit(benchmark::kMillisecond);
// The column screens: four additions, four subtractions.
BENCHMARK_CAPTURE(BM_OpenScreen, FormCola, "FormMenuNumeri", "FormCola", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormColc, "FormMenuNumeri", "FormColc", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormColD, "FormMenuNumeri", "FormColD", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormColb, "FormMenuNumeri", "FormColb", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form33, "FormMenuNumeri", "Form33", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form36, "FormMenuNumeri", "Form36", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form37, "FormMenuNumeri", "Form37", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form34, "FormMenuNumeri", "Form34", 0)->Unit(benchmark::kMillisecond);
// The hundred tables and squares: a hundred painted cells each.
BENCHMARK_CAPTURE(BM_OpenScreen, Form100Trova2, "FormMenuGrafici", "Form100Trova2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form100Ricon2, "FormMenuGrafici", "Form100Ricon2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormC100, "FormMenuGrafici", "FormC100", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form100g, "FormMenuGrafici", "Form100g", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form500g, "FormMenuGrafici", "Form500g", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999x, "FormMenuGrafici", "Form999x", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999y, "FormMenuGrafici", "Form999y", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, Form999z, "FormMenuGrafici", "Form999z", 0)->Unit(benchmark::kMillisecond);
// The framework-only screen that Program adds under this name, timed from the pictures menu like
// the real table screens.
BENCHMARK_CAPTURE(BM_OpenScreen, HundredCells, "FormMenuGrafici", "FormCentoCelle", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormGradi1, "FormMenuGrafici", "FormGradi1", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormGradi2, "FormMenuGrafici", "FormGradi2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, FormGradi3, "FormMenuGrafici", "FormGradi3", 0)->Unit(benchmark::kMillisecond);

// A screen and its menu opened in turn 2000 times: every opening discards
// the previous screen, so resident memory must stay flat.
void BM_OpenedRepeatedly(benchmark::State& state, const char* from, const char* name)
{
    // A fresh program per case, so the memory readings are not shared with another case's screens.
    Program p;
    const QString previous = QString::fromLatin1(from);
    const QString screen = QString::fromLatin1(name);
    // 2000 for every registration below.
    const int openings = static_cast<int>(state.range(0));
    // One round opens the menu and then the screen, so each round closes and discards one screen
    // of each kind.
    auto round = [&] {
        p.open(previous);
        p.open(screen);
    };
    for (auto _ : state) {
        // A first untimed-for-memory round makes both screens exist once before the first reading.
        round();
        const double before = residentKiB();
        // The readings bracket 100 rounds, then the rest: with 2000 openings, rounds 100 to 1999
        // add 1900 more, for 2001 rounds in all.
        for (int i = 0; i < 100; ++i)
            round();
        const double warm = residentKiB();
        for (int i = 100; i < openings; ++i)
            round();
        const double after = residentKiB();
        state.counters["rss_before_KiB"] = before;
        state.counters["rss_after_KiB"] = after;
        // Growth over all 2000 rounds after the first one, which includes whatever the first
        // hundred openings allocate once and keep.
        state.counters["growth_KiB"] = after - before;
        // Growth over the last 1900 rounds only, where a screen that is discarded fully should add
        // close to nothing.
        state.counters["growth_after_100_KiB"] = after - warm;
    }
}
// Arg feeds state.range(0), and a single iteration runs the whole sequence once, so each counter
// is set exactly once per case.
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, MainMenu, "FormAvvio", "FormMenu")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, WrittenNumberScreen, "FormMenuNumeri", "FormScri")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, OrderingScreen, "FormMenuNumeri", "FormOrd")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, Form999c1, "FormMenuGrafici", "Form999c1")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, FormColb, "FormMenuNumeri", "FormColb")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, Form37, "FormMenuNumeri", "Form37")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
// A new background colour at every opening, on a hundred cells.
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, Form100Trova2, "FormMenuGrafici", "Form100Trova2")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, FormC100, "FormMenuGrafici", "FormC100")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, Form500g, "FormMenuGrafici", "Form500g")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, Form999x, "FormMenuGrafici", "Form999x")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, Form999z, "FormMenuGrafici", "Form999z")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, HundredCells, "FormMenuGrafici", "FormCentoCelle")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenedRepeatedly, FormGradi3, "FormMenuGrafici", "FormGradi3")
    ->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
