// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging and its two-click alternative go through one acceptance rule.
#include "framework/DragDrop.h"
#include "support/TestApp.h"
#include "framework/Navigator.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

namespace {

// Two digit labels and three cells; a cell takes the digit it wants ("*":
// any digit), once.
class DigitsScreen : public Screen
{
public:
    // Two digit labels, "3" and "5" (3 + 2 * i), each face a cell that wants the same digit, and a
    // third cell takes any; e.g. i = 1 puts the "5" label at x 1800 and its cell below at y 3000.
    explicit DigitsScreen(AppContext& app) : Screen(app, QStringLiteral("FormDigits"), 9000, 6000)
    {
        // The DragDrop exists before any label or cell is registered with it; both the mouse and
        // the keyboard paths go through its accepts and apply.
        drag = new DragDrop(*this);
        for (int i = 0; i < 2; ++i) {
            // The trailing index makes "Cifra" a control array, so the tests reach each label as
            // ("Cifra", i).
            digits[i] = place(new QLabel(QString::number(3 + 2 * i)), QStringLiteral("Cifra"), at(600 + 1200 * i, 600, 900, 900), i);
            cells[i] = place(new QLabel(), QStringLiteral("Casella"), at(600 + 1200 * i, 3000, 900, 900), i);
            // The property is read back by accepts below; it is set only on the cells, never on
            // the labels.
            cells[i]->setProperty("wants", QString::number(3 + 2 * i));
            drag->addSource(digits[i]);
            drag->addTarget(cells[i]);
        }
        cells[2] = place(new QLabel(), QStringLiteral("Casella"), at(3000, 3000, 900, 900), 2);
        cells[2]->setProperty("wants", QStringLiteral("*"));
        drag->addTarget(cells[2]);
        elsewhere = place(new QPushButton(QStringLiteral("altro")), QStringLiteral("Altro"), at(6000, 600, 1500, 600));
        // A cell takes a digit only while empty, and only if it wants "*" or the dragged label's
        // own text; e.g. "3" onto cells[1], which wants "5", is refused. Every target here is a
        // QLabel, which the casts rely on.
        drag->accepts = [this](QWidget* source, QWidget* target) {
            ++asked;
            auto* cell = static_cast<QLabel*>(target);
            const QString wants = cell->property("wants").toString();
            return cell->text().isEmpty() && (wants == u'*' || static_cast<QLabel*>(source)->text() == wants);
        };
        // After copying the digit, the source stops being draggable, so each label is placed at
        // most once; later picks and drops of it are refused.
        drag->apply = [this](QWidget* source, QWidget* target) {
            static_cast<QLabel*>(target)->setText(static_cast<QLabel*>(source)->text());
            drag->setDraggable(source, false);
            ++applied;
        };
    }
    DragDrop* drag;
    QLabel* digits[2];
    QLabel* cells[3];
    QPushButton* elsewhere;
    // Counts every call of the rule; tests use it to show the rule was never asked, or was asked
    // once per cell.
    int asked = 0;
    int applied = 0;
};

class DragDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.app.navigator.add(QStringLiteral("FormDigits"), [](AppContext& a) -> Screen* { return new DigitsScreen(a); });
        t.open(QStringLiteral("FormDigits"));
        // Focus and key tests need the screen to be the active window before they start.
        ASSERT_TRUE(QTest::qWaitForWindowActive(s()));
    }
    DigitsScreen* s() { return static_cast<DigitsScreen*>(t.current()); }
    TestApp t{TestApp::Screens::None};
};

TEST_F(DragDropTest, ClickToPickThenClickToPlaceThroughTheSameRule)
{
    t.click("Cifra", 0);
    EXPECT_EQ(s()->drag->picked(), s()->digits[0]);
    // The picked label is marked by a dynamic property as well as by picked().
    EXPECT_TRUE(s()->digits[0]->property("picked").toBool());

    t.click("Casella", 1);  // wants 5: refused, nothing changes, the pick stays
    EXPECT_EQ(s()->cells[1]->text(), "");
    EXPECT_EQ(s()->applied, 0);
    EXPECT_EQ(s()->drag->picked(), s()->digits[0]);

    t.click("Casella", 0);
    EXPECT_EQ(s()->cells[0]->text(), "3");
    EXPECT_EQ(s()->applied, 1);
    EXPECT_EQ(s()->drag->picked(), nullptr);
    // Set by apply, not by the click itself.
    EXPECT_FALSE(s()->drag->isDraggable(s()->digits[0]));

    t.click("Cifra", 0);  // no longer draggable: cannot be picked
    EXPECT_EQ(s()->drag->picked(), nullptr);
}

TEST_F(DragDropTest, DropsAreAskedAndAppliedAfterTheDropEvent)
{
    // drop returns whether the target accepted, so a refusal leaves both text and applied
    // unchanged.
    EXPECT_FALSE(t.drop("Cifra", 1, "Casella", 0));  // the wrong digit
    EXPECT_EQ(s()->cells[0]->text(), "");
    EXPECT_TRUE(t.drop("Cifra", 1, "Casella", 1));
    EXPECT_EQ(s()->cells[1]->text(), "5");
    // cells[1] already holds "5", so the rule's emptiness check refuses even a matching digit.
    EXPECT_FALSE(t.drop("Cifra", 0, "Casella", 1));  // the cell is full
    EXPECT_FALSE(t.drop("Cifra", 1, "Casella", 1));  // no longer draggable
    EXPECT_EQ(s()->applied, 1);
}

TEST_F(DragDropTest, ForeignOrBrokenDragDataIsRefused)
{
    QLabel* cell = s()->cells[0];
    // Each payload has the DragDrop type but names no registered source with a valid index, or is
    // raw bytes; the enter event must be refused before the rule is asked.
    for (const QByteArray& payload : {QByteArray("Altro\n-1"), QByteArray("Cifra"), QByteArray("Cifra\nx"),
                                      QByteArray("Nessuno\n0"), QByteArray("\xff\xfe\n\x00", 4)}) {
        QMimeData data;
        data.setData(DragDrop::MimeType, payload);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &enter);
        EXPECT_FALSE(enter.isAccepted()) << payload.toStdString();
    }
    QMimeData text;
    text.setText(QStringLiteral("3"));
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &drop);
    // Flushes queued calls so anything the drop set off later has run before the checks; asked
    // stays 0 because plain text never reaches the rule.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(cell->text(), "");
    EXPECT_EQ(s()->asked, 0);
}

TEST_F(DragDropTest, EscapeOrAClickElsewherePutsThePickDown)
{
    t.click("Cifra", 0);
    ASSERT_EQ(s()->drag->picked(), s()->digits[0]);
    QTest::keyClick(s()->digits[0], Qt::Key_Escape);
    EXPECT_EQ(s()->drag->picked(), nullptr);

    t.click("Cifra", 1);
    t.click("Altro");
    EXPECT_EQ(s()->drag->picked(), nullptr);

    t.click("Cifra", 1);
    // Clicking the picked label a second time drops the pick without applying anything.
    t.click("Cifra", 1);  // the picked label again
    EXPECT_EQ(s()->drag->picked(), nullptr);
    EXPECT_EQ(s()->applied, 0);
}

TEST_F(DragDropTest, DraggableSourcesShowTheDragPointer)
{
    // Draggable labels carry a custom pointer; taking the drag away gives back another shape.
    EXPECT_EQ(s()->digits[0]->cursor().shape(), Qt::BitmapCursor);
    s()->drag->setDraggable(s()->digits[0], false);
    EXPECT_NE(s()->digits[0]->cursor().shape(), Qt::BitmapCursor);
}

} // namespace

namespace {

// True only when the label is reported both checked and selected; false if Qt gives no accessible
// interface.
bool pickedState(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a && a->state().checked && a->state().selected;
}

TEST_F(DragDropTest, KeysPickMoveAmongAllowedTargetsAndPlaceThroughTheSameRule)
{
    s()->elsewhere->setFocus();
    // Tab from the button lands on the first label, so the labels are tab stops while draggable.
    t.press(Qt::Key_Tab);
    ASSERT_EQ(t.focused(), s()->digits[0]);

    // Space picks up and goes to the first target the rule allows, in
    // reading order; the arrows and Tab go round the allowed ones only.
    t.press(Qt::Key_Space);
    EXPECT_EQ(s()->drag->picked(), s()->digits[0]);
    EXPECT_TRUE(pickedState(s()->digits[0]));
    EXPECT_EQ(t.focused(), s()->cells[0]);
    t.press(Qt::Key_Right);
    EXPECT_EQ(t.focused(), s()->cells[2]);  // cells[1] wants a 5
    t.press(Qt::Key_Tab);
    EXPECT_EQ(t.focused(), s()->cells[0]);
    t.press(Qt::Key_Up);
    EXPECT_EQ(t.focused(), s()->cells[2]);

    // Escape puts it back where it was, with the focus.
    t.press(Qt::Key_Escape);
    EXPECT_EQ(s()->drag->picked(), nullptr);
    EXPECT_FALSE(pickedState(s()->digits[0]));
    EXPECT_EQ(t.focused(), s()->digits[0]);
    EXPECT_EQ(s()->applied, 0);

    // Enter puts it on the framed target; the focus goes on to the next
    // label that can still move.
    t.press(Qt::Key_Return);
    t.press(Qt::Key_Down);
    t.press(Qt::Key_Return);
    EXPECT_EQ(s()->cells[2]->text(), "3");
    EXPECT_EQ(s()->applied, 1);
    EXPECT_EQ(s()->drag->picked(), nullptr);
    EXPECT_EQ(t.focused(), s()->digits[1]);

    // A label that no longer moves is no tab stop.
    t.press(Qt::Key_Tab);
    // digits[0] is no longer draggable after apply, so Tab passes over it.
    EXPECT_NE(t.focused(), s()->digits[0]);
}

TEST_F(DragDropTest, ALabelNoTargetTakesIsPickedButNothingMoves)
{
    // With cells[0] and cells[2] filled and cells[1] wanting "5", no cell accepts "3".
    s()->cells[2]->setText(QStringLiteral("9"));
    s()->cells[0]->setText(QStringLiteral("9"));
    s()->digits[0]->setFocus();
    t.press(Qt::Key_Space);
    EXPECT_EQ(s()->drag->picked(), s()->digits[0]);
    EXPECT_EQ(t.focused(), s()->digits[0]);
    t.press(Qt::Key_Space);  // the picked label again puts it down
    EXPECT_EQ(s()->drag->picked(), nullptr);
    // Picking up asks the rule once for each of the three cells, and putting down asks nothing
    // more.
    EXPECT_EQ(s()->asked, 3);
}

TEST_F(DragDropTest, AssistiveTechnologyPicksUpByThePressActionAndHearsTheState)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s()->digits[1]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "5");
    EXPECT_TRUE(a->state().checkable);
    ASSERT_NE(a->actionInterface(), nullptr);
    // The accessible press action picks up exactly as a click does.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(s()->drag->picked(), s()->digits[1]);
    EXPECT_TRUE(pickedState(s()->digits[1]));
    t.click("Casella", 1);
    EXPECT_EQ(s()->cells[1]->text(), "5");
    // Placed: a plain text, nothing to press.
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_TRUE(a->actionInterface()->actionNames().isEmpty());
}

TEST_F(DragDropTest, AClickPicksUpWithoutTakingTheFocus)
{
    s()->elsewhere->setFocus();
    t.click("Cifra", 0);
    EXPECT_EQ(s()->drag->picked(), s()->digits[0]);
    // The focus stays on the button, so a mouse pick leaves keyboard navigation where it was.
    EXPECT_EQ(t.focused(), s()->elsewhere);
}

} // namespace
