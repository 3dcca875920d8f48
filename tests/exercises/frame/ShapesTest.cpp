// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that have a shape keep it on wide displays: the faces, the
// blocks' hundred squares, and each abacus wire's button under its wire.
#include "exercises/abacus/AbacusCatalog.h"
#include "exercises/blocks/BlocksView.h"
#include "exercises/frame/ExerciseRow.h"
#include "framework/Controls.h"
#include "support/TestApp.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <cmath>

namespace shapes {

const QSize WideDisplays[] = {QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)};

double ratio(QSizeF s)
{
    return s.width() / s.height();
}

TEST(Shapes, FacesAndHundredSquaresStaySquare)
{
    for (const QString name : {QStringLiteral("Form999x"), QStringLiteral("Form999y"), QStringLiteral("Form999z")}) {
        TestApp t;
        t.random.setFallback(0.55);
        t.open(name);
        for (QSize size : WideDisplays) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size.width()));
            t.resize(size);
            for (const QString face : {QStringLiteral("ComandoIconaSi"), QStringLiteral("ComandoIconaNo")}) {
                auto* box = t.find<PictureBox>(face);
                ASSERT_TRUE(box);
                EXPECT_NEAR(ratio(box->pictureRect().size()), 1.0, 0.02) << face.toStdString();
                EXPECT_TRUE(QRectF(box->rect()).contains(box->pictureRect()));
            }
            auto* view = t.current()->canvas()->findChild<BlocksView*>();
            ASSERT_TRUE(view);
            const QRect flat = view->blockPixels(BlockKind::Flat, 0);
            ASSERT_FALSE(flat.isEmpty());
            // A flat is ten by ten cells: square as a whole, square cells.
            EXPECT_NEAR(ratio(flat.size()), 1.0, 0.02);
            EXPECT_TRUE(view->rect().contains(flat));
        }
    }
}

TEST(Shapes, EachWireButtonStandsUnderItsWire)
{
    for (const ExerciseRow& row : abacusRows()) {
        const QString name = QString::fromLatin1(row.designName);
        TestApp t;
        // Varied draws: some generators draw again until the numbers differ.
        for (int k = 0; k < 400; ++k)
            t.random.push(std::fmod(0.137 + 0.618 * k, 1.0));
        t.random.setFallback(0.5);
        t.open(name, row.variant);
        for (QSize size : WideDisplays) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size.width()));
            t.resize(size);
            // The subtraction screens have a second row that takes beads off.
            const bool subtraction = name.startsWith(QStringLiteral("Form999d"));
            const char* const buttons[] = {"Bot_h", "Bot_da", "Bot_u", "Command1", "Command2", "Command3"};
            for (int k = 0; k < (subtraction ? 6 : 3); ++k) {
                const int w = k % 3;
                auto* button = t.find<QPushButton>(QString::fromLatin1(buttons[k]));
                if (!button || !button->isVisible())
                    continue;
                auto* wire = t.find<LineControl>(QStringLiteral("FiloAbaco"), w);
                ASSERT_TRUE(wire);
                EXPECT_LE(std::abs(button->geometry().center().x() + 0.5 - wire->ends().x1()), 2.0) << buttons[k];
            }
        }
    }
}

} // namespace shapes
