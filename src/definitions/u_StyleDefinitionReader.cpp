// Reading a `.def` file into a TqsStyleDefinition.
//
// The format is line based: a line whose first character is "[" starts a
// section, and most sections run to the next empty line. A section head that
// is not preceded by an empty line is therefore read as a line of the section
// before it; files separate their sections with empty lines.

#include "base/BoundedRead.h"
#include "definitions/DefinitionNames.h"
#include "definitions/DefinitionTexts.h"
#include "definitions/u_StyleDefinition.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace skelmar {

namespace {

// Versions are compared as exact text after trimming, so "2.50" or "2" is rejected.
const QStringList kAcceptedVersions = {QStringLiteral("2.5"), QStringLiteral("2.10"), QStringLiteral("2.01"),
                                       QStringLiteral("2.0"), QStringLiteral("1.5")};

// Every value except exactly "0" counts as on, including an empty value, "no" or "false".
bool FlagValue(const QString &value)
{
    return value != QLatin1String("0");
}

// Split at the first "=", so a value may hold further "=" characters.
bool SplitKeyValue(const QString &line, QString &key, QString &value)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

// Lines of a keyed section that carry no key: no "=" or a comment.
bool SkippedKeyLine(const QString &line)
{
    // A line starting with an apostrophe is a comment even when it contains "=".
    return !line.contains(QLatin1Char('=')) || line.startsWith(QLatin1Char('\''));
}

// Text holds no control characters but tabs, line breaks and form feeds; a
// file that does (random bytes, a picture, a program) is no definition, even
// when one of its lines happens to begin with "[".
bool LooksLikeText(const QByteArray &bytes)
{
    // Bytes of 0x80 and above pass, so both UTF-8 and single-byte files count as text.
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7F)
            return false;
    }
    return true;
}

bool ReadLines(const QString &path, QStringList &lines, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = deftext::sReasonCannotOpen.arg(file.errorString());
        return false;
    }
    QByteArray bytes;
    QString reason;
    // The read is capped at kDefaultInputLimit; a larger file fails with that reason instead of
    // being read whole.
    if (!ReadAllBounded(file, kDefaultInputLimit, &bytes, &reason)) {
        error = deftext::sReasonCannotOpen.arg(reason);
        return false;
    }
    if (!LooksLikeText(bytes)) {
        error = deftext::sReasonNotText.toString();
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Latin-1 decodes every byte, so this fallback cannot fail.
    if (utf8.hasError()) // not UTF-8: an older single-byte file
        text = QString::fromLatin1(bytes);
    // A byte order mark would otherwise stick to the first line and hide a section head there.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A final line break ends the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

} // namespace

// Walks the lines of one file; each Read* function reads one section from
// the line after its head and returns the index of the line that ended it.
class TqsDefinitionReader
{
public:
    TqsDefinitionReader(TqsStyleDefinition &def, const QStringList &lines) : m_def(def), m_lines(lines) {}

    // False when the file's version is not one this program reads.
    bool Read(QString &version)
    {
        // ReadSection returns the line that ended a section, and that line is looked at again: an
        // empty line is skipped, while a "[" line that stopped a keyed section such as
        // "[at-rules]" starts the next section.
        int i = 0;
        while (i < m_lines.size()) {
            const QString &line = m_lines.at(i);
            if (!line.startsWith(QLatin1Char('['))) {
                ++i;
                continue;
            }
            // Section heads are matched in lower case; property names are taken from the original
            // line so they keep their case.
            i = ReadSection(line.toLower(), i + 1);
            // A bad version stops reading at once; settings applied before the version key stay on
            // the definition, but LoadFromFile reports failure.
            if (m_badVersion) {
                version = m_version;
                return false;
            }
        }
        // A file that defines no types of its own still means the usual
        // ones: without them no length, number or URL would ever be valid.
        if (!m_knownTypesRead) {
            // Without a "[known types]" section the built-in types still back lengths, numbers and
            // URLs, and the name lists are derived from them.
            m_def.KnownTypes.AddBuiltInTypes();
            ComputeTypeNameLists();
        }
        return true;
    }

    bool ReadAnyProperty() const { return m_propertySections > 0; }

private:
    int ReadSection(const QString &head, int i)
    {
        if (head == QLatin1String("[definition]"))
            return ReadDefinition(i);
        if (head == QLatin1String("[at-rules]"))
            return ReadAtRules(i);
        if (head == QLatin1String("[selectors]"))
            return ReadSelectors(i);
        if (head == QLatin1String("[pseudo]"))
            return ReadPseudo(i);
        if (head == QLatin1String("[properties]"))
            return SkipToEmpty(i);
        if (head == QLatin1String("[groups]"))
            return ReadGroups(i);
        if (head == QLatin1String("[known types]"))
            return ReadKnownTypes(i);
        if (head == QLatin1String("[browser-tips]"))
            return ReadBrowserTips(i);
        if (head == QLatin1String("[prefixed]"))
            return ReadPrefixed(i);
        // Any head that is no known section is a property, e.g. "[color]" defines the property
        // "color"; "[properties]" itself is skipped.
        return ReadProperty(m_lines.at(i - 1), i);
    }

    int SkipToEmpty(int i)
    {
        while (i < m_lines.size() && !m_lines.at(i).isEmpty())
            ++i;
        return i;
    }

    int ReadDefinition(int i)
    {
        for (; i < m_lines.size() && !m_lines.at(i).isEmpty(); ++i) {
            QString key, value;
            if (SkippedKeyLine(m_lines.at(i)) || !SplitKeyValue(m_lines.at(i), key, value))
                continue;
            ApplyDefinitionKey(key.toLower(), value);
            // Stops on the version line so Read sees the mismatch before any later key is applied.
            if (m_badVersion)
                return i;
        }
        return i;
    }

    void ApplyDefinitionKey(const QString &key, const QString &value)
    {
        if (key == QLatin1String("version")) {
            m_version = value;
            m_badVersion = !kAcceptedVersions.contains(value);
        } else if (key == QLatin1String("namedcolors")) {
            m_def.SupportsNamedColors = FlagValue(value);
        } else if (key == QLatin1String("systemcolors")) {
            m_def.SupportsSystemColors = FlagValue(value);
        } else if (key == QLatin1String("rgbcolors")) {
            m_def.SupportsRgbColors = FlagValue(value);
        } else if (key == QLatin1String("inheritvalue")) {
            m_def.SupportsInherit = FlagValue(value);
        } else if (key == QLatin1String("systemfonts")) {
            m_def.SupportsSystemFonts = FlagValue(value);
        } else if (key == QLatin1String("grayorgrey")) {
            m_def.SupportsGrayOrGrey = FlagValue(value);
        } else if (key == QLatin1String("css3pseudo")) {
            m_def.SupportsCss3Pseudo = FlagValue(value);
        } else if (key == QLatin1String("customproperties")) {
            m_def.SupportsCustomProperties = FlagValue(value);
        } else if (key == QLatin1String("varfunctions")) {
            m_def.SupportsVarFunctions = FlagValue(value);
        } else if (key == QLatin1String("mathfunctions")) {
            m_def.SupportsMathFunctions = FlagValue(value);
        } else if (key == QLatin1String("moderncolors")) {
            m_def.SupportsModernColors = FlagValue(value);
        } else if (key == QLatin1String("nesting")) {
            m_def.SupportsNesting = FlagValue(value);
        } else if (key == QLatin1String("engine")) {
            // SplitKeyValue already trimmed the value; lower case makes engine names compare
            // without regard to case.
            m_def.Engine = value.trimmed().toLower();
        }
        // "icon" belongs to the catalogue; other keys are ignored.
    }

    // "name=engine engine ..." lines: prefixed properties and who knows them.
    int ReadPrefixed(int i)
    {
        // Unlike most sections this one ends at the first line without "=", empty or not; a name
        // given twice keeps its last engines.
        for (; i < m_lines.size(); ++i) {
            QString key, value;
            if (!SplitKeyValue(m_lines.at(i), key, value))
                break;
            m_def.PrefixedProperties.insert(key.trimmed().toLower(), value.trimmed().toLower());
        }
        return i;
    }

    int ReadAtRules(int i)
    {
        for (; i < m_lines.size(); ++i) {
            QString key, value;
            if (!SplitKeyValue(m_lines.at(i), key, value))
                break;
            key = key.toLower();
            const bool on = FlagValue(value);
            // At-rule keys not listed here are ignored.
            if (key == QLatin1String("@font-face"))
                m_def.SupportsFontFace = on;
            else if (key == QLatin1String("@import"))
                m_def.SupportsImport = on;
            else if (key == QLatin1String("@media"))
                m_def.SupportsMedia = on;
            else if (key == QLatin1String("@page"))
                m_def.SupportsPage = on;
        }
        return i;
    }

    int ReadSelectors(int i)
    {
        // Grouping has no key here, so it stays as LoadFromFile set it.
        static const QHash<QString, TqsSelectorKind> kinds = {
            {QStringLiteral("class"), skClass},           {QStringLiteral("id"), skId},
            {QStringLiteral("contextual"), skContextual}, {QStringLiteral("child"), skChild},
            {QStringLiteral("sibling"), skSibling},       {QStringLiteral("attribute"), skAttribute},
            {QStringLiteral("universal"), skUniversal},
        };
        for (; i < m_lines.size(); ++i) {
            QString key, value;
            if (!SplitKeyValue(m_lines.at(i), key, value))
                break;
            const auto it = kinds.constFind(key.toLower());
            if (it == kinds.constEnd())
                continue;
            // Only "y" in any case turns a kind on; any other value, "yes" included, clears the
            // bit.
            if (value.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0)
                m_def.SelectorKinds |= it.value();
            else
                m_def.SelectorKinds &= TqsSelectorKinds(~it.value());
        }
        return i;
    }

    int ReadPseudo(int i)
    {
        for (; i < m_lines.size() && !m_lines.at(i).isEmpty(); ++i) {
            const QString pseudo = m_lines.at(i).trimmed().toLower();
            if (pseudo.isEmpty())
                continue;
            // A binary search into the sorted list keeps PseudoClasses sorted and free of
            // duplicates as lines arrive in any order.
            auto pos = std::lower_bound(m_def.PseudoClasses.begin(), m_def.PseudoClasses.end(), pseudo);
            if (pos == m_def.PseudoClasses.end() || *pos != pseudo)
                m_def.PseudoClasses.insert(pos, pseudo);
        }
        return i;
    }

    int ReadGroups(int i)
    {
        // Group lines are kept as written, untrimmed and with no comment handling.
        for (; i < m_lines.size() && !m_lines.at(i).isEmpty(); ++i)
            m_def.Groups << m_lines.at(i);
        return i;
    }

    int ReadKnownTypes(int i)
    {
        // The built-in types are added before the file's own each time this section appears.
        m_def.KnownTypes.AddBuiltInTypes();
        for (; i < m_lines.size() && !m_lines.at(i).isEmpty(); ++i) {
            QString name, pattern;
            if (SkippedKeyLine(m_lines.at(i)) || !SplitKeyValue(m_lines.at(i), name, pattern))
                continue;
            m_def.KnownTypes.AddType(name, pattern);
        }
        m_knownTypesRead = true;
        ComputeTypeNameLists();
        return i;
    }

    // The unit, system font and generic family names follow the types, so a
    // file that replaces <units> changes which lengths are valid.
    void ComputeTypeNameLists()
    {
        m_def.GetTypeAlternatives(QStringLiteral("<system-font>"), m_def.SystemFontNames);
        m_def.GetTypeAlternatives(QStringLiteral("<units>"), m_def.UnitNames);
        m_def.GetTypeAlternatives(QStringLiteral("<generic-family>"), m_def.GenericFamilies);
    }

    int ReadBrowserTips(int i)
    {
        // A message belongs to the latest "property" line and is used once; a message with no
        // pending property is dropped, and a property without a message is replaced by the next
        // one.
        QString pending;
        for (; i < m_lines.size() && !m_lines.at(i).isEmpty(); ++i) {
            QString key, value;
            if (!SplitKeyValue(m_lines.at(i), key, value))
                continue;
            key = key.toLower();
            if (key == QLatin1String("property")) {
                pending = value;
            } else if (key == QLatin1String("message") && !pending.isEmpty()) {
                m_def.BrowserTips << TqsBrowserTipRec{pending, value};
                pending.clear();
            }
        }
        return i;
    }

    int ReadProperty(const QString &head, int i)
    {
        TqsCssPropertyDef def;
        // "[color]" gives "color"; a head without a closing bracket keeps the rest of the line as
        // the name.
        def.Name = head.mid(1);
        if (def.Name.endsWith(QLatin1Char(']')))
            def.Name.chop(1);
        for (; i < m_lines.size() && !m_lines.at(i).isEmpty(); ++i) {
            QString key, value;
            if (SkippedKeyLine(m_lines.at(i)) || !SplitKeyValue(m_lines.at(i), key, value))
                continue;
            ApplyPropertyKey(def, key.toLower(), value);
        }
        // A property defined twice is appended twice; the index built later maps the name to the
        // first one.
        m_def.PropertyNames << def.Name;
        m_def.Properties << def;
        ++m_propertySections;
        return i;
    }

    static void ApplyPropertyKey(TqsCssPropertyDef &def, const QString &key, const QString &value)
    {
        if (key == QLatin1String("initial")) {
            def.Initial = value;
        } else if (key == QLatin1String("group")) {
            def.Group = value;
        } else if (key == QLatin1String("inherited")) {
            def.Inherited = FlagValue(value);
        } else if (key == QLatin1String("multiple")) {
            def.Multiple = FlagValue(value);
        } else if (key.startsWith(QLatin1String("value"))) {
            def.Values << TqsCssValueDef{value};
            def.ValueCount = int(def.Values.size());
            def.ValueText = def.ValueCount == 1 ? value : def.ValueText + QLatin1Char('|') + value;
            if (def.ValueCount > 1)
                def.Multiple = true;
        }
    }

    TqsStyleDefinition &m_def;
    const QStringList &m_lines;
    int m_propertySections = 0;
    bool m_knownTypesRead = false;
    QString m_version;
    bool m_badVersion = false;
};

bool TqsStyleDefinition::LoadFromFile(const QString &path, QString *errorMessage)
{
    QString error;
    const auto fail = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    // A missing file gives an empty message and leaves the previously loaded definition untouched,
    // since nothing is cleared before this check.
    if (!QFileInfo(path).isFile())
        return fail({});

    // From here the old contents are gone, so a later failure leaves the definition emptied rather
    // than as it was.
    Properties.clear();
    PropertyNames.clear();
    Groups.clear();
    BrowserTips.clear();
    PseudoClasses.clear();
    KnownTypes.Clear();
    SystemFontNames.clear();
    UnitNames.clear();
    GenericFamilies.clear();
    m_loadProblems.clear();
    m_compiled.clear();
    m_answers.clear();
    m_answerCount = 0;
    FileName = path;
    DisplayName = DefinitionDisplayName(path);
    // Reset so a "[selectors]" section starts from grouping and contextual selectors only.
    SelectorKinds = skGrouping | skContextual;

    QStringList lines;
    if (!ReadLines(path, lines, error))
        return fail(deftext::sDefinitionUnreadable.arg(DisplayName, error));
    // A file of fewer than two lines cannot hold a section head and a line under it.
    if (lines.size() < 2)
        return fail(deftext::sDefinitionUnreadable.arg(DisplayName, deftext::sReasonTooShort.toString()));

    TqsDefinitionReader reader(*this, lines);
    QString version;
    if (!reader.Read(version))
        return fail(deftext::sVersionMismatch.arg(DisplayName, version));
    if (!reader.ReadAnyProperty())
        return fail(deftext::sDefinitionUnreadable.arg(DisplayName, deftext::sReasonNoProperties.toString()));

    // Indexes are rebuilt before the patterns are checked, because the checks follow property
    // references while expanding.
    RebuildIndexes();
    CheckPatterns();
    // Listeners hear only of a successful load; every failure returns before this point.
    if (OnDefinitionLoaded)
        OnDefinitionLoaded(this);
    return true;
}

} // namespace skelmar
