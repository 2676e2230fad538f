#pragma once

// The style checker: validates the text of a style sheet, first for problems
// that do not depend on a style definition (the "(General)" pass), then once
// against each definition of its list, and hands each pass's findings to the
// results model. Works on text only; positions in findings are 1-based
// character indexes into the text as given.
//
// Runs on the thread that owns its collaborators (the GUI thread in the
// editor); remote URL checks block in the fetcher while it processes events.

#include "checker/u_StyleCheckerTypes.h"
#include "checker/u_StyleCheckerUrls.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace skelmar {

class IUserPrompt;
class ITqsUrlFetcher;
class TqsStyleCheckerResults;
class TqsStyleDefCatalogue;
class TqsStyleDefinition;

enum class TqsCheckOutcome
{
    Checked,       // the document was checked (with or without findings)
    NotRun,        // no results model or no definitions: nothing was done
    LooksLikeHtml, // refused: the text looks like an HTML document
};

class TqsStyleChecker
{
public:
    TqsStyleChecker();
    ~TqsStyleChecker();
    TqsStyleChecker(const TqsStyleChecker &) = delete;
    TqsStyleChecker &operator=(const TqsStyleChecker &) = delete;

    TqsStyleCheckerOptions Options;

    // Where findings go (not owned). Nothing is checked without it.
    void SetResults(TqsStyleCheckerResults *results) { m_results = results; }
    // Where definitions come from (not owned); loads each on first use.
    void SetCatalogue(TqsStyleDefCatalogue *catalogue) { m_catalogue = catalogue; }
    // Remote URL checks (not owned); without a fetcher remote URLs are not asked.
    void SetUrlFetcher(ITqsUrlFetcher *fetcher) { m_fetcher = fetcher; }
    // Told when a document looks like HTML (not owned; may be null).
    void SetPrompt(IUserPrompt *prompt) { m_prompt = prompt; }

    // Copies the list of definition files to check against, in pass order.
    // Also starts a new run: remote addresses answered before are asked again.
    void SetDefinitions(const QStringList &paths);
    const QStringList &Definitions() const { return m_definitionFiles; }

    // Fired with "Checking against %1..." at the start of each definition pass
    // and with an empty text at the end of a document.
    std::function<void(const QString &status)> OnStatus;

    // Checks one document and hands its findings to the results. fileName names
    // it in the findings (a path, or a tab caption for an unsaved document);
    // sheetPath, when given, is where it lies on disk for resolving relative
    // URLs, otherwise fileName is used. A name that is not an absolute path is
    // an unsaved document, whose relative URLs are not checked.
    TqsCheckOutcome CheckDocument(const QString &text, const QString &fileName,
                                  const QString &sheetPath = {});

    bool IsEnabled(int code) const { return IsCodeEnabled(Options, code); }

private:
    struct Declaration
    {
        QString Property; // as written, trimmed
        QString Value;    // as written, trimmed
        QString LowerProperty;
        QString LowerValue;
    };
    struct Rule
    {
        int Pos = 0; // 1-based position of "{"
        int Len = 0; // through "}"
        QString Selector;
        bool Blank = true;
        bool Wrapper = false;     // only inner blocks: an @media or similar group, not a rule
        bool FontFace = false;    // the selector contains "@font-face"
        bool Keyframe = false;    // a step of @keyframes ("from", "50%"): no selector
        bool Descriptors = false; // @property, @counter-style ...: descriptors, not properties
        bool Nested = false;      // a rule inside a style rule (CSS nesting)
        std::uint16_t Kinds = 0;  // selector kinds used by the selector
        // Parts few rules have, kept apart so that a sheet of a million plain
        // rules does not pay for them.
        struct RareParts
        {
            QString Text;          // the block with its braces, inner blocks taken out, when it holds "="
            QStringList Pseudo;    // the selector's pseudo-classes, in order
            QString LowerSelector; // when it differs from the selector
        };
        std::shared_ptr<const RareParts> Rare;
        const QString &Text() const;
        const QStringList &Pseudo() const;
        const QString &LowerSelector() const;
        bool Parsed = false;
        QList<Declaration> Declarations;
        bool Contains(QStringView lowerProperty) const;
        const Declaration *Find(QStringView lowerProperty) const;
    };

    void AddFinding(const QString &message, int code, const QString &selector = {}, const QString &value = {},
                    const QString &property = {});
    void StartPass(const QString &groupName);
    void HandOverFindings();
    void FinishPass();
    bool CheckStructure(const QString &text);
    void NoteAtRules(const QString &blanked);
    void PrepareRules(const QString &blanked);
    static void ClassifyNesting(Rule &rule, const QString &lowerSelector, const QString &parent);
    bool CheckPrefixedProperty(const TqsStyleDefinition &definition, const Rule &rule, const Declaration &d);

    // General pass.
    void RunGeneralPass();
    void CheckSelectorName(const QString &selector, bool nested = false);
    void CheckRuleGeneral(const Rule &rule);
    void CheckDeclarationGeneral(const Rule &rule, const Declaration &declaration);
    void CheckUrl(const Rule &rule, const Declaration &declaration, const QString &address);

    // Definition passes.
    void RunDefinitionPass(TqsStyleDefinition &definition);
    void CheckSelectorSupport(const TqsStyleDefinition &definition, const Rule &rule);
    void CheckDeclarationsAgainst(const TqsStyleDefinition &definition, const Rule &rule);
    void CheckBrowserTips(const TqsStyleDefinition &definition, const Rule &rule,
                          const Declaration &declaration);
    void CheckGenericFamily(const TqsStyleDefinition &definition, const Rule &rule,
                            const Declaration &declaration);

    TqsStyleCheckerResults *m_results = nullptr;
    TqsStyleDefCatalogue *m_catalogue = nullptr;
    ITqsUrlFetcher *m_fetcher = nullptr;
    IUserPrompt *m_prompt = nullptr;
    QStringList m_definitionFiles;

    // State of one document.
    QString m_fileName;
    QString m_sheetPath;
    QList<Rule> m_rules;
    bool m_hasImport = false;
    bool m_hasMedia = false;
    bool m_hasPage = false;
    bool m_anySelectorNamesTd = false;
    bool m_bodyTipGiven = false;
    bool m_filterNoteGiven = false;
    bool m_anyFindings = false;

    // State of one pass.
    static constexpr qsizetype kStreamedPiece = 4096;
    QString m_groupName;
    QList<TqsStyleCheckerErrorRec> m_findings;
    QSet<QString> m_reportedMessages; // lower-cased, for SuppressDuplicateMessages
    // One copy of each message text of the document: a sheet of a million
    // rules gives a million findings with a handful of different texts.
    QSet<QString> m_messageTexts;
    int m_rulePos = -1;
    int m_ruleLen = 0;

    // Answers for remote addresses during one run, so each is asked once.
    QHash<QString, TqsUrlStatus> m_urlAnswers;
    // Browser tips of the current definition by property, asked once per pass.
    QHash<QString, QStringList> m_tipsByProperty;
};

} // namespace skelmar
