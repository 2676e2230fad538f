#include "export/Export.h"

#include "definitions/u_StyleDefinition.h"
#include "export/ExportSelectors.h"
#include "export/ExportTexts.h"
#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperRules.h"

#include <algorithm>

namespace skelmar {

using namespace sweeper;

QString CommentSafe(const QString &text)
{
    QString safe = text;
    safe.replace(QLatin1String("*/"), QLatin1String("* /"));
    return safe;
}

namespace {

class Exporter
{
public:
    Exporter(const TqsStyleDefinition &target, const QString &text, const ExportOptions &options,
             ExportReport &report)
        : m_target(target), m_source(text), m_options(options), m_report(report),
          m_eol(options.lineBreak.isEmpty() ? m_source.LineBreak(QStringLiteral("\r\n")) : options.lineBreak)
    {}

    QString Run(const QString &sourceFileName)
    {
        const QString rule(48, QChar(u'='));
        m_out += QStringLiteral("/* ") + rule + m_eol;
        m_out += QLatin1Char('\t') + exporttexts::sHeaderTitle.toString() + m_eol;
        // A path may hold "*/"; it must not end the header comment.
        m_out +=
            QLatin1Char('\t') + exporttexts::sHeaderSource.toString() + CommentSafe(sourceFileName) + m_eol;
        m_out += QLatin1Char('\t') + exporttexts::sHeaderTarget.toString() +
                 CommentSafe(m_target.DisplayName) + m_eol;
        m_out += rule + QStringLiteral(" */") + m_eol + m_eol;
        const QString &t = m_source.Protected();
        ExportLevel(t, 0, t.size());
        return m_out.trimmed();
    }

private:
    // The original text of protected text: pieces back, comments as one
    // blank, white space collapsed.
    QString Plain(QStringView text) const
    {
        QString plain;
        bool blank = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.unicode() == kCommentMark || IsWhite(c) || c == u'\r') {
                blank = true;
                if (c.unicode() == kCommentMark)
                    i += kPlaceholderLength - 1;
                continue;
            }
            if (blank && !plain.isEmpty())
                plain += QLatin1Char(' ');
            blank = false;
            if (c.unicode() == kLiteralMark) {
                plain += m_source.PieceAt(text, i);
                i += kPlaceholderLength - 1;
            } else {
                plain += c;
            }
        }
        return plain;
    }

    QString Lower(QStringView text) const { return Plain(text).toLower(); }

    void Unsupported(const QString &reason, const QString &item, QStringView removedMessage)
    {
        if (m_options.commentErrors) {
            m_out += QStringLiteral("/* ") + reason + QLatin1Char(' ') + CommentSafe(item) +
                     QStringLiteral(" */") + m_eol + m_eol;
            ++m_report.commentedOut;
        } else {
            m_report.removed << removedMessage.toString().arg(item);
        }
    }

    void ExportLevel(const QString &t, qsizetype from, qsizetype to)
    {
        qsizetype p = from;
        while (p < to) {
            while (p < to && (IsWhite(t[p]) || t[p] == u'\r'))
                ++p;
            if (p >= to)
                break;
            if (IsCommentPlaceholder(t, p)) {
                m_out += m_source.PieceAt(t, p);
                m_out += m_eol + m_eol;
                p += kPlaceholderLength;
                continue;
            }
            qsizetype k = p;
            while (k < to && t[k] != u'{' && t[k] != u'}' && t[k] != u';')
                ++k;
            if (k >= to || t[k] == u'}') {
                m_report.removed << exporttexts::sReportDroppedText.toString().arg(
                    Plain(QStringView(t).mid(p, qMin(k + 1, to) - p)));
                p = k + 1;
                continue;
            }
            if (t[k] == u';') {
                Statement(QStringView(t).mid(p, k + 1 - p));
                p = k + 1;
                continue;
            }
            const qsizetype close = MatchingBrace(t, k, to);
            if (close < 0) {
                m_report.removed << exporttexts::sReportDroppedText.toString().arg(
                    Plain(QStringView(t).mid(p, to - p)));
                return;
            }
            const bool innermost = QStringView(t).mid(k + 1, close - k - 1).indexOf(u'{') < 0;
            if (innermost)
                Rule(QStringView(t).mid(p, k - p), QStringView(t).mid(k, close + 1 - k));
            else
                Wrapper(t, p, k, close);
            p = close + 1;
        }
    }

    static qsizetype MatchingBrace(const QString &t, qsizetype open, qsizetype to)
    {
        int depth = 0;
        for (qsizetype i = open; i < to; ++i) {
            if (t[i] == u'{')
                ++depth;
            else if (t[i] == u'}' && --depth == 0)
                return i;
        }
        return -1;
    }

    bool AtRuleUnsupported(const QString &lower) const
    {
        if (!m_options.checkSelectors)
            return false;
        return (lower.startsWith(QLatin1String("@media")) && !m_target.SupportsMedia) ||
               (lower.startsWith(QLatin1String("@import")) && !m_target.SupportsImport) ||
               (lower.startsWith(QLatin1String("@page")) && !m_target.SupportsPage);
    }

    void Statement(QStringView text)
    {
        const QString plain = Plain(text);
        if (!plain.startsWith(QLatin1Char('@'))) {
            m_report.removed << exporttexts::sReportDroppedText.toString().arg(plain);
            return;
        }
        if (AtRuleUnsupported(plain.toLower())) {
            Unsupported(exporttexts::sUnsupportedAtRule.toString(), plain, exporttexts::sReportRemovedAtRule);
            return;
        }
        m_out += plain + m_eol + m_eol;
    }

    void Wrapper(const QString &t, qsizetype p, qsizetype open, qsizetype close)
    {
        const QString prelude = Plain(QStringView(t).mid(p, open - p));
        // A style rule holding nested rules is checked like any rule.
        if (!prelude.startsWith(QLatin1Char('@')) && !SelectorProblems(prelude).isEmpty()) {
            Rule(QStringView(t).mid(p, open - p), QStringView(t).mid(open, close + 1 - open));
            return;
        }
        if (AtRuleUnsupported(prelude.toLower())) {
            Unsupported(exporttexts::sUnsupportedAtRule.toString(),
                        prelude + QStringLiteral(" ") + Plain(QStringView(t).mid(open, close + 1 - open)),
                        exporttexts::sReportRemovedAtRule);
            return;
        }
        m_out += prelude + QStringLiteral(" {") + m_eol;
        ExportLevel(t, open + 1, close);
        m_out += QLatin1Char('}') + m_eol + m_eol;
    }

    QStringList SelectorProblems(const QString &selector) const
    {
        QStringList kinds;
        if (m_options.checkSelectors) {
            kinds = UnsupportedSelectorKinds(selector, m_target.SelectorKinds);
            if (!m_target.SupportsFontFace && selector.toLower().contains(QLatin1String("@font-face")))
                kinds << exporttexts::sWebFonts.toString();
            if (AtRuleUnsupported(selector.toLower()))
                kinds << selector.section(QLatin1Char(' '), 0, 0);
        }
        return kinds;
    }

    void Rule(QStringView selectorText, QStringView block)
    {
        const QString selector = Plain(selectorText);
        const QStringList kinds = SelectorProblems(selector);
        const QString plainBlock = Plain(block);
        if (!kinds.isEmpty()) {
            if (m_options.commentErrors) {
                m_out += QStringLiteral("/* ") + exporttexts::sUnsupportedSelector.toString() +
                         QLatin1Char(' ') + kinds.join(QStringLiteral(", ")) + m_eol + CommentSafe(selector) +
                         m_eol + CommentSafe(plainBlock) + m_eol + QStringLiteral("*/") + m_eol + m_eol;
                ++m_report.commentedOut;
            } else {
                m_report.removed << exporttexts::sReportRemovedSelector.toString().arg(selector);
            }
            return;
        }
        const std::vector<BlockItem> items = SplitBlockContent(block.mid(1, block.size() - 2));
        const bool anyDeclaration =
            std::any_of(items.begin(), items.end(), [](const BlockItem &item) { return item.isDeclaration; });
        if (!anyDeclaration) {
            m_report.removed << exporttexts::sReportDroppedEmptyRule.toString().arg(selector);
            return;
        }
        m_out += selector + QStringLiteral(" {") + m_eol;
        for (const BlockItem &item : items)
            Item(item);
        m_out += QLatin1Char('}') + m_eol + m_eol;
    }

    void Item(const BlockItem &item)
    {
        if (!item.isDeclaration) {
            if (IsCommentPlaceholder(item.text, 0))
                m_out += QLatin1Char('\t') + m_source.PieceAt(item.text, 0).toString() + m_eol;
            else
                m_report.removed << exporttexts::sReportDroppedText.toString().arg(Plain(item.text));
            return;
        }
        const QString property = Plain(item.decl.name);
        const QString value = Plain(item.decl.value);
        const QString declaration = property + m_options.colonStr + value + QLatin1Char(';');
        if (m_options.checkProperties && !m_target.PropertyExists(property)) {
            DeclarationProblem(exporttexts::sUnsupportedProperty, declaration,
                               exporttexts::sReportRemovedProperty);
            return;
        }
        QString message;
        if (m_options.checkValues && !m_target.ValidateValue(property, value, message)) {
            DeclarationProblem(exporttexts::sInvalidValue, declaration, exporttexts::sReportRemovedValue);
            return;
        }
        m_out += QLatin1Char('\t') + declaration + m_eol;
    }

    void DeclarationProblem(QStringView reason, const QString &declaration, QStringView removedMessage)
    {
        if (m_options.commentErrors) {
            m_out += QStringLiteral("\t/* ") + reason.toString() + QLatin1Char(' ') +
                     CommentSafe(declaration) + QStringLiteral(" */") + m_eol;
            ++m_report.commentedOut;
        } else {
            m_report.removed << removedMessage.toString().arg(declaration);
        }
    }

    const TqsStyleDefinition &m_target;
    SweepSource m_source;
    const ExportOptions &m_options;
    ExportReport &m_report;
    QString m_eol;
    QString m_out;
};

} // namespace

QString ExportStyleSheetText(const TqsStyleDefinition &target, const QString &sourceFileName,
                             const QString &text, const ExportOptions &options, ExportReport *report)
{
    if (text.isEmpty())
        return QString();
    ExportReport local;
    Exporter exporter(target, text, options, report ? *report : local);
    return exporter.Run(sourceFileName);
}

} // namespace skelmar
