// The command-line grammar, run against a made-up file system so the cases can
// name paths such as /proc/x.css without depending on the machine.
#include "base/CommandLine.h"
#include "common/TestSupport.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The fake disk's files. /proc, /var, /opt and /n begin with a slash and a switch letter, so the
// cases can check that an existing path counts as a document. The blank in "My Sheet.css", the
// mixed-case "Index.HTML", the accented folder and "c++.css" serve the quoting, case, decoding and
// plus-sign cases.
const QSet<QString> kFiles = {
    QStringLiteral("/home/ann/site/a.css"),
    QStringLiteral("/home/ann/site/My Sheet.css"),
    QStringLiteral("/home/ann/site/Index.HTML"),
    QStringLiteral("/proc/x.css"),
    QStringLiteral("/var/www/a.css"),
    QStringLiteral("/opt/site/b.css"),
    QStringLiteral("/n/notes.css"),
    QStringLiteral("/home/ann/site/css/v1/c.css"),
    QStringLiteral("/home/ann/ü ä/é.css"),
    QStringLiteral("/home/ann/site/c++.css"),
};
// The working folder and /opt are the only folders. With "/opt" the "ExistingFolderIsNotASwitch"
// case expects no document, because a folder is not a file.
const QSet<QString> kFolders = {QStringLiteral("/home/ann/site"), QStringLiteral("/opt")};

// Makes an environment whose working folder is /home/ann/site and whose lookup is an exact string
// match. The match is case-sensitive, so "INDEX.html" comes back as None while "Index.HTML" is a
// File. The relative cases expect each name to be resolved against the working folder before it is
// looked up.
CommandLineEnvironment FakeDisk()
{
    return {QStringLiteral("/home/ann/site"), [](const QString &path) {
                // Files are checked before folders. A path in neither set is None, and the cases
                // expect the parser to drop such documents, as in "MissingFileIgnored".
                if (kFiles.contains(path))
                    return PathKind::File;
                return kFolders.contains(path) ? PathKind::Folder : PathKind::None;
            }};
}

// Flattens the opens into one list, prefixing each with "doc:" or "web:", so a single list
// comparison checks order, kind and target together. Any kind other than Document is labelled
// "web:".
QStringList Documents(const CommandLineActions &actions)
{
    QStringList result;
    for (const CommandLineOpen &open : actions.opens)
        result.append(
            (open.kind == CommandLineOpen::Kind::Document ? QStringLiteral("doc:") : QStringLiteral("web:")) +
            open.target);
    return result;
}

// One row of the grammar table: the command text, a name that gtest uses as the case name, and
// every outcome expected from parsing it.
struct GrammarCase
{
    const char *name;
    const char *text;
    // The expected opens in the form Documents() produces, in the order they must appear.
    QStringList opens;
    const char *preview; // nullptr: no /p given
    const char *html;    // nullptr: no /o given
    // The expected styleCheck flag; deleteRecords, on the next line, is the expected
    // deleteRestoreRecords flag.
    bool check;
    bool deleteRecords;
};

// Some rows need tracing. In "UnquotedNameWithBlanksAsWholeText" the whole text names an existing
// file, so it opens as one document, although its two blank-separated halves exist nowhere.
// "/P-Index.HTML" and "/pGone.htm" show that the switch letter may be upper case and that the
// separator may be a dash or nothing. "Gone.htm" stays unresolved because the file is missing. In
// "x/v" a /v inside a token still sets styleCheck. In "FileAddressPlusIsLiteral" the '+' is not
// decoded to a blank.
const GrammarCase kCases[] = {
    {"Empty", "   ", {}, nullptr, nullptr, false, false},
    {"AbsoluteFile", "/home/ann/site/a.css", {"doc:/home/ann/site/a.css"}, nullptr, nullptr, false, false},
    {"RelativeFileResolvedAgainstWorkingFolder",
     "a.css",
     {"doc:/home/ann/site/a.css"},
     nullptr,
     nullptr,
     false,
     false},
    {"MissingFileIgnored", "gone.css /home/ann/gone.css", {}, nullptr, nullptr, false, false},
    {"UnquotedNameWithBlanksAsWholeText",
     "/home/ann/site/My Sheet.css",
     {"doc:/home/ann/site/My Sheet.css"},
     nullptr,
     nullptr,
     false,
     false},
    {"QuotedNameWithBlanks",
     "\"/home/ann/site/My Sheet.css\" a.css",
     {"doc:/home/ann/site/My Sheet.css", "doc:/home/ann/site/a.css"},
     nullptr,
     nullptr,
     false,
     false},
    {"FileNameKeepsItsCase",
     "INDEX.html Index.HTML",
     {"doc:/home/ann/site/Index.HTML"},
     nullptr,
     nullptr,
     false,
     false},
    // Existing paths that look like switches are documents.
    {"ExistingPathUnderProc", "/proc/x.css", {"doc:/proc/x.css"}, nullptr, nullptr, false, false},
    {"ExistingPathUnderVar", "/var/www/a.css", {"doc:/var/www/a.css"}, nullptr, nullptr, false, false},
    {"ExistingPathUnderOpt", "/opt/site/b.css", {"doc:/opt/site/b.css"}, nullptr, nullptr, false, false},
    {"ExistingPathUnderN", "/n/notes.css", {"doc:/n/notes.css"}, nullptr, nullptr, false, false},
    {"RelativePathContainingV",
     "css/v1/c.css",
     {"doc:/home/ann/site/css/v1/c.css"},
     nullptr,
     nullptr,
     false,
     false},
    {"ExistingFolderIsNotASwitch", "/opt", {}, nullptr, nullptr, false, false},
    {"AddressContainingV", "http://h/v1/a.css", {"web:http://h/v1/a.css"}, nullptr, nullptr, false, false},
    {"AddressKeepsCase", "HTTP://Host/A.css", {"web:HTTP://Host/A.css"}, nullptr, nullptr, false, false},
    // Switches.
    {"PreviewWithColon",
     "/p:/home/ann/site/Index.HTML",
     {},
     "/home/ann/site/Index.HTML",
     nullptr,
     false,
     false},
    {"PreviewWithDashAndRelativeName",
     "/P-Index.HTML",
     {},
     "/home/ann/site/Index.HTML",
     nullptr,
     false,
     false},
    {"PreviewMissingFileKeptAsGiven", "/pGone.htm", {}, "Gone.htm", nullptr, false, false},
    {"PreviewQuotedWithBlanks",
     "/p:\"/home/ann/site/My Sheet.css\"",
     {},
     "/home/ann/site/My Sheet.css",
     nullptr,
     false,
     false},
    {"PreviewLastWins", "/p:a.css /p:Index.HTML", {}, "/home/ann/site/Index.HTML", nullptr, false, false},
    {"PreviewAddressKept", "/p:http://h/x.htm", {}, "http://h/x.htm", nullptr, false, false},
    {"PreviewTokenContainingVIsPreview", "/p:/v/x.htm", {}, "/v/x.htm", nullptr, false, false},
    {"HtmlDocument", "/O:Index.HTML", {}, nullptr, "/home/ann/site/Index.HTML", false, false},
    {"PreviewAndHtml",
     "/p:a.css /o:Index.HTML",
     {},
     "/home/ann/site/a.css",
     "/home/ann/site/Index.HTML",
     false,
     false},
    {"StyleCheckUpperCase", "a.css /V", {"doc:/home/ann/site/a.css"}, nullptr, nullptr, true, false},
    {"StyleCheckInsideToken", "x/v", {}, nullptr, nullptr, true, false},
    {"DeleteRestoreRecords", "/N", {}, nullptr, nullptr, false, true},
    {"ConfigAcceptedWithoutEffect", "/c:whatever", {}, nullptr, nullptr, false, false},
    {"FileAddressAsDocument",
     "file:///home/ann/%C3%BC%20%C3%A4/%C3%A9.css",
     {"doc:/home/ann/ü ä/é.css"},
     nullptr,
     nullptr,
     false,
     false},
    {"FileAddressPreview",
     "/p:file:///home/ann/site/My%20Sheet.css",
     {},
     "/home/ann/site/My Sheet.css",
     nullptr,
     false,
     false},
    {"FileAddressPlusIsLiteral",
     "file:/home/ann/site/c++.css",
     {"doc:/home/ann/site/c++.css"},
     nullptr,
     nullptr,
     false,
     false},
};

// An empty fixture; each row of kCases becomes one instance of the test.
class GrammarTest : public ::testing::TestWithParam<GrammarCase>
{
};

} // namespace

// Parses a row's text against the fake disk and compares all five outcomes with the row.
TEST_P(GrammarTest, Actions)
{
    const GrammarCase &c = GetParam();
    // The texts are read as UTF-8 because rows such as the file address carry non-ASCII
    // characters.
    const CommandLineActions actions = ParseCommandLine(QString::fromUtf8(c.text), FakeDisk());
    QStringList expected;
    for (const QString &open : c.opens)
        expected.append(open);
    EXPECT_EQ(Documents(actions), expected);
    // Whether a preview was given is checked separately from its value. A row with no /p leaves
    // preview null, so no value is compared for it.
    EXPECT_EQ(actions.previewGiven, c.preview != nullptr);
    if (c.preview) {
        EXPECT_EQ(actions.previewFile, QString::fromUtf8(c.preview));
    }
    EXPECT_EQ(actions.htmlGiven, c.html != nullptr);
    if (c.html) {
        EXPECT_EQ(actions.htmlDocument, QString::fromUtf8(c.html));
    }
    EXPECT_EQ(actions.styleCheck, c.check);
    EXPECT_EQ(actions.deleteRestoreRecords, c.deleteRecords);
}

// Each instance is named after its row, so a failure reports the case by name. gtest needs these
// names to be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CommandLine, GrammarTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In "/c::Name" only the first colon is taken as the separator, which leaves ":Name" as the config
// text.
TEST(CommandLineTest, ConfigTextLosesOneColon)
{
    EXPECT_EQ(ParseCommandLine(QStringLiteral("/c::Name"), FakeDisk()).configText, QStringLiteral(":Name"));
}

// Blanks split tokens only outside quotes. The quotes stay in the token, and text glued to a
// closing quote joins the same token, as "\"b c\"d" shows. Leading, trailing and doubled blanks
// produce no empty tokens.
TEST(CommandLineTest, TokensSplitOnBlanksOutsideQuotes)
{
    EXPECT_EQ(SplitCommandLineTokens(QStringLiteral("  a  \"b c\"d /p:\"e f\" ")),
              (QStringList{"a", "\"b c\"d", "/p:\"e f\""}));
}

// Each row pairs an input with the path expected from it. Only local file addresses are converted,
// and percent escapes are decoded a single time.
TEST(CommandLineTest, FileAddressesDecodeOnce)
{
    struct Row
    {
        const char *url;
        const char *path;
    };
    // "%2541" decodes once, to "%41", and is not decoded again to a letter. A host other than
    // localhost returns the address unchanged, and a plain path with "%20" is not decoded at all.
    const Row rows[] = {
        {"file:///tmp/a%2541.css", "/tmp/a%41.css"}, // no second decoding
        {"file:///tmp/%E2%82%AC.css", "/tmp/€.css"}, // UTF-8 bytes
        {"file:////tmp/a.css", "/tmp/a.css"},        // one leading slash kept
        {"file://localhost/tmp/a.css", "/tmp/a.css"},
        {"file:/tmp/a%00b.css", "/tmp/ab.css"}, // code zero dropped
        {"file:/tmp/a%zzb.css", "/tmp/ab.css"}, // not hexadecimal: dropped
        {"FILE:/tmp/A.css", "/tmp/A.css"},
        {"file://server/share/a.css", "file://server/share/a.css"}, // not local: unchanged
        {"/tmp/a%20.css", "/tmp/a%20.css"},                         // not an address
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(FileUrlToLocalPath(QString::fromUtf8(row.url)), QString::fromUtf8(row.path));
    }
}

// Joining the arguments must quote "My Sheet.css" both as a document and inside /p:. Otherwise
// parsing the joined text would split the name at its blank and find neither half.
TEST(CommandLineTest, ArgumentsJoinIntoTextThatParsesBack)
{
    const QStringList arguments = {QStringLiteral("/home/ann/site/My Sheet.css"), QStringLiteral("a.css"),
                                   QStringLiteral("/p:/home/ann/site/My Sheet.css"), QStringLiteral("/v")};
    const CommandLineActions actions = ParseCommandLine(JoinCommandLineArguments(arguments), FakeDisk());
    EXPECT_EQ(Documents(actions),
              (QStringList{"doc:/home/ann/site/My Sheet.css", "doc:/home/ann/site/a.css"}));
    EXPECT_EQ(actions.previewFile, QStringLiteral("/home/ann/site/My Sheet.css"));
    EXPECT_TRUE(actions.styleCheck);
}

// A second start converts relative documents and /o: values that exist into absolute paths before
// sending them. The missing file, the /p- value naming a missing file, the switch and the web
// address are sent as given.
TEST(CommandLineTest, SecondStartSendsAbsolutePaths)
{
    const QStringList sent = AbsolutizeArguments(
        {QStringLiteral("a.css"), QStringLiteral("/o:Index.HTML"), QStringLiteral("/p-gone.htm"),
         QStringLiteral("/v"), QStringLiteral("http://h/a.css"), QStringLiteral("missing.css")},
        FakeDisk());
    EXPECT_EQ(sent, (QStringList{"/home/ann/site/a.css", "/o:/home/ann/site/Index.HTML", "/p-gone.htm", "/v",
                                 "http://h/a.css", "missing.css"}));
    // The receiver, in another working folder, opens the same files.
    CommandLineEnvironment elsewhere = FakeDisk();
    // The receiver's working folder differs, so only the absolute paths still find their files.
    // "missing.css" resolves against /somewhere/else, is not found and is dropped, which leaves
    // a.css and the address.
    elsewhere.workingFolder = QStringLiteral("/somewhere/else");
    const CommandLineActions actions = ParseCommandLine(JoinCommandLineArguments(sent), elsewhere);
    EXPECT_EQ(Documents(actions), (QStringList{"doc:/home/ann/site/a.css", "web:http://h/a.css"}));
    EXPECT_EQ(actions.htmlDocument, QStringLiteral("/home/ann/site/Index.HTML"));
}

// Uses the real disk with a temporary folder as the working folder. The quoted name with a blank
// is found and "nothing.css" is dropped. The target is compared in QDir::cleanPath form.
TEST(CommandLineTest, RealDiskFilesAreFound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("Real File.css")), "a{}"));
    const CommandLineActions actions =
        ParseCommandLine(QStringLiteral("\"Real File.css\" nothing.css"), DiskEnvironment(dir.path()));
    ASSERT_EQ(actions.opens.size(), 1);
    EXPECT_EQ(actions.opens.first().target, QDir::cleanPath(dir.filePath(QStringLiteral("Real File.css"))));
}
