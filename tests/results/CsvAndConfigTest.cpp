// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/CsvExport.h"
#include "results/ResultsConfig.h"
#include "support/Files.h"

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
