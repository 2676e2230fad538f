#include "checker/u_StyleChecker.h"

#include "base/UserPrompt.h"
#include "checker/CheckerTexts.h"
#include "checker/HtmlLookalike.h"
#include "checker/u_StyleCheckerResults.h"
#include "checker/u_StyleCheckerScan.h"
#include "definitions/StyleDefCatalogue.h"
#include "definitions/u_StyleDefinition.h"
#include "model/CssAtRules.h"
#include "model/u_CssRule.h"

namespace skelmar {

using namespace checkertext;

namespace {

// The declarations of a block (with its braces), with lower-cased copies for
// the many case-insensitive tests.
template <typename Declaration> bool ParseBlock(const QString &block, QList<Declaration> &declarations)
{
    declarations.clear();
    TqsCssRule rule;
    if (!rule.Parse(block))
        return false;
    declarations.reserve(rule.Count());
    for (const TqsCssDeclarationRec &rec : rule.Items()) {
        Declaration declaration;
        declaration.Property = rec.property;
        declaration.Value = rec.value;
        declaration.LowerProperty = rec.property.toLower();
        declaration.LowerValue = rec.value.toLower();
        declarations.append(std::move(declaration));
    }
    return true;
}

} // namespace

bool TqsStyleChecker::Rule::Contains(QStringView lowerProperty) const
{
    return Find(lowerProperty) != nullptr;
}

const QString &TqsStyleChecker::Rule::Text() const
{
    static const QString none;
    return Rare ? Rare->Text : none;
}

const QString &TqsStyleChecker::Rule::LowerSelector() const
{
    return Rare && !Rare->LowerSelector.isEmpty() ? Rare->LowerSelector : Selector;
}

const QStringList &TqsStyleChecker::Rule::Pseudo() const
{
    static const QStringList none;
    return Rare ? Rare->Pseudo : none;
}

const TqsStyleChecker::Declaration *TqsStyleChecker::Rule::Find(QStringView lowerProperty) const
{
    for (const Declaration &declaration : Declarations) {
        if (declaration.LowerProperty == lowerProperty)
            return &declaration;
    }
    return nullptr;
}

TqsStyleChecker::TqsStyleChecker() = default;
TqsStyleChecker::~TqsStyleChecker() = default;

void TqsStyleChecker::SetDefinitions(const QStringList &paths)
{
    m_definitionFiles = paths;
    m_urlAnswers.clear();
}

void TqsStyleChecker::AddFinding(const QString &message, int code, const QString &selector,
                                 const QString &value, const QString &property)
{
    if (Options.SuppressDuplicateMessages) {
        const QString key = message.toLower();
        if (m_reportedMessages.contains(key))
            return;
        m_reportedMessages.insert(key);
    }
    TqsStyleCheckerErrorRec finding;
    finding.Code = std::uint8_t(code);
    finding.Level = std::uint8_t(LevelOfCode(code));
    const auto known = m_messageTexts.constFind(message);
    finding.Message = known != m_messageTexts.constEnd() ? *known : *m_messageTexts.insert(message);
    finding.PropertyName = property;
    finding.Value = value;
    finding.Selector = selector;
    finding.FileName = m_fileName;
    finding.RulePos = m_rulePos;
    finding.RuleLen = m_ruleLen;
    m_findings.append(std::move(finding));
    // A front end that writes findings out as they come gets them in pieces,
    // so a pass over a million rules never holds a million findings.
    if (m_findings.size() >= kStreamedPiece && m_results->StreamsGroups())
        HandOverFindings();
}

void TqsStyleChecker::HandOverFindings()
{
    if (m_findings.isEmpty())
        return;
    m_anyFindings = true;
    m_results->AddResults(m_fileName, m_groupName, std::exchange(m_findings, {}));
}

void TqsStyleChecker::StartPass(const QString &groupName)
{
    m_groupName = groupName;
    // Grown as findings come (a pass may find nothing in a huge sheet).
    m_findings.clear();
    m_reportedMessages.clear();
    m_rulePos = -1;
    m_ruleLen = 0;
}

void TqsStyleChecker::FinishPass()
{
    HandOverFindings();
}

// Findings that stop the check of a document; true when one was made.
bool TqsStyleChecker::CheckStructure(const QString &text)
{
    // One scan that knows comments, strings and escapes answers every test
    // below; marks inside a string or a comment are text, not structure.
    const TqsSheetStructure structure = ScanSheetStructure(text);
    // An unbalanced comment, brace or quote leaves nothing the later passes
    // could trust; those three are reported whatever the switches say, since
    // the run would otherwise end with "No errors found" for an unchecked sheet.
    if (structure.unpairedComment >= 0) {
        AddFinding(sCommentsUnbalanced.toString(), 3);
        return true;
    }
    if (structure.bracesDiffer) {
        AddFinding(sBracesUnbalanced.toString(), 4);
        return true;
    }
    if (structure.unclosedQuote >= 0) {
        AddFinding(sQuotesUnbalanced.toString(), 5);
        return true;
    }
    if (IsEnabled(23) && structure.htmlComment >= 0) {
        AddFinding(sHtmlComments.toString(), 23);
        return true;
    }
    if (IsEnabled(9) && structure.doubleSemicolon >= 0) {
        AddFinding(sMultipleSemicolons.toString(), 9, {}, QStringLiteral(";;"));
        return true;
    }
    return false;
}

// Which of "@import", "@media" and "@page" the text holds (any case), in one
// pass over its "@" signs.
void TqsStyleChecker::NoteAtRules(const QString &blanked)
{
    m_hasImport = m_hasMedia = m_hasPage = false;
    const QStringView text(blanked);
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
        const QStringView rest = text.mid(at + 1);
        m_hasImport = m_hasImport || rest.startsWith(u"import", Qt::CaseInsensitive);
        m_hasMedia = m_hasMedia || rest.startsWith(u"media", Qt::CaseInsensitive);
        m_hasPage = m_hasPage || rest.startsWith(u"page", Qt::CaseInsensitive);
    }
}

void TqsStyleChecker::ClassifyNesting(Rule &rule, const QString &lowerSelector, const QString &parent)
{
    rule.Descriptors = IsDescriptorAtRule(lowerSelector);
    if (parent.isEmpty())
        return;
    const QString lowerParent = parent.toLower();
    rule.Keyframe =
        lowerParent.startsWith(QLatin1Char('@')) && lowerParent.contains(QLatin1String("keyframes"));
    // Group at-rules (@media, @supports, @layer, @container ...) hold plain
    // rules; a rule inside a style rule is nested.
    rule.Nested = !lowerParent.startsWith(QLatin1Char('@'));
}

void TqsStyleChecker::PrepareRules(const QString &blanked)
{
    m_rules.clear();
    // Room for every block at once: a list grown step by step would hold two
    // copies of a million rules while it moves them.
    m_rules.reserve(blanked.count(u'{'));
    VisitBlocks(blanked, [this](TqsCheckedBlock &&block) {
        Rule rule;
        rule.Pos = block.Pos;
        rule.Len = block.Len;
        rule.Selector = std::move(block.Selector);
        Rule::RareParts rare;
        const QString lowerSelector = rule.Selector.toLower();
        rule.FontFace = lowerSelector.contains(QLatin1String("@font-face"));
        ClassifyNesting(rule, lowerSelector, block.Parent);
        if (lowerSelector != rule.Selector)
            rare.LowerSelector = lowerSelector;
        // The selector is the same in every pass: classify it once.
        rule.Kinds = SelectorKindsOf(rule.Selector);
        if (rule.Selector.contains(QLatin1Char(':')))
            rare.Pseudo = SelectorPseudoClasses(rule.Selector);
        rule.Blank = block.Blank;
        // A block that held only other blocks (an @media, @supports or @layer
        // group, or a nesting parent without declarations of its own) is a
        // wrapper, not a rule: its inner rules are checked on their own, and
        // reporting it as an empty rule would be wrong.
        rule.Wrapper = block.HasInnerBlocks && block.Blank;
        if (!rule.Blank)
            rule.Parsed = ParseBlock(block.Text, rule.Declarations);
        // Only the test for "=" written for ":" reads the block again; a
        // million rules need not keep a second copy of the sheet for it.
        if (block.Text.contains(QLatin1Char('=')))
            rare.Text = std::move(block.Text);
        if (!rare.Text.isEmpty() || !rare.Pseudo.isEmpty() || !rare.LowerSelector.isEmpty())
            rule.Rare = std::make_shared<const Rule::RareParts>(std::move(rare));
        if (SelectorNamesElement(rule.Selector, QStringLiteral("td")))
            m_anySelectorNamesTd = true;
        m_rules.append(std::move(rule));
    });
}

TqsCheckOutcome TqsStyleChecker::CheckDocument(const QString &text, const QString &fileName,
                                               const QString &sheetPath)
{
    if (!m_results || m_definitionFiles.isEmpty())
        return TqsCheckOutcome::NotRun;
    if (Options.ShowHtmlWarning && LooksLikeHtml(text)) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Warning, sLooksLikeHtml.toString());
        return TqsCheckOutcome::LooksLikeHtml;
    }

    m_fileName = fileName;
    m_sheetPath = sheetPath.isEmpty() ? fileName : sheetPath;
    m_rules.clear();
    m_anySelectorNamesTd = false;
    m_bodyTipGiven = false;
    m_filterNoteGiven = false;
    m_anyFindings = false;
    m_messageTexts.clear();
    StartPass(sGeneralGroup.toString());

    if (CheckStructure(text)) {
        FinishPass();
    } else {
        {
            // The rules hold what the passes read; the blanked copy of the
            // sheet goes before they run.
            const QString blanked = BlankComments(text);
            NoteAtRules(blanked);
            PrepareRules(blanked);
        }

        RunGeneralPass();
        for (const QString &path : std::as_const(m_definitionFiles)) {
            TqsStyleDefinition *definition = m_catalogue ? m_catalogue->GetDefinition(path) : nullptr;
            if (!definition)
                continue; // the catalogue reported why; the other passes still run
            if (OnStatus)
                OnStatus(sCheckingAgainst.toString().arg(definition->DisplayName));
            RunDefinitionPass(*definition);
        }
    }

    if (!m_anyFindings && Options.ShowNoErrors)
        m_results->AddNoErrors(m_fileName);
    if (OnStatus)
        OnStatus(QString());
    m_reportedMessages.clear();
    m_messageTexts.clear(); // the findings keep the texts they use
    m_rules.clear();
    return TqsCheckOutcome::Checked;
}

} // namespace skelmar
