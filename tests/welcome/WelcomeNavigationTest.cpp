// The welcome wizard without widgets: page moves and labels, what the keys
// mean where, the help topics, and what the choices store.
#include "welcome/WelcomeNavigation.h"
#include "welcome/WelcomeChoices.h"

#include "common/TestSupport.h"
#include "layouts/LayoutStore.h"
#include "preview/u_PreviewFiles.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

// Before any page, Current is -1. Show returns true only when the page changes. Out-of-range pages
// are clamped: 99 goes to kLastPage and -5 to 0, while Previous on page 0 and Next on the last
// page report no move.
TEST(WelcomeNavigation, PagesAreClampedAndARepeatedPageIsNoMove)
{
    TqsWelcomeNavigation nav;
    EXPECT_EQ(nav.Current(), -1);
    EXPECT_TRUE(nav.Show(0));
    EXPECT_FALSE(nav.Show(0));
    EXPECT_FALSE(nav.Previous()); // below the first page is the first page
    EXPECT_EQ(nav.Current(), 0);
    EXPECT_TRUE(nav.Show(99));
    EXPECT_EQ(nav.Current(), welcome::kLastPage);
    EXPECT_FALSE(nav.Next());
    EXPECT_TRUE(nav.Show(-5));
    EXPECT_EQ(nav.Current(), 0);
    EXPECT_TRUE(nav.Next());
    EXPECT_EQ(nav.Current(), 1);
}

TEST(WelcomeNavigation, LabelsPerPage)
{
    for (int page = 0; page <= welcome::kLastPage; ++page) {
        SCOPED_TRACE(page);
        // Page 0 has Previous disabled, and offers Skip and a blinking Next. Page 6, the last
        // here, shows Finish instead of Next.
        const TqsWelcomeLabels labels = WelcomeLabels(page);
        EXPECT_EQ(labels.previousEnabled, page != 0);
        EXPECT_EQ(labels.finish, page == 6);
        EXPECT_EQ(labels.next, page != 6);
        EXPECT_EQ(labels.skip, page == 0);
        EXPECT_EQ(labels.blinkNext, page == 0);
    }
}

TEST(WelcomeNavigation, KeysDependOnPageAndFocus)
{
    using K = TqsWelcomeKey;
    using F = TqsWelcomeFocus;
    // Each case gives a page, a typed letter and the control with focus, and the key the wizard
    // must take it as.
    struct Case
    {
        int page;
        char letter;
        F focus;
        K expected;
    };
    // Letters match in either case. Each letter works only on pages where its button applies: n
    // except on the last page, p except on the first, f only on the last, s only on the first.
    // With focus on any control other than the page, the letter is left alone.
    const Case cases[] = {
        {0, 'n', F::Page, K::Next},
        {0, 'N', F::Page, K::Next},
        {5, 'n', F::Page, K::Next},
        {6, 'n', F::Page, K::None},
        {0, 'p', F::Page, K::None},
        {1, 'P', F::Page, K::Previous},
        {6, 'p', F::Page, K::Previous},
        {6, 'f', F::Page, K::Finish},
        {5, 'F', F::Page, K::None},
        {0, 's', F::Page, K::Skip},
        {0, 'S', F::Page, K::Skip},
        {1, 's', F::Page, K::None},
        {0, 'x', F::Page, K::None},
        // Where the letter is typed or used by the control, it is left alone.
        {4, 'n', F::EditField, K::None},
        {1, 'n', F::Definition, K::None},
        {5, 'p', F::List, K::None},
        {0, 's', F::Button, K::None},
        {6, 'f', F::EditField, K::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.letter << " " << int(c.focus));
        EXPECT_EQ(WelcomeLetterKey(c.page, QChar::fromLatin1(c.letter), c.focus), c.expected);
    }
    // Enter means Next on every page but the last, where it means Finish.
    for (int page = 0; page < welcome::kLastPage; ++page)
        EXPECT_EQ(WelcomeEnterKey(page), K::Next) << page;
    EXPECT_EQ(WelcomeEnterKey(welcome::kLastPage), K::Finish);
}

TEST(WelcomeNavigation, HelpTopicsAndLinks)
{
    // The array is indexed by page number; the first and last pages expect topic 0.
    const int topics[] = {0, 136, 133, 134, 119, 116, 0};
    for (int page = 0; page <= welcome::kLastPage; ++page)
        EXPECT_EQ(WelcomeHelpTopic(page), topics[page]) << page;
    // Each known link name maps to one link, and any other name gives None.
    EXPECT_EQ(WelcomeLinkOf(u"tutorial"), TqsWelcomeLink::Tutorial);
    EXPECT_EQ(WelcomeLinkOf(u"next"), TqsWelcomeLink::NextPage);
    EXPECT_EQ(WelcomeLinkOf(u"support"), TqsWelcomeLink::Support);
    EXPECT_EQ(WelcomeLinkOf(u"faq"), TqsWelcomeLink::Faq);
    EXPECT_EQ(WelcomeLinkOf(u"tshome"), TqsWelcomeLink::Home);
    EXPECT_EQ(WelcomeLinkOf(u"elsewhere"), TqsWelcomeLink::None);
    // Layout choices 0 to 2 map to these stored layout names.
    EXPECT_EQ(WelcomeLayoutName(0), QStringLiteral("Beginner"));
    EXPECT_EQ(WelcomeLayoutName(1), QStringLiteral("Default"));
    EXPECT_EQ(WelcomeLayoutName(2), QStringLiteral("Minimal"));
}

// Without Current.skl in the layouts folder, the user counts as new. Preparing sets the startup
// action from 2 to 0 and the starting layout to Beginner.
TEST(WelcomeChoices, OpeningChoosesABlankSheetAndTheBeginnerLayoutOnlyForANewUser)
{
    QTemporaryDir dir;
    Settings settings = Settings::InMemory();
    settings.SetLayouts(dir.path());
    settings.SetStartupAction(2);
    PrepareWelcomeChoices(settings);
    EXPECT_EQ(settings.StartupAction(), 0);
    EXPECT_EQ(settings.StartingLayout(), QStringLiteral("Beginner"));

    // A user with a session layout of his own keeps it.
    ClearStartingLayout(settings);
    // The starting layout was cleared first, so an empty layout afterwards shows that preparing
    // chose nothing, because Current.skl now exists.
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("Current.skl")), "[Layout]\n"));
    PrepareWelcomeChoices(settings);
    EXPECT_TRUE(settings.StartingLayout().isEmpty());

    ChooseWelcomeLayout(settings, QStringLiteral("Minimal"));
    EXPECT_EQ(settings.StartingLayout(), QStringLiteral("Minimal"));
}

TEST(WelcomeChoices, ForgettingTheRestoreListRemovesItWhole)
{
    // The key holds a value and an ActiveFiles subkey. Forgetting must remove the key with its
    // subkey.
    const QString key = SettingsRootKey() + QStringLiteral("\\RestoreFiles");
    ASSERT_TRUE(RegWriteString(key, QStringLiteral("/a.css"), QString()));
    ASSERT_TRUE(
        RegWriteString(key + QStringLiteral("\\ActiveFiles"), QStringLiteral("0"), QStringLiteral("/a.css")));
    ForgetRestoreFiles();
    EXPECT_FALSE(RegKeyExists(key));
}

TEST(WelcomeChoices, SamplePreviewIsOfferedOnlyWithoutPreviewFiles)
{
    QTemporaryDir dir;
    Settings settings = Settings::InMemory();
    settings.SetPreviewFileDir(dir.path());
    // The preview list starts empty. The sample is simple.htm in the preview folder and is offered
    // only if that file exists.
    ASSERT_TRUE(SavePreviewFiles({}));
    const QString sample = QDir(dir.path()).filePath(QStringLiteral("simple.htm"));

    // Not there: nothing is added.
    OfferSamplePreviewFile(settings);
    // The sample file does not exist yet, so nothing is added.
    EXPECT_EQ(GetPreviewFileCount(), 0);

    ASSERT_TRUE(WriteAll(sample, "<html></html>"));
    OfferSamplePreviewFile(settings);
    QStringList files;
    GetPreviewFiles(files);
    EXPECT_EQ(files, QStringList{sample});
    EXPECT_EQ(settings.BrowsePreviewFile(), sample);

    // A chosen document stays the current one.
    ASSERT_TRUE(SavePreviewFiles({}));
    // With an empty list the sample may be offered, but a browse file that is already set stays
    // the current one.
    settings.SetBrowsePreviewFile(QStringLiteral("/mine.html"));
    OfferSamplePreviewFile(settings);
    EXPECT_EQ(settings.BrowsePreviewFile(), QStringLiteral("/mine.html"));
    // With preview files configured nothing is offered.
    ASSERT_TRUE(SavePreviewFiles({QStringLiteral("/other.html")}));
    // With a preview file already listed, the list is left exactly as it was.
    OfferSamplePreviewFile(settings);
    GetPreviewFiles(files);
    EXPECT_EQ(files, QStringList{QStringLiteral("/other.html")});
}

TEST(WelcomeChoices, ThePreviewDocumentIsAlsoAPreviewFile)
{
    Settings settings = Settings::InMemory();
    ASSERT_TRUE(SavePreviewFiles({}));
    // The path is trimmed, stored as the browse file and added to the preview files. Setting an
    // empty path clears the browse file but leaves the list entry in place.
    SetWelcomePreviewFile(settings, QStringLiteral("  /site/index.html "));
    EXPECT_EQ(settings.BrowsePreviewFile(), QStringLiteral("/site/index.html"));
    QStringList files;
    GetPreviewFiles(files);
    EXPECT_EQ(files, QStringList{QStringLiteral("/site/index.html")});
    SetWelcomePreviewFile(settings, QString());
    EXPECT_TRUE(settings.BrowsePreviewFile().isEmpty());
    GetPreviewFiles(files);
    EXPECT_EQ(files, QStringList{QStringLiteral("/site/index.html")});
}
