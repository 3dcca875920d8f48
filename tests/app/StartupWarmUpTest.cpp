// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupWarmUp.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Whether a file whose path holds the text is mapped into this process:
// the SQLite driver's plugin once loaded, fontconfig's caches once read.
bool mapped(const char* text)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(text);
}

const char* const SqliteDriver = "libqsqlite";
const char* const FontCaches = "fontconfig/";

} // namespace

// The warm-up reads fontconfig's configuration with its caches and loads
// the SQLite driver, before anything else asks for them, and leaves nothing
// of its own behind: no connection a later one could clash with.
TEST(StartupWarmUpTest, LeavesFontsAndDriverReadyAndNoConnection)
{
    if (mapped(SqliteDriver) || mapped(FontCaches))
        GTEST_SKIP() << "the driver or the font caches were loaded before the test; run it alone";
    {
        StartupWarmUp warmUp;
        warmUp.wait();
        warmUp.wait();
        EXPECT_TRUE(mapped(SqliteDriver));
        EXPECT_TRUE(mapped(FontCaches));
        EXPECT_FALSE(QSqlDatabase::connectionNames().contains(QStringLiteral("contalandia-warm-up")));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after-warm-up"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT 6 * 7")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 42);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("after-warm-up"));
}
