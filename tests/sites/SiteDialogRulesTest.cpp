// The New Site dialog's checks in their order, and the Link Wizard's filter keys.
#include "SiteTestFixture.h"

#include "sites/SiteDialogRules.h"
#include "sites/SitesTexts.h"

#include <QDir>

using namespace skelmar;
using skelmar::test::FakePrompt;
using skelmar::test::SiteTest;

namespace {

// Runs CheckNewSite against the fixture's sites folder and fake prompt. SetUp gives it a real root
// folder and one site already named "Existing".
class NewSiteChecks : public SiteTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Root()));
        // This folder is what makes the name "Existing" count as taken in
        // AnExistingNameAsksUnlessRecreating; without it the overwrite question never comes up.
        ASSERT_TRUE(QDir().mkpath(Sites() + "Existing"));
    }
    TqsNewSiteField Check(const QString &name, const QString &root, bool recreating = false)
    {
        return CheckNewSite({name, root, recreating}, Sites(), prompt);
    }
};

// Each case breaks exactly one check while the checks before it pass, so the returned field and
// its single message show which check runs and in what order.
TEST_F(NewSiteChecks, EachFailureNamesItsFieldWithItsMessage)
{
    struct Case
    {
        QString name;
        QString root;
        TqsNewSiteField field;
        QStringView message;
    };
    // The missing folder sits inside the real root, so only its existence fails, not its form.
    const QString missing = Root() + "nowhere/";
    const Case cases[] = {
        {"", "", TqsNewSiteField::Name, sitetexts::sSiteNameEmpty},
        {"a/b", Root(), TqsNewSiteField::Name, sitetexts::sSiteNameCharacters},
        {"a\"b", Root(), TqsNewSiteField::Name, sitetexts::sSiteNameCharacters},
        {".hidden", Root(), TqsNewSiteField::Name, sitetexts::sSiteNameLeading},
        {"MySite", "", TqsNewSiteField::RootFolder, sitetexts::sEnterRootFolder},
        {"MySite", missing, TqsNewSiteField::RootFolder, sitetexts::sRootFolderMissing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.root.toStdString());
        // Cleared each round so that each case must show exactly one message of its own, not one
        // left over from an earlier case.
        prompt.messages.clear();
        EXPECT_EQ(Check(c.name, c.root), c.field);
        EXPECT_EQ(prompt.messages, QStringList{c.message.toString()});
    }
    // A valid name with an existing root returns None and shows no message at all.
    prompt.messages.clear();
    EXPECT_EQ(Check("MySite", Root()), TqsNewSiteField::None);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// The queued answer decides the overwrite question: No keeps the Name field flagged, and Yes lets
// the taken name through.
TEST_F(NewSiteChecks, AnExistingNameAsksUnlessRecreating)
{
    prompt.answers = {PromptAnswer::No};
    EXPECT_EQ(Check("Existing", Root()), TqsNewSiteField::Name);
    EXPECT_EQ(prompt.questions, QStringList{sitetexts::sOverwriteSite.toString()});
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_EQ(Check("Existing", Root()), TqsNewSiteField::None);
    prompt.questions.clear();
    // With recreating set, no question is asked, so the taken name passes without any queued
    // answer.
    EXPECT_EQ(Check("Existing", Root(), true), TqsNewSiteField::None);
    EXPECT_TRUE(prompt.questions.isEmpty());
    // The name is checked before the root folder.
    prompt.answers = {PromptAnswer::No};
    // An empty root alone would fail as RootFolder, but the refused overwrite is reported first.
    EXPECT_EQ(Check("Existing", ""), TqsNewSiteField::Name);
}

TEST(SiteDialogRules, NameComesFromTheRootFoldersLastPart)
{
    // Trailing separators are dropped first, and both slash and backslash count as separators.
    EXPECT_EQ(SiteNameFromFolder("/web/MySite/"), "MySite");
    EXPECT_EQ(SiteNameFromFolder("/web/MySite"), "MySite");
    EXPECT_EQ(SiteNameFromFolder("C:\\Web\\MySite\\"), "MySite");
}

TEST(SiteDialogRules, MappingNeedsBothParts)
{
    // When both parts are given, each is trimmed of surrounding spaces.
    EXPECT_EQ(CleanMapping(" /srv/www/ ", " http://localhost/ ").MapTo, "http://localhost/");
    EXPECT_EQ(CleanMapping(" /srv/www/ ", " http://localhost/ ").MapFrom, "/srv/www/");
    // A blank part empties the other one too: a mapping is kept only when both sides have text.
    EXPECT_TRUE(CleanMapping("/srv/www/", "  ").MapFrom.isEmpty());
    EXPECT_TRUE(CleanMapping("", "http://localhost/").MapTo.isEmpty());
}

TEST(SiteDialogRules, FilterTakesExtensionsAndSeparatorsOnly)
{
    // Letters, digits, semicolons, underscores and hyphens are accepted, enough for lists of
    // extensions such as htm;html.
    for (QChar c : QStringLiteral("htmlHTM09;_-"))
        EXPECT_TRUE(LinkFilterAcceptsChar(c)) << QString(c).toStdString();
    // Spaces, wildcards, dots, quotes and path characters are all refused.
    for (QChar c : QStringLiteral(" *.\"/:<>?\\|"))
        EXPECT_FALSE(LinkFilterAcceptsChar(c)) << QString(c).toStdString();
}

} // namespace
