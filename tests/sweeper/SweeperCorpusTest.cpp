// Properties of the Style Sweeper over every real-world sheet of the corpus:
// layout-only settings keep every rule and declaration; a second sweep with
// the same settings changes nothing; comments, strings and url() survive any
// settings. The sheets are read by a small tokenizer of this test's own, so a
// fault of the sweeper's lexer cannot hide itself.
#include "common/TestSupport.h"
#include "sweeper/Sweeper.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QStringList CorpusSheets()
{
    // Every *.css file of the corpus. The tests that use it first require the corpus through
    // SKELMAR_REQUIRE_CORPUS.
    QStringList files = test::CorpusFiles(QStringLiteral("css"), {QStringLiteral("*.css")});
    return files;
}

QString ReadSheet(const QString &path)
{
    return QString::fromUtf8(test::ReadAll(path));
}

// One token of the test's own tokenizer. Plain text comes one character per token.
struct Token
{
    enum Kind
    {
        Text,
        Comment,
        Literal
    } kind = Text;
    // Points into the string given to Tokenize, which must outlive the token. Pieces copies the
    // text out at once.
    QStringView text; // into the tokenized sheet
};

// Comments, strings (with escapes), url(...) and backslash escapes are single
// tokens; everything else is one token per character.
std::vector<Token> Tokenize(const QString &s)
{
    std::vector<Token> tokens;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        qsizetype end = i + 1;
        Token::Kind kind = Token::Text;
        // An unclosed comment runs to the end of the sheet.
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
            end = close < 0 ? n : close + 2;
            kind = Token::Comment;
        } else if (c == u'"' || c == u'\'') {
            // A string ends at its own quote or at a line break, and a backslash skips the next
            // character. For 'a\'b' the loop passes a, jumps over \', takes b, stops at the final
            // quote, and end+1 includes it.
            while (end < n && s[end] != c && s[end] != u'\n') {
                end += s[end] == u'\\' ? 2 : 1;
            }
            // The +1 also takes the ending line break into the token. The clamp covers a backslash
            // that was the last character, where end went past n.
            end = qMin(n, end + 1);
            kind = Token::Literal;
        } else if (QStringView(s).mid(i, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) == 0 &&
                   (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == u'-'))) {
            QChar quote;
            // A ")" inside quotes does not close the url. A second matching quote closes the
            // quoting. An unclosed url runs to the end.
            while (end < n && (s[end] != u')' || !quote.isNull())) {
                if (s[end] == u'"' || s[end] == u'\'')
                    quote = quote.isNull() ? s[end] : (quote == s[end] ? QChar() : quote);
                ++end;
            }
            end = qMin(n, end + 1);
            kind = Token::Literal;
        } else if (c == u'\\' && i + 1 < n) {
            end = i + 2;
            kind = Token::Literal;
        }
        tokens.push_back({kind, QStringView(s).mid(i, end - i)});
        i = end;
    }
    return tokens;
}

// Collapses blank runs to one space, then drops blanks around commas and after colons. For "color
// :  red": "color : red", then "color :red", then "color:red".
QString Canonical(QString text, bool prelude)
{
    static const QRegularExpression white(QStringLiteral("\\s+"));
    text.replace(white, QStringLiteral(" "));
    text.replace(QStringLiteral(" ,"), QStringLiteral(","));
    text.replace(QStringLiteral(", "), QStringLiteral(","));
    text.replace(QStringLiteral(": "), QStringLiteral(":"));
    // In a prelude the blank before ":" is kept, since "a :hover" and "a:hover" select
    // differently.
    if (!prelude)
        text.replace(QStringLiteral(" :"), QStringLiteral(":"));
    return text.trimmed();
}

// The rules of a sheet as events: each block's prelude, each declaration
// (name and value with blanks made canonical), each block end.
QStringList Rules(const QString &sheet)
{
    QStringList events;
    QString buffer;
    int parens = 0;
    auto flushDeclaration = [&] {
        if (!buffer.trimmed().isEmpty())
            events << QStringLiteral("D ") + Canonical(buffer, false);
        buffer.clear();
    };
    for (const Token &token : Tokenize(sheet)) {
        if (token.kind == Token::Comment) {
            buffer += QLatin1Char(' ');
            continue;
        }
        if (token.kind == Token::Literal) {
            buffer += token.text;
            continue;
        }
        const QChar c = token.text[0];
        // Parentheses stay in the buffer, but they are counted so that a ";" inside them does not
        // end a declaration.
        if (c == u'(')
            ++parens;
        else if (c == u')' && parens > 0)
            --parens;
        if (c == u'{') {
            events << QStringLiteral("S ") + Canonical(buffer, true);
            buffer.clear();
            // Depth resets at each brace, so one unclosed "(" cannot swallow the declarations of
            // later blocks.
            parens = 0;
        } else if (c == u'}') {
            flushDeclaration();
            events << QStringLiteral("}");
            parens = 0;
        } else if (c == u';' && parens == 0) {
            flushDeclaration();
        } else {
            buffer += c;
        }
    }
    // Text after the last "}" is flushed as a declaration too, so stray trailing text is compared
    // as well.
    flushDeclaration();
    return events;
}

// Keeps the pieces of one kind in the order they appear, so callers can compare by order or sort
// first.
QStringList Pieces(const QString &sheet, Token::Kind kind)
{
    QStringList pieces;
    for (const Token &token : Tokenize(sheet)) {
        if (token.kind == kind)
            pieces << token.text.toString();
    }
    return pieces;
}

struct NamedSettings
{
    const char *name;
    TqsSweeperSettings settings;
};

// These three sets change only line layout, blanks and optional semicolons, so the declarations
// must come out identical.
std::vector<NamedSettings> LayoutOnlySettings()
{
    std::vector<NamedSettings> sets;
    sets.push_back({"multiple lines", TqsSweeperSettings()});
    TqsSweeperSettings single;
    single.RuleFormat = 1;
    single.RemoveOptSemiColons = true;
    sets.push_back({"single line, no optional semicolons", single});
    TqsSweeperSettings compact;
    compact.RuleFormat = 2;
    compact.RemoveExtraSpaces = true;
    sets.push_back({"single line if short, no extra spaces", compact});
    return sets;
}

// Adds two sets that change case, order, colours and shorthand grouping. These are checked only
// for a stable second sweep and for surviving comments and literals.
std::vector<NamedSettings> AllSettings()
{
    std::vector<NamedSettings> sets = LayoutOnlySettings();
    TqsSweeperSettings everything;
    everything.PropertyCase = 2;
    everything.PropertyOrder = 1;
    everything.SelectorOrder = 1;
    everything.SelectorCase = 2;
    everything.ColorFormat = 1;
    everything.GroupFontProps = everything.GroupMarginProps = true;
    everything.GroupBackgroundProps = everything.GroupPaddingProps = true;
    everything.RemoveExtraSpaces = true;
    everything.RemoveOptSemiColons = true;
    sets.push_back({"every option", everything});
    TqsSweeperSettings upper;
    upper.PropertyCase = 1;
    upper.SelectorCase = 1;
    upper.ColorFormat = 4;
    upper.RuleFormat = 1;
    sets.push_back({"upper case, named colours", upper});
    return sets;
}

// The sweeper declines these sheets, so the tests skip them instead of checking their text.
bool Refused(SweepOutcome outcome)
{
    return outcome == SweepOutcome::BraceMismatch || outcome == SweepOutcome::MissingQuote;
}

} // namespace

TEST(SweeperCorpus, LayoutOnlySettingsKeepEveryRuleAndDeclaration)
{
    SKELMAR_REQUIRE_CORPUS();
    for (const QString &path : CorpusSheets()) {
        SCOPED_TRACE(path.toStdString());
        const QString sheet = ReadSheet(path);
        const QStringList before = Rules(sheet);
        for (const NamedSettings &set : LayoutOnlySettings()) {
            SCOPED_TRACE(set.name);
            const SweepResult result = SweepStyleSheet(set.settings, sheet);
            if (Refused(result.outcome))
                continue;
            // Events are compared in order, which holds because these settings reorder nothing.
            EXPECT_EQ(Rules(result.text), before);
            EXPECT_EQ(Pieces(result.text, Token::Comment), Pieces(sheet, Token::Comment));
            EXPECT_EQ(Pieces(result.text, Token::Literal), Pieces(sheet, Token::Literal));
        }
    }
}

TEST(SweeperCorpus, SweepingTwiceChangesNothing)
{
    SKELMAR_REQUIRE_CORPUS();
    for (const QString &path : CorpusSheets()) {
        SCOPED_TRACE(path.toStdString());
        const QString sheet = ReadSheet(path);
        for (const NamedSettings &set : AllSettings()) {
            SCOPED_TRACE(set.name);
            const SweepResult once = SweepStyleSheet(set.settings, sheet);
            if (Refused(once.outcome))
                continue;
            const SweepResult twice = SweepStyleSheet(set.settings, once.text);
            // The second sweep must report Unchanged, not merely return equal text.
            EXPECT_EQ(twice.outcome, SweepOutcome::Unchanged);
            if (twice.text != once.text) {
                // Show where the two first differ rather than two whole sheets.
                qsizetype at = 0;
                while (at < once.text.size() && at < twice.text.size() && once.text[at] == twice.text[at])
                    ++at;
                ADD_FAILURE() << "first difference at " << at << ":\n"
                              << once.text.mid(qMax(0, int(at) - 80), 160).toStdString() << "\n----\n"
                              << twice.text.mid(qMax(0, int(at) - 80), 160).toStdString();
            }
        }
    }
}

TEST(SweeperCorpus, AnySettingsKeepEveryCommentStringAndUrl)
{
    SKELMAR_REQUIRE_CORPUS();
    for (const QString &path : CorpusSheets()) {
        SCOPED_TRACE(path.toStdString());
        const QString sheet = ReadSheet(path);
        QStringList comments = Pieces(sheet, Token::Comment);
        QStringList literals = Pieces(sheet, Token::Literal);
        // Sorted because selector and property ordering may move comments and literals, while
        // their text must stay the same.
        comments.sort();
        literals.sort();
        for (const NamedSettings &set : AllSettings()) {
            SCOPED_TRACE(set.name);
            const SweepResult result = SweepStyleSheet(set.settings, sheet);
            if (Refused(result.outcome))
                continue;
            QStringList after = Pieces(result.text, Token::Comment);
            after.sort();
            EXPECT_EQ(after, comments);
            after = Pieces(result.text, Token::Literal);
            after.sort();
            EXPECT_EQ(after, literals);
        }
    }
}
