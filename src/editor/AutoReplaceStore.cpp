#include "editor/AutoReplaceStore.h"

#include "base/AtomicFile.h"
#include "editor/StyleMemoTexts.h"
#include "model/TextFile.h"

#include <QFile>
#include <QStringList>

namespace skelmar {

namespace {

// Every line of the text, a last empty one included.
QStringList AllLines(const QString &text)
{
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lf.replace(u'\r', u'\n');
    return lf.split(u'\n');
}

// The lines of a file: the line break that ends the last line terminates it
// and starts no line.
QStringList FileLines(const QString &text)
{
    QStringList lines = AllLines(text);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The header line "[abbreviation | description]" (the "[" already stripped).
void ParseHeader(const QString &header, TqsAutoReplaceItem &item)
{
    qsizetype stop = 0;
    while (stop < header.size() && header[stop] != u']' && header[stop] != u'|')
        ++stop;
    item.abbreviation = header.left(stop).trimmed();
    if (stop < header.size() && header[stop] == u'|') {
        const qsizetype end = header.indexOf(u']', stop + 1);
        item.description = header.mid(stop + 1, end < 0 ? -1 : end - stop - 1).trimmed();
    }
}

bool CheckItem(const TqsAutoReplaceItem &item, QString *errorMessage)
{
    auto fail = [&](QStringView text) {
        if (errorMessage)
            *errorMessage = text.toString().arg(item.abbreviation);
        return false;
    };
    for (QChar c : item.abbreviation) {
        if (c == u'|' || c == u']' || c == u'\r' || c == u'\n')
            return fail(stylememotext::sAutoReplaceBadAbbreviation);
    }
    if (item.description.contains(u']') || item.description.contains(u'\n') ||
        item.description.contains(u'\r'))
        return fail(stylememotext::sAutoReplaceBadDescription);
    for (const QString &line : AllLines(item.replacement)) {
        if (line.startsWith(u'['))
            return fail(stylememotext::sAutoReplaceBadReplacement);
    }
    return true;
}

} // namespace

void TqsAutoReplaceStore::Parse(const QString &text)
{
    m_items.clear();
    const QStringList lines = FileLines(text);
    TqsAutoReplaceItem *current = nullptr;
    QStringList body;
    auto finish = [&] {
        if (current)
            current->replacement = body.join(QLatin1String("\r\n"));
        body.clear();
    };
    for (const QString &line : lines) {
        if (line.startsWith(u'[')) {
            finish();
            m_items.append(TqsAutoReplaceItem{});
            current = &m_items.last();
            ParseHeader(line.mid(1), *current);
        } else if (current) {
            body.append(line);
        }
    }
    finish();
}

QString TqsAutoReplaceStore::Format() const
{
    QString out;
    for (const TqsAutoReplaceItem &item : m_items) {
        out += u'[' + item.abbreviation + QLatin1String(" | ") + item.description + QLatin1String("]\r\n");
        for (const QString &line : AllLines(item.replacement))
            out += line + QLatin1String("\r\n");
    }
    return out;
}

bool TqsAutoReplaceStore::Load(const QString &path, QString *errorMessage)
{
    if (!QFile::exists(path)) {
        m_items.clear();
        return true;
    }
    DecodedText decoded;
    if (!ReadTextFile(path, &decoded, errorMessage))
        return false;
    Parse(decoded.text);
    return true;
}

bool TqsAutoReplaceStore::Save(const QString &path, QString *errorMessage) const
{
    for (const TqsAutoReplaceItem &item : m_items) {
        if (!CheckItem(item, errorMessage))
            return false;
    }
    return WriteFileAtomically(path, Format().toUtf8(), std::nullopt, errorMessage);
}

const TqsAutoReplaceItem *TqsAutoReplaceStore::Find(QStringView abbreviation) const
{
    for (const TqsAutoReplaceItem &item : m_items) {
        if (!item.abbreviation.isEmpty() && item.abbreviation == abbreviation)
            return &item;
    }
    return nullptr;
}

const TqsAutoReplaceItem *TqsAutoReplaceStore::MatchBefore(QStringView textBeforeCaret, int &start) const
{
    qsizetype runStart = textBeforeCaret.size();
    while (runStart > 0 && !textBeforeCaret[runStart - 1].isSpace())
        --runStart;
    if (runStart == textBeforeCaret.size())
        return nullptr;
    if (const TqsAutoReplaceItem *item = Find(textBeforeCaret.sliced(runStart))) {
        start = int(runStart);
        return item;
    }
    qsizetype inner = textBeforeCaret.size();
    while (inner > runStart && !QStringView(u"{};").contains(textBeforeCaret[inner - 1]))
        --inner;
    if (inner == runStart || inner == textBeforeCaret.size())
        return nullptr;
    if (const TqsAutoReplaceItem *item = Find(textBeforeCaret.sliced(inner))) {
        start = int(inner);
        return item;
    }
    return nullptr;
}

QString ParseAutoReplaceTriggers(const QString &setting)
{
    QString out;
    for (qsizetype i = 0; i < setting.size(); ++i) {
        const QChar c = setting[i];
        if (c == u'\\' && i + 1 < setting.size()) {
            const QChar e = setting[++i];
            if (e == u'n')
                out += u'\n';
            else if (e == u't')
                out += u'\t';
            else if (e == u's')
                out += u' ';
            else
                out += e;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace skelmar
