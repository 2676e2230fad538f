#include "base/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace skelmar {

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString WithoutQuotes(QString text)
{
    text.remove(QLatin1Char('"'));
    return text;
}

// "scheme://..." at the very start: such a token is an address, never a switch.
bool IsAddress(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(text).hasMatch();
}

bool IsFileUrl(const QString &text)
{
    return text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

// An absolute, clean path for a file argument; empty when a relative path
// cannot be resolved because no working folder is known.
QString Resolve(const QString &path, const CommandLineEnvironment &env)
{
    if (path.isEmpty())
        return {};
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    if (env.workingFolder.isEmpty())
        return {};
    return QDir::cleanPath(env.workingFolder + QLatin1Char('/') + path);
}

PathKind KindOf(const QString &absolutePath, const CommandLineEnvironment &env)
{
    if (absolutePath.isEmpty())
        return PathKind::None;
    return env.pathKind ? env.pathKind(absolutePath) : DiskPathKind(absolutePath);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One left-to-right pass over the bytes: "%XY" becomes byte XY; an escape
// with code zero or with non-hexadecimal digits is dropped. Decoded bytes are
// never looked at again, so "%2541" stays "%41".
QString PercentDecodeOnce(const QString &text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.append(in[i]);
            continue;
        }
        const int hi = i + 1 < in.size() ? HexDigit(in[i + 1]) : -1;
        const int lo = i + 2 < in.size() ? HexDigit(in[i + 2]) : -1;
        if (hi >= 0 && lo >= 0 && (hi | lo) != 0)
            out.append(char(hi * 16 + lo));
        i += 2;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(out);
    if (utf8.hasError())
        decoded = QString::fromLatin1(out);
    return decoded;
}

// The value of a /p or /o token: the text after the switch letters, trimmed,
// without one leading "-" or ":" and without quotes; a file address becomes a
// path, and an existing file its absolute name.
QString FileArgument(const QString &token, const CommandLineEnvironment &env)
{
    QString value = token.mid(2).trimmed();
    if (value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char(':')))
        value.remove(0, 1);
    value = WithoutQuotes(value);
    if (IsFileUrl(value))
        value = FileUrlToLocalPath(value);
    if (value.isEmpty() || value.contains(QLatin1String("://")))
        return value;
    const QString path = Resolve(value, env);
    return KindOf(path, env) == PathKind::File ? path : value;
}

// Tokens that stand for a document or address rather than a switch. Returns
// true when the token was consumed.
bool TakeDocumentToken(const QString &bare, const CommandLineEnvironment &env, CommandLineActions &actions)
{
    if (IsFileUrl(bare)) {
        const QString path = Resolve(FileUrlToLocalPath(bare), env);
        if (KindOf(path, env) == PathKind::File)
            actions.opens.append({CommandLineOpen::Kind::Document, path});
        return true;
    }
    if (IsAddress(bare)) {
        actions.opens.append({CommandLineOpen::Kind::WebAddress, bare});
        return true;
    }
    const QString path = Resolve(bare, env);
    switch (KindOf(path, env)) {
    case PathKind::File:
        actions.opens.append({CommandLineOpen::Kind::Document, path});
        return true;
    case PathKind::Folder:
        return true; // a folder is a path, not a switch; nothing to open
    case PathKind::None:
        break;
    }
    return false;
}

void HandleToken(const QString &token, const CommandLineEnvironment &env, CommandLineActions &actions)
{
    const QString bare = WithoutQuotes(token);
    if (bare.isEmpty() || TakeDocumentToken(bare, env, actions))
        return;
    // Lower-cased only to recognise switches; values keep their case.
    const QString lower = bare.toLower();
    if (lower.startsWith(QLatin1String("/p"))) {
        actions.previewGiven = true;
        actions.previewFile = FileArgument(bare, env);
    } else if (lower.contains(QLatin1String("/v"))) {
        actions.styleCheck = true;
    } else if (lower.startsWith(QLatin1String("/n"))) {
        actions.deleteRestoreRecords = true;
    } else if (lower.startsWith(QLatin1String("/c"))) {
        QString rest = bare.mid(2);
        if (rest.startsWith(QLatin1Char(':')))
            rest.remove(0, 1);
        actions.configText = rest;
    } else if (lower.startsWith(QLatin1String("/o"))) {
        actions.htmlGiven = true;
        actions.htmlDocument = FileArgument(bare, env);
    } else if (bare.contains(QLatin1String("://"))) {
        actions.opens.append({CommandLineOpen::Kind::WebAddress, bare});
    }
    // Anything else names nothing that exists: ignored.
}

} // namespace

PathKind DiskPathKind(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    if (info.isFile())
        return PathKind::File;
    if (info.isDir())
        return PathKind::Folder;
    return PathKind::None;
}

CommandLineEnvironment DiskEnvironment(const QString &workingFolder)
{
    return {workingFolder, &DiskPathKind};
}

QStringList SplitCommandLineTokens(const QString &text)
{
    QStringList tokens;
    QString current;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && IsBlank(c)) {
            if (!current.isEmpty())
                tokens.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    if (!current.isEmpty())
        tokens.append(current);
    return tokens;
}

QString FileUrlToLocalPath(const QString &text)
{
    if (!IsFileUrl(text))
        return text;
    QString rest = text.mid(5);
    if (rest.startsWith(QLatin1String("//"))) {
        // "file://host/path": only the local host names a local file.
        const qsizetype slash = rest.indexOf(QLatin1Char('/'), 2);
        const QString host = rest.mid(2, slash < 0 ? -1 : slash - 2);
        if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
            return text;
        rest = slash < 0 ? QString() : rest.mid(slash);
    }
    // Several leading slashes mean one: the path stays absolute.
    qsizetype slashes = 0;
    while (slashes < rest.size() && rest.at(slashes) == QLatin1Char('/'))
        ++slashes;
    if (slashes > 1)
        rest.remove(0, slashes - 1);
    return PercentDecodeOnce(rest);
}

CommandLineActions ParseCommandLine(const QString &text, const CommandLineEnvironment &env)
{
    CommandLineActions actions;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return actions;

    // An unquoted name with blanks, given as the whole text, opens that one
    // file when it exists.
    if (trimmed.indexOf(QLatin1Char(' ')) > 0 && !trimmed.contains(QLatin1Char('"'))) {
        const QString path = Resolve(trimmed, env);
        if (KindOf(path, env) == PathKind::File) {
            actions.opens.append({CommandLineOpen::Kind::Document, path});
            return actions;
        }
    }

    for (const QString &token : SplitCommandLineTokens(trimmed))
        HandleToken(token, env, actions);
    return actions;
}

QString JoinCommandLineArguments(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments) {
        // A quote cannot be carried inside a token: the grammar drops quotes.
        const QString bare = WithoutQuotes(argument);
        if (bare.isEmpty())
            continue;
        const bool hasBlank = std::any_of(bare.begin(), bare.end(), IsBlank);
        parts.append(hasBlank ? QLatin1Char('"') + bare + QLatin1Char('"') : bare);
    }
    return parts.join(QLatin1Char(' '));
}

QStringList AbsolutizeArguments(const QStringList &arguments, const CommandLineEnvironment &env)
{
    QStringList result;
    for (const QString &argument : arguments) {
        QString out = argument;
        const QString bare = WithoutQuotes(argument);
        const bool plainRelative =
            !bare.isEmpty() && !QDir::isAbsolutePath(bare) && !IsAddress(bare) && !IsFileUrl(bare);
        const QString lower = bare.toLower();
        if (plainRelative && KindOf(Resolve(bare, env), env) != PathKind::None) {
            out = Resolve(bare, env);
        } else if (lower.startsWith(QLatin1String("/p")) || lower.startsWith(QLatin1String("/o"))) {
            QString head = bare.left(2);
            QString value = bare.mid(2);
            if (value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char(':'))) {
                head += value.at(0);
                value.remove(0, 1);
            }
            const bool relative =
                !value.isEmpty() && !QDir::isAbsolutePath(value) && !IsAddress(value) && !IsFileUrl(value);
            if (relative && KindOf(Resolve(value, env), env) != PathKind::None)
                out = head + Resolve(value, env);
        }
        result.append(out);
    }
    return result;
}

} // namespace skelmar
