// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/CsvExport.h"
#include "results/ResultsConfig.h"
#include "support/Files.h"
#include "support/SpecialFiles.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Csv, FieldsComeBackAsWritten)
{
    const QList<QStringList> rows = {
        {QStringLiteral("player"), QStringLiteral("problem"), QStringLiteral("answer")},
        {QStringLiteral("Zoë"), QStringLiteral(" 5 + 10 = "), QStringLiteral("15")},
        {QStringLiteral("a, b"), QStringLiteral("say \"hi\""), QString()},
        {QStringLiteral("two\nlines"), QStringLiteral("dritë"), QStringLiteral("ß")},
    };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvWriter csv(buffer);
    for (const QStringList& r : rows)
        csv.row(r);
    ASSERT_TRUE(csv.ok());
    const QByteArray bytes = buffer.data();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFplayer,problem,answer\r\n"));
    EXPECT_TRUE(bytes.contains("\"a, b\",\"say \"\"hi\"\"\",\r\n"));
    EXPECT_TRUE(bytes.contains("\" 5 + 10 = \""));
    EXPECT_EQ(readCsv(bytes), rows);
}

TEST(ResultsConfig, ServerAddresses)
{
    struct Case
    {
        const char* text; bool ok; const char* user; const char* host; int port; const char* db;
        const char* sslMode = ""; const char* sslRootCert = ""; const char* why = "";
    };
    const Case cases[] = {
        {"postgresql://teacher@school-server:5433/classroom", true, "teacher", "school-server", 5433, "classroom"},
        {"postgres://teacher@10.0.0.5/classroom", true, "teacher", "10.0.0.5", 5432, "classroom"},
        {"postgresql://school-server/classroom", true, "", "school-server", 5432, "classroom"},
        {"postgresql://teacher:secret@school-server/classroom", false, "", "", 0, ""},
        {"postgresql://teacher@school-server/", false, "", "", 0, ""},
        {"mysql://teacher@school-server/classroom", false, "", "", 0, ""},
        {"postgresql://teacher@school-server/classroom?sslmode=require", true, "teacher", "school-server", 5432,
         "classroom", "require"},
        {"postgresql://teacher@school-server/classroom?sslmode=verify-full&sslrootcert=/etc/contalandia/ca%201.crt",
         true, "teacher", "school-server", 5432, "classroom", "verify-full", "/etc/contalandia/ca 1.crt"},
        {"postgresql://teacher@school-server/classroom?sslmode=verify-ca", true, "teacher", "school-server", 5432,
         "classroom", "verify-ca"},
        {"postgresql://teacher@school-server/classroom?sslmode=disable", true, "teacher", "school-server", 5432,
         "classroom", "disable"},
        {"postgresql://teacher@school-server/classroom?sslmode=sometimes", false, "", "", 0, "", "", "", "sslmode"},
        {"postgresql://teacher@school-server/classroom?sslrootcert=ca.crt", false, "", "", 0, "", "", "",
         "absolute"},
        {"postgresql://teacher@school-server/classroom?sslrootcert=/x/a'b", false, "", "", 0, "", "", "",
         "sslrootcert"},
        {"postgresql://teacher@school-server/classroom?sslrootcert=/x/a%3Bb", false, "", "", 0, "", "", "",
         "sslrootcert"},
        {"postgresql://teacher@school-server/classroom?password=secret", false, "", "", 0, "", "", "", "password"},
        {"postgresql://teacher@school-server/classroom?host=elsewhere", false, "", "", 0, "", "", "", "host"},
        {"school-server", false, "", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString why;
        const auto a = parseServerAddress(QLatin1String(c.text), &why);
        ASSERT_EQ(a.has_value(), c.ok) << why.toStdString();
        if (!c.ok) {
            EXPECT_FALSE(why.isEmpty());
            EXPECT_FALSE(why.contains(QStringLiteral("secret")));
            EXPECT_TRUE(why.contains(QLatin1String(c.why))) << why.toStdString();   // says which option
            continue;
        }
        EXPECT_EQ(a->user, QLatin1String(c.user));
        EXPECT_EQ(a->host, QLatin1String(c.host));
        EXPECT_EQ(a->port, c.port);
        EXPECT_EQ(a->database, QLatin1String(c.db));
        EXPECT_EQ(a->sslMode, QLatin1String(c.sslMode));
        EXPECT_EQ(a->sslRootCert, QLatin1String(c.sslRootCert));
        EXPECT_TRUE(a->shown().contains(QLatin1String(c.sslMode)));
    }
}

TEST(ResultsConfig, TheUsersFileWinsOverTheSystemsAndNoFileMeansThisComputer)
{
    QTemporaryDir dir;
    const QString system = QDir(dir.path()).filePath(QStringLiteral("etc.ini"));
    const QString user = QDir(dir.path()).filePath(QStringLiteral("user.ini"));
    const QString local = QDir(dir.path()).filePath(QStringLiteral("results.sqlite"));

    ResultsConfig none = readResultsConfig({system, user}, local);
    EXPECT_FALSE(none.server);
    EXPECT_EQ(none.localPath, local);

    testfiles::writeBytes(system, "[Results]\nDatabase=postgresql://teacher@server/classroom\n");
    ResultsConfig fromSystem = readResultsConfig({system, user}, local);
    ASSERT_TRUE(fromSystem.server);
    EXPECT_EQ(fromSystem.server->host, QStringLiteral("server"));

    testfiles::writeBytes(user, "[Results]\nDatabase=postgresql://me@laptop/test\n");
    ResultsConfig fromUser = readResultsConfig({system, user}, local);
    ASSERT_TRUE(fromUser.server);
    EXPECT_EQ(fromUser.server->host, QStringLiteral("laptop"));

    testfiles::writeBytes(user, "[Results]\nDatabase=postgresql://me:pw@laptop/test\n");
    ResultsConfig refused = readResultsConfig({system, user}, local);
    EXPECT_FALSE(refused.server);                 // kept on this computer, and said why
    EXPECT_TRUE(refused.problem.contains(user));
    EXPECT_FALSE(refused.problem.contains(QStringLiteral("me:pw@")));
}

// contalandia.ini, system-wide or the user's, that is a FIFO, a device, a
// socket or a folder is passed over at once with a line in the log; the
// other file still counts.
TEST(ResultsConfig, SettingsFilesThatAreNoRegularFilesArePassedOver)
{
    using namespace specialfiles;
    for (const Kind kind : Kinds)
        for (const bool userSpecial : {false, true}) {
            SCOPED_TRACE(std::string(nameOf(kind)) + (userSpecial ? " as the user's file" : " as the system's file"));
            QTemporaryDir dir;
            const QString system = QDir(dir.path()).filePath(QStringLiteral("etc.ini"));
            const QString user = QDir(dir.path()).filePath(QStringLiteral("user.ini"));
            const QString special = userSpecial ? user : system;
            testfiles::writeBytes(userSpecial ? system : user, "[Results]\nDatabase=postgresql://teacher@server/classroom\n");
            const int socket = make(kind, special);
            LogLines log;
            ResultsConfig config;
            {
                FifoRescue rescue({special}, 5);
                config = readResultsConfig({system, user}, QDir(dir.path()).filePath(QStringLiteral("r.sqlite")));
                EXPECT_FALSE(rescue.stuck()) << "opening the file waited";
            }
            ASSERT_TRUE(config.server);
            EXPECT_EQ(config.server->host, QStringLiteral("server"));
            EXPECT_EQ(log.lines().filter(special).size(), 1) << log.lines().join(u'\n').toStdString();
            if (socket >= 0)
                ::close(socket);
        }
}

// The setting as the INI form writes it: blanks, quotes, comments, the
// last line of the key, only in its section.
TEST(ResultsConfig, TheSettingIsReadAsTheIniFormWritesIt)
{
    struct Case { const char* what; QByteArray bytes; const char* host; };
    const Case cases[] = {
        {"plain", "[Results]\nDatabase=postgresql://a@one/db\n", "one"},
        {"blanks and CR LF", "  [ Results ]  \r\n  Database =  postgresql://a@one/db  \r\n", "one"},
        {"quoted", "[Results]\nDatabase=\"postgresql://a@one/db\"\n", "one"},
        {"comments", "; a note\n# another\n[Results]\n;Database=postgresql://a@two/db\nDatabase=postgresql://a@one/db ; here\n", "one"},
        {"last wins", "[Results]\nDatabase=postgresql://a@two/db\nDatabase=postgresql://a@one/db\n", "one"},
        {"other section", "[Other]\nDatabase=postgresql://a@two/db\n[Results]\nDatabase=postgresql://a@one/db\n[More]\nDatabase=x\n", "one"},
        {"other case", "[results]\ndatabase=postgresql://a@two/db\n", nullptr},
        {"sqlite", "[Results]\nDatabase=sqlite\n", nullptr},
        {"none", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("contalandia.ini"));
        testfiles::writeBytes(file, c.bytes);
        const ResultsConfig config = readResultsConfig({file}, QDir(dir.path()).filePath(QStringLiteral("r.sqlite")));
        if (!c.host) {
            EXPECT_FALSE(config.server);
            continue;
        }
        ASSERT_TRUE(config.server) << config.problem.toStdString();
        EXPECT_EQ(config.server->host, QLatin1String(c.host));
        EXPECT_EQ(config.settingsFile, file);
    }
}

// Names and typed answers are the users' own text: none of them reaches a
// spreadsheet as a formula, and plain text is left as it is.
TEST(Csv, FieldsThatBeginLikeAFormulaAreWrittenAsText)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\"")},
        {QStringLiteral("+1+1"), QStringLiteral("'+1+1")},
        {QStringLiteral("-2"), QStringLiteral("'-2")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("\t=1"), QStringLiteral("'\t=1")},
        {QStringLiteral("5 + 10 = 15"), QStringLiteral("5 + 10 = 15")},
        {QStringLiteral("Anna-Lena"), QStringLiteral("Anna-Lena")},
        {QString(), QString()},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(CsvWriter::field(text), written) << text.toStdString();
}
