// The site cache files: the tagged values byte for byte, the hash order,
// info.dat, refusing damaged files, and saving as one step.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "sites/SiteInfoFile.h"
#include "sites/SiteStream.h"
#include "sites/SiteTables.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_SkelmarSites.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Builds expected bytes from hex text. Adjacent string literals are joined before the call, so a
// literal split over several lines is one byte run.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// The integer cases sit on each side of every size boundary: -128 to 127 take two bytes, -32768 to
// 32767 three, and anything wider five. An off-by-one in a range check changes the byte count.
TEST(SiteStream, ValuesByteForByte)
{
    struct IntCase
    {
        std::int32_t value;
        const char *bytes;
    };
    const IntCase ints[] = {{0, "0200"},        {127, "027f"},         {-128, "0280"},
                            {128, "038000"},    {-129, "037fff"},      {32767, "03ff7f"},
                            {-32768, "030080"}, {32768, "0400800000"}, {-32769, "04ff7fffff"}};
    for (const IntCase &c : ints) {
        TqsSiteStreamWriter out;
        out.WriteInteger(c.value);
        EXPECT_EQ(out.Bytes(), Hex(c.bytes)) << c.value;
        // Reading back the written bytes shows that writer and reader agree on every form. AtEnd
        // shows that the reader used exactly the bytes that were written.
        TqsSiteStreamReader in(out.Bytes());
        std::int32_t back = 0;
        ASSERT_TRUE(in.ReadInteger(&back));
        EXPECT_EQ(back, c.value);
        EXPECT_TRUE(in.AtEnd());
    }

    // 255 bytes still fit the short form; 256 take the long one.
    TqsSiteStreamWriter out;
    // 255 one-byte characters take a 2-byte header plus the text, one byte per character.
    out.WriteString(QString(255, u'x'));
    EXPECT_EQ(out.Bytes().left(2), Hex("06ff"));
    EXPECT_EQ(out.Bytes().size(), 2 + 255);
    TqsSiteStreamWriter longOut;
    // One more character moves the string to the long form, with a 5-byte header.
    longOut.WriteString(QString(256, u'x'));
    EXPECT_EQ(longOut.Bytes().left(5), Hex("0c00010000"));
    EXPECT_EQ(longOut.Bytes().size(), 5 + 256);
    // The limit counts bytes: 128 two-byte characters are 256 bytes.
    TqsSiteStreamWriter wide;
    // Only the first tag byte is checked. The form is chosen from the encoded size, not from
    // QString::size(), which is 128 here.
    wide.WriteString(QString(128, QChar(0xE9)));
    EXPECT_EQ(wide.Bytes().at(0), char(vtLongString));

    // Booleans, a date and the list markers share one buffer, so the comparison fixes both their
    // order and the tag of each. The date is a fractional day count: 1.5 has no integer form and
    // takes a tag plus eight bytes.
    TqsSiteStreamWriter misc;
    misc.WriteBool(false);
    misc.WriteBool(true);
    misc.WriteDateTime(1.5);
    misc.WriteListBegin();
    misc.WriteListEnd();
    EXPECT_EQ(misc.Bytes(), Hex("0809"
                                "11000000000000f83f"
                                "0100"));
}

TEST(SiteStream, ReaderAcceptsEveryFormAndRefusesShortData)
{
    // The reader must accept the long header even for a 3-byte text that the writer would put in
    // the short form, and it must accept an integer where a date is expected.
    TqsSiteStreamReader in(Hex("0c03000000616263"
                               "06026869"
                               "0205"));
    QString s;
    ASSERT_TRUE(in.ReadString(&s));
    EXPECT_EQ(s, QStringLiteral("abc"));
    ASSERT_TRUE(in.ReadString(&s));
    EXPECT_EQ(s, QStringLiteral("hi"));
    double date = 0;
    ASSERT_TRUE(in.ReadDateTime(&date)); // an integer stands for whole days
    EXPECT_EQ(date, 5.0);

    // Each of these ends before a complete string, or holds no string at all. ReadString must
    // report failure rather than read past the end.
    const char *cut[] = {"06", "0605616263", "0c0300", "04ff", "11000000", "0a", ""};
    for (const char *bytes : cut) {
        TqsSiteStreamReader bad(Hex(bytes));
        QString value;
        EXPECT_FALSE(bad.ReadString(&value)) << bytes;
    }
    // Old files hold Windows-1252 text.
    TqsSiteStreamReader ansi(Hex("0603e97465"));
    ASSERT_TRUE(ansi.ReadString(&s));
    // Short-form text is read as Windows-1252, so a byte that is not valid UTF-8 still yields a
    // character. Here the expected text is é followed by "te".
    EXPECT_EQ(s, QString::fromUtf8("\xC3\xA9te"));
}

// Hash and bucket values are pinned because tables are written in hash order (see
// KeysInHashOrder). A different hash would lay out the same keys differently in the file.
TEST(SiteTables, HashVectors)
{
    struct HashCase
    {
        const char *key;
        std::uint32_t hash;
        int bucket;
    };
    // "AB" and "ab" share a hash, so keys that differ only in case share a bucket. The two long
    // keys differ by one leading A, which moves the B to position 32 and brings the hash back down
    // to a small value.
    const HashCase cases[] = {{"", 0x0, 0},
                              {"a", 0x41, 65},
                              {"AB", 0xC5, 197},
                              {"ab", 0xC5, 197}, // upper case first
                              {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", 0x80000001, 24},
                              {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", 0x42, 66}, // position 32 rotates by 0
                              {"/site/index.htm", 0x1DA9FD, 30}};
    for (const HashCase &c : cases) {
        EXPECT_EQ(SiteKeyHash(QString::fromLatin1(c.key)), c.hash) << c.key;
        EXPECT_EQ(SiteKeyBucket(QString::fromLatin1(c.key), kSiteHashSize), c.bucket) << c.key;
    }
}

// An empty table still writes its class name, the node class name, the hash size and its closing
// bytes. The explicit length is needed because the literal holds zero bytes, which would end a
// plain C string early.
TEST(SiteTables, EmptyAndSmallTablesByteForByte)
{
    TqsSiteLinkTable empty;
    EXPECT_EQ(WriteListTable(empty, kCssLinkTableClass),
              QByteArray("\x06\x13TqsSiteCssLinkTable\x06\x0BTStDictNode\x03\xC7\x00\x01\x00",
                         2 + 19 + 2 + 11 + 3 + 2));

    // One record with a title, a modified day of 2.0, created 0 and a style block. The expected
    // bytes list the key followed by the record's fields in their stored order.
    TqsSiteFileTable files;
    TqsFileRec rec;
    rec.path = QStringLiteral("a");
    rec.title = QStringLiteral("T");
    rec.modified = 2.0;
    rec.created = 0;
    rec.hasStyleBlock = true;
    files.Insert(rec.path, rec);
    // The header matches the empty link table's apart from the class name. The hex run below
    // supplies everything after it.
    QByteArray expected("\x06\x10TqsSiteFileTable\x06\x0BTStDictNode\x03\xC7\x00\x01",
                        2 + 16 + 2 + 11 + 3 + 1);
    expected += Hex("060161"
                    "060161"
                    "060154"
                    "110000000000000040"
                    "110000000000000000"
                    "0908"
                    "00");
    EXPECT_EQ(WriteFileTable(files), expected);
}

// 600 entries force many bucket collisions. Paths of up to about 300 characters use both string
// forms, and titles carry a non-ASCII character.
TEST(SiteTables, WriteReadWriteIsIdentical)
{
    TqsSiteFileTable files;
    TqsSiteClassIdTable classes;
    for (int i = 0; i < 600; ++i) {
        TqsFileRec rec;
        // Paths past 255 bytes are stored whole.
        rec.path = QStringLiteral("/site/%1/").arg(i) + QString(i % 300, u'p') + QStringLiteral(".htm");
        rec.title = QString::fromUtf8("T\xC3\xA9 %1").arg(i);
        rec.modified = 40000.25 + i;
        rec.hasImport = i % 3 == 0;
        files.Insert(rec.path, rec);
        classes.Insert(rec.path, {QStringLiteral("c%1").arg(i), QStringLiteral("#id")});
    }
    const QByteArray first = WriteFileTable(files);
    TqsSiteFileTable back;
    QString error;
    ASSERT_TRUE(ReadFileTable(first, back, &error)) << error.toStdString();
    // Byte equality after a read shows that the reader rebuilds the same hash order, not just the
    // same set of records.
    EXPECT_EQ(WriteFileTable(back), first);
    EXPECT_EQ(back.Count(), 600);
    // Each record is also looked up by key in both tables and compared whole.
    for (const QString &key : files.KeysInHashOrder())
        EXPECT_EQ(*back.Find(key), *files.Find(key));

    // The class/id table goes through the generic list writer under its own class name, and the
    // same class name must be given to read it back.
    const QByteArray listBytes = WriteListTable(classes, kHtmlClassIdTableClass);
    TqsSiteClassIdTable listBack;
    ASSERT_TRUE(ReadListTable(listBytes, kHtmlClassIdTableClass, listBack, &error));
    EXPECT_EQ(WriteListTable(listBack, kHtmlClassIdTableClass), listBytes);
}

TEST(SiteTables, DamagedFilesAreRefused)
{
    TqsSiteLinkTable links;
    links.Insert(QStringLiteral("/a.css"), {QStringLiteral("/x.htm"), QStringLiteral("/y.htm")});
    const QByteArray good = WriteListTable(links, kCssLinkTableClass);
    TqsSiteLinkTable back;
    QString error;
    // Cut anywhere short of the end.
    for (qsizetype n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(ReadListTable(good.left(n), kCssLinkTableClass, back, &error)) << n;
        // A failed read must leave the target table empty, not half filled.
        EXPECT_TRUE(back.IsEmpty());
    }
    // Another table's file, or another dictionary.
    EXPECT_FALSE(ReadListTable(good, kHtmlLinkTableClass, back, &error));
    QByteArray node = good;
    // The replacement keeps the same length, so only the node class name check can reject the
    // file.
    node.replace("TStDictNode", "TStDictNodX");
    EXPECT_FALSE(ReadListTable(node, kCssLinkTableClass, back, &error));
    // A hash size no dictionary has.
    QByteArray huge = good;
    // The hash size starts after the two tagged class names: 2+19 bytes, then 2+11.
    const qsizetype sizeAt = 2 + 19 + 2 + 11;
    // The three-byte size becomes a five-byte integer, 0x7fffffff, which must be refused.
    huge.replace(sizeAt, 3, Hex("047fffffff"));
    EXPECT_FALSE(ReadListTable(huge, kCssLinkTableClass, back, &error));
    // The undamaged bytes still read, so each refusal above came from the damage and not from
    // state left by earlier calls.
    EXPECT_TRUE(ReadListTable(good, kCssLinkTableClass, back, &error));
}

TEST(SiteInfo, FixedOrderAndDefaults)
{
    TqsSiteInfo info;
    info.rootFolder = QStringLiteral("/srv/site/");
    info.lastRebuild = QDate(2002, 3, 4);
    info.showIds = true;
    info.includeSubDirs = false;
    info.mapFrom = QStringLiteral("/srv/site/");
    info.mapTo = QStringLiteral("http://localhost/");
    info.skipScripts = true;
    info.excludedFolders = {QStringLiteral("/srv/site/a/"), QStringLiteral("/srv/site/b/")};
    // Sections and keys come out in a fixed order with CRLF line ends. The date is written
    // month/day/year and booleans as 0 or 1. Excluded folders are numbered from 1, and
    // SiteVersion, ServerRoot and HtmlExcludePattern are written even though this test never sets
    // them.
    const QByteArray bytes = WriteSiteInfo(info);
    EXPECT_EQ(bytes,
              QByteArray("[Settings]\r\nRootFolder=/srv/site/\r\nDtLastRebuild=03/04/2002\r\nShowIDs=1\r\n"
                         "IncludeSubDirs=0\r\nSiteVersion=2.5\r\nServerRoot=\r\nHtmlExcludePattern=\r\n"
                         "[Mapping]\r\nMapFrom=/srv/site/\r\nMapTo=http://localhost/\r\n"
                         "[LinkOptions]\r\nSkipComments=0\r\nSkipScripts=1\r\n"
                         "[ExcludedFolders]\r\nFolder1=/srv/site/a/\r\nFolder2=/srv/site/b/\r\n"));
    const QDate today(2024, 1, 2);
    // The fallback day for a missing or bad rebuild date is passed in, so the result does not
    // depend on the clock.
    const TqsSiteInfo back = ReadSiteInfo(bytes, today);
    EXPECT_EQ(back.lastRebuild, QDate(2002, 3, 4));
    EXPECT_FALSE(back.includeSubDirs);
    EXPECT_TRUE(back.skipScripts);
    EXPECT_EQ(back.excludedFolders, info.excludedFolders);
    EXPECT_EQ(WriteSiteInfo(back), bytes);

    // This file has LF line ends and only a few keys. Each absent key takes its default, and
    // 13/45/2002 is not a real date, so today is used.
    const TqsSiteInfo bare = ReadSiteInfo("[Settings]\nRootFolder=/r/\nDtLastRebuild=13/45/2002\n", today);
    EXPECT_EQ(bare.siteVersion, QStringLiteral("2.5"));
    EXPECT_EQ(bare.lastRebuild, today);
    EXPECT_TRUE(bare.showIds);
    EXPECT_TRUE(bare.includeSubDirs);
    EXPECT_FALSE(bare.skipComments);
    // An empty date and a zero month also fall back to today.
    EXPECT_EQ(ReadSiteInfo("[Settings]\nDtLastRebuild=\n", today).lastRebuild, today);
    EXPECT_EQ(ReadSiteInfo("[Settings]\nDtLastRebuild=00/10/2002\n", today).lastRebuild, today);
    // Dots work as separators too, still with the month first.
    EXPECT_EQ(ParseRebuildDate(QStringLiteral("12.31.1999")), QDate(1999, 12, 31));
}

// Unlike SiteTest, there is no shared site object: each test builds its own TqsSkelmarSite
// instances so that every open reads the saved folder afresh.
class SiteFolder : public testing::Test
{
protected:
    QString Sites() const { return m_dir.path() + QStringLiteral("/sites/"); }
    QString Root() const { return m_dir.path() + QStringLiteral("/root/"); }
    // A small saved site: one page linking one sheet.
    void MakeSite(const QString &name)
    {
        ASSERT_TRUE(test::WriteAll(Root() + QStringLiteral("a.css"), ".menu{}"));
        ASSERT_TRUE(test::WriteAll(Root() + QStringLiteral("index.htm"),
                                   "<html><head><title>Home</title><link rel=stylesheet href=a.css></head>"
                                   "<body class=menu></body></html>"));
        TqsSkelmarSite site(Sites());
        ASSERT_TRUE(site.CreateSite(name, Root(), true));
    }
    QTemporaryDir m_dir;
};

TEST_F(SiteFolder, OpenRefusesDamageAndToleratesMissingLists)
{
    MakeSite(QStringLiteral("s"));
    const QString data = Sites() + QStringLiteral("s/");
    {
        TqsSkelmarSite site(Sites());
        ASSERT_TRUE(site.OpenSite(QStringLiteral("s")));
        EXPECT_EQ(site.GetCssFiles(), QStringList{Root() + QStringLiteral("a.css")});
    }
    // Without csslinks.dat the site still opens. Its CSS link table is empty, while the HTML links
    // are kept.
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("csslinks.dat")));
    {
        TqsSkelmarSite site(Sites());
        ASSERT_TRUE(site.OpenSite(QStringLiteral("s")));
        EXPECT_TRUE(site.CssLinkTable().IsEmpty());
        EXPECT_FALSE(site.HtmlLinkTable().IsEmpty());
    }
    const QByteArray htm = test::ReadAll(data + QStringLiteral("htmfiles.dat"));
    // Cutting three bytes from htmfiles.dat makes the file damaged rather than missing, and a
    // damaged file is refused.
    ASSERT_TRUE(test::WriteAll(data + QStringLiteral("htmfiles.dat"), htm.left(htm.size() - 3)));
    {
        test::FakePrompt prompt;
        TqsSkelmarSite site(Sites());
        site.SetPrompt(&prompt);
        QString error;
        EXPECT_FALSE(site.OpenSite(QStringLiteral("s"), &error));
        EXPECT_FALSE(site.IsOpen());
        EXPECT_TRUE(error.startsWith(QStringLiteral("The site \"s\" could not be opened.")));
        // The failure is shown once through the prompt as well as returned in error.
        EXPECT_EQ(prompt.messages.size(), 1);
    }
    // A missing htmfiles.dat is refused too, unlike the missing list file above.
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("htmfiles.dat")));
    TqsSkelmarSite missing(Sites());
    EXPECT_FALSE(missing.OpenSite(QStringLiteral("s")));

    // A SiteVersion other than 2.5 is refused with its own message.
    ASSERT_TRUE(test::WriteAll(data + QStringLiteral("info.dat"), "[Settings]\r\nSiteVersion=2.0\r\n"));
    QString error;
    EXPECT_FALSE(missing.OpenSite(QStringLiteral("s"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("isn't valid for this version")));
    // A name with no folder behind it fails as well.
    EXPECT_FALSE(missing.OpenSite(QStringLiteral("nothing here")));
}

TEST_F(SiteFolder, CrashBetweenTwoWritesLeavesTheOldSite)
{
    MakeSite(QStringLiteral("s"));
    const QString data = Sites() + QStringLiteral("s/");
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(data).entryList(QDir::Files))
        before[name] = test::ReadAll(data + name);
    // A saved site has eight files. Checking the count makes sure the snapshot holds all of them.
    ASSERT_EQ(before.size(), 8);

    TqsSkelmarSite site(Sites());
    ASSERT_TRUE(site.OpenSite(QStringLiteral("s")));
    site.RemoveCssFile(Root() + QStringLiteral("a.css"));
    // The third file write fails. Every file keeps its old bytes afterwards, so the writes before
    // the failure did not land in the site folder.
    int writes = 0;
    site.SetFileWriter([&](const QString &path, const QByteArray &bytes, QString *error) {
        if (++writes == 3) {
            *error = QStringLiteral("simulated crash");
            return false;
        }
        return test::WriteAll(path, bytes);
    });
    QString error;
    EXPECT_FALSE(site.SaveSite(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("simulated crash")));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(test::ReadAll(data + it.key()), it.value()) << it.key().toStdString();

    // A save cut between its two renames: the old folder comes back.
    ASSERT_TRUE(QDir().rename(data.chopped(1), Sites() + QStringLiteral(".s.old")));
    TqsSkelmarSite reopened(Sites());
    // Opening brings the renamed-away folder back, with a.css still listed because its removal was
    // never saved.
    EXPECT_TRUE(reopened.OpenSite(QStringLiteral("s")));
    EXPECT_EQ(reopened.GetCssFiles().size(), 1);

    // With a normal writer restored, the same in-memory site saves, and the removal of a.css now
    // reaches disk.
    site.SetFileWriter(
        [](const QString &path, const QByteArray &bytes, QString *) { return test::WriteAll(path, bytes); });
    ASSERT_TRUE(site.SaveSite());
    TqsSkelmarSite saved(Sites());
    ASSERT_TRUE(saved.OpenSite(QStringLiteral("s")));
    EXPECT_TRUE(saved.GetCssFiles().isEmpty());
    EXPECT_EQ(SiteNames(Sites()), QStringList{QStringLiteral("s")}); // no staging folder shows as a site
}

// Regression test: names reached rename and delete unchecked.
TEST_F(SiteFolder, NamesNeverLeaveTheSitesFolder)
{
    MakeSite(QStringLiteral("s"));
    ASSERT_TRUE(test::WriteAll(m_dir.path() + QStringLiteral("/keep.txt"), "x"));
    ASSERT_TRUE(test::WriteAll(Sites() + QStringLiteral("keep.txt"), "x"));
    // The names are empty or blank, dots alone, both kinds of path separator, a leading dot or
    // space, characters Windows refuses in file names, and a tab.
    const char *bad[] = {"",    " ",   "..",  ".",    "../root", "a/b", "a\\b", ".hidden",  " lead",
                         "a:b", "a*b", "a?b", "a\"b", "a<b",     "a>b", "a|b",  "tab\there"};
    for (const char *name : bad) {
        const QString n = QString::fromUtf8(name);
        QString error;
        EXPECT_FALSE(IsValidSiteName(n, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        // Each entry point is tried with the bad name, as the source and as the target of a
        // rename.
        EXPECT_FALSE(DeleteSite(Sites(), n)) << name;
        EXPECT_FALSE(RenameSite(Sites(), QStringLiteral("s"), n)) << name;
        EXPECT_FALSE(RenameSite(Sites(), n, QStringLiteral("t"))) << name;
        TqsSkelmarSite site(Sites());
        EXPECT_FALSE(site.CreateSite(n, Root(), true)) << name;
    }
    // Files above the sites folder, beside the site folders and in the root all survive, and site
    // "s" still exists.
    EXPECT_TRUE(QFileInfo::exists(m_dir.path() + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(Sites() + QStringLiteral("keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(Root() + QStringLiteral("a.css")));
    EXPECT_TRUE(SiteExists(Sites(), QStringLiteral("s")));

    MakeSite(QStringLiteral("t"));
    QString error;
    // Renaming onto an existing site fails with this exact message.
    EXPECT_FALSE(RenameSite(Sites(), QStringLiteral("s"), QStringLiteral("t"), &error));
    EXPECT_EQ(error, QStringLiteral("A site with this name already exists."));
    // A name with a space inside is valid.
    EXPECT_TRUE(RenameSite(Sites(), QStringLiteral("s"), QStringLiteral("My Site")));
    EXPECT_EQ(SiteNames(Sites()), (QStringList{QStringLiteral("My Site"), QStringLiteral("t")}));
    EXPECT_TRUE(DeleteSite(Sites(), QStringLiteral("My Site")));
    EXPECT_EQ(SiteNames(Sites()), QStringList{QStringLiteral("t")});
}

} // namespace
