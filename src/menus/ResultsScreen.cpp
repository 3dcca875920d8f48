// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/ResultsScreen.h"

#include "framework/AppContext.h"
#include "framework/Navigator.h"
#include "framework/Controls.h"
#include "framework/FittedTable.h"
#include "menus/ClassView.h"
#include "menus/ResultsTexts.h"
#include "results/CsvExport.h"
#include "results/Pin.h"
#include "results/PinWork.h"
#include "results/ResultsQueries.h"
#include "results/ResultsStore.h"
#include "services/NumberWords.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <cmath>

using namespace resultsTexts;

// With the threshold at warnings, the qCInfo timing of the first table drawing is dropped unless
// logging rules enable this category.
Q_LOGGING_CATEGORY(lcResultsScreen, "contalandia.results", QtWarningMsg)

namespace {

QPushButton* button(const QString& text)
{
    auto* b = new QPushButton(text);
    b->setFont(designFont(QStringLiteral("Arial"), 11));
    return b;
}

// Word wrap lets a long notice break within its design box instead of being cut off.
QLabel* label(const QString& text, double points = 11, bool bold = true)
{
    auto* l = new QLabel(text);
    l->setFont(designFont(QStringLiteral("Arial"), points, bold));
    l->setWordWrap(true);
    return l;
}

// PIN boxes hide what is typed and stop at the PIN's maximum length. Other boxes take any length
// unless the caller sets one.
QLineEdit* box(bool secret)
{
    auto* e = new QLineEdit;
    e->setFont(designFont(QStringLiteral("Arial"), 14));
    if (secret) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(pin::maximumLength);
    }
    return e;
}

// The time is shown to the minute in the computer's local zone, for the last-answer column.
QString localTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Cells and the heading are escaped before they go into the HTML of the PDF, so a name with < or &
// prints as text.
QString escaped(const QString& s)
{
    return s.toHtmlEscaped();
}

} // namespace

ResultsScreen::ResultsScreen(AppContext& app) : Screen(app, QStringLiteral("FormRisultati"), 12000, 7500)
{
    // The timer starts when the screen is built, so the log's elapsed time counts from the
    // request, not from the first showing.
    opened_.start();
    setWindowTitle(QStringLiteral("Risultati"));
    place(label(QStringLiteral("Risultati"), 20), QStringLiteral("LabelTitolo"), at(240, 120, 5000, 560));
    notice_ = place(label(QString(), 10), QStringLiteral("LabelAvviso"), at(5400, 120, 6360, 1020));

    // --- the results ---------------------------------------------------------
    auto* playerCaption = place(label(QStringLiteral("Giocatore")), QStringLiteral("LabelGiocatore"),
                                at(240, 1260, 1440, 360));
    // Each item keeps the player's key as its data, and the first item's empty key means every
    // player. fillTable, fillChart and the exports filter by that key.
    players_ = place(new QComboBox, QStringLiteral("ListaGiocatori"), at(1740, 1200, 2280, 420));
    players_->setFont(designFont(QStringLiteral("Arial"), 11));
    // The button ids 0 to 2 match the positions in view_. Index 2 is the class view that
    // fillTable, showLegend and openPlayerOfRow test.
    auto* group = new QButtonGroup(this);
    // The views, on a line of their own so that each caption has room to
    // grow: per exercise, per family, the class at a glance.
    const struct { const char* caption; int left; int width; } views[] = {
        {"per esercizio", 240, 2040}, {"per famiglia di esercizi", 2340, 2940}, {"Classe", 5340, 1500}};
    for (int i = 0; i < 3; ++i) {
        auto* option = place(new QRadioButton(QString::fromUtf8(views[i].caption)), QStringLiteral("OpzioneVista"),
                             at(views[i].left, 1740, views[i].width, 360), i);
        option->setFont(designFont(QStringLiteral("Arial"), 10));
        group->addButton(option, i);
        view_ << option;
    }
    view_[0]->setChecked(true);
    // The table has to be a FittedTable, because fitTable casts table_ to one.
    table_ = place(new FittedTable, QStringLiteral("TabellaRiassunto"), at(240, 2160, 6600, 4080));
    // What the class view's colours say, under its table.
    legendText_ = place(label(QString(), 9, false), QStringLiteral("LabelLegenda"), at(240, 6300, 4020, 540));
    control::showPlainText(legendText_);
    legend_ = place(new ClassLegend, QStringLiteral("Legenda"), at(4380, 6360, 2460, 420));
    legend_->setFont(designFont(QStringLiteral("Arial"), 9, true));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->setFont(designFont(QStringLiteral("Arial"), 10, false));
    auto* familyCaption = place(label(QStringLiteral("Grafico di")), QStringLiteral("LabelFamiglia"),
                                at(7080, 1260, 1200, 360));
    families_ = place(new QComboBox, QStringLiteral("ListaFamiglie"), at(8340, 1200, 3420, 420));
    families_->setFont(designFont(QStringLiteral("Arial"), 11));
    // The chart comes from its library, loaded when this screen is first
    // opened; without one an empty frame keeps its place.
    chart_ = app.makeDaysChart ? app.makeDaysChart() : nullptr;
    QWidget* chartWidget = chart_ ? chart_->widget() : nullptr;
    if (!chartWidget) {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::StyledPanel);
        chartWidget = frame;
    }
    chartWidget_ = place(chartWidget, QStringLiteral("GraficoGiorni"), at(7080, 1740, 4680, 5040));

    auto* csv = place(button(QStringLiteral("Esporta la tabella (CSV)")), QStringLiteral("BottoneCsv"),
                      at(240, 6900, 2040, 480));
    auto* answersCsv = place(button(QStringLiteral("Esporta le risposte (CSV)")),
                             QStringLiteral("BottoneCsvRisposte"), at(2400, 6900, 2160, 480));
    auto* pdf = place(button(QStringLiteral("Esporta in PDF")), QStringLiteral("BottonePdf"),
                      at(4680, 6900, 1560, 480));
    auto* playersButton = place(button(QStringLiteral("Giocatori")), QStringLiteral("BottoneGiocatori"),
                                at(6360, 6900, 1440, 480));
    auto* pinButton = place(button(QStringLiteral("PIN")), QStringLiteral("BottonePin"), at(7920, 6900, 960, 480));
    auto* back = place(button(QStringLiteral("Torna al menù principale")), QStringLiteral("Command1"),
                       at(9000, 6900, 2760, 480));
    // These widgets hide while the PIN is asked. The title, the notice, the back button and the
    // class legend are not in the list: showLegend handles the legend, and the way back stays
    // open.
    content_ = {playerCaption, players_, view_[0], view_[1], view_[2], table_, familyCaption, families_, chartWidget_,
                csv,           answersCsv, pdf,    playersButton, pinButton};

    // --- the PIN, while it is asked --------------------------------------------
    pinFrame_ = place(new QGroupBox(QStringLiteral("Scrivi il PIN dei risultati")), QStringLiteral("CornicePin"),
                      at(3000, 2160, 6000, 2520));
    pinFrame_->setFont(designFont(QStringLiteral("Arial"), 12));
    // Placed inside pinFrame_, so its coordinates count from the frame's corner, not the screen's.
    pinBox_ = place(box(true), QStringLiteral("TestoPin"), at(360, 600, 3000, 540), -1, pinFrame_);
    auto* open = place(button(QStringLiteral("Apri")), QStringLiteral("BottoneApri"), at(3600, 600, 2040, 540),
                       -1, pinFrame_);
    pinMessage_ = place(label(QString(), 11), QStringLiteral("LabelPinAvviso"), at(360, 1380, 5280, 900), -1,
                        pinFrame_);
    // The frame stays hidden until showLocked(true) shows it.
    pinFrame_->hide();

    // --- the players -------------------------------------------------------------
    playersFrame_ = place(new QGroupBox(QStringLiteral("Giocatori")), QStringLiteral("CorniceGiocatori"),
                          at(240, 1200, 6600, 5580));
    playersFrame_->setFont(designFont(QStringLiteral("Arial"), 12));
    playerList_ = place(new QListWidget, QStringLiteral("ElencoGiocatori"), at(240, 420, 3480, 4920), -1,
                        playersFrame_);
    playerList_->setFont(designFont(QStringLiteral("Arial"), 12, false));
    nameBox_ = place(box(false), QStringLiteral("TestoNome"), at(3960, 420, 2400, 480), -1, playersFrame_);
    nameBox_->setMaxLength(players::maxNameLength);
    auto* add = place(button(QStringLiteral("Aggiungi")), QStringLiteral("BottoneAggiungi"),
                      at(3960, 1020, 2400, 480), -1, playersFrame_);
    auto* rename = place(button(QStringLiteral("Rinomina")), QStringLiteral("BottoneRinomina"),
                         at(3960, 1620, 2400, 480), -1, playersFrame_);
    auto* remove = place(button(QStringLiteral("Togli")), QStringLiteral("BottoneTogli"),
                         at(3960, 2220, 2400, 480), -1, playersFrame_);
    playersMessage_ = place(label(QString(), 10), QStringLiteral("LabelGiocatoriAvviso"),
                            at(3960, 2820, 2400, 1800), -1, playersFrame_);
    auto* closePlayers = place(button(QStringLiteral("Chiudi")), QStringLiteral("BottoneChiudiGiocatori"),
                               at(3960, 4860, 2400, 480), -1, playersFrame_);
    playersFrame_->hide();

    // --- setting the PIN ---------------------------------------------------------
    pinSetFrame_ = place(new QGroupBox(QStringLiteral("PIN dei risultati")), QStringLiteral("CornicePinImposta"),
                         at(240, 1200, 6600, 5580));
    pinSetFrame_->setFont(designFont(QStringLiteral("Arial"), 12));
    place(label(QStringLiteral("Nuovo PIN")), QStringLiteral("LabelPinNuovo"), at(240, 540, 2400, 420), -1,
          pinSetFrame_);
    newPin_ = place(box(true), QStringLiteral("TestoPinNuovo"), at(2760, 480, 3000, 540), -1, pinSetFrame_);
    place(label(QStringLiteral("Ripeti il PIN")), QStringLiteral("LabelPinRipeti"), at(240, 1260, 2400, 420), -1,
          pinSetFrame_);
    repeatPin_ = place(box(true), QStringLiteral("TestoPinRipeti"), at(2760, 1200, 3000, 540), -1, pinSetFrame_);
    auto* savePin = place(button(QStringLiteral("Imposta il PIN")), QStringLiteral("BottonePinImposta"),
                          at(240, 2040, 2760, 480), -1, pinSetFrame_);
    auto* dropPin = place(button(QStringLiteral("Togli il PIN")), QStringLiteral("BottonePinTogli"),
                          at(3120, 2040, 2640, 480), -1, pinSetFrame_);
    pinSetMessage_ = place(label(QString(), 10), QStringLiteral("LabelPinImpostaAvviso"),
                           at(240, 2760, 5520, 1200), -1, pinSetFrame_);
    auto* closePin = place(button(QStringLiteral("Chiudi")), QStringLiteral("BottoneChiudiPin"),
                           at(240, 4860, 2400, 480), -1, pinSetFrame_);
    pinSetFrame_->hide();

    // Every message label starts hidden. show() and say() reveal one only while it has text.
    for (QLabel* l : {notice_, pinMessage_, playersMessage_, pinSetMessage_}) {
        control::showPlainText(l);
        l->hide();
    }

    connect(back, &QPushButton::clicked, this, [this] { this->app().navigator.open(QStringLiteral("FormMenu")); });
    // PinWork checks and hashes PINs, and its results come back later through the checked and
    // hashed signals. Meanwhile busy() keeps tryPin, savePin and removePin from starting a second
    // job.
    pinWork_ = new PinWork(this);
    connect(pinWork_, &PinWork::checked, this, &ResultsScreen::pinChecked);
    connect(pinWork_, &PinWork::hashed, this, &ResultsScreen::pinHashed);
    connect(open, &QPushButton::clicked, this, &ResultsScreen::tryPin);
    connect(pinBox_, &QLineEdit::returnPressed, this, &ResultsScreen::tryPin);
    // activated fires only on a user's choice. The setCurrentIndex in fillPlayers therefore
    // doesn't set off a second filling.
    connect(players_, &QComboBox::activated, this, [this] { fillTable(); fillChart(); });
    connect(families_, &QComboBox::activated, this, [this] { fillChart(); });
    connect(group, &QButtonGroup::idClicked, this, [this] { fillTable(); });
    // A player's row of the class opens that player's own table.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row) { openPlayerOfRow(row); });
    // cellActivated covers Enter and double-click, so the keyboard can also open a player's row.
    connect(table_, &QTableWidget::cellActivated, this, [this](int row) { openPlayerOfRow(row); });
    // The first drawing of the table, in the log: how long the teacher
    // waited for it.
    table_->viewport()->installEventFilter(this);
    connect(csv, &QPushButton::clicked, this, &ResultsScreen::exportCsv);
    connect(answersCsv, &QPushButton::clicked, this, &ResultsScreen::exportAnswers);
    connect(pdf, &QPushButton::clicked, this, &ResultsScreen::exportPdf);
    connect(playersButton, &QPushButton::clicked, this, &ResultsScreen::showPlayersPanel);
    connect(pinButton, &QPushButton::clicked, this, &ResultsScreen::showPinPanel);
    connect(add, &QPushButton::clicked, this, &ResultsScreen::addPlayer);
    connect(rename, &QPushButton::clicked, this, &ResultsScreen::renamePlayer);
    connect(remove, &QPushButton::clicked, this, &ResultsScreen::removePlayer);
    connect(closePlayers, &QPushButton::clicked, this, &ResultsScreen::closePanels);
    // Choosing a player in the list copies the name into the box, so a rename starts from the
    // current spelling.
    connect(playerList_, &QListWidget::currentTextChanged, nameBox_, &QLineEdit::setText);
    connect(savePin, &QPushButton::clicked, this, &ResultsScreen::savePin);
    connect(dropPin, &QPushButton::clicked, this, &ResultsScreen::removePin);
    connect(closePin, &QPushButton::clicked, this, &ResultsScreen::closePanels);

    // These names are fixed message keys for what is spoken for each control. Any language file
    // gives them words.
    spokenNames().fixed(table_, key(TableName));
    spokenNames().fixed(chartWidget_, key(ChartName));
    spokenNames().fixed(legend_, key(ClassLegendText));
    spokenNames().fixed(players_, key(HeaderPlayer));
    spokenNames().fixed(families_, key(HeaderFamily));
    spokenNames().fixed(playerList_, key(HeaderPlayer));
    spokenNames().fixed(nameBox_, key(HeaderPlayer));
    // All three PIN boxes are named by the PIN rule, so the rule is what is heard on reaching each
    // of them.
    for (QLineEdit* e : {pinBox_, newPin_, repeatPin_})
        spokenNames().fixed(e, key(PinRule));
}

ResultsStore* ResultsScreen::store() const
{
    // This can be null. Every method that reads or writes results checks it before use.
    return app().results;
}

QString ResultsScreen::text(const QString& k) const
{
    return app().strings.getString(k);
}

// Asked for every row of the table: each family's name is read from the
// language file once per refresh, not once per row.
QString ResultsScreen::familyName(const QString& family) const
{
    // Found in the cache: refresh clears the cache, so after a language change each name is read
    // anew.
    if (auto known = familyNames_.constFind(family); known != familyNames_.cend())
        return *known;
    // A known family's message key is FamilyFirst plus its position in Families. An unknown
    // family, or an empty text, falls back to the family's own id.
    const int i = int(Families.indexOf(family));
    QString name = i >= 0 ? text(key(FamilyFirst + i)) : QString();
    if (name.isEmpty())
        name = family;
    familyNames_.insert(family, name);
    return name;
}

void ResultsScreen::onLoad()
{
    randomBackground();
    // unlocked_ must be set before showLocked, because showLegend and closePanels inside it read
    // unlocked_.
    const bool locked = shouldLock();
    unlocked_ = !locked;
    showLocked(locked);
    showNotice();
    if (store())
        connect(store(), &ResultsStore::playersChanged, this, &ResultsScreen::fileChanged);
}

// With no store there is nothing to guard, so the screen opens. A PIN hash that cannot be read
// (known false) locks it, and so does any stored hash. Only a readable, empty hash, meaning no PIN
// is set, leaves it open.
bool ResultsScreen::shouldLock() const
{
    if (!store())
        return false;
    const ResultsStore::PinHash kept = store()->pinHash();
    return !kept.known || !kept.stored.isEmpty();
}

// The file came back (or was moved aside): the screen shows what it now
// holds; a screen shut only because the file could not be read opens when
// no PIN is set.
void ResultsScreen::fileChanged()
{
    // The screen is not unlocked during a PIN check, so the check's answer doesn't arrive to a
    // screen that has already opened.
    if (!unlocked_ && !pinWork_->busy() && !shouldLock()) {
        unlocked_ = true;
        show(pinMessage_, QString());
        showLocked(false);
    }
    // While the players or PIN panel is open, only the notice is updated. The table behind the
    // panel is left as it is.
    if (unlocked_ && playersFrame_->isHidden() && pinSetFrame_->isHidden())
        refresh();
    else
        showNotice();
}

// A locked screen puts the focus on the PIN box, ready for typing.
void ResultsScreen::onActivate()
{
    if (unlocked_)
        refresh();
    else
        pinBox_->setFocus();
}

void ResultsScreen::showLocked(bool locked)
{
    // showLegend must run after this, because it tests whether the table is hidden. Locking also
    // closes any open panel.
    for (QWidget* w : content_)
        w->setVisible(!locked);
    showLegend();
    pinFrame_->setVisible(locked);
    if (locked)
        closePanels();
}

void ResultsScreen::tryPin()
{
    // While the file cannot be read there is no PIN to check against.
    if (unlocked_ || !store() || !store()->usable() || pinWork_->busy())
        return;
    // The box is emptied as soon as the text is read, so the typed PIN doesn't stay on screen.
    const QString typed = pinBox_->text();
    pinBox_->clear();
    // The gate allows only a limited pace of tries. Past it, the typed PIN is dropped and the wait
    // is shown.
    if (!store()->pinGate().canTry()) {
        showPinWait();
        return;
    }
    const ResultsStore::PinHash kept = store()->pinHash();
    // A hash that cannot be read leaves nothing to compare. The notice says why.
    if (!kept.known) {
        showNotice();
        return;
    }
    pinWork_->check(typed, kept.stored);
    // A PIN kept with fewer iterations than now is kept anew once right.
    upgradeWith_ = pin::iterationsOf(kept.stored) < pin::defaultIterations ? typed : QString();
    show(pinMessage_, text(key(PinChecking)));
    // Read-only rather than disabled: the box keeps the focus, so the Enter
    // released after the one that started the check lands on it and not on
    // a button the focus would move to.
    pinBox_->setReadOnly(true);
}

// The box becomes editable again first, whatever the result.
void ResultsScreen::pinChecked(bool right)
{
    pinBox_->setReadOnly(false);
    if (unlocked_ || !store())
        return;
    // settle records the try with the gate, so wrong tries count toward the wait. std::exchange
    // clears the kept PIN for every outcome, so a wrong PIN is never hashed.
    const PinGate::Outcome outcome = store()->pinGate().settle(right);
    const QString upgrade = std::exchange(upgradeWith_, QString());
    if (outcome == PinGate::Outcome::Right) {
        unlocked_ = true;
        show(pinMessage_, QString());
        showLocked(false);
        refresh();
        // The stronger hash comes back through pinHashed, which keeps it because the screen is now
        // unlocked.
        if (!upgrade.isEmpty())
            pinWork_->hash(upgrade);
        return;
    }
    // Below the limit, a wrong PIN only says so. At the limit, the wait in seconds is shown
    // instead.
    if (store()->pinGate().canTry())
        show(pinMessage_, text(key(PinWrong)));
    else
        showPinWait();
    pinBox_->setFocus();
}

void ResultsScreen::showPinWait()
{
    // The wait is rounded up: 2.3 seconds shows as 3, so the message never says 0 while the gate
    // still blocks.
    show(pinMessage_, text(key(PinWait)).replace(
        QLatin1String("%1"), QString::number(std::ceil(store()->pinGate().secondsToWait()))));
}

QString ResultsScreen::because(int trouble) const
{
    // Any value not named here, whatever its cause, is given the general reason BecauseOther.
    switch (FileTrouble(trouble)) {
    case FileTrouble::Busy: return text(key(BecauseBusy));
    case FileTrouble::Full: return text(key(BecauseFull));
    case FileTrouble::ReadOnly: return text(key(BecauseReadOnly));
    case FileTrouble::Damaged: return text(key(BecauseDamaged));
    default: return text(key(BecauseOther));
    }
}

// What is true of this computer's file and of the server, each said of its
// own, in the screen's language; the driver's words go to the log.
void ResultsScreen::showNotice()
{
    // Each true condition adds its own line, in a fixed order: local file, unsaved answers, lost
    // answers, moved file, server backlog, then read errors.
    QStringList lines;
    ResultsStore* s = store();
    if (!s) {
        // With no store, the %1 of the message is left blank.
        lines << text(key(NotKept)).replace(QLatin1String("%1"), QString());
    } else {
        // An unusable file gives a translated reason. Otherwise the store's own problem text is
        // shown as it comes.
        if (!s->usable())
            lines << text(key(LocalUnreadable)).replace(QLatin1String("%1"), because(int(s->trouble())));
        else if (!s->problem().isEmpty())
            lines << s->problem();
        if (s->notKept() > 0)
            lines << text(key(NotKeptYet))
                         .replace(QLatin1String("%1"), QString::number(s->notKept()))
                         .replace(QLatin1String("%2"), because(int(s->notKeptBecause())));
        if (s->lostAnswers() > 0)
            lines << text(key(AnswersLost))
                         .replace(QLatin1String("%1"), QString::number(s->lostAnswers()))
                         .replace(QLatin1String("%2"), because(int(s->lostBecause())));
        if (!s->movedAsideTo().isEmpty())
            lines << text(key(MovedAside)).replace(QLatin1String("%1"), s->movedAsideTo());
        // The backlog is mentioned only when a server is in use, answers are waiting and the
        // server cannot be reached.
        if (s->usesServer() && s->pending() > 0 && !s->serverReachable())
            lines << text(key(ServerWaiting))
                         .replace(QLatin1String("%1"), s->serverShown())
                         .replace(QLatin1String("%2"), QString::number(s->pending()));
    }
    // A reading that fell back to this computer gives two lines: the server did not answer, and
    // what is shown is this computer's alone.
    if (thisComputerOnly_)
        lines << text(key(ServerUnreadable))
                     .replace(QLatin1String("%1"), s ? s->serverShown() : QString())
                     .replace(QLatin1String("%2"), text(key(ServerNoAnswer)))
              << text(key(ThisComputerOnly));
    // A failed summary read is told as a server failure or a local one, depending on where refresh
    // read from.
    if (!readError_.isEmpty()) {
        if (readFromServer_)
            lines << text(key(ServerUnreadable))
                         .replace(QLatin1String("%1"), s ? s->serverShown() : QString())
                         .replace(QLatin1String("%2"), text(key(ServerNoAnswer)));
        else if (s && s->usable())   // an unusable file is said above
            lines << text(key(LocalUnreadable)).replace(QLatin1String("%1"), because(readTrouble_));
    }
    // An empty list joins to an empty text, which hides the notice.
    say(lines.join(QLatin1Char('\n')));
}

void ResultsScreen::show(QLabel* message, const QString& text)
{
    message->setText(text);
    message->setVisible(!text.isEmpty());
}

void ResultsScreen::say(const QString& notice)
{
    // Never an empty label left on show.
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
}

// Nothing is read while locked. Otherwise every value from the last reading is reset first, so a
// failed read leaves no stale rows or error.
void ResultsScreen::refresh()
{
    if (!unlocked_)
        return;
    readError_.clear();
    readFromServer_ = false;
    thisComputerOnly_ = false;
    readTrouble_ = 0;
    rows_.clear();
    familyNames_.clear();
    if (ResultsStore* s = store()) {
        ResultsStore::Reading r = s->reading();
        // A fallback to this computer is not counted as a server read. showNotice reports it
        // through thisComputerOnly_ instead.
        readFromServer_ = r.server && !r.thisComputerOnly;
        thisComputerOnly_ = r.thisComputerOnly;
        readTrouble_ = int(r.trouble);
        if (r.db.isValid())
            rows_ = resultsQueries::screenSummaries(r.db, {}, &readError_);
        else
            readError_ = r.error;
        if (!readError_.isEmpty()) {
            // An error with no trouble code is counted as Other, so the notice still gives a
            // reason.
            if (readTrouble_ == 0)
                readTrouble_ = int(FileTrouble::Other);
            qWarning("results: the results screen cannot read %s: %s",
                     r.server ? qPrintable(s->serverShown()) : "this computer's file",
                     qPrintable(readError_.simplified()));
        }
    }
    // Players are filled before the table, because fillTable filters by the player selected in
    // that box.
    fillPlayers();
    families_->clear();
    // The first family item has empty data, which fillChart passes on as every family.
    families_->addItem(text(key(AllFamilies)), QString());
    for (const QString& f : Families)
        families_->addItem(familyName(f), f);
    fillTable();
    // The first time, the table is drawn first and the chart right after.
    if (tableDrawn_)
        fillChart();
    else
        chartPending_ = true;
    showNotice();
}

void ResultsScreen::fillPlayers()
{
    // The choice is saved before the box is cleared, so it can be restored afterwards.
    const QString chosen = selectedPlayerKey();
    QStringList names;
    // The list joins the registered players with every name that has answers, so a player with
    // answers but no entry still shows.
    if (store())
        names = store()->players();
    for (const SummaryRow& r : rows_)
        names << r.player;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // std::unique drops only neighbours, so names with the same key merge when the
    // case-insensitive sort puts them side by side. The first of each run is kept.
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return playerKey(a) == playerKey(b); }),
                names.end());
    players_->clear();
    players_->addItem(text(key(AllPlayers)), QString());
    for (const QString& n : names)
        players_->addItem(n, playerKey(n));
    // A player who is gone gives findData -1, and qMax turns that into 0, the every-player item.
    players_->setCurrentIndex(qMax(0, players_->findData(chosen)));
}

QString ResultsScreen::selectedPlayerKey() const
{
    return players_->currentData().toString();
}

void ResultsScreen::fillTable()
{
    showLegend();
    if (view_[2]->isChecked()) {
        fillClass();
        return;
    }
    const QString who = selectedPlayerKey();
    std::vector<SummaryRow> rows;
    // An empty key keeps every row.
    for (const SummaryRow& r : rows_)
        if (who.isEmpty() || playerKey(r.player) == who)
            rows.push_back(r);
    const bool perFamily = view_[1]->isChecked();
    // The per-family view merges each player's exercises into one row per family. The per-exercise
    // view keeps the rows and sorts them by struggle.
    if (perFamily)
        rows = summaries::byFamily(rows);
    else
        summaries::sortByStruggle(rows);

    QStringList header = {text(key(HeaderPlayer)), text(key(HeaderFamily))};
    if (!perFamily)
        header << text(key(HeaderExercise));
    header << text(key(HeaderAnswers)) << text(key(HeaderRight)) << text(key(HeaderWrong))
           << text(key(HeaderShare)) << text(key(HeaderLast));
    table_->clear();
    table_->setColumnCount(int(header.size()));
    table_->setHorizontalHeaderLabels(header);
    table_->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const SummaryRow& r = rows[size_t(i)];
        QStringList cells = {r.player, familyName(r.family)};
        if (!perFamily)
            cells << (r.title.isEmpty() ? r.screen : r.title);
        cells << QString::number(r.answers) << QString::number(r.right) << QString::number(r.wrong())
              << QStringLiteral("%1 %").arg(qRound(100.0 * r.shareRight())) << localTime(r.lastMs);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The four figures (answers, right, wrong, share) are aligned right; the date column
            // and the ones before stay left. For example, per exercise there are 8 cells, so
            // columns 3 to 6 are aligned right.
            if (c >= cells.size() - 5 && c < cells.size() - 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(i, c, item);
        }
    }
    // The placeholder row appears only when there was no read error, which the notice already
    // reports.
    if (rows.empty() && readError_.isEmpty()) {
        table_->setRowCount(1);
        table_->setItem(0, 0, new QTableWidgetItem(text(key(NoAnswers))));
    }
    // true forces a refit, because the rows have changed.
    fitTable(true);
}

// The class at a glance: every player's families over the last four weeks,
// read when the view is chosen (from the server, the whole class).
void ResultsScreen::fillClass()
{
    std::vector<ClassCell> cells;
    QHash<QString, QString> names;
    if (ResultsStore* s = store(); s && unlocked_) {
        ResultsStore::Reading r = s->reading();
        // The start is now in UTC minus classView::Days days, in milliseconds: the last 28 days.
        const qint64 from = QDateTime::currentDateTimeUtc().addDays(-classView::Days).toMSecsSinceEpoch();
        QString error;
        if (r.db.isValid())
            cells = resultsQueries::classCells(r.db, from, &names, &error);
        // A failure of this read is only logged. The check at the end tests readError_, which
        // comes from refresh.
        if (!error.isEmpty())
            qWarning("results: the class view cannot be read: %s", qPrintable(error.simplified()));
    }
    const std::vector<ClassRow> rows = summaries::classRows(cells, names);
    const QString cellText = text(key(ClassCellText));
    classView::fill(table_, rows, Families, text(key(HeaderPlayer)),
                    [this](const QString& f) { return familyName(f); },
                    [&cellText](int percent, qint64 answers) {
                        // cellText is copied for each cell, because replace changes its string in
                        // place.
                        return QString(cellText)
                            .replace(QLatin1String("%1"), QString::number(percent))
                            .replace(QLatin1String("%2"), QString::number(answers));
                    });
    if (rows.empty() && readError_.isEmpty()) {
        table_->setRowCount(1);
        table_->setItem(0, 0, new QTableWidgetItem(text(key(NoAnswers))));
    }
    fitTable(true);
}

void ResultsScreen::openPlayerOfRow(int row)
{
    // A row opens its player only in the class view, where column 0 holds the key under
    // Qt::UserRole.
    if (!view_[2]->isChecked() || !table_->item(row, 0))
        return;
    const QString who = table_->item(row, 0)->data(Qt::UserRole).toString();
    const int index = players_->findData(who);
    // The key must also be in the player box, or the row is ignored.
    if (who.isEmpty() || index < 0)
        return;
    players_->setCurrentIndex(index);
    // Checking the button by code doesn't emit idClicked, so the table and chart are filled here
    // directly.
    view_[0]->setChecked(true);
    fillTable();
    fillChart();
}

void ResultsScreen::showLegend()
{
    // The legend shows only when the screen is unlocked, the class view is chosen and no panel
    // hides the table. Its text is read again each time, so it follows the current language.
    const bool shown = unlocked_ && view_[2]->isChecked() && !table_->isHidden();
    legendText_->setText(text(key(ClassLegendText)));
    legendText_->setVisible(shown);
    legend_->setVisible(shown);
}

void ResultsScreen::fitTable(bool filled)
{
    // A rescale that leaves the table's room and type as they were leaves
    // its columns too: measuring a thousand rows again would cost the
    // opening of the screen for nothing.
    const std::pair<QSize, QFont> now{table_->maximumViewportSize(), table_->font()};
    // Only a rescale (filled false) can skip. Filling again always remeasures.
    if (!filled && now == fittedFor_)
        return;
    fittedFor_ = now;
    static_cast<FittedTable*>(table_)->fitColumns();
    // Rows as tall as their letters, whatever the size of the type.
    const int rowHeight = table_->fontMetrics().height() * 3 / 2;
    table_->verticalHeader()->setMinimumSectionSize(rowHeight);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
}

bool ResultsScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first paint of the table's viewport while unlocked counts; a locked screen doesn't
    // set tableDrawn_.
    if (!tableDrawn_ && event->type() == QEvent::Paint && watched == table_->viewport() && unlocked_) {
        tableDrawn_ = true;
        qCInfo(lcResultsScreen, "results screen: table of %d rows drawn %lld ms after the screen was asked for "
                                "(at %lld ms since 1970)", table_->rowCount(), opened_.elapsed(),
               QDateTime::currentMSecsSinceEpoch());
        // The chart is queued, so it fills after this paint ends and the table shows first.
        if (chartPending_)
            QMetaObject::invokeMethod(this, &ResultsScreen::fillPendingChart, Qt::QueuedConnection);
    }
    // The event always goes on to the base filter. Nothing is consumed here.
    return Screen::eventFilter(watched, event);
}

// The header comes first, then each row. A missing item gives an empty cell, so every row has as
// many cells as there are columns. The CSV and PDF exports both take their table from here.
QList<QStringList> ResultsScreen::shownTable() const
{
    QList<QStringList> out;
    QStringList header;
    for (int c = 0; c < table_->columnCount(); ++c)
        header << (table_->horizontalHeaderItem(c) ? table_->horizontalHeaderItem(c)->text() : QString());
    out << header;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table_->columnCount(); ++c)
            row << (table_->item(r, c) ? table_->item(r, c)->text() : QString());
        out << row;
    }
    return out;
}

DaysChart* ResultsScreen::daysChart() const
{
    // Whoever looks at the chart sees it filled.
    const_cast<ResultsScreen*>(this)->fillPendingChart();
    return chart_;
}

void ResultsScreen::fillPendingChart()
{
    if (chartPending_)
        fillChart();
}

void ResultsScreen::fillChart()
{
    // The flag clears even without a chart, so a later paint or export doesn't try again.
    chartPending_ = false;
    if (!chart_)
        return;
    const QDate today = QDate::currentDate();
    // The span is ChartDays days, today included. For example, 30 days goes back 29 days from
    // today.
    const QDate from = today.addDays(-(ChartDays - 1));
    std::vector<DayCount> counted;
    if (ResultsStore* s = store(); s && unlocked_) {
        ResultsStore::Reading r = s->reading();
        if (r.db.isValid())
            counted = resultsQueries::perDay(r.db, r.dialect, selectedPlayerKey(), families_->currentData().toString(),
                                             from, nullptr);
    }
    std::vector<DaysChart::Day> days;
    for (const DayCount& d : summaries::everyDay(counted, from, today))
        days.push_back({d.day, d.right, d.wrong});
    chart_->setDays(days, {text(key(ChartTitle)), text(key(SeriesRight)), text(key(SeriesWrong)),
                           text(key(ChartTitleByWeek)), screenLocale()});
}

void ResultsScreen::afterRescale()
{
    sizeChartTexts();
    // false means the columns are measured again only if the room or font really changed.
    fitTable(false);
}

// The language of the screen's texts, for the names of the months.
QLocale ResultsScreen::screenLocale() const
{
    // The Italian case and any case not listed above fall through to Italian names for the months.
    switch (app().state.wordsLanguage()) {
    case WordsLanguage::English: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case WordsLanguage::French: return QLocale(QLocale::French, QLocale::France);
    case WordsLanguage::German: return QLocale(QLocale::German, QLocale::Germany);
    case WordsLanguage::Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case WordsLanguage::Albanian: return QLocale(QLocale::Albanian, QLocale::Albania);
    case WordsLanguage::Italian: break;
    }
    return QLocale(QLocale::Italian, QLocale::Italy);
}

// The chart draws its own texts: its axes' labels at their design size,
// title and legend at Qt's, all grown with large text.
void ResultsScreen::sizeChartTexts()
{
    if (!chart_)
        return;
    // For example, with large text giving a scale of 1.5, the axis labels are drawn at 1.5 times
    // ChartAxisPoints.
    const double grow = textScale();
    QFont axis = font();
    axis.setPointSizeF(ChartAxisPoints * grow);
    chart_->setTextSizes(axis, grow);
}

void ResultsScreen::exportCsv()
{
    const QString path = app().dialogs.saveFileName(this, text(key(CsvTitle)), QStringLiteral("risultati.csv"),
                                                    text(key(CsvFilter)));
    if (path.isEmpty())
        return;
    // QSaveFile writes beside the target and replaces it only on commit. A failed write therefore
    // leaves any earlier file as it was.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        CsvWriter csv(file);
        // The CSV has exactly what the table shows, including the no-answers row.
        for (const QStringList& row : shownTable())
            csv.row(row);
        ok = csv.ok() && file.commit();
    }
    say(text(key(ok ? Written : NotWritten)).replace(QLatin1String("%1"), path));
}

void ResultsScreen::exportAnswers()
{
    // Without a store there are no answers to export, and nothing is asked.
    if (!store())
        return;
    const QString path = app().dialogs.saveFileName(this, text(key(CsvTitle)), QStringLiteral("risposte.csv"),
                                                    text(key(CsvFilter)));
    if (path.isEmpty())
        return;
    ResultsStore::Reading r = store()->reading();
    QSaveFile file(path);
    // An invalid database fails the export before the file is even opened.
    bool ok = r.db.isValid() && file.open(QIODevice::WriteOnly);
    if (ok) {
        CsvWriter csv(file);
        csv.row({text(key(HeaderTime)), text(key(HeaderPlayer)), text(key(HeaderComputer)), text(key(HeaderFamily)),
                 text(key(HeaderExercise)), text(key(HeaderProblem)), text(key(HeaderAnswer)),
                 text(key(HeaderJudged))});
        const QString yes = text(key(Yes));
        const QString no = text(key(No));
        // The family names are looked up once here instead of once per answer. An unknown family
        // keeps its id.
        QHash<QString, QString> familyNames;
        for (const QString& f : Families)
            familyNames.insert(f, familyName(f));
        // The answers follow the selected player, and an empty key exports everyone's.
        ok = resultsQueries::eachAnswer(r.db, selectedPlayerKey(), [&](const AnswerRecord& a) {
            csv.row({a.at.toString(Qt::ISODate), a.player, a.computer, familyNames.value(a.family, a.family),
                     a.title.isEmpty() ? a.screen : a.title, a.problem, a.answer, a.right ? yes : no});
        }, nullptr);
        ok = ok && csv.ok() && file.commit();
    }
    say(text(key(ok ? Written : NotWritten)).replace(QLatin1String("%1"), path));
}

void ResultsScreen::exportPdf()
{
    const QString path = app().dialogs.saveFileName(this, text(key(PdfTitle)), QStringLiteral("risultati.pdf"),
                                                    text(key(PdfFilter)));
    if (path.isEmpty())
        return;
    // The chart as it is on the screen, at print resolution.
    const QSize chartSize(1600, 1000);
    // The chart is drawn at 1600 by 1000 for print. Without a chart, a white picture of that size
    // keeps the page layout the same.
    QImage chartImage(chartSize, QImage::Format_RGB32);
    chartImage.fill(Qt::white);
    if (daysChart())
        chartImage = chart_->picture(chartSize);
    // The chart enters the HTML as the resource named "chart", which is added to the document
    // before the HTML is set.
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p><img src=\"chart\" width=\"600\"><table border=\"1\" "
                                  "cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(escaped(windowTitle()),
                            escaped(text(key(PdfHeading))
                                        .replace(QLatin1String("%1"), players_->currentText())
                                        .replace(QLatin1String("%2"),
                                                 QDate::currentDate().toString(Qt::ISODate))));
    const QList<QStringList> rows = shownTable();
    for (int r = 0; r < rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : rows[r])
            html += (r == 0 ? QStringLiteral("<th>%1</th>") : QStringLiteral("<td>%1</td>")).arg(escaped(cell));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), chartImage);
    document.setHtml(html);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(150);
    writer.setTitle(windowTitle());
    document.print(&writer);
    // Printing returns no result, so a written file larger than zero bytes counts as success.
    const bool ok = QFileInfo(path).size() > 0;
    say(text(key(ok ? Written : NotWritten)).replace(QLatin1String("%1"), path));
}

void ResultsScreen::closePanels()
{
    playersFrame_->hide();
    pinSetFrame_->hide();
    // The table comes back only when the screen is unlocked. Closing a panel while locking keeps
    // it hidden.
    if (unlocked_)
        table_->show();
    showLegend();
}

void ResultsScreen::showPlayersPanel()
{
    if (!unlocked_)
        return;
    // Any other panel is closed first, so only one frame covers the table.
    closePanels();
    playerList_->clear();
    if (store())
        playerList_->addItems(store()->players());
    show(playersMessage_, QString());
    nameBox_->clear();
    table_->hide();
    showLegend();
    playersFrame_->show();
    playersFrame_->raise();
    nameBox_->setFocus();
}

void ResultsScreen::playerProblem(int problem)
{
    // The problem's value is used as an index into this array. None, which is 0, hides the
    // message.
    static const int keys[] = {0, NameEmpty, NameTooLong, NameNotPlain, NameTaken, NameMissing, NameNotSaved};
    show(playersMessage_, problem > 0 ? text(key(keys[problem])) : QString());
}

void ResultsScreen::addPlayer()
{
    if (!unlocked_ || !store())
        return;
    // The name is cleaned before it is stored and before it is named in the message, so both show
    // the same spelling.
    const QString name = players::clean(nameBox_->text());
    const players::Problem p = store()->addPlayer(name);
    playerProblem(int(p));
    if (p == players::Problem::None) {
        // Reopening the panel reloads the list and clears the message. The success message is
        // therefore set after it, and the table, which refresh would leave showing, is hidden
        // again.
        showPlayersPanel();
        show(playersMessage_, text(key(PlayerAdded)).replace(QLatin1String("%1"), name));
        refresh();
        table_->hide();
    }
}

void ResultsScreen::renamePlayer()
{
    if (!unlocked_ || !store())
        return;
    // A rename needs a player chosen in the list, otherwise the Missing message is shown.
    if (!playerList_->currentItem()) {
        playerProblem(int(players::Problem::Missing));
        return;
    }
    const QString name = players::clean(nameBox_->text());
    const players::Problem p = store()->renamePlayer(playerList_->currentItem()->text(), name);
    playerProblem(int(p));
    if (p == players::Problem::None) {
        showPlayersPanel();
        show(playersMessage_, text(key(PlayerRenamed)).replace(QLatin1String("%1"), name));
        refresh();
        table_->hide();
    }
}

void ResultsScreen::removePlayer()
{
    if (!unlocked_ || !store())
        return;
    if (!playerList_->currentItem()) {
        playerProblem(int(players::Problem::Missing));
        return;
    }
    const QString name = playerList_->currentItem()->text();
    const QString question = text(key(RemoveQuestion)).replace(QLatin1String("%1"), name);
    // Removal happens only after the user answers yes to the question that names the player.
    if (!app().dialogs.askYesNo(this, QStringLiteral("Contalandia"), question))
        return;
    const players::Problem p = store()->removePlayer(name);
    playerProblem(int(p));
    if (p == players::Problem::None) {
        showPlayersPanel();
        show(playersMessage_, text(key(PlayerRemoved)).replace(QLatin1String("%1"), name));
        refresh();
        table_->hide();
    }
}

void ResultsScreen::showPinPanel()
{
    if (!unlocked_)
        return;
    closePanels();
    newPin_->clear();
    repeatPin_->clear();
    show(pinSetMessage_, QString());
    table_->hide();
    showLegend();
    pinSetFrame_->show();
    pinSetFrame_->raise();
    newPin_->setFocus();
}

void ResultsScreen::savePin()
{
    if (!unlocked_ || !store() || pinWork_->busy())
        return;
    const QString typed = newPin_->text();
    // The PIN rule is checked before the match with the repeat, so a bad PIN is reported even when
    // both boxes agree.
    if (!pin::acceptable(typed)) {
        show(pinSetMessage_, text(key(PinRule)));
        return;
    }
    if (typed != repeatPin_->text()) {
        show(pinSetMessage_, text(key(PinDiffer)));
        return;
    }
    // Hashed off this thread and kept when the hash comes back; until then
    // the PIN buttons do nothing.
    pinWork_->hash(typed);
    newPin_->clear();
    repeatPin_->clear();
    show(pinSetMessage_, QString());
}

void ResultsScreen::pinHashed(const QString& stored)
{
    if (!unlocked_ || !store())
        return;
    // This runs both for a new PIN and for the stronger hash made after a right PIN is typed.
    const bool ok = store()->setPinHash(stored);
    show(pinSetMessage_, ok ? text(key(PinSet)) : notSaved());
}

// Why a PIN was not kept, in the screen's language.
QString ResultsScreen::notSaved() const
{
    // A server in use is blamed for the failure. Otherwise the local file's trouble gives the
    // reason.
    if (store() && store()->usesServer())
        return text(key(ServerUnreadable))
            .replace(QLatin1String("%1"), store()->serverShown())
            .replace(QLatin1String("%2"), text(key(ServerNoAnswer)));
    return text(key(LocalUnreadable)).replace(QLatin1String("%1"), because(store() ? int(store()->trouble()) : 0));
}

void ResultsScreen::removePin()
{
    if (!unlocked_ || !store() || pinWork_->busy())
        return;
    // An empty hash means no PIN, so shouldLock leaves the screen open at its next loading.
    const bool ok = store()->setPinHash(QString());
    show(pinSetMessage_, ok ? text(key(PinRemoved)) : notSaved());
}
