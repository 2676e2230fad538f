#include "model/u_CssRule.h"

#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/TextFile.h"

namespace skelmar {

namespace {

bool SameName(const QString &a, const QString &b)
{
    return LowerCopy(a) == LowerCopy(b);
}

} // namespace

bool TqsCssRule::Parse(const QString &source)
{
    m_items.clear();
    QString text = source;
    StripComments(text, false);
    // The outer braces are found in the masked copy so that a brace inside a
    // string is never taken for them.
    QString masked = MaskCss(text);
    const qsizetype open = masked.indexOf(u'{');
    if (open >= 0) {
        text.remove(open, 1);
        masked.remove(open, 1);
    }
    const qsizetype close = masked.lastIndexOf(u'}');
    if (close >= 0) {
        text.remove(close, 1);
        masked.remove(close, 1);
    }
    // Trim both copies alike.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).isSpace())
        ++first;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    if (first >= last)
        return false;

    // Strings and parenthesised contents are masked, so every ":", "=" and ";"
    // of the masked copy is syntax; names and values are read from the text.
    bool inName = true;
    qsizetype partStart = first;
    qsizetype valueStart = -1;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = masked.at(i);
        const bool atEnd = i == last - 1;
        if (inName && (c == u':' || c == u'=')) {
            inName = false;
            valueStart = i + 1;
            continue;
        }
        if ((!inName && c == u';') || atEnd) {
            const qsizetype nameEnd = inName ? i : valueStart - 1;
            const QString name = text.mid(partStart, nameEnd - partStart);
            QString value;
            if (!inName) {
                const qsizetype valueEnd = (atEnd && c != u';') ? i + 1 : i;
                value = text.mid(valueStart, valueEnd - valueStart);
            } else if (atEnd && c != u';') {
                // A final text without ":" keeps its last character as the value.
                value = QString(text.at(i));
            }
            m_items.append({name.trimmed(), value.trimmed(), QString()});
            inName = true;
            partStart = i + 1;
            valueStart = -1;
        }
    }
    return !m_items.isEmpty();
}

QString TqsCssRule::GetText(const QString &colonStr) const
{
    QString text = QStringLiteral("{");
    for (const TqsCssDeclarationRec &d : m_items) {
        if (d.value.isEmpty())
            continue;
        text += QLatin1String("\r\n") + d.property + colonStr + d.value + u';';
    }
    text += QLatin1String("\r\n}");
    return text;
}

void TqsCssRule::Add(const QString &property, const QString &value, const QString &extra)
{
    m_items.append({property, value, extra});
}

int TqsCssRule::IndexOf(const QString &property) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (SameName(m_items.at(i).property, property))
            return i;
    }
    return -1;
}

QString TqsCssRule::GetValue(const QString &property) const
{
    const int index = IndexOf(property);
    return index < 0 ? QString() : m_items.at(index).value;
}

bool TqsCssRule::HasDuplicate(const QString &property) const
{
    int seen = 0;
    for (const TqsCssDeclarationRec &d : m_items) {
        if (SameName(d.property, property) && ++seen > 1)
            return true;
    }
    return false;
}

void TqsCssRule::SetValue(const QString &property, const QString &value, const QString &extra)
{
    const int index = IndexOf(property);
    if (index < 0) {
        Add(property, value, extra);
        return;
    }
    m_items[index].value = value;
    m_items[index].extra = extra;
}

void TqsCssRule::Delete(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

void TqsCssRule::SortByProperty()
{
    for (int p = 0; p + 1 < m_items.size(); ++p) {
        int smallest = p;
        QString smallestKey = LowerCopy(m_items.at(p).property);
        for (int k = p + 1; k < m_items.size(); ++k) {
            const QString key = LowerCopy(m_items.at(k).property);
            if (key < smallestKey) {
                smallest = k;
                smallestKey = key;
            }
        }
        Swap(p, smallest);
    }
}

void TqsCssRule::Swap(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_items.size() || j >= m_items.size() || i == j)
        return;
    m_items.swapItemsAt(i, j);
}

} // namespace skelmar
