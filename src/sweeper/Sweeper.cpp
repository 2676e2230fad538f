/*
 * Reformats a style sheet's text by the sweeper settings. SweepStyleSheet refuses text with an
 * unclosed string or unbalanced braces, then works on SweepSource's protected form, in which
 * pieces of the text stand as placeholders, so the steps never see their contents. On that form it
 * orders selectors, changes their case, and sweeps every innermost block through SweepBlocks
 * (colors, then declarations, then layout), removes spaces and optional semicolons, and finally
 * restores the pieces with the chosen line break. SweepText and RunSweeper wrap it for callers
 * that want the text replaced in place.
 */
#include "sweeper/Sweeper.h"

#include "base/UserPrompt.h"
#include "definitions/u_StyleDefinition.h"
#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperOrder.h"
#include "sweeper/SweeperTexts.h"

#include <QDir>

#include <algorithm>

#include <memory>

namespace skelmar {

using namespace sweeper;

namespace {

// Everything a block needs, built once per sweep.
struct BlockContext
{
    // Left empty when no color rewrite is wanted; SweepBlock tests it before calling.
    ColorRewriter colors;
    bool declarations = false;
    DeclarationOptions declarationOptions;
    LayoutOptions layout;
};

// Layout runs last so it lays out and measures the text the other steps produced.
QString SweepBlock(QStringView block, const BlockContext &context)
{
    QString text = TrimWhite(block).toString();
    if (context.colors)
        text = RewriteBlockColors(text, context.colors);
    if (context.declarations)
        text = ProcessBlockDeclarations(text, context.declarationOptions);
    return LayoutBlock(text, context.layout);
}

// Every innermost block ("{" ... "}" with no brace between) is swept and
// followed by a line break; the text between blocks is otherwise kept.
QString SweepBlocks(const QString &text, const BlockContext &context)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    const qsizetype n = text.size();
    qsizetype copied = 0;
    // -1 while no "{" is open; each new "{" moves it, so only innermost blocks are swept.
    qsizetype open = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            open = i;
            continue;
        }
        // A "}" with no open "{" closes an outer block, such as @media, and is copied as it
        // stands.
        if (c != u'}' || open < 0)
            continue;
        // A comment on the same line after the block goes with it.
        qsizetype end = i + 1;
        qsizetype after = end;
        while (after < n && IsBlank(text[after]))
            ++after;
        if (IsCommentPlaceholder(text, after))
            end = after + kPlaceholderLength;
        out += QStringView(text).mid(copied, open - copied);
        out += SweepBlock(QStringView(text).mid(open, end - open), context);
        // The white space after a block becomes one line break, or an empty
        // line when another rule follows, whatever it was before: so a
        // second sweep finds exactly what the first one wrote.
        while (end < n && IsWhite(text[end]))
            ++end;
        out += QLatin1Char('\n');
        // An empty line follows unless the next character closes an outer block: "a{x}
        // \n\n\nb{y}" becomes the swept "a{x}", "\n\n", then "b{y}".
        if (end < n && text[end] != u'}')
            out += QLatin1Char('\n');
        copied = end;
        // The loop's increment makes the scan resume exactly at end.
        i = end - 1;
        open = -1;
    }
    out += QStringView(text).mid(copied);
    return out;
}

// Without a prompt the message is dropped silently.
void Tell(const SweepOptions &options, MessageKind kind, const QString &message)
{
    if (options.prompt)
        options.prompt->ShowMessage(kind, message);
}

// Returns the given result with the outcome and message set; its text is still the original.
SweepResult Refuse(SweepResult result, SweepOutcome outcome, QStringView message, const SweepOptions &options)
{
    result.outcome = outcome;
    result.message = message.toString();
    Tell(options, MessageKind::Error, result.message);
    return result;
}

} // namespace

SweepResult SweepStyleSheet(const TqsSweeperSettings &settings, const QString &text,
                            const SweepOptions &options)
{
    SweepResult result;
    result.text = text;
    // Asked only when a prompt exists; any answer but Yes returns the text untouched as Declined.
    if (options.warnMedia && options.prompt && text.contains(QLatin1String("@media"), Qt::CaseInsensitive)) {
        const PromptAnswer answer = options.prompt->Ask(
            MessageKind::Confirmation, sweepertexts::sMediaWarning.toString(), PromptButtons::YesNo);
        if (answer != PromptAnswer::Yes) {
            result.outcome = SweepOutcome::Declined;
            return result;
        }
    }

    const SweepSource source(text);
    // An unclosed string hides the braces after it, so it is named first.
    if (source.HasUnclosedString())
        return Refuse(result, SweepOutcome::MissingQuote, sweepertexts::sMissingQuote, options);
    if (source.OpenBraces() != source.CloseBraces())
        return Refuse(result, SweepOutcome::BraceMismatch, sweepertexts::sBraceMismatch, options);

    QString work = NormaliseBreaks(source.Protected());

    BlockContext context;
    // The definition lives until the sweep returns, so the raw pointer captured below stays valid
    // through SweepBlocks.
    std::unique_ptr<TqsStyleDefinition> groupDefinition;
    if (settings.PropertyOrder == 2) {
        groupDefinition = std::make_unique<TqsStyleDefinition>();
        const QString path = QDir(options.cssDefDir).filePath(settings.GroupDefName + QStringLiteral(".def"));
        // Property order 2 needs a group definition; a blank name or a failed load stops the
        // sweep, with no message sent to the prompt.
        if (settings.GroupDefName.isEmpty() || !groupDefinition->LoadFromFile(path)) {
            result.outcome = SweepOutcome::GroupDefinitionMissing;
            return result;
        }
        const TqsStyleDefinition *definition = groupDefinition.get();
        context.declarationOptions.propertyGroup = [definition](const QString &property) {
            return definition->PropertyGroup(property);
        };
    }

    if (settings.SelectorOrder == 1) {
        QString problem;
        if (!SortSelectorsLogically(work, source, &problem)) {
            // Only the sorting is skipped; the other settings still apply.
            result.selectorWarning = problem;
            Tell(options, MessageKind::Warning, problem);
        }
    }
    ChangeSelectorCase(work, settings.SelectorCase);

    context.colors = MakeColorRewriter(settings.ColorFormat, options.lowerCaseHex, options.lowerCaseNames);
    // The declaration pass runs only when some setting needs it.
    context.declarations = settings.PropertyOrder != 0 || settings.PropertyCase != 0 ||
                           settings.GroupFontProps || settings.GroupBackgroundProps ||
                           settings.GroupMarginProps || settings.GroupPaddingProps;
    DeclarationOptions &decl = context.declarationOptions;
    decl.propertyCase = settings.PropertyCase;
    decl.propertyOrder = settings.PropertyOrder;
    decl.font = settings.GroupFontProps;
    decl.background = settings.GroupBackgroundProps;
    decl.margin = settings.GroupMarginProps;
    decl.padding = settings.GroupPaddingProps;
    decl.colonStr = options.colonStr;
    // Captures source by reference; it lives until SweepStyleSheet returns.
    decl.realName = [&source](const QString &name) {
        // Most names hold no piece: nothing to put back, and no copy to make.
        if (std::none_of(name.cbegin(), name.cend(), IsPlaceholderMark))
            return name;
        return source.Restore(name, QStringLiteral("\n"));
    };
    // Any RuleFormat other than 1 or 2 gives multiple lines.
    context.layout.layout = settings.RuleFormat == 1   ? RuleLayout::SingleLine
                            : settings.RuleFormat == 2 ? RuleLayout::SingleLineIfShort
                                                       : RuleLayout::MultipleLines;
    context.layout.conditionalLineLength = settings.ConditionalLineLen;
    context.layout.measureWithoutExtraSpaces = settings.RemoveExtraSpaces;
    context.layout.measureWithoutOptionalSemicolons = settings.RemoveOptSemiColons;
    // A negative tab width gives no indent rather than a failure.
    context.layout.indent =
        options.useTabs ? QStringLiteral("\t") : QString(qMax(0, options.tabWidth), QChar(u' '));
    // Measures a protected text as it will be once restored, so line-length limits apply to the
    // real text: a placeholder standing for a 20-character comment counts 20, and the loop skips
    // its remaining kPlaceholderLength - 1 marks.
    context.layout.realLength = [&source](QStringView protectedText) {
        qsizetype length = 0;
        for (qsizetype i = 0; i < protectedText.size(); ++i) {
            if (IsPlaceholderMark(protectedText[i])) {
                length += source.PieceAt(protectedText, i).size();
                i += kPlaceholderLength - 1;
            } else {
                ++length;
            }
        }
        return length;
    };

    work = SweepBlocks(work, context);
    // Runs after the blocks are laid out; RemoveOptionalSemicolons is told whether spaces were
    // removed too.
    if (settings.RemoveExtraSpaces)
        work = RemoveExtraSpaces(std::move(work));
    if (settings.RemoveOptSemiColons)
        work = RemoveOptionalSemicolons(std::move(work), settings.RemoveExtraSpaces);

    // An empty option takes the line break SweepSource reports, passed CR LF.
    const QString lineBreak =
        options.lineBreak.isEmpty() ? source.LineBreak(QStringLiteral("\r\n")) : options.lineBreak;
    result.text = source.Restore(work, lineBreak);
    // Compared with the input, so a sweep that rewrites the text to itself counts as Unchanged.
    result.outcome = result.text == text ? SweepOutcome::Unchanged : SweepOutcome::Changed;
    return result;
}

// The text is replaced only when the outcome is Changed; unchanged, declined and refused sweeps
// all give false.
bool SweepText(const TqsSweeperSettings &settings, QString &text, const SweepOptions &options)
{
    SweepResult result = SweepStyleSheet(settings, text, options);
    if (result.outcome != SweepOutcome::Changed)
        return false;
    text = std::move(result.text);
    return true;
}

bool RunSweeper(const SweeperFolders &folders, const QString &name, QString &text,
                const SweepOptions &options)
{
    TqsSweeperSettings settings;
    // Settings that fail to load give false and leave the text untouched.
    if (!LoadSweeper(folders, name, settings))
        return false;
    return SweepText(settings, text, options);
}

} // namespace skelmar
