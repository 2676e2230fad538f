#include "editor/NewFromHtml.h"

#include "editor/DocumentCodec.h"
#include "editor/EditorTexts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace skelmar {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Elements that never get a rule of their own.
constexpr const char16_t *kSkippedElements[] = {
    u"APPLET", u"AREA", u"BASE",     u"BASEFONT", u"BGSOUND", u"COMMENT", u"HTML",   u"HEAD",  u"LINK",
    u"META",   u"NOBR", u"NOFRAMES", u"NOSCRIPT", u"OBJECT",  u"PARAM",   u"SCRIPT", u"STYLE", u"TITLE"};

QString AttributeValue(const QString &tag, const QString &name)
{
    const QRegularExpression re(QStringLiteral("\\s%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(tag);
    if (!m.hasMatch())
        return {};
    for (int group : {2, 3, 4})
        if (m.capturedStart(group) >= 0)
            return m.captured(group);
    return {};
}

void AddSorted(QStringList &list, const QString &value)
{
    if (value.isEmpty() || list.contains(value))
        return;
    list.insert(std::lower_bound(
                    list.begin(), list.end(), value,
                    [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }),
                value);
}

QString Rule(const QString &selector)
{
    return selector + QStringLiteral(" {  }") + kCrLf + kCrLf;
}

// Takes every tag out of the text, first match first. Taking a tag out can
// join text into a new tag; the search resumes early enough to find it.
void ScanTags(QString text, QStringList &elements, QStringList &classes, QStringList &ids)
{
    static const QRegularExpression tagRe(QStringLiteral("<[A-Za-z][^>]*>"));
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = tagRe.match(text, from);
        if (!m.hasMatch())
            break;
        const QString tag = m.captured();
        text.remove(m.capturedStart(), m.capturedLength());
        const qsizetype lt = text.lastIndexOf(u'<', m.capturedStart() - 1);
        const qsizetype gt = text.lastIndexOf(u'>', m.capturedStart() - 1);
        from = (lt >= 0 && lt > gt) ? lt : m.capturedStart();
        const QString head = tag.left(6).toLower();
        if (head == u"<class" || head == u"<style")
            continue;
        AddSorted(classes, AttributeValue(tag, QStringLiteral("class")));
        AddSorted(ids, AttributeValue(tag, QStringLiteral("id")));
        static const QRegularExpression blank(QStringLiteral("[\\s]"));
        QString name = tag.mid(1);
        const qsizetype cut = name.indexOf(blank);
        if (cut >= 0)
            name.truncate(cut);
        if (name.endsWith(u'>'))
            name.chop(1);
        AddSorted(elements, name.toUpper());
    }
}

QStringList Selectors(QStringList elements)
{
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [](const QString &e) {
                                      if (e.isEmpty() || !e.at(0).isLetter() || e.startsWith(u"CF"))
                                          return true;
                                      return std::any_of(
                                          std::begin(kSkippedElements), std::end(kSkippedElements),
                                          [&](const char16_t *s) { return e == QStringView(s); });
                                  }),
                   elements.end());
    if (elements.isEmpty())
        return {};
    QStringList out;
    QString body = QStringLiteral("BODY");
    if (elements.removeAll(QStringLiteral("P")) > 0)
        body += QStringLiteral(", P");
    elements.removeAll(QStringLiteral("BODY"));
    out << body;
    QString table = QStringLiteral("TABLE");
    bool anyTable = elements.removeAll(QStringLiteral("TABLE")) > 0;
    for (const char16_t *part : {u"TR", u"TD"}) {
        if (elements.removeAll(QString::fromUtf16(part)) > 0) {
            table += QStringLiteral(", ") + QString::fromUtf16(part);
            anyTable = true;
        }
    }
    if (anyTable)
        out << table;
    for (const QString &e : elements) {
        out << e;
        if (e == u"A")
            out << QStringLiteral("A:LINK") << QStringLiteral("A:VISITED") << QStringLiteral("A:HOVER");
    }
    return out;
}

} // namespace

QString StyleSheetFromHtml(const QString &html, const QString &htmlFileName)
{
    const QString text = ToCrLfText(ToLfText(html));
    QString result;
    if (text.contains(QStringLiteral("<style"), Qt::CaseInsensitive)) {
        static const QRegularExpression styleRe(QStringLiteral("<style[^>]*>(.*?)</style\\s*>"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption);
        for (auto it = styleRe.globalMatch(text); it.hasNext();)
            result += it.next().captured(1) + kCrLf + kCrLf;
    }
    QStringList elements;
    QStringList classes;
    QStringList ids;
    ScanTags(text, elements, classes, ids);
    if (elements.isEmpty())
        return {};
    const QStringList selectors = Selectors(elements);
    if (selectors.isEmpty())
        return {};
    for (const QString &s : selectors) {
        if (s == u"A:HOVER")
            result += editortext::sHoverNote.toString() + kCrLf;
        result += Rule(s);
    }
    if (!classes.isEmpty()) {
        result += kCrLf + editortext::sClassesComment.toString() + kCrLf;
        for (const QString &c : classes)
            result += Rule(u'.' + c);
    }
    if (!ids.isEmpty()) {
        result += kCrLf + editortext::sIdsComment.toString() + kCrLf;
        for (const QString &id : ids)
            result += Rule(u'#' + id);
    }
    return QStringLiteral("/*") + kCrLf + editortext::sCreatedFrom.toString().arg(htmlFileName) + kCrLf +
           QStringLiteral("*/") + kCrLf + kCrLf + result;
}

} // namespace skelmar
