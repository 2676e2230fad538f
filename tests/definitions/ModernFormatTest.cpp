// The optional "[definition]" keys for today's CSS: each one changes
// nothing in a file without it, and accepts its notation in a file with it.

#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The shared test definition, and a copy with every key switched on.
class ModernFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString source = test::FixturePath(QStringLiteral("definitions/fixtures/Test Level.def"));
        ASSERT_TRUE(plain.LoadFromFile(source));
        QByteArray text = test::ReadAll(source);
        text.replace("CSS3Pseudo=1", "CSS3Pseudo=1\nCustomProperties=1\nVarFunctions=1\nMathFunctions=1\n"
                                     "ModernColors=1\nNesting=1\nEngine=Blink");
        text += "\n[prefixed]\n-webkit-appearance=blink webkit\n";
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Modern Level.def"));
        ASSERT_TRUE(test::WriteAll(path, text));
        ASSERT_TRUE(modern.LoadFromFile(path));
    }
    bool Valid(const TqsStyleDefinition &def, const char *property, const char *value) const
    {
        QString message;
        return def.ValidateValue(QString::fromUtf8(property), QString::fromUtf8(value), message);
    }

    QTemporaryDir dir;
    TqsStyleDefinition plain;
    TqsStyleDefinition modern;
};

TEST_F(ModernFormatTest, KeysAreReadAndAbsentKeysStayOff)
{
    EXPECT_FALSE(plain.SupportsCustomProperties || plain.SupportsVarFunctions ||
                 plain.SupportsMathFunctions || plain.SupportsModernColors || plain.SupportsNesting);
    EXPECT_TRUE(plain.Engine.isEmpty());
    EXPECT_TRUE(plain.PrefixedProperties.isEmpty());
    EXPECT_TRUE(modern.SupportsCustomProperties && modern.SupportsVarFunctions &&
                modern.SupportsMathFunctions && modern.SupportsModernColors && modern.SupportsNesting);
    EXPECT_EQ(modern.Engine, QStringLiteral("blink"));
    EXPECT_EQ(modern.PrefixedProperties.value(QStringLiteral("-webkit-appearance")),
              QStringLiteral("blink webkit"));
    EXPECT_TRUE(modern.LoadProblems().isEmpty());
}

TEST_F(ModernFormatTest, EachNotationIsValidOnlyWithItsKey)
{
    struct Case
    {
        const char *property;
        const char *value;
    };
    const Case cases[] = {
        {"--brand-color", "#336699"},
        {"--anything", "{ a: b } 1px [x]"},
        {"color", "var(--brand-color)"},
        {"width", "var(--w, 10px)"},
        {"width", "env(safe-area-inset-left)"},
        {"width", "calc(100% - 2em)"},
        {"margin", "clamp(1px, 2vw, 3px) auto"},
        {"width", "min(10px, 5%)"},
        {"color", "rgb(0 0 0 / 50%)"},
        {"color", "hsl(120deg 50% 50%)"},
        {"color", "#0008"},
        {"color", "#11223344"},
        {"color", "oklch(70% 0.1 200)"},
        {"color", "color-mix(in srgb, red, blue)"},
        {"background-color", "currentcolor"},
        {"background-color", "transparent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.value);
        EXPECT_TRUE(modern.PropertyExists(QString::fromUtf8(c.property)) ||
                    !QByteArray(c.property).startsWith("--"));
        EXPECT_TRUE(Valid(modern, c.property, c.value));
        // The same file without the keys judges as it always did.
        if (!QByteArray(c.property).startsWith("--") && QByteArray(c.value) != "transparent") {
            EXPECT_FALSE(Valid(plain, c.property, c.value));
        }
    }
    EXPECT_FALSE(plain.PropertyExists(QStringLiteral("--brand-color")));
}

TEST_F(ModernFormatTest, TheKeysDoNotAcceptRealMistakes)
{
    const std::pair<const char *, const char *> mistakes[] = {
        {"color", "rgb(0 0 0 / 50%) bogus"},
        {"color", "#12345"},
        {"color", "notacolor"},
        {"width", "12qx"},
        {"color", "calc(1px + 2px)"}, // no number in a colour
        {"font-style", "clamp(1px, 2px, 3px)"},
    };
    for (const auto &[property, value] : mistakes)
        EXPECT_FALSE(Valid(modern, property, value)) << property << ": " << value;
    EXPECT_FALSE(modern.PropertyExists(QStringLiteral("--")));
    EXPECT_FALSE(modern.PropertyExists(QStringLiteral("bogus-property")));
}

} // namespace
