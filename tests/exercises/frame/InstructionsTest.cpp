// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise screen, and every mode of the written-number screen, says
// what to do in a line of its own, in every shipped language.
#include "app/ScreenCatalog.h"
#include "exercises/abacus/AbacusCatalog.h"
#include "exercises/blocks/BlocksCatalog.h"
#include "exercises/columns/ColumnsCatalog.h"
#include "exercises/frame/ExerciseRow.h"
#include "exercises/numberlines/NumberLinesCatalog.h"
#include "exercises/tables/TablesCatalog.h"
#include "exercises/written/WrittenCatalog.h"
#include "framework/Speakers.h"
#include "services/MessageKeys.h"
#include "services/Speech.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const ShippedLanguages[] = {"Italiano", "English", "Français", "Deutsch", "Español", "Shqip"};

QString shippedFile(const QString& baseName)
{
    return QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/") + baseName
                                                  + QStringLiteral(".lng")));
}

// The instruction lines of the screen on show: the lines whose speaker a
// screen reader calls "listen to the instruction", on show or not.
QList<QLabel*> instructionLines(TestApp& t)
{
    const QString speakerName = t.app.strings.getString(msg::SpeakInstructionName);
    QList<QLabel*> lines;
    for (QPushButton* b : t.current()->speakers().buttons())
        if (b->accessibleName() == speakerName)
            if (auto* line = qobject_cast<QLabel*>(t.current()->speakers().lineOf(b)))
                lines << line;
    return lines;
}

// What covers a line's text: the visible controls of the canvas whose shown
// part meets it, by name.
QStringList coveringControls(QWidget* canvas, QLabel* line)
{
    QStringList out;
    const QRect text = Speakers::textRect(line);
    for (QObject* c : canvas->children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w == line || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (Speakers::shownRect(w).intersects(text))
            out << w->objectName();
    }
    return out;
}

} // namespace

// Each screen and mode in each language: an instruction line on show, with
// text, on the canvas and covered by no other control, and with a speaker
// that says it; at a small and a large display.
TEST(Instructions, EveryScreenAndModeShowsAnInstructionInEveryLanguage)
{
    const std::vector<const ExerciseRow*> rows = allExerciseRows();
    for (const char* language : ShippedLanguages) {
        const QString baseName = QString::fromUtf8(language);
        const QString file = shippedFile(baseName);
        ASSERT_FALSE(file.isEmpty()) << language;
        for (const ExerciseRow* row : rows) {
            const QString name = QString::fromLatin1(row->designName);
            TestApp t;
            t.useLanguage(baseName, file);
            t.random.setFallback(0.3);
            for (int i = 0; i < 400; ++i)
                t.random.push(std::fmod(0.137 + 0.618034 * i, 1.0));
            t.open(name, row->variant);
            if (auto* choice = t.find<QWidget>(QStringLiteral("CorniceNumeroMassimo")); choice && choice->isVisible())
                t.click(QStringLiteral("OpzioneNumeroMassimo"), 8);
            for (QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
                t.resize(size);
                QCoreApplication::sendPostedEvents();
                SCOPED_TRACE(baseName.toStdString() + " " + name.toStdString() + " " + std::to_string(row->variant)
                             + " at " + std::to_string(size.width()));
                QWidget* canvas = t.current()->canvas();
                bool found = false;
                for (QLabel* line : instructionLines(t)) {
                    if (!line->isVisible() || line->text().trimmed().isEmpty())
                        continue;
                    found = true;
                    EXPECT_TRUE(canvas->rect().contains(Speakers::textRect(line))) << "off the canvas";
                    EXPECT_EQ(coveringControls(canvas, line), QStringList()) << line->text().toStdString();
                    t.voice.said.clear();
                    for (QPushButton* b : t.current()->speakers().buttons())
                        if (t.current()->speakers().lineOf(b) == line && b->isVisible())
                            QTest::mouseClick(b, Qt::LeftButton);
                    // What the line shows, said as its words (a screen may go on
                    // with what it shows beside it: the number to find).
                    ASSERT_EQ(t.voice.said.size(), 1u) << "no speaker";
                    EXPECT_TRUE(t.voice.said[0].text.startsWith(
                        Speech::spokenForm(line->text(), t.app.state.wordsLanguage())))
                        << t.voice.said[0].text.toStdString();
                }
                EXPECT_TRUE(found) << "no instruction on show";
            }
        }
    }
}
