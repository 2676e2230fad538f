#include "export/Export.h"

#include "definitions/u_StyleDefinition.h"
#include "export/ExportSelectors.h"
#include "export/ExportTexts.h"
#include "model/CssAtRules.h"
#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperRules.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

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
        ExportLevels(m_source.Protected());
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

    // One level of blocks is the text between a block's braces (or the whole
    // sheet). A wrapper (@media, a nesting parent) opens the next level; the
    // levels wait on a stack of their own, never on the call stack, so a
    // sheet of any depth exports.
    struct Level
    {
        qsizetype p;            // where the next item of the level starts
        qsizetype to;           // the level's end: its closing brace or the text's end
        bool styleRule = false; // the block of a nesting parent: its own declarations stand between the rules
    };

    void ExportLevels(const QString &t)
    {
        MatchBraces(t);
        std::vector<Level> levels{{0, t.size()}};
        while (!levels.empty()) {
            Level &level = levels.back();
            const std::optional<Level> inner = ExportItem(t, level);
            if (inner) {
                levels.push_back(*inner);
            } else if (level.p >= level.to) {
                // Every level but the sheet itself is a wrapper's block.
                if (levels.size() > 1)
                    m_out += QLatin1Char('}') + m_eol + m_eol;
                levels.pop_back();
            }
        }
    }

    // Exports the next item of a level and moves past it; an inner level when
    // the item is a wrapper whose block is exported next.
    std::optional<Level> ExportItem(const QString &t, Level &level)
    {
        qsizetype &p = level.p;
        const qsizetype to = level.to;
        while (p < to && (IsWhite(t[p]) || t[p] == u'\r'))
            ++p;
        if (p >= to)
            return std::nullopt;
        // The copy holds rules, not the notes between them: a comment outside
        // a rule is left behind (those inside a rule stay with its declarations).
        if (IsCommentPlaceholder(t, p)) {
            p += kPlaceholderLength;
            return std::nullopt;
        }
        qsizetype k = p;
        while (k < to && t[k] != u'{' && t[k] != u'}' && t[k] != u';')
            ++k;
        if (level.styleRule && (k >= to || t[k] != u'{')) {
            // A nesting parent's own declarations go with it.
            const qsizetype end = k < to && t[k] == u';' ? k : qMin(k, to);
            for (const BlockItem &item : SplitBlockContent(QStringView(t).mid(p, end - p)))
                Item(item);
            p = end + 1;
            return std::nullopt;
        }
        if (k >= to || t[k] == u'}') {
            m_report.removed << exporttexts::sReportDroppedText.toString().arg(
                Plain(QStringView(t).mid(p, qMin(k + 1, to) - p)));
            p = k + 1;
            return std::nullopt;
        }
        if (t[k] == u';') {
            Statement(QStringView(t).mid(p, k + 1 - p));
            p = k + 1;
            return std::nullopt;
        }
        const qsizetype close = MatchingBrace(k);
        if (close < 0 || close >= to) {
            m_report.removed << exporttexts::sReportDroppedText.toString().arg(
                Plain(QStringView(t).mid(p, to - p)));
            p = to;
            return std::nullopt;
        }
        const qsizetype start = p;
        p = close + 1;
        if (FirstOpenAfter(k) > close) // innermost
            Rule(QStringView(t).mid(start, k - start), QStringView(t).mid(k, close + 1 - k));
        else if (Wrapper(t, start, k, close))
            return Level{k + 1, close,
                         !Plain(QStringView(t).mid(start, k - start)).startsWith(QLatin1Char('@'))};
        return std::nullopt;
    }

    // Pairs every "{" with its "}" in one pass with a stack of open braces;
    // an unclosed "{" has no partner.
    void MatchBraces(const QString &t)
    {
        m_opens.clear();
        m_closes.clear();
        std::vector<size_t> open;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'{') {
                open.push_back(m_opens.size());
                m_opens.push_back(i);
                m_closes.push_back(-1);
            } else if (t[i] == u'}' && !open.empty()) {
                m_closes[open.back()] = i;
                open.pop_back();
            }
        }
    }

    // The "}" that closes the "{" at `open`; -1 when none does.
    qsizetype MatchingBrace(qsizetype open) const
    {
        const auto it = std::lower_bound(m_opens.begin(), m_opens.end(), open);
        return it != m_opens.end() && *it == open ? m_closes[size_t(it - m_opens.begin())] : -1;
    }

    // The first "{" after the one at `open`; past every position when none.
    qsizetype FirstOpenAfter(qsizetype open) const
    {
        const auto it = std::upper_bound(m_opens.begin(), m_opens.end(), open);
        return it != m_opens.end() ? *it : std::numeric_limits<qsizetype>::max();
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

    // Exports a block that holds other blocks; true when its inner level is
    // to be exported next (the caller then closes the block).
    bool Wrapper(const QString &t, qsizetype p, qsizetype open, qsizetype close)
    {
        const QString prelude = Plain(QStringView(t).mid(p, open - p));
        // A style rule holding nested rules is checked like any rule.
        if (!prelude.startsWith(QLatin1Char('@')) && !SelectorProblems(prelude).isEmpty()) {
            Rule(QStringView(t).mid(p, open - p), QStringView(t).mid(open, close + 1 - open));
            return false;
        }
        if (AtRuleUnsupported(prelude.toLower())) {
            Unsupported(exporttexts::sUnsupportedAtRule.toString(),
                        prelude + QStringLiteral(" ") + Plain(QStringView(t).mid(open, close + 1 - open)),
                        exporttexts::sReportRemovedAtRule);
            return false;
        }
        m_out += prelude + QStringLiteral(" {") + m_eol;
        return true;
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
        // @property and its kind hold descriptors, which no definition lists.
        const bool descriptors = IsDescriptorAtRule(selector);
        for (const BlockItem &item : items)
            Item(item, descriptors);
        m_out += QLatin1Char('}') + m_eol + m_eol;
    }

    // A vendor-prefixed property the target's browser data gives to its own engine.
    bool PrefixedForTarget(const QString &property) const
    {
        const QString engines = m_target.PrefixedProperties.value(property.toLower());
        return !m_target.Engine.isEmpty() && engines.split(QLatin1Char(' ')).contains(m_target.Engine);
    }

    void Item(const BlockItem &item, bool descriptors = false)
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
        if (descriptors || PrefixedForTarget(property)) {
            m_out += QLatin1Char('\t') + declaration + m_eol;
            return;
        }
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
    // Positions of every "{" in order and of the "}" closing each (-1: none).
    std::vector<qsizetype> m_opens;
    std::vector<qsizetype> m_closes;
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
