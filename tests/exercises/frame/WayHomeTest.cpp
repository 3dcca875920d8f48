// SPDX-License-Identifier: GPL-3.0-or-later
// The way home from every exercise (the house and Escape) and the choice
// frames opened over a screen.
#include "app/ScreenCatalog.h"
#include "exercises/abacus/AbacusCatalog.h"
#include "exercises/blocks/BlocksCatalog.h"
#include "exercises/columns/ColumnsCatalog.h"
#include "exercises/frame/ExerciseRow.h"
#include "exercises/frame/ExerciseScreen.h"
#include "exercises/frame/OptionChoice.h"
#include "exercises/numberlines/NumberLinesCatalog.h"
#include "exercises/tables/TablesCatalog.h"
#include "exercises/written/WrittenCatalog.h"
#include "framework/HomeButton.h"
#include "framework/Speakers.h"
#include "support/TestApp.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <utility>

namespace wayhome {

QString italianFile()
{
    return QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/Italiano.lng")));
}

struct HomeApp
{
    TestApp t;
    HomeApp()
    {
        t.useLanguage(QStringLiteral("Italiano"), italianFile());
        t.random.setFallback(0.3);
    }
    void open(const QString& name, int variant = 0)
    {
        for (int i = 0; i < 400; ++i)
            t.random.push(std::fmod(0.137 + 0.618034 * i, 1.0));
        t.open(name, variant);
        QCoreApplication::sendPostedEvents();
    }
    ExerciseScreen* screen() const { return qobject_cast<ExerciseScreen*>(t.current()); }
    QPushButton* home() const { return screen() ? screen()->homeButton() : nullptr; }
};

// On every exercise screen, at every display size, with and without large
// text: the house is on show, at least 64 px, on the canvas, over nothing
// a control on show shows (a plain label only where its text is), and a
// screen reader calls it "Torna al menu". On the smallest display a
// crowded screen may have no room for it: then Escape and "Esci" are the
// way home, and the house is not shown over anything.
TEST(WayHome, EveryExerciseScreenShowsAHouseOverNoControl)
{
    for (bool large : {false, true})
        for (const ExerciseRow* row : allExerciseRows()) {
            const QString name = QString::fromLatin1(row->designName);
            HomeApp h;
            h.t.app.state.largeText = large;
            h.open(name, row->variant);
            ASSERT_TRUE(h.home()) << name.toStdString();
            for (QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)}) {
                SCOPED_TRACE(name.toStdString() + " " + std::to_string(row->variant) + " at "
                             + std::to_string(size.width()) + "x" + std::to_string(size.height())
                             + (large ? " large" : ""));
                h.t.resize(size);
                QCoreApplication::sendPostedEvents();
                QPushButton* home = h.home();
                if (!home->isVisible()) {
                    if (size.width() > 800)
                        ADD_FAILURE() << "no house on show";
                    continue;
                }
                const QRect r = home->geometry();
                EXPECT_GE(r.width(), homebutton::MinimumSide);
                EXPECT_GE(r.height(), homebutton::MinimumSide);
                QWidget* canvas = h.screen()->canvas();
                EXPECT_TRUE(canvas->rect().contains(r)) << "off the canvas";
                for (QObject* c : canvas->children()) {
                    auto* w = qobject_cast<QWidget*>(c);
                    if (!w || w == home || !w->isVisible() || w->isWindow())
                        continue;
                    EXPECT_FALSE(r.intersects(Speakers::shownRect(w)))
                        << "covers " << w->objectName().toStdString() << " " << w->geometry().x() << ","
                        << w->geometry().y();
                }
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(home);
                ASSERT_TRUE(spoken);
                EXPECT_EQ(spoken->text(QAccessible::Name), "Torna al menu");
            }
        }
}

// The house and Escape do what "Esci" does: the exit question, then the
// exercise menu on Yes, the same screen on No.
TEST(WayHome, TheHouseAndEscapeAskTheExitQuestion)
{
    const std::function<void(HomeApp&)> ways[] = {
        [](HomeApp& h) { h.t.trigger(QStringLiteral("mnuEsci")); },
        [](HomeApp& h) { h.home()->click(); },
        [](HomeApp& h) { h.t.press(Qt::Key_Escape); },
    };
    for (const auto& leave : ways)
        for (const QString name : {QStringLiteral("FormScri"), QStringLiteral("Form999a"), QStringLiteral("FormCola")}) {
            SCOPED_TRACE(name.toStdString());
            HomeApp h;
            h.open(name, name == QLatin1String("FormScri") ? 1 : 0);
            Screen* exercise = h.t.current();
            h.t.app.state.frameTexts.exitQuestion = QStringLiteral("Vuoi uscire da questo esercizio?");
            leave(h);
            ASSERT_EQ(h.t.dialogs.shown.size(), 1u);
            EXPECT_EQ(h.t.dialogs.shown[0].kind, "question");
            EXPECT_EQ(h.t.dialogs.shown[0].title, "Contalandia");
            EXPECT_EQ(h.t.dialogs.shown[0].text, "Vuoi uscire da questo esercizio?");
            EXPECT_EQ(h.t.current(), exercise) << "No left the exercise";

            h.t.dialogs.answers.push_back(true);
            leave(h);
            ASSERT_TRUE(h.t.current());
            EXPECT_NE(h.t.current(), exercise);
            EXPECT_TRUE(h.t.current()->objectName().startsWith(QStringLiteral("FormMenu")))
                << h.t.current()->objectName().toStdString();
        }
}

// A choice frame marks the option in use, closes with its cross or Escape
// without a choice (no question, no new problem, the maximum as it was),
// and opening one closes the other.
TEST(WayHome, AChoiceMarksTheCurrentOptionAndClosesWithoutAChoice)
{
    HomeApp h;
    h.open(QStringLiteral("Form999a"));
    auto* frame = h.t.find<QGroupBox>(QStringLiteral("CorniceNumeroMassimo"));
    ASSERT_TRUE(frame);
    h.t.app.state.maxNumber = 999;
    h.t.trigger(QStringLiteral("mnuMassimo"));
    ASSERT_TRUE(frame->isVisible());
    EXPECT_TRUE(h.t.find<QRadioButton>(QStringLiteral("OpzioneNumeroMassimo"), 8)->isChecked());
    h.t.click(QStringLiteral("OpzioneNumeroMassimo"), 1);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(h.t.app.state.maxNumber, 299);

    const auto problem = [&h] {
        QStringList shown;
        for (QLabel* l : h.screen()->canvas()->findChildren<QLabel*>())
            if (l->isVisible())
                shown << l->text();
        return shown;
    };
    const std::function<void()> closes[] = {
        [frame] { frame->findChild<QPushButton*>(QStringLiteral("ChiudiScelta"))->click(); },
        [&h] { h.t.press(Qt::Key_Escape); },
    };
    for (const auto& close : closes) {
        const QStringList before = problem();
        h.t.trigger(QStringLiteral("mnuMassimo"));
        ASSERT_TRUE(frame->isVisible());
        EXPECT_TRUE(h.t.find<QRadioButton>(QStringLiteral("OpzioneNumeroMassimo"), 1)->isChecked());
        QPushButton* cross = frame->findChild<QPushButton*>(QStringLiteral("ChiudiScelta"));
        ASSERT_TRUE(cross && cross->isVisible());
        EXPECT_TRUE(frame->rect().contains(cross->geometry()));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(cross);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name), "Chiudi");
        close();
        EXPECT_FALSE(frame->isVisible());
        EXPECT_EQ(h.t.app.state.maxNumber, 299);
        EXPECT_EQ(problem(), before) << "a new problem came";
        EXPECT_TRUE(h.t.dialogs.shown.empty()) << "Escape asked the exit question over an open choice";
    }
}

TEST(WayHome, OpeningAChoiceClosesTheOther)
{
    HomeApp h;
    h.open(QStringLiteral("FormOrd"));
    auto* howMany = h.t.find<QGroupBox>(QStringLiteral("EtNumeri"));
    auto* maximum = h.t.find<QGroupBox>(QStringLiteral("CorniceNumeroMassimo"));
    ASSERT_TRUE(howMany && maximum);
    h.t.trigger(QStringLiteral("MenuQuantiNumeri"));
    EXPECT_TRUE(howMany->isVisible());
    h.t.trigger(QStringLiteral("mnuMassimo"));
    EXPECT_TRUE(maximum->isVisible());
    EXPECT_FALSE(howMany->isVisible());
    h.t.trigger(QStringLiteral("MenuQuantiNumeri"));
    EXPECT_FALSE(maximum->isVisible());
    EXPECT_TRUE(howMany->isVisible());
    int marked = 0;
    for (QRadioButton* option : howMany->findChildren<QRadioButton*>())
        marked += option->isChecked() ? 1 : 0;
    EXPECT_EQ(marked, 1);
}

// An open choice stays above the house, however often the screen is laid
// out again while it is open: its cross and its options take the click.
TEST(WayHome, AnOpenChoiceStaysAboveTheHouse)
{
    HomeApp h;
    h.open(QStringLiteral("FormOrd"));
    for (const auto& [command, name] : {std::pair{"MenuQuantiNumeri", "EtNumeri"}, std::pair{"mnuMassimo", "CorniceNumeroMassimo"}}) {
        h.t.trigger(QString::fromLatin1(command));
        auto* frame = h.t.find<QGroupBox>(QString::fromLatin1(name));
        ASSERT_TRUE(frame && frame->isVisible());
        for (QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(1920, 1080)}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()));
            h.t.resize(size);
            QCoreApplication::sendPostedEvents();
            QWidget* canvas = frame->parentWidget();
            auto* cross = frame->findChild<QPushButton*>(QStringLiteral("ChiudiScelta"));
            ASSERT_TRUE(cross);
            for (QWidget* control : frame->findChildren<QWidget*>()) {
                if (!control->isVisible())
                    continue;
                const QPoint centre = control->mapTo(canvas, control->rect().center());
                QWidget* hit = canvas->childAt(centre);
                EXPECT_TRUE(hit == frame || frame->isAncestorOf(hit)) << control->objectName().toStdString() << " under " << (hit ? hit->objectName().toStdString() : "nothing");
            }
        }
    }
}

// The blocks screens hide their drawing under the choice; closed without a
// choice, the drawing is back.
TEST(WayHome, TheBlocksDrawingComesBackWhenTheChoiceCloses)
{
    for (const QString name : {QStringLiteral("Form999x"), QStringLiteral("Form999y")}) {
        SCOPED_TRACE(name.toStdString());
        HomeApp h;
        h.open(name);
        QAction* command = nullptr;
        for (const QString c : {QStringLiteral("MenuNumeroMassimo"), QStringLiteral("mnuMassimo"),
                                QStringLiteral("mnuNumeroMassimo")})
            if (!command)
                command = h.t.current()->control<QAction>(c);
        ASSERT_TRUE(command);
        QList<QWidget*> shownBefore;
        for (QObject* c : h.screen()->canvas()->children())
            if (auto* w = qobject_cast<QWidget*>(c); w && w->isVisible())
                shownBefore << w;
        command->trigger();
        h.t.press(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents();
        for (QWidget* w : shownBefore)
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
}

} // namespace wayhome
