// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "lang/IniFile.h"
#include "support/Files.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace langtest {

using testfiles::readBytes;
using testfiles::writeBytes;

// Adds a comment line before the first line so that the file is exactly
// size bytes long; the reader ignores it.
inline QByteArray paddedTo(const QByteArray& content, qsizetype size)
{
    const qsizetype filler = size - content.size() - 2; // ";" and "\n"
    if (filler < 0)
        return content;
    return ';' + QByteArray(filler, 'x') + '\n' + content;
}

// Far larger than any language or settings file the program ships.
inline QByteArray large(const QByteArray& content)
{
    return paddedTo(content, 200000);
}

} // namespace langtest
