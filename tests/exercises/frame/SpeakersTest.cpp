// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker buttons and the numbers said after right answers, heard
// through a recording voice: what is said, in which language, when.
#include "exercises/abacus/AbacusCatalog.h"
#include "exercises/blocks/BlocksCatalog.h"
#include "exercises/columns/ColumnsCatalog.h"
#include "exercises/frame/ExerciseRow.h"
#include "exercises/numberlines/NumberLineScreen.h"
#include "exercises/numberlines/NumberLinesCatalog.h"
#include "exercises/tables/TablesCatalog.h"
#include "exercises/written/WrittenCatalog.h"
#include "framework/ChildStyle.h"
#include "framework/Speakers.h"
#include "services/NumberWords.h"
#include "services/Speech.h"
#include "support/Fractions.h"
#include "support/TestApp.h"
#include "support/PosedNumber.h"

#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QString italianFile()
{
    return QString::fromUtf8(testfiles::readBytes(QStringLiteral(CONTALANDIA_DATA_DIR "/Italiano.lng")));
}

QString words(int n, WordsLanguage language = WordsLanguage::Italian)
{
    return numberInWords(n, language).trimmed().toLower();
}

// Lets the speakers follow what the screen just changed.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

struct SpeakingApp
{
    TestApp t;
    SpeakingApp()
    {
        t.useLanguage(QStringLiteral("Italiano"), italianFile());
        t.random.setFallback(0.3);
    }
    // Fractions spread over [0, 1): a rule that draws until its numbers
    // differ never meets the same one twice.
    void open(const QString& name, int variant = 0)
    {
        for (int i = 0; i < 400; ++i)
            t.random.push(std::fmod(0.137 + 0.618034 * i, 1.0));
        t.open(name, variant);
        if (auto* choice = t.find<QWidget>(QStringLiteral("CorniceNumeroMassimo")); choice && choice->isVisible())
            t.click(QStringLiteral("OpzioneNumeroMassimo"), 8);
        settle();
    }
    QList<QPushButton*> shownSpeakers() const
    {
        QList<QPushButton*> out;
        for (QPushButton* b : t.current()->speakers().buttons())
            if (b->isVisible())
                out << b;
        return out;
    }
    QPushButton* speakerBeside(const QString& lineName) const
    {
        for (QPushButton* b : shownSpeakers())
            if (QWidget* line = t.current()->speakers().lineOf(b); line && line->objectName() == lineName)
                return b;
        return nullptr;
    }
    void answer(const QString& box, const QString& text)
    {
        t.typeKeys(box, text);
        t.key(box, Qt::Key_Return);
        settle();
    }
    QString rightCount() const { return t.find<QLabel>(QStringLiteral("EtichettaEsatti"))->text().trimmed(); }
};

} // namespace

// The words-to-digits screen: its instruction and its number in words each
// have a speaker; F2 says both, in reading order; each is said at once in
// the language of the number words.
TEST(Speakers, TheInstructionAndTheNumberInWordsAreSaidOnAPressAndOnF2)
{
    SpeakingApp s;
    s.t.app.state.numberWordsLanguage = WordsLanguage::German;
    s.open(QStringLiteral("FormScri"), 1);
    const int n = currentNumberOf(s.t);
    QPushButton* instruction = s.speakerBeside(QStringLiteral("Label3"));
    QPushButton* number = s.speakerBeside(QStringLiteral("EtichettaNumero"));
    ASSERT_NE(instruction, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(instruction->accessibleName(), QStringLiteral("Ascolta la consegna"));
    EXPECT_EQ(number->accessibleName(), QStringLiteral("Ascolta il numero"));

    QTest::mouseClick(number, Qt::LeftButton);
    QTest::mouseClick(instruction, Qt::LeftButton);
    s.t.press(Qt::Key_F2);
    ASSERT_EQ(s.t.voice.said.size(), 3u);
    EXPECT_EQ(s.t.voice.said[0].text, words(n, WordsLanguage::German));
    EXPECT_EQ(s.t.voice.said[1].text, QStringLiteral("scrivi il numero in cifre"));
    EXPECT_EQ(s.t.voice.said[2].text, words(n, WordsLanguage::German) + QStringLiteral(". scrivi il numero in cifre."));
    for (const RecordingVoice::Said& said : s.t.voice.said) {
        EXPECT_EQ(said.language, WordsLanguage::German);
        EXPECT_EQ(said.when, Voice::When::Now);
    }
    EXPECT_TRUE(s.t.player.played.isEmpty());
}

// A right answer that is a number: the praise, then that number in words,
// once. A wrong one says nothing.
TEST(Speakers, ARightAnswerIsSaidInWordsOnceAfterThePraise)
{
    SpeakingApp s;
    s.open(QStringLiteral("FormScri"), 9);
    const int n = currentNumberOf(s.t);
    s.answer(QStringLiteral("Text1"), QString::number(n + 1));
    EXPECT_TRUE(s.t.voice.said.empty());
    s.t.find<QLineEdit>(QStringLiteral("Text1"))->clear();
    s.answer(QStringLiteral("Text1"), QString::number(n));
    ASSERT_EQ(s.rightCount(), QStringLiteral("1"));
    ASSERT_EQ(s.t.voice.said.size(), 1u);
    EXPECT_EQ(s.t.voice.said[0].text, words(n));
    EXPECT_EQ(s.t.voice.said[0].when, Voice::When::AfterSound);
    ASSERT_EQ(s.t.player.played.size(), 2);   // the error sound, then the praise
    EXPECT_TRUE(s.t.player.played.back().contains(QLatin1String("/suoni/si")));
    // "avanti" is there at once, as without the voice.
    EXPECT_TRUE(s.t.find<QPushButton>(QStringLiteral("BottoneAvanti"))->isEnabled());
}

// Each family whose answer is a number says it; the comparison does not.
TEST(Speakers, EachFamilySaysTheNumberOfARightAnswer)
{
    struct Case
    {
        const char* screen;
        int variant;
        const char* box;
        std::function<int(TestApp&)> expected;
    };
    const auto current = [](TestApp& t) { return currentNumberOf(t); };
    const Case cases[] = {
        {"FormScri2", 0, "Text1", current},
        {"Form999b", 0, "TestoNumero", current},
        {"Form999y", 0, "Text1", current},
        {"FormGradi1", 0, "Text1",
         [](TestApp& t) { return static_cast<NumberLineScreen*>(t.current())->line().expected(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        SpeakingApp s;
        s.open(QString::fromLatin1(c.screen), c.variant);
        const int n = c.expected(s.t);
        const QString typed = QLatin1String(c.screen) == QLatin1String("FormScri2")
                                  ? numberInWords(n, WordsLanguage::Italian).trimmed()
                                  : QString::number(n);
        s.t.find<QLineEdit>(QString::fromLatin1(c.box))->clear();
        s.answer(QString::fromLatin1(c.box), typed);
        ASSERT_EQ(s.rightCount(), QStringLiteral("1"));
        ASSERT_FALSE(s.t.voice.said.empty());
        EXPECT_EQ(s.t.voice.said.back().text, words(n));
        EXPECT_EQ(s.t.voice.said.back().when, Voice::When::AfterSound);
    }

    SpeakingApp s;
    s.open(QStringLiteral("FormMM"));
    for (int i = 0; i < 3 && s.rightCount() == QLatin1String("0"); ++i)
        s.t.click(QStringLiteral("Comando"), i);
    ASSERT_EQ(s.rightCount(), QStringLiteral("1"));
    EXPECT_TRUE(s.t.voice.said.empty()) << "a comparison is no number";
}

// Words typed by the child are read back only once they are right: before,
// the speaker would give the answer away.
TEST(Speakers, TheWordsOfTheAnswerAreReadBackOnlyOnceRight)
{
    SpeakingApp s;
    s.open(QStringLiteral("FormScri2"));
    const int n = currentNumberOf(s.t);
    EXPECT_EQ(s.speakerBeside(QStringLiteral("Text1")), nullptr);
    s.answer(QStringLiteral("Text1"), QStringLiteral("NOVE"));
    EXPECT_EQ(s.speakerBeside(QStringLiteral("Text1")), nullptr);
    s.t.find<QLineEdit>(QStringLiteral("Text1"))->clear();
    s.answer(QStringLiteral("Text1"), numberInWords(n, WordsLanguage::Italian).trimmed());
    QPushButton* readBack = s.speakerBeside(QStringLiteral("Text1"));
    ASSERT_NE(readBack, nullptr);
    s.t.voice.said.clear();
    QTest::mouseClick(readBack, Qt::LeftButton);
    EXPECT_EQ(s.t.voice.texts(), QStringList{words(n)});
    s.t.click(QStringLiteral("BottoneAvanti"));
    settle();
    EXPECT_EQ(s.speakerBeside(QStringLiteral("Text1")), nullptr);
}

// With the voice or the sounds switched off nothing is said: not on a
// press, nor on F2, nor after a right answer.
TEST(Speakers, NothingIsSaidWithTheVoiceOrTheSoundsOff)
{
    for (bool soundsOff : {false, true}) {
        SpeakingApp s;
        (soundsOff ? s.t.app.state.soundsOn : s.t.app.state.voiceOn) = false;
        s.open(QStringLiteral("FormScri"), 1);
        for (QPushButton* b : s.shownSpeakers())
            QTest::mouseClick(b, Qt::LeftButton);
        s.t.press(Qt::Key_F2);
        s.answer(QStringLiteral("Text1"), QString::number(currentNumberOf(s.t)));
        ASSERT_EQ(s.rightCount(), QStringLiteral("1"));
        EXPECT_TRUE(s.t.voice.said.empty());
    }
}

// Every speaker on show, on every screen and at every display size, stands
// on the canvas, is at least a fingertip wide, and covers nothing a control
// on show shows (a plain label only where its text is). The screens with
// an instruction line or a number in words have theirs.
TEST(Speakers, NoSpeakerCoversAControlAtAnySize)
{
    const QSet<QString> withSpeakers = {
        "FormScri2", "Form999b", "Form999b1", "Form100Trova2", "Form100Ricon2", "Form999y", "Form999z",
        "Form999a", "Form999sem", "Form999x", "FormCola", "FormColc", "FormColD", "FormColb",
        "Form33", "Form36", "Form37", "Form34"};
    std::vector<const ExerciseRow*> rows;
    for (auto family : {abacusRows(), blocksRows(), columnRows(), numberLineRows(), tablesRows(), writtenRows()})
        for (const ExerciseRow& r : family)
            rows.push_back(&r);
    for (bool large : {false, true}) {
        for (const ExerciseRow* row : rows) {
            const QString name = QString::fromLatin1(row->designName);
            SpeakingApp s;
            s.t.app.state.largeText = large;
            s.open(name, row->variant);
            for (QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
                SCOPED_TRACE(name.toStdString() + " " + std::to_string(row->variant) + " at "
                             + std::to_string(size.width()) + "x" + std::to_string(size.height())
                             + (large ? " large" : ""));
                s.t.resize(size);
                settle();
                const QList<QPushButton*> shown = s.shownSpeakers();
                if (withSpeakers.contains(name) || (name == QLatin1String("FormScri") && row->variant == 1))
                    EXPECT_FALSE(shown.isEmpty()) << "no speaker";
                QWidget* canvas = s.t.current()->canvas();
                for (QPushButton* b : shown) {
                    const QRect r = b->geometry();
                    EXPECT_TRUE(canvas->rect().contains(r)) << "off the canvas";
                    EXPECT_GE(r.width(), ChildStyle::FingerTip);
                    EXPECT_GE(r.height(), ChildStyle::FingerTip);
                    EXPECT_FALSE(b->accessibleName().isEmpty());
                    QWidget* line = s.t.current()->speakers().lineOf(b);
                    for (QObject* c : canvas->children()) {
                        auto* w = qobject_cast<QWidget*>(c);
                        if (!w || w == b || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
                            continue;
                        const QRect covered = w == line ? Speakers::textRect(line) : Speakers::shownRect(w);
                        EXPECT_FALSE(r.intersects(covered))
                            << "covers " << w->objectName().toStdString() << " " << control::index(w);
                    }
                }
            }
        }
    }
}

namespace {

// One screen whose right answer is a number: the draws that pose it, the
// child's work up to the answer, the answer right or wrong, and that number.
struct AnsweringCase
{
    const char* screen;
    std::vector<double> draws;
    std::function<void(TestApp&, bool right)> answer;
    int number;
};

void clicks(TestApp& t, const char* name, int times)
{
    for (int i = 0; i < times; ++i)
        t.click(QString::fromLatin1(name));
}

void typeAnswer(TestApp& t, const QString& text)
{
    t.find<QLineEdit>(QStringLiteral("Text1"))->clear();
    t.typeKeys(QStringLiteral("Text1"), text);
    t.key(QStringLiteral("Text1"), Qt::Key_Return);
}

std::function<void(TestApp&, bool)> typed(int right)
{
    return [right](TestApp& t, bool isRight) { typeAnswer(t, QString::number(isRight ? right : right + 1)); };
}

// The keyboard's way through a column addition: 3 + 4 on FormCola, the
// digits moved down and the units typed (7, or 8 when wrong).
void solveColumns(TestApp& t, bool right)
{
    const auto tabTo = [&t](const char* name) {
        QWidget* w = t.find<QWidget>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        for (int i = 0; i < 200 && t.focused() != w; ++i)
            t.press(Qt::Key_Tab);
        ASSERT_EQ(t.focused(), w) << name;
    };
    tabTo("Lu1");
    t.press(Qt::Key_Space);
    t.press(Qt::Key_Return);
    t.press(Qt::Key_Space);
    t.press(Qt::Key_Return);
    t.pressKeys(right ? QStringLiteral("7") : QStringLiteral("8"));
    t.press(Qt::Key_Return);
    if (right) {
        t.press(Qt::Key_Return);  // tens: nothing typed is 0
        t.press(Qt::Key_Return);  // hundreds
    }
}

} // namespace

// The screens whose answer is a number built or worked out: a right answer
// is praised, then its number is said in words, once; a wrong one is
// counted and nothing is said.
TEST(Speakers, ARightAnswerOnEveryWorkingScreenIsSaidOnceAfterThePraise)
{
    const AnsweringCase cases[] = {
        {"Form999a", {0.3, fractionFor(344, 999)},
         [](TestApp& t, bool right) {
             clicks(t, "Bot_h", 3);
             clicks(t, "Bot_da", right ? 4 : 3);
             clicks(t, "Bot_u", 5);
             t.click(QStringLiteral("BottoneConferma"));
         },
         345},
        {"Form999c1",
         {0.3, fractionFor(1, 2), fractionFor(1, 10), fractionFor(1, 2), fractionFor(7, 9), fractionFor(5, 8),
          fractionFor(7, 10), fractionFor(5, 10)},
         typed(182), 182},
        {"Form999d2", {0.3, fractionFor(304, 999), fractionFor(305 - 127, 305)}, typed(178), 178},
        {"Form999x", {0.3, fractionFor(299, 999)},
         [](TestApp& t, bool right) {
             clicks(t, "BottoneCentinaia", right ? 3 : 2);
             t.click(QStringLiteral("BottoneConferma"));
         },
         300},
        {"FormC100", {0.2, fractionFor(37, 101)}, typed(63), 63},
        {"Form100Ricon2", {0.4, fractionFor(7, 99), fractionFor(6, 10)}, typed(607), 607},
        {"Form100g", {fractionFor(63, 101)}, typed(63), 63},
        {"Form500g", {fractionFor(1, 4), fractionFor(2, 5)}, typed(300), 300},
        {"FormCola", {fractionFor(7, 10), fractionFor(4, 7), fractionFor(0, 10), 0.5, fractionFor(0, 10), 0.5},
         solveColumns, 7},
    };
    for (const AnsweringCase& c : cases) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::string(c.screen) + (right ? " right" : " wrong"));
            TestApp t;
            t.useLanguage(QStringLiteral("Italiano"), italianFile());
            t.random.setFallback(0.0);
            for (double d : c.draws)
                t.random.push(d);
            t.open(QString::fromLatin1(c.screen));
            settle();
            t.player.played.clear();
            c.answer(t, right);
            settle();
            const QString counted = right ? QStringLiteral("EtichettaEsatti") : QStringLiteral("EtichettaErrati");
            ASSERT_EQ(t.find<QLabel>(counted)->text().trimmed(), QStringLiteral("1")) << currentNumberOf(t);
            if (!right) {
                EXPECT_TRUE(t.voice.said.empty());
                continue;
            }
            ASSERT_EQ(t.voice.said.size(), 1u);
            EXPECT_EQ(t.voice.said[0].text, words(c.number));
            EXPECT_EQ(t.voice.said[0].when, Voice::When::AfterSound);
            ASSERT_FALSE(t.player.played.isEmpty());
            EXPECT_TRUE(t.player.played.back().contains(QLatin1String("/suoni/si")));
        }
    }
}

// An open choice frame's title has a speaker inside the frame, beside the
// title, clear of the cross and of every option, at any size and text
// size; it says the title, F2 says it first, and it goes with the frame.
TEST(Speakers, AnOpenChoiceFrameSaysItsTitle)
{
    struct Case
    {
        const char* screen;
        int variant;
        const char* command;
        const char* frame;
    };
    for (const Case& c : {Case{"FormOrd", 0, "MenuQuantiNumeri", "EtNumeri"},
                          Case{"FormScri", 1, "mnuNumeroMassimo", "CorniceNumeroMassimo"}}) {
        for (bool large : {false, true}) {
            for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
                SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(size.width()) + (large ? " large" : ""));
                SpeakingApp s;
                s.t.app.state.largeText = large;
                s.open(QString::fromLatin1(c.screen), c.variant);
                s.t.resize(size);
                s.t.trigger(QString::fromLatin1(c.command));
                settle();
                auto* frame = s.t.find<QGroupBox>(QString::fromLatin1(c.frame));
                ASSERT_NE(frame, nullptr);
                ASSERT_TRUE(frame->isVisible());
                QPushButton* speaker = nullptr;
                for (QPushButton* b : s.t.current()->speakers().buttons())
                    if (s.t.current()->speakers().lineOf(b) == frame)
                        speaker = b;
                ASSERT_NE(speaker, nullptr);
                EXPECT_TRUE(speaker->isVisible());
                EXPECT_EQ(speaker->parentWidget(), frame);
                EXPECT_EQ(speaker->accessibleName(), QStringLiteral("Ascolta la consegna"));
                EXPECT_GE(speaker->width(), ChildStyle::FingerTip);
                EXPECT_TRUE(frame->rect().contains(speaker->geometry()));
                auto* cross = frame->findChild<QPushButton*>(QStringLiteral("ChiudiScelta"));
                ASSERT_NE(cross, nullptr);
                EXPECT_FALSE(speaker->geometry().intersects(cross->geometry()));
                for (QRadioButton* option : frame->findChildren<QRadioButton*>())
                    EXPECT_FALSE(speaker->geometry().intersects(option->geometry())) << option->text().toStdString();

                const QString title = Speech::spokenForm(frame->title(), WordsLanguage::Italian);
                QTest::mouseClick(speaker, Qt::LeftButton);
                s.t.press(Qt::Key_F2);
                ASSERT_EQ(s.t.voice.said.size(), 2u);
                EXPECT_EQ(s.t.voice.said[0].text, title);
                EXPECT_TRUE(s.t.voice.said[1].text.startsWith(title)) << s.t.voice.said[1].text.toStdString();

                QTest::mouseClick(cross, Qt::LeftButton);
                settle();
                EXPECT_FALSE(speaker->isVisible());
            }
        }
    }
}
