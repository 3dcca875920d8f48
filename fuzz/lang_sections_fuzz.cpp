// SPDX-License-Identifier: GPL-3.0-or-later
// A language file as the program reads it (LanguageFiles): the numbered
// message strings of section Strings, a screen's section with the keys of
// its control arrays, the language of number words. Every text is what the
// reader gives for the same bytes.
#include "FuzzSupport.h"
#include "lang/LanguageFiles.h"

#include <QLoggingCategory>
#include <QStringList>

namespace {

// Builds "0000" through "0017", each padded to four digits by arg(k, 4, 10, '0'), so k = 7 gives
// "0007"; four keys outside that run follow.
QStringList messageKeys()
{
    QStringList keys;
    for (int k = 0; k <= 17; ++k)
        keys << QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
    keys << QStringLiteral("0064") << QStringLiteral("0127") << QStringLiteral("9996") << QStringLiteral("9999");
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fuzzing;
    // Runs once per process: it silences the language category's warnings and writes a settings
    // file naming the language "Fuzz", which is never rewritten, so the check at the end tests
    // that reading each input keeps it.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("contalandia.language.warning=false"));
        writeFile(memoryFolder() + QStringLiteral("/LangSetting.ini"), "[Language]\r\nCurrentLanguage=Fuzz\r\n");
        return true;
    }();
    (void)quiet;
    const QByteArray bytes = fileBytes(data, size);
    // Each input overwrites the same Fuzz.lng, so nothing of an earlier input's file stays behind.
    writeFile(memoryFolder() + QStringLiteral("/Fuzz.lng"), bytes);

    static const QStringList strings = messageKeys();
    static const QStringList screen = {QStringLiteral("FormScri.Caption"), QStringLiteral("FormScri.Tag"),
                                       QStringLiteral("OpzioneNumeroMassimo(2).Caption"),
                                       QStringLiteral("Label2(0).ToolTipText"), QStringLiteral("mnuEsci.Caption")};
    LanguageFiles files(memoryFolder());
    {
        // texts.value(i) gives an empty string past the list's end, and a key the reader lacks
        // counts as empty, so both sides must agree key by key.
        const QStringList texts = files.getStrings(strings);
        const auto expected = ini::readValuesIn(bytes, QStringLiteral("Strings"), strings);
        for (qsizetype i = 0; i < strings.size(); ++i)
            if (texts.value(i) != expected[i].value_or(QString()))
                fail("a message string reads otherwise than the reader gives it");
        const auto shown = files.screenTexts(QStringLiteral("FormScri"), screen);
        const auto read = ini::readValuesIn(bytes, QStringLiteral("FormScri"), screen);
        // Screen texts are compared as the reader's values themselves, without turning absence
        // into empty text as above.
        for (qsizetype i = 0; i < screen.size(); ++i)
            if (shown[i] != read[i])
                fail("a screen text reads otherwise than the reader gives it");
        // "0000" is strings[0], so the single lookup must match the first text of the batch.
        if (files.getString(QStringLiteral("0000")) != texts.value(0))
            fail("a string asked alone reads otherwise");
        (void)files.numberWordsLanguage();
    }
    if (files.currentLanguage() != QLatin1String("Fuzz"))
        fail("the language of the settings file is lost");
    return 0;
}
