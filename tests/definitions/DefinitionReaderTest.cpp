// Reading `.def` files: every section and key of the fixture, the load
// failures, and the problems reported for broken value types.

#include "common/TestSupport.h"
#include "definitions/DefinitionTexts.h"
#include "definitions/u_StyleDefinition.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Fixture(const QString &name)
{
    return test::FixturePath(QStringLiteral("definitions/fixtures/") + name);
}

class FixtureDefinition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(def.LoadFromFile(Fixture(QStringLiteral("Test Level.def")), &error))
            << error.toStdString();
    }
    TqsStyleDefinition def;
};

TEST_F(FixtureDefinition, ReadsDefinitionFlagsAndNames)
{
    EXPECT_EQ(def.DisplayName, QStringLiteral("Test Level"));
    EXPECT_TRUE(def.SupportsNamedColors);
    EXPECT_TRUE(def.SupportsSystemColors);
    EXPECT_TRUE(def.SupportsRgbColors);
    EXPECT_TRUE(def.SupportsInherit);
    EXPECT_TRUE(def.SupportsSystemFonts);
    EXPECT_TRUE(def.SupportsGrayOrGrey);
    EXPECT_TRUE(def.SupportsCss3Pseudo);
    EXPECT_TRUE(def.LoadProblems().isEmpty()) << def.LoadProblems().join('\n').toStdString();
}

TEST_F(FixtureDefinition, ReadsAtRulesAndSelectorKinds)
{
    EXPECT_TRUE(def.SupportsFontFace);
    EXPECT_TRUE(def.SupportsImport); // key written "@IMPORT"
    EXPECT_FALSE(def.SupportsMedia);
    EXPECT_TRUE(def.SupportsPage);
    // Grouping always; Contextual switched off by "N"; Sibling off by "no".
    EXPECT_EQ(def.SelectorKinds, skGrouping | skClass | skId | skChild | skAttribute | skUniversal);
}

TEST_F(FixtureDefinition, ReadsPseudoClassesSortedWithoutDuplicates)
{
    EXPECT_EQ(def.PseudoClasses, (QStringList{":first-line", ":hover", ":link"}));
    EXPECT_TRUE(def.IsPseudoSupported(QStringLiteral(":HOVER")));
    EXPECT_TRUE(def.IsPseudoSupported(QStringLiteral("::first-line"))); // CSS3Pseudo drops one colon
    EXPECT_FALSE(def.IsPseudoSupported(QStringLiteral(":visited")));
}

TEST_F(FixtureDefinition, ReadsGroupsPropertiesAndKeys)
{
    EXPECT_EQ(def.Groups, (QStringList{"Font", "Color and Background", "Box"}));
    EXPECT_EQ(def.PropertyNames.first(), QStringLiteral("color"));
    EXPECT_EQ(def.PropertyCount(), def.PropertyNames.size());
    EXPECT_FALSE(def.PropertyExists(QStringLiteral("this whole section is skipped")));

    TqsCssPropertyDef color;
    ASSERT_TRUE(def.FindProperty(QStringLiteral("COLOR"), &color));
    EXPECT_EQ(color.Initial, QStringLiteral("black"));
    EXPECT_EQ(color.Group, QStringLiteral("Color and Background"));
    EXPECT_TRUE(color.Inherited);
    EXPECT_FALSE(color.Multiple);
    EXPECT_EQ(color.ValueCount, 1);

    TqsCssPropertyDef margin;
    ASSERT_TRUE(def.FindProperty(QStringLiteral("margin"), &margin));
    EXPECT_EQ(margin.ValueCount, 4);
    EXPECT_TRUE(margin.Multiple) << "a second value line makes a property multiple";
    EXPECT_EQ(margin.ValueText, QStringLiteral("<length>|<percentage>|auto|<length>|<percentage>|auto|"
                                               "<length>|<percentage>|auto|<length>|<percentage>|auto"));
    EXPECT_EQ(def.PropertyGroup(QStringLiteral("Width")), QStringLiteral("Box"));
    EXPECT_EQ(def.PropertyInitialValue(QStringLiteral("background-color")), QStringLiteral("transparent"));
    EXPECT_TRUE(def.PropertyGroup(QStringLiteral("nothing")).isEmpty());
}

TEST_F(FixtureDefinition, InstallsBuiltInTypesThenFileTypes)
{
    EXPECT_TRUE(def.IsKnownType(QStringLiteral("<LENGTH>")));
    EXPECT_TRUE(def.IsKnownType(QStringLiteral("<system-font>")));
    EXPECT_TRUE(def.IsKnownType(QStringLiteral("<border-style>")));
    EXPECT_FALSE(def.IsKnownType(QStringLiteral("<color>"))) << "colours are tested, not matched";
    EXPECT_EQ(def.UnitNames, (QStringList{"pt", "in", "pc", "mm", "cm", "px", "em", "ex"}));
    EXPECT_EQ(def.SystemFontNames,
              (QStringList{"caption", "icon", "menu", "message-box", "small-caption", "status-bar"}));
    EXPECT_EQ(def.GenericFamilies, (QStringList{"serif", "sans-serif", "cursive", "fantasy", "monospace"}));
}

TEST_F(FixtureDefinition, ReadsBrowserTipsInPairs)
{
    ASSERT_EQ(def.BrowserTips.size(), 2);
    QStringList messages;
    EXPECT_TRUE(def.GetBrowserTips(QStringLiteral("margin"), messages));
    EXPECT_EQ(messages, QStringList{"Tip about border and margin."});
    messages.clear();
    EXPECT_TRUE(def.GetBrowserTips(QStringLiteral("color"), messages));
    EXPECT_EQ(messages, QStringList{"Tip about color."});
    messages.clear();
    // "border" is a piece of "border|margin", but "order" only a substring.
    EXPECT_FALSE(def.GetBrowserTips(QStringLiteral("order"), messages));
}

TEST(DefinitionLoading, LoadedEventFiresOnlyOnSuccess)
{
    TqsStyleDefinition def;
    int fired = 0;
    def.OnDefinitionLoaded = [&](TqsStyleDefinition *sender) {
        EXPECT_EQ(sender, &def);
        ++fired;
    };
    EXPECT_FALSE(def.LoadFromFile(Fixture(QStringLiteral("No Properties.def"))));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(def.LoadFromFile(Fixture(QStringLiteral("Test Level.def"))));
    EXPECT_EQ(fired, 1);
}

TEST(DefinitionLoading, FailuresSayWhy)
{
    struct Case
    {
        const char *file;
        QString message;
    };
    const Case cases[] = {
        {"Bad Version.def",
         deftext::sVersionMismatch.arg(QStringLiteral("Bad Version"), QStringLiteral("3.0"))},
        {"Too Short.def", deftext::sDefinitionUnreadable.arg(QStringLiteral("Too Short"),
                                                             deftext::sReasonTooShort.toString())},
        {"No Properties.def", deftext::sDefinitionUnreadable.arg(QStringLiteral("No Properties"),
                                                                 deftext::sReasonNoProperties.toString())},
        {"Missing.def", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TqsStyleDefinition def;
        QString error = QStringLiteral("unchanged");
        EXPECT_FALSE(def.LoadFromFile(Fixture(QString::fromLatin1(c.file)), &error));
        EXPECT_EQ(error, c.message);
    }
}

// A file that defines no types of its own (no "[known types]" section, or
// an empty one) gets the built-in types and their unit, system font and
// generic family names, so its lengths are checked like everyone else's.
TEST(DefinitionLoading, WithoutOwnTypesTheBuiltInTypesApply)
{
    struct Case
    {
        const char *name;
        const char *text;
    };
    const Case cases[] = {
        {"NoSection", "[definition]\r\nversion=1.5\r\n\r\n[width]\r\nvalue1=<length>|auto\r\n"},
        {"EmptySection", "[definition]\r\nversion=1.5\r\n\r\n[known types]\r\n\r\n"
                         "[width]\r\nvalue1=<length>|auto\r\n"},
        {"OnlyComments", "[known types]\r\n' nothing here\r\n\r\n[width]\r\nvalue1=<length>|auto\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Plain.def"));
        ASSERT_TRUE(test::WriteAll(path, c.text));
        TqsStyleDefinition def;
        ASSERT_TRUE(def.LoadFromFile(path));
        EXPECT_TRUE(def.LoadProblems().isEmpty()) << def.LoadProblems().join('\n').toStdString();
        EXPECT_TRUE(def.IsKnownType(QStringLiteral("<length>")));
        EXPECT_EQ(def.UnitNames, (QStringList{"pt", "in", "pc", "mm", "cm", "px", "em", "ex"}));
        EXPECT_TRUE(def.IsGenericFamily(QStringLiteral("serif")));
        EXPECT_TRUE(def.IsSystemFont(QStringLiteral("caption")));

        QString message;
        EXPECT_TRUE(def.ValidateValue(QStringLiteral("width"), QStringLiteral("12px"), message))
            << message.toStdString();
        EXPECT_TRUE(def.ValidateValue(QStringLiteral("width"), QStringLiteral("0"), message));
        EXPECT_TRUE(def.ValidateValue(QStringLiteral("width"), QStringLiteral("auto"), message));
        EXPECT_FALSE(def.ValidateValue(QStringLiteral("width"), QStringLiteral("12pz"), message));
        EXPECT_EQ(message, deftext::sBadLengthUnit.arg(QStringLiteral("pz")));
    }
}

TEST(DefinitionLoading, SectionHeadWithoutEmptyLineBelongsToThePreviousSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Glued.def"));
    ASSERT_TRUE(test::WriteAll(path, "[groups]\nBox\n[width]\nvalue1=auto\n\n[height]\nvalue1=auto\n"));
    TqsStyleDefinition def;
    ASSERT_TRUE(def.LoadFromFile(path));
    EXPECT_EQ(def.Groups, (QStringList{"Box", "[width]", "value1=auto"}));
    EXPECT_FALSE(def.PropertyExists(QStringLiteral("width")));
    EXPECT_TRUE(def.PropertyExists(QStringLiteral("height")));
}

// A type or property that refers to itself, directly or through another,
// must neither hang nor overflow the stack; the load names the culprits.
TEST(DefinitionLoading, SelfReferringTypesAreReportedAndMatchNothing)
{
    TqsStyleDefinition def;
    ASSERT_TRUE(def.LoadFromFile(Fixture(QStringLiteral("Recursive.def"))));
    const QStringList &problems = def.LoadProblems();
    EXPECT_TRUE(problems.contains(
        deftext::sTypeRecursive.arg(QStringLiteral("<loop>"), QStringLiteral("Recursive"))));
    EXPECT_TRUE(problems.contains(
        deftext::sTypeRecursive.arg(QStringLiteral("<self>"), QStringLiteral("Recursive"))));
    EXPECT_TRUE(problems.contains(
        deftext::sPropertyRecursive.arg(QStringLiteral("selfish"), QStringLiteral("Recursive"))));

    bool overflow = false;
    EXPECT_TRUE(def.ExpandPattern(QStringLiteral("<loop>"), nullptr, &overflow).isEmpty());
    EXPECT_TRUE(overflow);
    QString message;
    EXPECT_FALSE(def.ValidateValue(QStringLiteral("looping"), QStringLiteral("a"), message));
    EXPECT_EQ(message, deftext::sNotValidValue.arg(QStringLiteral("a"), QStringLiteral("looping")));
    EXPECT_FALSE(def.ValidateValue(QStringLiteral("selfish"), QStringLiteral("none"), message))
        << "the whole value text is one pattern, and it never ends";
    EXPECT_TRUE(def.ValidateValue(QStringLiteral("fine"), QStringLiteral("12px"), message))
        << message.toStdString();

    TqsCssDisplayValueArray values;
    def.GetDisplayValues(QStringLiteral("<selfish>"), 0, values);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.first().Text, QStringLiteral("none"));
}

TEST(DefinitionLoading, PatternTheEngineRejectsIsReportedWithFileAndType)
{
    TqsStyleDefinition def;
    ASSERT_TRUE(def.LoadFromFile(Fixture(QStringLiteral("Bad Regex.def"))));
    ASSERT_EQ(def.LoadProblems().size(), 1) << def.LoadProblems().join('\n').toStdString();
    const QString problem = def.LoadProblems().first();
    EXPECT_TRUE(problem.startsWith(
        deftext::sTypeBadPattern.arg(QStringLiteral("<broken>"), QStringLiteral("Bad Regex"), QString())))
        << problem.toStdString();
    EXPECT_GT(problem.size(), deftext::sTypeBadPattern.size()) << "the engine's reason follows";
    QString message;
    EXPECT_FALSE(def.ValidateValue(QStringLiteral("uses-broken"), QStringLiteral("abc"), message));
    EXPECT_TRUE(def.ValidateValue(QStringLiteral("width"), QStringLiteral("auto"), message));
}

} // namespace

namespace {

// Definition files no author writes. Each loads or is refused with
// a message that is true and short.
QString WriteDefinition(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name + QStringLiteral(".def"));
    EXPECT_TRUE(test::WriteAll(path, text));
    return path;
}

TEST(DefinitionLoading, AFileThatIsNoTextIsRefused)
{
    QTemporaryDir dir;
    QByteArray random;
    for (int i = 0; i < 4096; ++i)
        random += char((i * 7919 + 13) % 256);
    const QByteArray cases[] = {
        random,
        // The structure of a definition, with a NUL inside.
        QByteArray("[definition]\nversion=2.5\n\n[width]\nvalue1=auto") + '\0' + "x\n",
        "[width]\nvalue1=auto\x01\n",
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.left(40).toHex().toStdString());
        TqsStyleDefinition def;
        QString error;
        EXPECT_FALSE(def.LoadFromFile(WriteDefinition(dir, QStringLiteral("Binary"), bytes), &error));
        EXPECT_EQ(error, deftext::sDefinitionUnreadable.arg(QStringLiteral("Binary"),
                                                            deftext::sReasonNotText.toString()));
    }
}

TEST(DefinitionLoading, LoadProblemsAreTrueAndShort)
{
    QTemporaryDir dir;
    // A long list of alternatives refers to nothing: it is too large, it does
    // not refer to itself.
    const QByteArray longType = "<long>=" + QByteArray("abcdefgh|").repeated(4000) + "z\n";
    TqsStyleDefinition def;
    ASSERT_TRUE(def.LoadFromFile(WriteDefinition(
        dir, QStringLiteral("Long"), "[known types]\n" + longType + "\n[width]\nvalue1=<long>\n")));
    EXPECT_EQ(def.LoadProblems(),
              QStringList{deftext::sTypeTooLarge.arg(QStringLiteral("<long>"), QStringLiteral("Long"),
                                                     QString::number(kMaxExpandedLength),
                                                     QString::number(kMaxExpansionSteps))});

    // A value the engine rejects, a megabyte long, is quoted cut short.
    const QByteArray hugeValue = "(" + QByteArray(1024 * 1024, 'x');
    TqsStyleDefinition huge;
    ASSERT_TRUE(huge.LoadFromFile(
        WriteDefinition(dir, QStringLiteral("Huge"), "[width]\nvalue1=" + hugeValue + "\n")));
    ASSERT_EQ(huge.LoadProblems().size(), 1);
    EXPECT_LT(huge.LoadProblems().first().size(), 1000);
    EXPECT_TRUE(huge.LoadProblems().first().contains(deftext::sCutMark));

    // Hundreds of broken properties: the first ones, then a count.
    QByteArray many;
    for (int i = 0; i < 100; ++i)
        many += "[p" + QByteArray::number(i) + "]\nvalue1=(" + QByteArray::number(i) + "\n\n";
    TqsStyleDefinition broken;
    ASSERT_TRUE(broken.LoadFromFile(WriteDefinition(dir, QStringLiteral("Many"), many)));
    ASSERT_EQ(broken.LoadProblems().size(), 21);
    EXPECT_EQ(broken.LoadProblems().last(),
              deftext::sMoreLoadProblems.arg(QStringLiteral("80"), QStringLiteral("Many")));
}

} // namespace
