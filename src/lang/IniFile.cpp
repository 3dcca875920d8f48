// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF", 3);

// Bytes 0x80..0x9F of Windows-1252. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, as Windows does, so
// every byte decodes to exactly one character.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// A byte-order mark at the very start has been removed by the caller; one
// further on is a character like any other.
std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Stateless: a sequence cut short at the end is an error, not left
    // waiting for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The reader's notion of a blank: white space, and the Ctrl-Z that old
// editors left at the end of a file.
bool isBlank(QChar c)
{
    return c.isSpace() || c.unicode() == 0x1A;
}

QStringView trimmed(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Names and values travel through the platform reader as C strings: a NUL
// ends them.
QStringView cutAtNul(QStringView s)
{
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    return nul < 0 ? s : s.left(nul);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Splits text at CR LF, LF or CR; the pieces are views into text.
std::vector<QStringView> splitLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.push_back(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back(text.mid(start));
    return lines;
}

// One line of an INI file as the platform reader sees it.
struct ParsedLine
{
    enum Kind { Blank, Section, Entry } kind = Blank;
    QStringView name;                 // section name, or key name
    std::optional<QStringView> value; // after "=", blanks trimmed; none without "="
};

ParsedLine parseLine(QStringView raw)
{
    ParsedLine p;
    const QStringView line = trimmed(raw);
    if (line.isEmpty())
        return p;
    if (line.front() == u'[') {
        const qsizetype close = line.lastIndexOf(u']');
        if (close > 0) {
            p.kind = ParsedLine::Section;
            p.name = cutAtNul(line.mid(1, close - 1));
            return p;
        }
        // A bracket never closed is read as an ordinary line.
    }
    p.kind = ParsedLine::Entry;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) {
        p.name = cutAtNul(line);
        return p;
    }
    p.name = cutAtNul(trimmed(line.left(eq)));
    p.value = trimmed(line.mid(eq + 1));
    return p;
}

// A value as the platform reader gives it: up to a NUL, without one pair of
// enclosing quotes, at most MaxValueLength characters.
QString entryValue(QStringView v)
{
    v = cutAtNul(v);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.size() > ini::MaxValueLength) {
        v = v.left(ini::MaxValueLength);
        // Never leave half of a surrogate pair at the cut.
        if (v.back().isHighSurrogate())
            v.chop(1);
    }
    return v.toString();
}

// The entries of a section, by key in lower case: only the first section of
// a name is searched, and within it the first line of a key decides, as in
// the platform reader. A key without "=" reads as empty.
QHash<QString, QString> sectionEntries(QStringView text, QStringView section)
{
    QHash<QString, QString> entries;
    bool inSection = section.isEmpty(); // the lines before any header
    for (const QStringView raw : splitLines(text)) {
        const ParsedLine p = parseLine(raw);
        if (p.kind == ParsedLine::Section) {
            if (inSection)
                break;
            inSection = sameName(p.name, section);
            continue;
        }
        if (!inSection || p.kind != ParsedLine::Entry)
            continue;
        const QString key = p.name.toString().toLower();
        if (!entries.contains(key))
            entries.insert(key, p.value ? entryValue(*p.value) : QString());
    }
    return entries;
}

// Lines with their own line ends, so that a rewrite can keep them byte for
// byte.
struct RawLine
{
    QByteArray content;
    QByteArray ending;
};

std::vector<RawLine> splitRawLines(const QByteArray& bytes)
{
    std::vector<RawLine> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype endLength = (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
        lines.push_back({bytes.mid(start, i - start), bytes.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < n)
        lines.push_back({bytes.mid(start), QByteArray()});
    return lines;
}

bool hasLineBreakOrNul(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r') || s.contains(QChar(u'\0'));
}

QByteArray entryLine(const QString& name, const QString& value)
{
    return (name + QStringLiteral("=\"") + value + QLatin1Char('"')).toUtf8();
}

QByteArray sectionLine(const QString& name)
{
    return (QLatin1Char('[') + name + QLatin1Char(']')).toUtf8();
}


// The whole file with the key's line replaced, or the key added to its
// section, or the section and the key added at the end; every other line
// stays byte for byte. The file comes out as UTF-8: one that is not UTF-8
// yet is converted whole, so that the new line does not make it a mixture
// of encodings.
QByteArray rewritten(QByteArray bytes, const QString& sectionName, const QString& keyName, const QString& value)
{
    if (!bytes.startsWith(Utf8Bom) && !strictUtf8(bytes))
        bytes = decodeCp1252(bytes).toUtf8();

    std::vector<RawLine> lines = splitRawLines(bytes);
    QByteArray newline = "\r\n";
    for (const RawLine& l : lines)
        if (!l.ending.isEmpty()) {
            newline = l.ending;
            break;
        }

    auto lineText = [&](std::size_t i) {
        QByteArrayView content = lines[i].content;
        if (i == 0 && content.startsWith(Utf8Bom))
            content = content.sliced(Utf8Bom.size());
        return QString::fromUtf8(content);
    };

    // The same section and key the reader would find.
    enum class Found { Nothing, Section, Key } found = Found::Nothing;
    std::size_t at = 0; // the key's line, or the section's last non-blank line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString text = lineText(i);
        const ParsedLine p = parseLine(text);
        if (p.kind == ParsedLine::Section) {
            if (found == Found::Section)
                break;
            if (found == Found::Nothing && sameName(p.name, sectionName)) {
                found = Found::Section;
                at = i;
            }
            continue;
        }
        if (found != Found::Section || p.kind == ParsedLine::Blank)
            continue;
        at = i;
        if (sameName(p.name, keyName)) {
            found = Found::Key;
            // The key keeps the spelling it has in the file.
            lines[i].content = entryLine(p.name.toString(), value);
            if (i == 0 && bytes.startsWith(Utf8Bom))
                lines[i].content.prepend(Utf8Bom);
            break;
        }
    }
    if (found == Found::Section) {
        if (lines[at].ending.isEmpty())
            lines[at].ending = newline;
        lines.insert(lines.begin() + at + 1, RawLine{entryLine(keyName, value), newline});
    } else if (found == Found::Nothing) {
        if (!lines.empty() && lines.back().ending.isEmpty())
            lines.back().ending = newline;
        lines.push_back({sectionLine(sectionName), newline});
        lines.push_back({entryLine(keyName, value), newline});
    }

    QByteArray out;
    out.reserve(bytes.size() + value.size() * 3 + keyName.size() + sectionName.size() + 16);
    for (const RawLine& l : lines)
        out.append(l.content).append(l.ending);
    return out;
}

// Writes a new file beside the one at path and renames it into place: a
// failure or a kill at any moment leaves the old file whole (a copy left by
// a kill is removed at the next start, removeWriteLeftovers). The copy keeps
// the old file's permissions. Renaming replaces whatever stands at path
// itself, a link included, and never writes where a link points.
bool replaceFile(const QByteArray& path, const struct stat* existing, const std::function<bool(QFile&)>& produce)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray copyPath;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        copyPath = path + '.';
        for (int i = 0; i < 6; ++i)
            copyPath += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        fd = ::open(copyPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = !existing || ::fchmod(fd, existing->st_mode & 07777) == 0;
    {
        QFile out;
        ok = ok && out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
        ok = ok && produce(out);
        ok = ok && out.flush();
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(copyPath.constData(), path.constData()) == 0;
    if (!ok) {
        ::unlink(copyPath.constData());
        return false;
    }
    // The new name itself survives a power cut.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Files that are not read are logged, once each: a lookup asks again at
// every screen.
Q_LOGGING_CATEGORY(lcIniFiles, "contalandia.language", QtWarningMsg)

void logIgnored(const QString& file, mode_t mode)
{
    const char* kind = S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISDIR(mode) ? "a folder"
                                        : "not a regular file";
    static QMutex mutex;
    static QSet<QString> logged;
    {
        QMutexLocker lock(&mutex);
        const QString what = file + u'\n' + QLatin1String(kind);
        if (logged.contains(what))
            return;
        logged.insert(what);
    }
    qCWarning(lcIniFiles).noquote() << file << "is" << kind << "and is not read";
}

void logTooLarge(const QString& file, qint64 size)
{
    static QMutex mutex;
    static QSet<QString> logged;
    {
        QMutexLocker lock(&mutex);
        if (logged.contains(file))
            return;
        logged.insert(file);
    }
    qCWarning(lcIniFiles).noquote() << file << "holds" << size << "bytes, more than the" << ini::ReadLimit
                                    << "read whole, and is not read";
}

// The whole file, or nullopt when it cannot be read or holds more than
// ReadLimit bytes (even if it grew after its size was taken): never more
// than the limit is held in memory.
std::optional<QByteArray> readWhole(const QString& file, QFile& f)
{
    const qint64 size = f.size();
    if (size > ini::ReadLimit) {
        logTooLarge(file, size);
        return std::nullopt;
    }
    // One byte more than the size taken shows a file that grew since.
    QByteArray bytes = f.read(size + 1);
    if (bytes.size() > size && f.error() == QFileDevice::NoError)
        bytes += f.read(ini::ReadLimit + 1 - bytes.size());
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.size() > ini::ReadLimit) {
        logTooLarge(file, bytes.size());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

namespace ini {

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(Utf8Bom.size()));
    if (auto text = strictUtf8(bytes))
        return *text;
    return decodeCp1252(bytes);
}

std::vector<std::optional<QString>> readValuesIn(const QByteArray& bytes, const QString& section,
                                                 const QStringList& keys)
{
    if (bytes.size() > ReadLimit)
        return std::vector<std::optional<QString>>(keys.size());
    return valuesOf(sectionIn(decode(bytes), section), keys);
}

QHash<QString, QString> sectionIn(QStringView text, const QString& section)
{
    return sectionEntries(text, trimmed(section));
}

std::vector<std::optional<QString>> valuesOf(const QHash<QString, QString>& entries, const QStringList& keys)
{
    std::vector<std::optional<QString>> values(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        values[i] = entries.value(trimmed(keys[i]).toString().toLower());
    return values;
}

std::optional<QString> readText(const QString& file)
{
    QFile f;
    if (!openRegularFile(file, f))
        return std::nullopt;
    const std::optional<QByteArray> bytes = readWhole(file, f);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

std::vector<std::optional<QString>> readValues(const QString& file, const QString& section, const QStringList& keys)
{
    QFile f;
    if (keys.isEmpty() || !openRegularFile(file, f))
        return std::vector<std::optional<QString>>(keys.size());
    const std::optional<QByteArray> bytes = readWhole(file, f);
    if (!bytes)
        return std::vector<std::optional<QString>>(keys.size());
    return readValuesIn(*bytes, section, keys);
}

bool openRegularFile(const QString& file, QFile& f)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st = {};
    if (::stat(path.constData(), &st) != 0)
        return false; // missing: nothing to say
    if (!S_ISREG(st.st_mode)) {
        logIgnored(file, st.st_mode);
        return false;
    }
    // Should it have become a FIFO since, opening does not wait for a
    // writer; what was opened is looked at again.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        logIgnored(file, st.st_mode);
        ::close(fd);
        return false;
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QString> readValue(const QString& file, const QString& section, const QString& key)
{
    return readValues(file, section, {key}).front();
}

bool writeValue(const QString& file, const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = trimmed(section).toString();
    const QString keyName = trimmed(key).toString();
    // A name or value that would break the line structure could never be
    // read back as written, and could plant other keys.
    if (sectionName.isEmpty() || keyName.isEmpty() || hasLineBreakOrNul(sectionName)
        || hasLineBreakOrNul(keyName) || hasLineBreakOrNul(value) || sectionName.contains(u']')
        || keyName.contains(u'=') || keyName.startsWith(u'['))
        return false;

    // Only a plain file is rewritten, and never through a link: a link at
    // the settings file's place would make the program write wherever it
    // points. Opening does not block on a pipe either.
    const QByteArray path = QFile::encodeName(file);
    struct stat existing = {};
    QFile in;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return false; // replacing what could not be read would lose it
    } else if (::fstat(fd, &existing) != 0 || !S_ISREG(existing.st_mode)
               || !in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }

    // The file is rewritten in memory, as the reader sees it; one above the
    // limit is not read, so not replaced either.
    QByteArray bytes;
    if (in.isOpen()) {
        const std::optional<QByteArray> read = readWhole(file, in);
        if (!read)
            return false;
        bytes = *read;
    }
    return replaceFile(path, in.isOpen() ? &existing : nullptr, [&](QFile& out) {
        return out.write(rewritten(bytes, sectionName, keyName, value)) >= 0;
    });
}

int removeWriteLeftovers(const QString& file, int olderThanSeconds)
{
    // The names writeValue gives its copies: the file's name, a point and six
    // letters or digits. (Matched by hand: this runs at every start, and a
    // regular expression would load its engine for nothing else.)
    const QFileInfo target(file);
    const QString prefix = target.fileName() + QLatin1Char('.');
    const auto isLeftover = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        for (qsizetype i = prefix.size(); i < name.size(); ++i) {
            const char16_t c = name.at(i).unicode();
            if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
                return false;
        }
        return true;
    };
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-olderThanSeconds);
    int removed = 0;
    const QFileInfoList entries = target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries)
        if (isLeftover(entry.fileName()) && entry.lastModified().toUTC() < before
            && QFile::remove(entry.filePath()))
            ++removed;
    return removed;
}

} // namespace ini
