// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildDialogs.h"
#include "support/TestApp.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The dialog on show, answered by `answer` once the event loop runs it.
void whenShown(std::function<void(ChildDialog&)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<ChildDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog) << "no dialog on show";
        answer(*dialog);
    });
}

// The buttons follow the language in use, also after a switch in the main
// menu, Albanian included (which Qt does not translate).
TEST(ChildDialogs, ButtonsSpeakTheLanguageInUse)
{
    TestApp t;
    t.random.setFallback(0.0);
    for (const char* language : {"Italiano", "Shqip"})
        QFile::copy(QStringLiteral(CONTALANDIA_DATA_DIR "/%1.lng").arg(language),
                    t.path(QStringLiteral("%1.lng").arg(language)));
    t.writeSettings("Italiano");
    t.app.strings.getString(msg::YesButton);

    ChildDialogs dialogs;
    dialogs.setWords([&](const QString& key) { return t.app.strings.getString(key); });
    auto ask = [&] {
        auto words = std::make_shared<QStringList>();
        whenShown([words](ChildDialog& d) {
            *words << d.yes()->text() << d.no()->text();
            words->sort();
            d.no()->click();
        });
        EXPECT_FALSE(dialogs.askYesNo(nullptr, "Contalandia", "?"));
        return *words;
    };
    EXPECT_EQ(ask(), (QStringList{"No", "Sì"}));

    t.open("FormMenu");
    t.trigger("mnuLanguage", 1);
    ASSERT_EQ(t.app.strings.currentLanguage(), "Shqip");
    EXPECT_EQ(ask(), (QStringList{"Jo", "Po"}));

    auto ok = std::make_shared<QString>();
    whenShown([ok](ChildDialog& d) {
        EXPECT_FALSE(d.no());
        *ok = d.yes()->text();
        d.yes()->click();
    });
    dialogs.information(nullptr, "Contalandia", "i");
    EXPECT_EQ(*ok, QString::fromUtf8("Në rregull"));
}

// Enter gives the default answer, Yes (or closes a notice); Escape says No.
TEST(ChildDialogs, EnterSaysYesAndEscapeSaysNo)
{
    TestApp t;
    t.random.setFallback(0.3);
    t.open(QStringLiteral("FormScri"));
    ChildDialogs dialogs;
    const std::pair<int, bool> keys[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
    for (const auto& [pressed, yes] : keys) {
        const int key = pressed;
        whenShown([key](ChildDialog& d) {
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.windowTitle(), "Contalandia");
            EXPECT_TRUE(d.yes()->isDefault());
            QTest::keyClick(&d, Qt::Key(key));
        });
        EXPECT_EQ(dialogs.askYesNo(t.current(), "Contalandia", "Vuoi uscire?"), yes) << key;
        whenShown([key](ChildDialog& d) { QTest::keyClick(&d, Qt::Key(key)); });
        dialogs.information(t.current(), "Contalandia", "Contalandia 1.0");
        EXPECT_FALSE(QApplication::activeModalWidget()) << "a notice stays open after key " << key;
    }
}

// Over a screen at today's display sizes a question is for a child: its
// text as large as the screen's largest label (within a cap that keeps a
// label of big digits from making it taller than the display), buttons at
// least 64 px high with a picture and a caption, all of it on the display,
// and screen readers hear the title, the text and each button's caption.
TEST(ChildDialogs, AQuestionIsSizedForAChild)
{
    for (const QSize display : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(display.width());
        TestApp t;
        t.random.setFallback(0.3);
        t.open(QStringLiteral("FormOrd"));
        t.resize(display);
        int largest = 0;
        for (QLabel* l : t.current()->canvas()->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().trimmed().isEmpty())
                largest = std::max(largest, QFontInfo(l->font()).pixelSize());
        ASSERT_GT(largest, 0);

        ChildDialog d(t.current(), "Contalandia", "Vuoi uscire?", ChildDialog::Buttons::YesNo);
        d.show();
        QCoreApplication::sendPostedEvents();
        const int text = d.textLabel()->font().pixelSize();
        EXPECT_GE(text, std::min(largest, display.height() / 18));
        EXPECT_GE(text, display.height() / 36);
        EXPECT_LE(d.height(), display.height());
        EXPECT_LE(d.width(), display.width());
        for (QPushButton* b : {d.yes(), d.no()}) {
            EXPECT_GE(b->height(), 64);
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_FALSE(b->text().isEmpty());
            EXPECT_TRUE(d.rect().contains(QRect(b->mapTo(&d, QPoint()), b->size())));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(b);
            ASSERT_TRUE(spoken);
            EXPECT_EQ(spoken->text(QAccessible::Name), QString(b->text()).remove(u'&'));
        }
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&d);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name), "Contalandia");
        EXPECT_EQ(spoken->text(QAccessible::Description), "Vuoi uscire?");
        EXPECT_EQ(d.textLabel()->textFormat(), Qt::PlainText);
    }
}

} // namespace
