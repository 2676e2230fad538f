// The rule and declaration checks of the style checker's passes: the general
// pass (selector names, duplicate selectors, empty rules, shorthands, values
// that need no definition, URLs) and the definition passes (selector support,
// browser tips, properties and values).

#include "checker/CheckerTexts.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerScan.h"
#include "checker/u_StyleCheckerUrls.h"
#include "definitions/u_StyleDefinition.h"

#include "model/ModelTexts.h"
#include "model/u_CssColors.h"

#include <QFileInfo>

#include <bit>
#include <vector>

namespace skelmar {

using namespace checkertext;

namespace {

// The selectors met so far, for the duplicate test: an open-addressed table of
// views into the rules, a few bytes a rule where a set of strings took dozens
// (a sheet of a million rules holds them all at once).
class SeenTexts
{
public:
    // The slot count is the power of two at or above twice the expected count plus two, so the
    // table is never more than half full when at most that many texts are added, and the probe
    // loop always meets a free slot. For example, 3 expected texts give bit_ceil(8) = 8 slots, and
    // 0 give 2 slots.
    explicit SeenTexts(qsizetype expected) : m_slots(std::bit_ceil(std::size_t(expected) * 2 + 2), -1)
    {
        m_texts.reserve(std::size_t(expected));
    }

    // True when an equal text was added before; otherwise adds this one. The
    // text must outlive the table.
    bool CheckAndAdd(QStringView text)
    {
        // The slot count is a power of two, so masking with size - 1 takes the hash modulo the
        // table size.
        const std::size_t mask = m_slots.size() - 1;
        // Linear probing: the search starts at the hashed slot and steps by one, wrapping at the
        // end, until it finds a free slot (a new text) or an equal text (a duplicate).
        for (std::size_t slot = qHash(text) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] < 0) {
                m_slots[slot] = qsizetype(m_texts.size());
                m_texts.push_back(text);
                return false;
            }
            // QStringView equality is case-sensitive; RunGeneralPass passes lower-cased selectors,
            // so "A.x" and "a.X" count as the same selector.
            if (m_texts[std::size_t(m_slots[slot])] == text)
                return true;
        }
    }

private:
    std::vector<qsizetype> m_slots; // index into m_texts, -1 when free
    std::vector<QStringView> m_texts;
};

// Pairs a shorthand property with the longhands it covers; CheckRuleGeneral reports any longhand
// that appears in the same rule as its shorthand.
struct ShorthandRec
{
    QStringView shorthand;
    std::initializer_list<QStringView> longhands;
};

// Shorthands and the longhands each one already sets, in the order tested.
const ShorthandRec kShorthands[] = {
    {u"font", {u"font-family", u"line-height", u"font-weight", u"font-size", u"font-style", u"font-variant"}},
    {u"background", {u"background-color", u"background-position", u"background-image", u"background-repeat"}},
    {u"margin", {u"margin-left", u"margin-right", u"margin-top", u"margin-bottom"}},
    {u"border", {u"border-left", u"border-right", u"border-top", u"border-bottom"}},
    {u"list-style", {u"list-style-type", u"list-style-image", u"list-style-position"}},
    {u"border-left", {u"border-left-color", u"border-left-style", u"border-left-width"}},
    {u"border-right", {u"border-right-color", u"border-right-style", u"border-right-width"}},
    {u"border-top", {u"border-top-color", u"border-top-style", u"border-top-width"}},
    {u"border-bottom", {u"border-bottom-color", u"border-bottom-style", u"border-bottom-width"}},
    {u"outline", {u"outline-color", u"outline-style", u"outline-width"}},
};

// Properties whose values are never quoted.
const QStringView kUnquotedProperties[] = {u"color",      u"background",     u"background-color",
                                           u"font-size",  u"font-weight",    u"font-style",
                                           u"text-align", u"text-decoration"};

// Pairs a selector-kind bit with its display name, for the findings of CheckSelectorSupport.
struct SelectorKindRec
{
    TqsSelectorKinds bit;
    QStringView name;
};

// In the order the checker reports them.
const SelectorKindRec kSelectorKinds[] = {
    {skClass, texts::sSelectorClass},         {skId, texts::sSelectorId},
    {skChild, texts::sSelectorChild},         {skContextual, texts::sSelectorContextual},
    {skSibling, texts::sSelectorSibling},     {skAttribute, texts::sSelectorAttribute},
    {skUniversal, texts::sSelectorUniversal}, {skGrouping, texts::sSelectorGrouping},
};

// Accepts only ASCII digits and lower-case a to f, so callers must pass lower-cased text. An empty
// string passes, so callers check the length first.
bool IsHexDigits(const QString &lower)
{
    for (QChar c : lower) {
        if (!(c.isDigit() && c.unicode() < 128) && !(c >= u'a' && c <= u'f'))
            return false;
    }
    return true;
}

// "url(...)" as the whole value, not empty inside once quotes are removed.
bool IsUrlValue(const QString &lowerValue)
{
    // Example: "url('a.png')" leaves "a.png" inside once the quotes are removed, so it counts;
    // "url('')" leaves nothing, so it does not.
    const QString t = lowerValue.trimmed();
    if (!t.startsWith(QLatin1String("url(")) || !t.endsWith(QLatin1Char(')')))
        return false;
    QString inside = t.mid(4, t.size() - 5);
    inside.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    return !inside.trimmed().isEmpty();
}

// A "url(" with a ")" after it, in a lower-cased value.
bool HasUrlCall(const QString &lower)
{
    // Only the first "url(" is looked at; the ")" may stand anywhere after it.
    const qsizetype open = lower.indexOf(QLatin1String("url("));
    return open >= 0 && lower.indexOf(QLatin1Char(')'), open + 4) >= 0;
}

bool EqualsAny(const QString &lower, std::initializer_list<QLatin1StringView> names)
{
    for (QLatin1StringView name : names) {
        if (lower == name)
            return true;
    }
    return false;
}

} // namespace

// --- General pass ---------------------------------------------------------------

void TqsStyleChecker::RunGeneralPass()
{
    // The general pass runs once per document, before any definition pass; its findings go under
    // the general group.
    StartPass(sGeneralGroup.toString());
    // The duplicate table is sized only when duplicate-selector findings (24) are on. Otherwise it
    // gets 2 slots and is never used.
    SeenTexts seenSelectors(IsEnabled(24) ? m_rules.size() : 0);
    for (const Rule &rule : std::as_const(m_rules)) {
        // Wrapper blocks (@media and similar groups) are not rules, so they get no findings of
        // their own.
        if (rule.Wrapper)
            continue;
        // The current rule's place is kept in members while the rule is checked and reset to -1
        // after the loop. Findings added outside any rule therefore carry no rule.
        m_rulePos = rule.Pos;
        m_ruleLen = rule.Len;
        bool skip = false;
        if (IsEnabled(24)) {
            // The first rule with a selector is never reported; each later rule with an equal
            // selector (ignoring case) is. Such a later rule skips CheckRuleGeneral, but its
            // selector name is still checked.
            if (seenSelectors.CheckAndAdd(rule.LowerSelector())) {
                AddFinding(sSelectorRedeclared.toString().arg(rule.Selector), 24, rule.Selector);
                skip = true;
            }
        }
        // Keyframe steps ("from", "50%") are not selectors, so the name checks would wrongly
        // reject them.
        if (!rule.Keyframe)
            CheckSelectorName(rule.Selector, rule.Nested);
        // An empty rule has nothing for CheckRuleGeneral to check, so it is skipped after this
        // finding.
        if (IsEnabled(28) && rule.Blank) {
            AddFinding(sEmptyBlock.toString().arg(rule.Selector), 28, rule.Selector);
            skip = true;
        }
        // The body tip is given at most once per document, and only when no selector names td.
        if (!m_anySelectorNamesTd && IsEnabled(37) && !m_bodyTipGiven &&
            SelectorNamesElement(rule.Selector, QStringLiteral("body"))) {
            AddFinding(sBodyWithoutTdTip.toString().arg(sNetscape4), 37, rule.Selector);
            m_bodyTipGiven = true;
        }
        if (!skip)
            CheckRuleGeneral(rule);
    }
    // The reset keeps the pass's later findings, and those of FinishPass, from pointing at the
    // last rule.
    m_rulePos = -1;
    m_ruleLen = 0;
    FinishPass();
}

// Example: ".1col" has a digit after the dot and gets the leading-digit finding, then returns.
// "h1_x" starts with a letter and has "_" with no "[", so it gets the underscore finding. A bad
// last character (13) is tested even when code 12 is off.
void TqsStyleChecker::CheckSelectorName(const QString &selector, bool nested)
{
    if (selector.isEmpty())
        return;
    const QChar last = selector.back();
    if (IsEnabled(13) && (last == u',' || last == u'.'))
        AddFinding(sBadSelectorEnd.toString().arg(last), 13, selector);
    if (!IsEnabled(12))
        return;
    // toUpper only changes letters; punctuation such as "." or "#" passes through as it is.
    const QChar first = selector.front().toUpper();
    // After a leading dot, only a letter or "*" is accepted. Anything else gets one finding, and
    // no other name test runs.
    if (first == u'.' && selector.size() > 1) {
        const QChar second = selector.at(1).toUpper();
        if (second != u'*' && !second.isLetter()) {
            AddFinding(second.isDigit() ? sClassLeadingDigit.toString() : sAlphabeticStart.toString(), 12,
                       selector);
            return;
        }
    }
    // "&" stands for the parent rule's selector, and a nested rule may start
    // with a combinator; whether a definition knows nesting is its own question.
    const bool combinator = first == u'>' || first == u'+' || first == u'~';
    // These starts are accepted; a combinator start is accepted only in a nested rule. Any other
    // start, such as "1abc" or "-x", falls through to the alphabetic-start finding below.
    if (first == u'.' || first == u'#' || first == u'*' || first == u':' || first == u'@' || first == u'[' ||
        first == u'&' || (nested && combinator) || first.isLetter()) {
        // When the selector has an attribute selector, underscores are not reported, since they
        // may sit inside its brackets.
        if (!selector.contains(QLatin1Char('[')) && selector.contains(QLatin1Char('_')))
            AddFinding(sSelectorUnderscore.toString(), 12, selector);
        // Each of "!" and "<" gets its own finding, so a selector holding both gets two.
        for (QLatin1Char bad : {QLatin1Char('!'), QLatin1Char('<')}) {
            if (selector.contains(bad))
                AddFinding(sInvalidSelectorChar.toString().arg(QString(bad), selector), 12, selector);
        }
        return;
    }
    AddFinding(sAlphabeticStart.toString(), 12, selector);
}

// Rule::Text holds the block only when the block contains "=", so the contains test also avoids
// scanning plain rules.
void TqsStyleChecker::CheckRuleGeneral(const Rule &rule)
{
    if (IsEnabled(21) && rule.Text().contains(QLatin1Char('='))) {
        bool colon = false, equals = false;
        // The block is scanned one declaration at a time, each ended by ";" or "}". A declaration
        // with "=" and no ":" before its end, as in "{ color = red; }", gives a single finding for
        // the rule. "{ a: b=c }" gives none, because its colon is seen.
        for (QChar c : rule.Text()) {
            if (c == u':') {
                colon = true;
            } else if (c == u'=') {
                equals = true;
            } else if (c == u';' || c == u'}') {
                if (equals && !colon) {
                    AddFinding(sEqualsForColon.toString(), 21, rule.Selector);
                    break;
                }
                colon = equals = false;
            }
        }
    }
    // A rule that is not parsed has no declarations, so every check below is skipped for it.
    if (!rule.Parsed)
        return;

    // Each longhand found in the same rule as its shorthand is reported on the longhand's own
    // declaration, whichever of the two comes first.
    if (IsEnabled(16)) {
        for (const ShorthandRec &rec : kShorthands) {
            if (!rule.Contains(rec.shorthand))
                continue;
            for (QStringView longhand : rec.longhands) {
                if (const Declaration *declaration = rule.Find(longhand)) {
                    AddFinding(sShorthandRedefined.toString().arg(rec.shorthand, longhand), 16, rule.Selector,
                               declaration->Value, declaration->Property);
                }
            }
        }
    }
    for (const Declaration &declaration : rule.Declarations)
        CheckDeclarationGeneral(rule, declaration);
    // Only the rule itself is looked at; a background set by another rule for the same element
    // does not count.
    if (IsEnabled(32)) {
        const Declaration *color = rule.Find(u"color");
        if (color && !rule.Contains(u"background-color") && !rule.Contains(u"background"))
            AddFinding(sColorWithoutBackground.toString(), 32, rule.Selector, color->Value,
                       QStringLiteral("color"));
    }
    // Each declaration is counted against all others, which costs the square of the declaration
    // count per rule. The reported set makes two "color" declarations give one finding, spelled as
    // the first of them.
    if (IsEnabled(25)) {
        QSet<QString> reported;
        for (const Declaration &declaration : rule.Declarations) {
            if (reported.contains(declaration.LowerProperty))
                continue;
            int count = 0;
            for (const Declaration &other : rule.Declarations)
                count += other.LowerProperty == declaration.LowerProperty;
            if (count > 1) {
                reported.insert(declaration.LowerProperty);
                AddFinding(sPropertyTwice.toString().arg(declaration.Property), 25, rule.Selector,
                           declaration.Value, declaration.Property);
            }
        }
    }
}

// The branches below run in order: empty value, missing colon, first filter, leading comma. The
// filter and empty cases only turn off the value checks, while the other two return at once.
void TqsStyleChecker::CheckDeclarationGeneral(const Rule &rule, const Declaration &d)
{
    const QString &p = d.LowerProperty;
    const QString t = d.LowerValue.trimmed();
    const QString &selector = rule.Selector;
    bool valueChecks = true;
    // An empty value with an empty property is stray text, not a declaration, so it is reported as
    // invalid characters instead of as an empty value.
    if (t.isEmpty()) {
        if (p.isEmpty() && IsEnabled(9))
            AddFinding(sInvalidCharacters.toString(), 9, selector);
        else if (IsEnabled(27))
            AddFinding(sValueEmpty.toString().arg(d.Property), 27, selector, d.Value, d.Property);
        valueChecks = false;
    } else if (p.contains(QLatin1Char(';'))) {
        // A declaration that swallowed its neighbour: its colon is missing.
        if (IsEnabled(9)) {
            // The first blank-separated word of the property text names the property. For example,
            // a property text of "color red; background" names "color".
            const QString name = d.Property.section(QLatin1Char(' '), 0, 0);
            AddFinding(sColonMissing.toString().arg(name), 9, selector, d.Value, name);
        }
        return;
    } else if (!m_filterNoteGiven && p == QLatin1String("filter")) {
        AddFinding(sFilterNote.toString(), 2);
        m_filterNoteGiven = true;
        valueChecks = false;
    } else if (t.startsWith(QLatin1Char(','))) {
        if (IsEnabled(6))
            AddFinding(sBadValueStart.toString().arg(QStringLiteral(",")), 6, selector, d.Value, d.Property);
        return;
    }
    // A value with url(...) is handed to CheckUrl and gets no colour or quote checks.
    if (valueChecks && HasUrlCall(t)) {
        CheckUrl(rule, d, ExtractCheckedUrl(d.Value));
        valueChecks = false;
    }
    // This test catches a three-character size such as "8pt" or "6px"; "9px" and "12px" do not
    // match. Any three-character value starting with 1 to 8, such as "8em", also ends the value
    // checks here, even though it gets no finding.
    if (valueChecks && IsEnabled(30) && (p == QLatin1String("font") || p == QLatin1String("font-size")) &&
        d.Value.size() == 3 && d.Value.at(0) >= u'1' && d.Value.at(0) <= u'8') {
        if (t.endsWith(QLatin1String("pt")) || t.endsWith(QLatin1String("px")))
            AddFinding(sTinyFont.toString(), 30, selector, d.Value, d.Property);
        valueChecks = false;
    }
    // This matches every property whose name contains "color", such as "border-color". For
    // example, "ff0000" with no "#" gets the hex finding.
    if (valueChecks && p.contains(QLatin1String("color"))) {
        if (IsEnabled(18) && !t.contains(QLatin1Char('#')) && t.size() == 6 && IsHexDigits(t))
            AddFinding(sHexWithoutHash.toString().arg(d.Value), 18, selector, d.Value, d.Property);
        if (IsEnabled(29) && !IsSafeColor(ColorFromText(d.Value)))
            AddFinding(sUnsafeColor.toString().arg(d.Value), 29, selector, d.Value, d.Property);
    }
    // Only the exact property names in kUnquotedProperties are tested; a quoted font-family value
    // is allowed.
    if (IsEnabled(20) && t.startsWith(QLatin1Char('"'))) {
        for (QStringView name : kUnquotedProperties) {
            if (p == name) {
                AddFinding(sNeedlessQuotes.toString(), 20, selector, d.Value, d.Property);
                break;
            }
        }
    }
}

// Local addresses are tested for an existing file. Remote ones are asked of the fetcher only when
// code 11 is on and a fetcher is set. Any other kind of address is left alone.
void TqsStyleChecker::CheckUrl(const Rule &rule, const Declaration &d, const QString &address)
{
    const TqsCheckedUrl url = ClassifyCheckedUrl(address, m_sheetPath);
    if (url.Kind == TqsUrlKind::Local) {
        if (IsEnabled(10) && !QFileInfo::exists(url.Target))
            AddFinding(sLocalUrlNotFound.toString().arg(url.Target), 10, rule.Selector, d.Value, d.Property);
        return;
    }
    if (url.Kind != TqsUrlKind::Remote || !IsEnabled(11) || !m_fetcher)
        return;
    // Each remote target is fetched once and the answer stored in m_urlAnswers. A URL repeated
    // across rules, passes or documents reuses that answer until SetDefinitions starts a new run.
    auto answer = m_urlAnswers.constFind(url.Target);
    if (answer == m_urlAnswers.cend())
        answer = m_urlAnswers.insert(url.Target, m_fetcher->CheckUrl(url.Target));
    const TqsUrlStatus &status = *answer;
    // A 2xx answer is reported as verified under code 31; that finding appears only because code
    // 11 is on. Any other status is an error that includes the status text.
    if (status.Status >= 200 && status.Status <= 299) {
        AddFinding(sHttpVerified.toString().arg(QString::number(status.Status), url.Target), 31,
                   rule.Selector, d.Value, d.Property);
    } else {
        AddFinding(sHttpError.toString().arg(QString::number(status.Status), status.StatusText, url.Target),
                   11, rule.Selector, d.Value, d.Property);
    }
}

// --- Definition passes ------------------------------------------------------------

void TqsStyleChecker::RunDefinitionPass(TqsStyleDefinition &definition)
{
    // Browser tips depend on the definition, so the per-property tip cache from the previous pass
    // is emptied here.
    StartPass(definition.DisplayName);
    m_tipsByProperty.clear();
    if (IsEnabled(19)) {
        // Each at-rule used in the document but not supported by the definition gives one finding.
        // Its selector is the at-rule name, which LocateFinding uses to select the first
        // occurrence in the text.
        const std::pair<bool, QLatin1StringView> atRules[] = {
            {m_hasImport && !definition.SupportsImport, QLatin1StringView("@import")},
            {m_hasMedia && !definition.SupportsMedia, QLatin1StringView("@media")},
            {m_hasPage && !definition.SupportsPage, QLatin1StringView("@page")},
        };
        for (const auto &[unsupported, atRule] : atRules) {
            if (unsupported)
                AddFinding(sAtRuleUnsupported.toString().arg(atRule), 19, atRule);
        }
    }
    // Each rule is checked for selector support first, then for its declarations; wrappers are
    // skipped as in the general pass.
    for (const Rule &rule : std::as_const(m_rules)) {
        if (rule.Wrapper)
            continue;
        m_rulePos = rule.Pos;
        m_ruleLen = rule.Len;
        CheckSelectorSupport(definition, rule);
        CheckDeclarationsAgainst(definition, rule);
    }
    m_rulePos = -1;
    m_ruleLen = 0;
    FinishPass();
}

void TqsStyleChecker::CheckSelectorSupport(const TqsStyleDefinition &definition, const Rule &rule)
{
    // A step of @keyframes has no selector to judge, nor has a block of
    // descriptors (@property --x).
    if (rule.Keyframe || rule.Descriptors)
        return;
    // Nested rules get this finding on their own, apart from any kind bits the rule carries.
    if (IsEnabled(22) && rule.Nested && !definition.SupportsNesting)
        AddFinding(sSelectorKindUnsupported.toString().arg(sNestedSelectorKind), 22, rule.Selector);
    if (IsEnabled(22)) {
        const TqsSelectorKinds kinds = rule.Kinds;
        // Each kind the selector uses but the definition lacks gives its own finding, in the order
        // of kSelectorKinds.
        for (const SelectorKindRec &kind : kSelectorKinds) {
            // Grouping is part of every definition.
            if ((kinds & kind.bit) && kind.bit != skGrouping && !(definition.SelectorKinds & kind.bit))
                AddFinding(sSelectorKindUnsupported.toString().arg(kind.name), 22, rule.Selector);
        }
    }
    // The colons of an at-rule's prelude (@supports (color: red)) are no
    // pseudo-classes.
    if (IsEnabled(17) && !rule.Selector.startsWith(QLatin1Char('@'))) {
        // Only the part after the last colon is tested for a vendor prefix, so
        // "::-moz-focus-inner" is tested as "-moz-focus-inner". This skip applies only when the
        // definition has prefix data.
        for (const QString &pseudo : rule.Pseudo()) {
            // One browser's own pseudo-class (::-moz-focus-inner) is that
            // browser's business where the definition knows vendor prefixes.
            if (!definition.PrefixedProperties.isEmpty() &&
                TqsStyleDefinition::IsVendorPrefixed(
                    QStringView(pseudo).mid(pseudo.lastIndexOf(u':') + 1).toString()))
                continue;
            // A "::" pseudo-element against a definition without CSS3 pseudo support gets the
            // general CSS3 finding instead of a per-name finding.
            if (!definition.SupportsCss3Pseudo && pseudo.startsWith(QLatin1String("::")))
                AddFinding(sCss3PseudoUnsupported.toString(), 17, rule.Selector);
            else if (!definition.IsPseudoSupported(pseudo))
                AddFinding(sPseudoUnsupported.toString().arg(pseudo), 17, rule.Selector);
        }
    }
    if (IsEnabled(15) && !definition.SupportsFontFace && rule.FontFace)
        AddFinding(sNoWebFonts.toString(), 15, rule.Selector);
}

void TqsStyleChecker::CheckDeclarationsAgainst(const TqsStyleDefinition &definition, const Rule &rule)
{
    if (!rule.Parsed)
        return;
    // This tip is given once per rule, on its background-position declaration. Find cannot come
    // back empty here, because Contains has just found the property.
    if (Options.ShowBrowserTips && IsEnabled(41) &&
        definition.DisplayName == QLatin1String("Internet Explorer 4") &&
        rule.Contains(u"background-position") && !rule.Contains(u"background-repeat")) {
        const Declaration *position = rule.Find(u"background-position");
        AddFinding(sBackgroundPositionTip.toString().arg(sMsie4), 41, rule.Selector, position->Value,
                   position->Property);
    }
    const bool fontFace = rule.FontFace;
    for (const Declaration &d : rule.Declarations) {
        // A declaration with no property is stray text. A lone "." gets the stray-character
        // message; anything else gets the invalid-characters message.
        if (d.Property.isEmpty()) {
            if (IsEnabled(9)) {
                AddFinding(d.Value == QLatin1String(".") ? sStrayBeforeProperty.toString().arg(d.Value)
                                                         : sInvalidCharacters.toString(),
                           9, rule.Selector, d.Value);
            }
            continue;
        }
        // Declarations in @font-face and descriptor blocks are not properties, so none of the
        // checks below apply to them.
        if (fontFace || rule.Descriptors)
            continue;
        if (Options.ShowBrowserTips)
            CheckBrowserTips(definition, rule, d);
        // A prefixed property that CheckPrefixedProperty handled has already got its tip or hint,
        // so it skips the unit, family and existence checks.
        if (CheckPrefixedProperty(definition, rule, d))
            continue;
        // Only the first blank is looked at. "10 px" gives "px" after it, which is a unit, so it
        // is reported and the value is not validated. "1px 10 px" gives "10 px", which is tested
        // as a whole.
        const qsizetype blank = d.Value.indexOf(QLatin1Char(' '));
        if (blank >= 0 && definition.IsUnit(d.Value.mid(blank + 1))) {
            if (IsEnabled(14))
                AddFinding(sSpaceBeforeUnit.toString(), 14, rule.Selector, d.Value, d.Property);
            continue;
        }
        CheckGenericFamily(definition, rule, d);
        // An unknown name starting with a letter gets no-such-property. Any other start gets a
        // stray-character finding that shows the first character once tabs and line breaks are
        // removed; "*zoom" shows "*".
        if (!definition.PropertyExists(d.Property)) {
            const QChar first = d.Property.front();
            if (first.isLetter()) {
                if (IsEnabled(7))
                    AddFinding(sNoSuchProperty.toString().arg(d.Property), 7, rule.Selector, d.Value,
                               d.Property);
            } else if (IsEnabled(8)) {
                QString name = d.Property;
                name.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
                AddFinding(sStrayBeforeProperty.toString().arg(name.left(1)), 8, rule.Selector, d.Value,
                           d.Property);
            }
        } else if (IsEnabled(6)) {
            QString message;
            if (!definition.ValidateValue(d.Property, d.Value, message))
                AddFinding(message, 6, rule.Selector, d.Value, d.Property);
        }
    }
}

// A vendor-prefixed property the browser data knows is no error: a tip for
// the engines that understand it, a hint for the others (which ignore it).
bool TqsStyleChecker::CheckPrefixedProperty(const TqsStyleDefinition &definition, const Rule &rule,
                                            const Declaration &d)
{
    // Returning false sends the declaration on to the usual checks. That happens when the
    // definition has no prefix data, the name does not start with "-", or the definition knows the
    // property anyway.
    if (definition.PrefixedProperties.isEmpty() || !d.LowerProperty.startsWith(QLatin1Char('-')) ||
        definition.PropertyExists(d.Property))
        return false;
    auto engines = definition.PrefixedProperties.constFind(d.LowerProperty);
    // A vendor-prefixed name not in the table gets a hint naming its vendor, the text between the
    // first two dashes; "-webkit-foo" names "webkit". A dash-led name that is not vendor-prefixed
    // returns false and then gets the stray-character finding, since "-" is not a letter.
    if (engines == definition.PrefixedProperties.constEnd()) {
        // Any other prefixed property is one browser's own: a hint, never an
        // unknown property.
        if (!TqsStyleDefinition::IsVendorPrefixed(d.LowerProperty))
            return false;
        if (IsEnabled(43))
            AddFinding(
                sPrefixedIgnored.toString().arg(d.Property, d.LowerProperty.section(QLatin1Char('-'), 1, 1)),
                43, rule.Selector, d.Value, d.Property);
        return true;
    }
    // The table value is a space-separated list of engines. A definition with no Engine never
    // understands a prefixed property.
    const bool understood = !definition.Engine.isEmpty() &&
                            engines->split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(definition.Engine);
    if (understood) {
        if (Options.ShowBrowserTips && IsEnabled(42))
            AddFinding(sPrefixedUnderstood.toString().arg(d.Property, definition.DisplayName), 42,
                       rule.Selector, d.Value, d.Property);
    } else if (IsEnabled(43)) {
        AddFinding(sPrefixedIgnored.toString().arg(d.Property, *engines), 43, rule.Selector, d.Value,
                   d.Property);
    }
    // True tells the caller that the declaration was handled and its other checks are skipped.
    return true;
}

void TqsStyleChecker::CheckBrowserTips(const TqsStyleDefinition &definition, const Rule &rule,
                                       const Declaration &d)
{
    const QString &name = definition.DisplayName;
    const QString &p = d.LowerProperty;
    const QString &v = d.LowerValue;
    // Tips are chosen by the exact display name of the definition, so a definition with any other
    // name gets only the catalogue tips below.
    if (name == QLatin1String("Internet Explorer 3")) {
        if (IsEnabled(39) && IsUrlValue(v) && (v.contains(QLatin1Char('\'')) || v.contains(QLatin1Char('"'))))
            AddFinding(sQuotedUrlTip.toString().arg(sMsie3), 39, rule.Selector, d.Value, d.Property);
    } else if (name == QLatin1String("Internet Explorer 4")) {
        if (IsEnabled(38) && p == QLatin1String("font-weight") && v == QLatin1String("bolder"))
            AddFinding(sBolderTip.toString().arg(sMsie4), 38, rule.Selector, d.Value, d.Property);
        // The cursive tip is reported under "font-family" even for a "font" declaration. When the
        // rule has no font-family, LocateFinding then marks only the rule.
        if (IsEnabled(40) && p.contains(QLatin1String("font")) && v.contains(QLatin1String("cursive")))
            AddFinding(sCursiveTip.toString().arg(sMsie4), 40, rule.Selector, d.Value,
                       QStringLiteral("font-family"));
    } else if (name == QLatin1String("Internet Explorer 6")) {
        if (IsEnabled(34) && EqualsAny(p, {QLatin1StringView("height"), QLatin1StringView("width")}))
            AddFinding(sStandardsModeTip.toString().arg(sMsie6), 34, rule.Selector, d.Value, d.Property);
    } else if (name == QLatin1String("Netscape 4")) {
        if (IsEnabled(36) &&
            EqualsAny(p, {QLatin1StringView("margin-left"), QLatin1StringView("margin-right")}) &&
            v == QLatin1String("auto"))
            AddFinding(sAutoMarginTip.toString().arg(sNetscape4), 36, rule.Selector, d.Value, d.Property);
        // Absolute and root addresses are the work-around the tip itself
        // recommends, so they are tested on the address inside url(...).
        if (IsEnabled(35) && IsUrlValue(v) && !v.contains(QLatin1String("://")) &&
            !ExtractCheckedUrl(v).startsWith(QLatin1Char('/')))
            AddFinding(sRelativeUrlTip.toString().arg(sNetscape4), 35, rule.Selector, d.Value, d.Property);
    }
    if (!IsEnabled(33))
        return;
    // Tips are cached by property name as written, so "Color" and "color" are asked of the
    // definition separately. The cache lasts one pass.
    auto cached = m_tipsByProperty.constFind(d.Property);
    if (cached == m_tipsByProperty.cend()) {
        QStringList tips;
        definition.GetBrowserTips(d.Property, tips);
        cached = m_tipsByProperty.insert(d.Property, tips);
    }
    // Each tip is taken by copy, so replacing "%property%" with the declaration's property does
    // not change the cached text.
    for (QString tip : *cached) {
        if (tip.contains(QLatin1Char('%')))
            tip.replace(QLatin1String("%property%"), d.Property);
        AddFinding(tip, 33, rule.Selector, d.Value, d.Property);
    }
}

void TqsStyleChecker::CheckGenericFamily(const TqsStyleDefinition &definition, const Rule &rule,
                                         const Declaration &d)
{
    const QString &p = d.LowerProperty;
    // Only "font" and "font-family" declarations are tested, and nothing is reported when a
    // generic family or a system font is already given.
    if (!IsEnabled(26) || (p != QLatin1String("font-family") && p != QLatin1String("font")))
        return;
    if (definition.HasGenericFamily(d.Value) || rule.LowerSelector() == QLatin1String("@font-face") ||
        definition.IsSystemFont(d.Value.trimmed()))
        return;
    const QString &v = d.LowerValue;
    QString suggestion;
    auto has = [&v](std::initializer_list<QLatin1StringView> words) {
        for (QLatin1StringView word : words) {
            if (v.contains(word))
                return true;
        }
        return false;
    };
    // The word lists are tried in order, so "times, helvetica" suggests sans-serif. The leading
    // blank in " serif" means serif must follow another character, such as a comma and blank.
    if (has({QLatin1StringView("arial"), QLatin1StringView("verdana"), QLatin1StringView("geneva"),
             QLatin1StringView("helvetica"), QLatin1StringView("sans-serif"),
             QLatin1StringView("sans serif")}))
        suggestion = QStringLiteral("sans-serif");
    else if (has({QLatin1StringView("times"), QLatin1StringView("new york"), QLatin1StringView(" serif")}))
        suggestion = QStringLiteral("serif");
    else if (has({QLatin1StringView("courier")}))
        suggestion = QStringLiteral("monospace");
    // A suggestion is made only when the definition knows that generic family. Otherwise,
    // including when no word matched, the plain missing-family finding is given.
    if (!suggestion.isEmpty() && definition.IsGenericFamily(suggestion))
        AddFinding(sGenericFamilySuggest.toString().arg(suggestion), 26, rule.Selector, d.Value, d.Property);
    else
        AddFinding(sGenericFamilyMissing.toString(), 26, rule.Selector, d.Value, d.Property);
}

} // namespace skelmar
