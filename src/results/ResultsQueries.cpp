// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsQueries.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace resultsQueries {
namespace {

// Runs a prepared query; on failure it copies the database's error text into `error` when one is
// given, and it leaves `error` untouched on success.
bool run(QSqlQuery& q, QString* error)
{
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// Builds the WHERE clause the queries share. "player_key = ?" comes first when a key is given, so
// callers bind the key before any value that `more` asks for. With both empty it returns an empty
// string and the query reads every row.
QString whereFor(const QString& key, const QString& more = {})
{
    QStringList conditions;
    if (!key.isEmpty())
        conditions << QStringLiteral("player_key = ?");
    if (!more.isEmpty())
        conditions << more;
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

std::vector<SummaryRow> screenSummaries(QSqlDatabase& db, const QString& playerKey, QString* error)
{
    std::vector<SummaryRow> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The database keeps them as answers come (see the results schema).
    q.prepare(QStringLiteral("SELECT player, family, screen, mode, title, answers, right_answers, last_ms "
                             "FROM answer_totals%1 ORDER BY player_key, family, screen, mode")
                  .arg(whereFor(playerKey)));
    // The key is bound only when whereFor wrote its placeholder; an empty key leaves the query
    // with no placeholder to fill.
    if (!playerKey.isEmpty())
        q.addBindValue(playerKey);
    // On an error the rows come back empty. Only `error` tells an error apart from a player with
    // no answers.
    if (!run(q, error))
        return rows;
    while (q.next()) {
        SummaryRow r;
        r.player = q.value(0).toString();
        r.family = q.value(1).toString();
        r.screen = q.value(2).toString();
        r.mode = q.value(3).toInt();
        r.title = q.value(4).toString();
        r.answers = q.value(5).toLongLong();
        r.right = q.value(6).toLongLong();
        r.lastMs = q.value(7).toLongLong();
        rows.push_back(r);
    }
    return rows;
}

std::vector<DayCount> perDay(QSqlDatabase& db, resultsSchema::Dialect dialect, const QString& playerKey,
                             const QString& family, QDate from, QString* error)
{
    std::vector<DayCount> days;
    // The local day of an answer, as the computer's clock shows it.
    QString day;
    // In SQLite, at_ms / 1000 is whole seconds, and 'localtime' turns them into the computer's
    // local date as YYYY-MM-DD.
    if (dialect == resultsSchema::Dialect::SQLite) {
        day = QStringLiteral("date(at_ms / 1000, 'unixepoch', 'localtime')");
    } else {
        // In the other dialect the zone goes into the SQL text by name. When the system gives no
        // name, or one QTimeZone rejects, it falls back to UTC.
        QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
        if (zone.isEmpty() || !QTimeZone(zone.toUtf8()).isValid())
            zone = QStringLiteral("UTC");
        // A zone name is letters, digits, '/', '_', '+' and '-' only.
        zone.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9/_+\\-]")));
        day = QStringLiteral("to_char(to_timestamp(at_ms / 1000.0) AT TIME ZONE '%1', 'YYYY-MM-DD')").arg(zone);
    }
    // Answers of the day before `from` in UTC may still fall on `from` locally.
    const qint64 fromMs = QDateTime(from.addDays(-1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    // The bound time starts a day early. For example, `from` = 10 March binds 9 March 00:00 UTC,
    // so answers that fall on 10 March only in local time are still read.
    QStringList more = {QStringLiteral("at_ms >= ?")};
    if (!family.isEmpty())
        more << QStringLiteral("family = ?");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Rows are grouped by the local day string, and YYYY-MM-DD text sorts in date order.
    q.prepare(QStringLiteral("SELECT %1 AS d, sum(is_right), count(*) FROM answers%2 GROUP BY d ORDER BY d")
                  .arg(day, whereFor(playerKey, more.join(QStringLiteral(" AND ")))));
    if (!playerKey.isEmpty())
        q.addBindValue(playerKey);
    // The time is bound after the key and before the family, the order in which whereFor and
    // `more` place their placeholders.
    q.addBindValue(fromMs);
    if (!family.isEmpty())
        q.addBindValue(family);
    if (!run(q, error))
        return days;
    while (q.next()) {
        const QDate d = QDate::fromString(q.value(0).toString(), Qt::ISODate);
        // Skips the extra day read before `from`, and any day text that does not parse as an ISO
        // date.
        if (!d.isValid() || d < from)
            continue;
        const qint64 right = q.value(1).toLongLong();
        // Wrong answers are the day's count less its right ones.
        days.push_back({d, right, q.value(2).toLongLong() - right});
    }
    return days;
}

// Covers the whole class: no player filter, only the time.
std::vector<ClassCell> classCells(QSqlDatabase& db, qint64 fromMs, QHash<QString, QString>* names, QString* error)
{
    std::vector<ClassCell> cells;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Read from the index by time alone (it holds every column asked).
    q.prepare(QStringLiteral("SELECT player_key, family, count(*), sum(is_right) FROM answers WHERE at_ms >= ? "
                             "GROUP BY player_key, family ORDER BY player_key, family"));
    q.addBindValue(fromMs);
    if (!run(q, error))
        return cells;
    while (q.next())
        cells.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(),
                         q.value(3).toLongLong()});
    // Names are read only when a map is given. If this second query fails, the cells already read
    // are still returned, with `error` set.
    if (names) {
        // The names as the kept summaries have them, one per player.
        QSqlQuery n(db);
        n.setForwardOnly(true);
        // When a key has rows under more than one spelling, max(player) picks a single name for
        // it.
        n.prepare(QStringLiteral("SELECT player_key, max(player) FROM answer_totals GROUP BY player_key"));
        if (!run(n, error))
            return cells;
        while (n.next())
            names->insert(n.value(0).toString(), n.value(1).toString());
    }
    return cells;
}

bool eachAnswer(QSqlDatabase& db, const QString& playerKey,
                const std::function<void(const AnswerRecord&)>& take, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, at_ms, player, computer, screen, mode, title, family, problem, "
                             "answer, is_right FROM answers%1 ORDER BY at_ms, id")
                  .arg(whereFor(playerKey)));
    if (!playerKey.isEmpty())
        q.addBindValue(playerKey);
    if (!run(q, error))
        return false;
    // One record is reused for every row. `take` sees each answer only during its call and must
    // copy whatever it keeps.
    AnswerRecord a;
    while (q.next()) {
        a.id = QUuid::fromString(q.value(0).toString());
        // at_ms is read as an instant in UTC; turning it into local time is left to the receiver.
        a.at = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), QTimeZone::utc());
        a.player = q.value(2).toString();
        a.computer = q.value(3).toString();
        a.screen = q.value(4).toString();
        a.mode = q.value(5).toInt();
        a.title = q.value(6).toString();
        a.family = q.value(7).toString();
        a.problem = q.value(8).toString();
        a.answer = q.value(9).toString();
        // Any non-zero is_right counts as a right answer.
        a.right = q.value(10).toInt() != 0;
        take(a);
    }
    return true;
}

QStringList playersWithResults(QSqlDatabase& db, QString* error)
{
    QStringList names;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // UNION drops only exact duplicates. Names that differ only in case survive it and are merged
    // below.
    q.prepare(QStringLiteral("SELECT max(player) FROM answers GROUP BY player_key "
                             "UNION SELECT name FROM players"));
    if (!run(q, error))
        return names;
    while (q.next())
        names << q.value(0).toString();
    // The case-insensitive sort places names that differ only in case next to each other.
    // std::unique then keeps the first of each run, so "anna", "Anna", "Bruno" becomes "anna",
    // "Bruno".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                names.end());
    return names;
}

} // namespace resultsQueries
