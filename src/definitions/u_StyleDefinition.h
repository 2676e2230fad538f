#pragma once

// One loaded style definition: what a CSS level or a browser understands.
// Every consumer (checker, completion, inspector, sweeper, export, editors)
// asks the active definition instead of knowing CSS itself.
//
// A definition object reads one `.def` file once and is then read-only, so
// the answers to pattern expansion and validation are cached inside it. All
// calls happen on the main thread; the caches are not locked.

#include "definitions/u_KnownTypes.h"
#include "model/u_CssSelectors.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace skelmar {

struct TqsCssValueDef
{
    QString Text;
};

struct TqsCssPropertyDef
{
    QString Name;
    bool Inherited = false;
    bool Multiple = false;
    QString Initial;
    QString Group;
    int ValueCount = 0;
    QList<TqsCssValueDef> Values;
    QString ValueText; // every value text joined with "|", in file order
};

struct TqsBrowserTipRec
{
    QString Property; // one name or several separated by "|"
    QString Message;
};

enum class TqsDisplayValueKind : std::uint8_t
{
    dvPlain = 0,
    dvEmpty = 1,
    dvColor = 2,
    dvFont = 3,
    dvGenericFamily = 4,
    dvFontGroup = 5,
    dvInherit = 6,
    dvAction = 7,
};

struct TqsCssDisplayValue
{
    QString Text; // shown and inserted
    QString Data; // a colour as a decimal integer; otherwise the same as Text
    TqsDisplayValueKind Kind = TqsDisplayValueKind::dvPlain;
};
using TqsCssDisplayValueArray = QList<TqsCssDisplayValue>;

enum class TqsCustomStyleAction : int
{
    csaNone = -1, // a label that asks for no picker
    csaFont = 0,
    csaColor = 1,
    csaURL = 3,
    csaLength = 4,
    csaPercentage = 5,
};

// How the Style Inspector reports the validation of a value it wrote.
using TqsStyleValidateEvent = std::function<void(void *sender, const QString &property, const QString &value,
                                                 const QString &errorText, bool validated)>;

// Flag bits of GetDisplayValues.
inline constexpr int kDisplayNoActions = 0x01;
inline constexpr int kDisplayNoColors = 0x02;

// Where the font entries of a value list come from; the front end fills it
// from the settings FontGroupsFile and FontPickerShowAll and the font system.
struct TqsFontListSource
{
    QString fontGroupsFile;         // one font group per non-empty line
    bool fontPickerShowAll = false; // every installed font, else the user's list
    std::function<QStringList()> installedFonts;
    std::function<QStringList()> userFonts;
};

// Expansion replaces references until none is left. A type or property that
// refers to itself would never run out, so the expansion gives up after this
// many replacements or once the pattern grows past this length; real
// definitions stay far below both.
inline constexpr int kMaxExpansionSteps = 2000;
inline constexpr qsizetype kMaxExpandedLength = 32 * 1024;

class TqsStyleDefinition
{
public:
    using CustomActionHandler =
        std::function<void(TqsCustomStyleAction action, const QString &valueIn, QString &valueOut)>;

    TqsStyleDefinition();
    ~TqsStyleDefinition();
    TqsStyleDefinition(const TqsStyleDefinition &) = delete;
    TqsStyleDefinition &operator=(const TqsStyleDefinition &) = delete;

    // Reads a `.def` file. False for a missing or unreadable file, one of
    // fewer than two lines, a foreign format version or one without any
    // property; `errorMessage` then says why, ready for the user (empty for a
    // missing file). Problems that leave the definition usable (a type that
    // refers to itself, a pattern the engine cannot compile) are collected in
    // LoadProblems().
    bool LoadFromFile(const QString &path, QString *errorMessage = nullptr);
    const QStringList &LoadProblems() const { return m_loadProblems; }

    int PropertyCount() const { return int(Properties.size()); }
    bool FindProperty(const QString &name, TqsCssPropertyDef *def = nullptr) const;
    bool PropertyExists(const QString &name) const;
    QString PropertyGroup(const QString &name) const;
    QString PropertyInitialValue(const QString &name) const;

    bool IsKnownType(const QString &typeName) const;
    bool GetTypeAlternatives(const QString &typeName, QStringList &alternatives) const;
    // Replaces type and property references by their patterns. `overflow` is
    // set when the expansion grows past its bounds (a type that refers to
    // itself never stops; a huge one stops at the bounds).
    QString ExpandPattern(const QString &valueText, bool *refersToColor = nullptr,
                          bool *overflow = nullptr) const;
    bool MatchesType(const QString &valueTextOrType, const QString &value) const;
    bool IsValidColor(const QString &value) const;
    bool IsUnit(const QString &word) const;
    bool IsSystemFont(const QString &word) const;
    bool IsGenericFamily(const QString &word) const;
    bool HasGenericFamily(const QString &fontList) const;

    bool ValidateValue(const QString &property, const QString &value, QString &message) const;
    bool ValidateFontShorthand(const QString &value, QString &message) const;

    bool GetDisplayValues(const QString &valueText, int flags, TqsCssDisplayValueArray &values) const;
    void SetFontListSource(TqsFontListSource source) { m_fontSource = std::move(source); }

    bool GetBrowserTips(const QString &property, QStringList &messages) const;
    bool IsPseudoSupported(const QString &pseudo) const;

    static TqsCustomStyleAction CustomActionKind(const QString &label);
    bool RunCustomAction(TqsCustomStyleAction action, const QString &value, QString &newValue) const;

    QString FileName;
    QString DisplayName;
    QStringList Groups;
    QStringList PropertyNames;
    QList<TqsCssPropertyDef> Properties;
    TqsKnownTypeTable KnownTypes;
    QStringList SystemFontNames;
    QStringList UnitNames;
    QStringList GenericFamilies;
    QList<TqsBrowserTipRec> BrowserTips;
    bool SupportsSystemColors = false;
    bool SupportsNamedColors = false;
    bool SupportsRgbColors = false;
    bool SupportsInherit = false;
    bool SupportsSystemFonts = false;
    bool SupportsFontFace = false;
    bool SupportsGrayOrGrey = false;
    TqsSelectorKinds SelectorKinds = skGrouping | skContextual;
    QStringList PseudoClasses; // sorted, lower-case, no duplicates
    bool SupportsCss3Pseudo = false;
    bool SupportsImport = false;
    bool SupportsMedia = false;
    bool SupportsPage = false;
    // Optional keys of "[definition]" for today's CSS; a file without them
    // reads as before.
    bool SupportsCustomProperties = false; // CustomProperties: "--name: anything"
    bool SupportsVarFunctions = false;     // VarFunctions: var(), env(), attr() end type checks
    bool SupportsMathFunctions = false;    // MathFunctions: calc(), min(), max(), clamp() for numbers
    bool SupportsModernColors = false;     // ModernColors: rgb(0 0 0 / 50%), #rgba, hwb() ... currentcolor
    bool SupportsNesting = false;          // Nesting: "&" and rules inside rules
    QString Engine;                        // Engine: the browser engine this definition describes
    // "[prefixed]": vendor-prefixed properties the browser data knows, each
    // with the engines (lower case, blank separated) that understand it.
    QHash<QString, QString> PrefixedProperties;
    // Whether a value holds var(), env(), attr() or a --custom() function
    // (then it is not type-checked).
    static bool HasSubstitution(const QString &value);
    // A definition of today's CSS (it knows custom properties): values are
    // judged by today's grammar where the older rules were stricter.
    bool IsModern() const { return SupportsCustomProperties; }
    // Whether a word starts with a vendor prefix (-webkit-, -moz-, -ms-, -o-).
    static bool IsVendorPrefixed(const QString &word);
    // Whether a token is a calc(), min(), max() or clamp() expression.
    static bool IsMathFunction(const QString &token);
    // Colour notations of today's CSS beyond hex and rgb(r, g, b).
    static bool IsModernColor(const QString &token);

    std::function<void(TqsStyleDefinition *sender)> OnDefinitionLoaded;
    CustomActionHandler OnCustomAction;

private:
    friend class TqsDefinitionReader;
    struct CompiledValue;
    struct CachedAnswer
    {
        bool valid = false;
        QString message;
    };

    const TqsCssPropertyDef *PropertyDef(const QString &name) const;
    const CompiledValue &Compiled(const QString &valueText) const;
    bool AcceptsToken(const TqsCssPropertyDef &def, const QString &property, const QString &token,
                      const QString &wholeValue, QString &message, bool &stop) const;
    bool CheckColorSupport(const QString &wholeValue, QString &message) const;
    bool AcceptsNumbers(const TqsCssPropertyDef &def) const;
    bool ValidateUncached(const QString &property, const QString &value, QString &message) const;
    void ListEntry(const QString &entry, int flags, TqsCssDisplayValueArray &values,
                   QStringList &chain) const;
    void ListReference(const QString &entry, int flags, TqsCssDisplayValueArray &values,
                       QStringList &chain) const;
    void ListValueText(const QString &valueText, int flags, TqsCssDisplayValueArray &values,
                       QStringList &chain) const;
    void AppendFontEntries(TqsCssDisplayValueArray &values) const;
    void RebuildIndexes();
    // u_StyleDefinitionPatterns.cpp: every type and value text checked once
    // at load, the problems kept in LoadProblems().
    enum class PatternProblem
    {
        None,
        RefersToItself,
        TooLarge,
        Invalid,
    };
    void CheckPatterns();
    PatternProblem CheckPattern(const QString &valueText, QString *engineError) const;
    bool RefersToItself(const QString &valueText) const;
    void AddLoadProblems(const QStringList &problems);

    QHash<QString, int> m_propertyIndex; // lower-case name -> first property of that name
    QStringList m_loadProblems;
    TqsFontListSource m_fontSource;
    // Expanded and compiled value texts, built once per value text.
    mutable QHash<QString, std::shared_ptr<const CompiledValue>> m_compiled;
    // Validation answers by property and value; values repeat a lot in real
    // sheets. Two levels, so a lookup builds no key string.
    mutable QHash<QString, QHash<QString, CachedAnswer>> m_answers;
    mutable qsizetype m_answerCount = 0;
};

// The texts of a property's values as the value lists offer them, without
// the actions and the colour names; empty without a definition.
QStringList PlainValueTexts(const TqsStyleDefinition *definition, const QString &property);

} // namespace skelmar
