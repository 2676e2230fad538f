// Help topics, help maps, the property support file and the help contents.

#include "definitions/u_StyleDefinition.h"
#include "help/HelpMap.h"
#include "help/HelpSet.h"
#include "help/HelpTopics.h"
#include "help/PropertyHelp.h"
#include "help/PropertySupport.h"
#include "settings/Settings.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(HelpTopicsTest, TopicsMapToPagesWithForwardSlashes)
{
    // Topics with a page give a relative path with forward slashes and any anchor kept. Topic 6, a
    // negative number and a too-large one give an empty path.
    const std::pair<int, const char *> cases[] = {
        {0, "index.html"},
        {3, "Tutorial/index.html"},
        {50, "WDG CSS Reference/properties.html"},
        {51, "WDG CSS Reference/font/font-family.html"},
        {54, "WDG CSS Reference/units.html#color"},
        {59, "WDG CSS Reference/structure.html#comment"},
        {113, "Editing Style Sheets/Style-Inspector.html"},
        {149, "CSS Tips & Tricks/index.html"},
        {150, "Appendix/KeyboardShortcuts.html"},
        {165, "Site Reports/caserpt.html"},
        {6, ""},
        {-1, ""},
        {999, ""},
    };
    for (const auto &[topic, page] : cases)
        EXPECT_EQ(HelpTopicPath(topic), QString::fromUtf8(page)) << topic;
}

TEST(HelpTopicsTest, AddressesAndDrivePathsAreExternal)
{
    // A URL counts as external, and so does a path with a drive letter, with or without a
    // backslash after the colon. A relative page and an empty text do not.
    EXPECT_TRUE(IsExternalHelpPath(QStringLiteral("https://example.org/color")));
    EXPECT_TRUE(IsExternalHelpPath(QStringLiteral("C:\\help\\x.html")));
    EXPECT_TRUE(IsExternalHelpPath(QStringLiteral("c:x.html")));
    EXPECT_FALSE(IsExternalHelpPath(QStringLiteral("WDG CSS Reference/properties.html")));
    EXPECT_FALSE(IsExternalHelpPath(QString()));
}

class HelpFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Help maps are read from the help root, here a temporary folder the test writes into.
        settings.SetHelpRootDir(folder.path());
    }
    void Write(const QString &name, const QString &text)
    {
        ASSERT_TRUE(test::WriteAll(QDir(folder.path()).filePath(name), text.toUtf8()));
    }

    QTemporaryDir folder;
    Settings settings = Settings::InMemory();
};

TEST_F(HelpFolderTest, MapPlaceholdersBecomeHelpSetPages)
{
    // The map mixes placeholders: %WDGCSSROOT% with backslashes, %ROOT% from the root element and
    // %PROPNAME%. It also has a topic with no location and one with no name.
    Write(QStringLiteral("RefWDGCSS1.xml"),
          QStringLiteral("<book name=\"Our Reference\">\n"
                         "  <root location=\"https://example.org/css\"/>\n"
                         "  <topic name=\"font-family\" location=\"%WDGCSSROOT%\\font\\font-family.html\"/>\n"
                         "  <topic name=\"Color\" location=\"%ROOT%/%PROPNAME%.html\"/>\n"
                         "  <topic name=\"broken\"/>\n"
                         "  <topic location=\"nameless.html\"/>\n"));
    struct Case
    {
        const char *cssHelpDir;
        const char *property;
        const char *page;
    };
    // A Windows and a Unix CSS help folder, both ending in WDG CSS Reference, each turn
    // %WDGCSSROOT% into a path under the help root with forward slashes. Property names match in
    // any case. For color, %PROPNAME% takes the topic's own spelling, Color. A topic with no
    // location and an unmapped property give an empty page.
    const Case cases[] = {
        {"C:\\Program Files\\Skelmar\\Help\\WDG CSS Reference\\", "font-family",
         "WDG CSS Reference/font/font-family.html"},
        {"/usr/share/skelmar/help/WDG CSS Reference/", "FONT-FAMILY",
         "WDG CSS Reference/font/font-family.html"},
        {"/x/", "color", "https://example.org/css/Color.html"},
        {"/x/", "broken", ""},
        {"/x/", "margin", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        settings.SetCSSHelpDir(QString::fromUtf8(c.cssHelpDir));
        // A service is made for each case, after that case's CSS help folder is set.
        TqsPropertyHelpService service(settings);
        EXPECT_EQ(service.LookupPropertyHelp(QString::fromUtf8(c.property)), QString::fromUtf8(c.page));
    }
    // The title is the book element's name attribute.
    EXPECT_EQ(HelpMapTitle(QDir(folder.path()).filePath(QStringLiteral("RefWDGCSS1.xml"))),
              QStringLiteral("Our Reference"));
}

TEST_F(HelpFolderTest, PropertyHelpPageForEmptyKnownAndUnknownNames)
{
    Write(QStringLiteral("RefWDGCSS1.xml"),
          QStringLiteral("<topic name=\"color\" location=\"%WDGCSSROOT%\\colors\\color.html\"/>\n"));
    settings.SetCSSHelpDir(QDir(folder.path()).filePath(QStringLiteral("WDG CSS Reference/")));
    TqsPropertyHelpService service(settings);
    // An empty name gives the property index, and a padded name in any case still finds its topic.
    EXPECT_EQ(service.PropertyHelpPage(QString()).path, QStringLiteral("WDG CSS Reference/properties.html"));
    EXPECT_EQ(service.PropertyHelpPage(QStringLiteral("  Color ")).path,
              QStringLiteral("WDG CSS Reference/colors/color.html"));
    // An unknown property gives a local no-help page shown in the property window, not an empty
    // result.
    const TqsHelpPage unknown = service.PropertyHelpPage(QStringLiteral("zoom"));
    EXPECT_EQ(unknown.path, QStringLiteral("_hide_nohelp.html"));
    EXPECT_FALSE(unknown.external);
    EXPECT_EQ(unknown.window, QStringLiteral("CssPropertyWin"));
}

TEST_F(HelpFolderTest, OnlineSearchWritesAnEscapedPageAndLeavesTheMapSettingAlone)
{
    Write(QStringLiteral("RefWDGCSS1.xml"), QStringLiteral("<topic name=\"color\" location=\"c.html\"/>\n"));
    // The online map's topic name and book title hold markup characters, which the written page
    // must escape.
    Write(QStringLiteral("RefOnline.xml"),
          QStringLiteral("<book name=\"Web &lt;Docs&gt; (online)\">\n"
                         "<topic name=\"zoom<b>\" location=\"https://example.org/a b?x=\\\"1\\\"\"/>\n"));
    QTemporaryDir temp;
    TqsPropertyHelpService service(settings);
    // Pages for online topics are written to the folder this hook returns, here a temporary one.
    service.TempFolder = [&] { return temp.path(); };
    const TqsHelpPage page = service.PropertyHelpPage(QStringLiteral("zoom<b>"));
    ASSERT_TRUE(page.external);
    EXPECT_TRUE(page.path.startsWith(temp.path()));
    const QString html = QString::fromUtf8(test::ReadAll(page.path));
    // The raw name must not appear but its escaped form must, and the page leaves out the
    // "(online)" part of the book title.
    EXPECT_FALSE(html.contains(QStringLiteral("zoom<b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("zoom&lt;b&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("(online)")));
    // Falling back to the online map for one lookup does not change which map the settings name.
    EXPECT_EQ(settings.PropHelpMap(), QStringLiteral("RefWDGCSS1.xml"));
}

TEST(PropertySupportTest, LevelsFromTheFirstLetter)
{
    // Only the first letter counts, in any case: y, p and u give Supported, Partial and Unknown,
    // while n, X and an empty text give NotSupported.
    const std::pair<const char *, TqsSupportLevel> cases[] = {
        {"yes", TqsSupportLevel::Supported},   {"Y", TqsSupportLevel::Supported},
        {"partial", TqsSupportLevel::Partial}, {"u", TqsSupportLevel::Unknown},
        {"no", TqsSupportLevel::NotSupported}, {"X", TqsSupportLevel::NotSupported},
        {"", TqsSupportLevel::NotSupported},
    };
    for (const auto &[text, level] : cases)
        EXPECT_EQ(SupportLevelFromText(QString::fromUtf8(text)), level) << text;
}

TEST(PropertySupportTest, RecordsFromTheFileAndMissingKeysReadAsNotSupported)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("property.dat"));
    // The section [Color] is found for color, so section names match in any case; keys match the
    // same way, as safari shows.
    ASSERT_TRUE(test::WriteAll(path, "; comment\n[Color]\nCSS1=Y\nIE4=partial\nNS6=u\nO5=\nsafari=yes\n"));
    TqsPropertySupportFile file;
    file.SetFileName(path);
    TqsPropertySupportRec record;
    ASSERT_TRUE(file.GetPropertySupport(QStringLiteral("color"), record));
    EXPECT_EQ(record.Levels[0], TqsSupportLevel::Supported);     // CSS1
    EXPECT_EQ(record.Levels[1], TqsSupportLevel::NotSupported);  // CSS2 missing
    EXPECT_EQ(record.Levels[3], TqsSupportLevel::Partial);       // IE4
    EXPECT_EQ(record.Levels[8], TqsSupportLevel::Unknown);       // NS6
    EXPECT_EQ(record.Levels[11], TqsSupportLevel::NotSupported); // O5 empty
    EXPECT_EQ(record.Levels[13], TqsSupportLevel::NotSupported); // Firefox missing
    EXPECT_EQ(record.Levels[14], TqsSupportLevel::Supported);    // Safari, key in any case

    // A property with no section returns false and leaves the record equal to Empty().
    EXPECT_FALSE(file.GetPropertySupport(QStringLiteral("zoom"), record));
    EXPECT_EQ(record.Levels, TqsPropertySupportRec::Empty().Levels);

    // A changed file is read again.
    ASSERT_TRUE(test::WriteAll(path, "[zoom]\nIE55=Y\n"));
    // The same file object reads the rewritten contents without SetFileName being called again.
    EXPECT_TRUE(file.GetPropertySupport(QStringLiteral("ZOOM"), record));
    EXPECT_FALSE(file.GetPropertySupport(QStringLiteral("color"), record));
}

TEST(PropertySupportTest, TheShippedFileIsRead)
{
    TqsPropertySupportFile file;
    // The shipped file is found relative to the test binary's folder.
    file.SetFileName(test::BinDir() + QStringLiteral("/../data/cssdefs/property.dat"));
    TqsPropertySupportRec record;
    ASSERT_TRUE(file.GetPropertySupport(QStringLiteral("color"), record));
    EXPECT_EQ(record.Levels[0], TqsSupportLevel::Supported);
    // Today's browsers: color everywhere, a property of today only in them.
    EXPECT_EQ(record.Levels[12], TqsSupportLevel::Supported); // Chrome
    ASSERT_TRUE(file.GetPropertySupport(QStringLiteral("gap"), record));
    EXPECT_EQ(record.Levels[0], TqsSupportLevel::NotSupported); // CSS1
    EXPECT_EQ(record.Levels[14], TqsSupportLevel::Supported);   // Safari
}

TEST(HelpSetTest, ContentsIndexAndSearch)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("a")));
    // Load reads the contents tree and keyword index from helpset.json in the folder it is given.
    ASSERT_TRUE(test::WriteAll(root.filePath(QStringLiteral("helpset.json")),
                               R"({"contents":[{"title":"Start","page":"index.html","children":[
                                   {"title":"Colours","page":"a/colors.html"}]}],
                                   "index":[{"keyword":"zebra","page":"index.html"},
                                            {"keyword":"Apple","page":"a/colors.html"}]})"));
    ASSERT_TRUE(
        test::WriteAll(root.filePath(QStringLiteral("index.html")),
                       "<html><head><title>Start</title></head><body>Welcome &amp; hello</body></html>"));
    ASSERT_TRUE(
        test::WriteAll(root.filePath(QStringLiteral("a/colors.html")),
                       "<html><title>Colours</title><style>hello{}</style><p>Pick a colour</p></html>"));
    TqsHelpSet set;
    ASSERT_TRUE(set.Load(dir.path()));
    ASSERT_EQ(set.Contents().size(), 1);
    EXPECT_EQ(set.Contents()[0].children[0].page, QStringLiteral("a/colors.html"));
    ASSERT_EQ(set.Index().size(), 2);
    // The index comes back with Apple first, though the file lists zebra first.
    EXPECT_EQ(set.Index()[0].keyword, QStringLiteral("Apple"));

    // Search ignores case. Only index.html has both words in its text; colors.html has hello only
    // inside its style element.
    const auto hits = set.Search(QStringLiteral("HELLO welcome"));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].page, QStringLiteral("index.html"));
    // A hit carries the page's title as well as its path.
    EXPECT_TRUE(set.Search(QStringLiteral("pick colour"))[0].title == QStringLiteral("Colours"));
    EXPECT_TRUE(set.Search(QStringLiteral("hello{}")).isEmpty()); // style text is not page text

    TqsHelpSet missing;
    QString error;
    // A missing folder makes Load fail and fill in the error text.
    EXPECT_FALSE(missing.Load(root.filePath(QStringLiteral("nowhere")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

namespace {

QString ShippedHelpFolder()
{
    return test::BinDir() + QStringLiteral("/../data/help");
}

TEST(ShippedHelpTest, EveryTopicHasItsPage)
{
    TqsHelpSet set;
    ASSERT_TRUE(set.Load(ShippedHelpFolder()));
    // Each topic number, turned into a path and resolved through PageFile, must name an existing
    // file in the shipped help.
    for (int topic : HelpTopicNumbers())
        EXPECT_TRUE(QFileInfo::exists(set.PageFile(HelpTopicPath(topic)))) << topic;
}

TEST(ShippedHelpTest, EveryPropertyOfTheShippedDefinitionsHasAReferencePage)
{
    Settings settings = Settings::InMemory();
    settings.SetHelpRootDir(ShippedHelpFolder());
    // The CSS help folder is the WDG CSS Reference folder inside the shipped help.
    settings.SetCSSHelpDir(ShippedHelpFolder() + QStringLiteral("/WDG CSS Reference/"));
    TqsPropertyHelpService service(settings);
    TqsHelpSet set;
    ASSERT_TRUE(set.Load(ShippedHelpFolder()));
    // Each shipped .def file is loaded, and every property it names must map to a page that exists
    // in the shipped help.
    const QDir defs(test::BinDir() + QStringLiteral("/../data/cssdefs"));
    const QStringList files = defs.entryList({QStringLiteral("*.def")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        TqsStyleDefinition definition;
        ASSERT_TRUE(definition.LoadFromFile(defs.filePath(file))) << file.toStdString();
        for (const QString &property : definition.PropertyNames) {
            const QString page = service.LookupPropertyHelp(property);
            EXPECT_FALSE(page.isEmpty()) << property.toStdString();
            EXPECT_TRUE(QFileInfo::exists(set.PageFile(page))) << property.toStdString();
        }
    }
}

} // namespace
