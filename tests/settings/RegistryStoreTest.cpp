#include "SettingsFixture.h"
#include "settings/RegistryTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

const QString kKey = QStringLiteral("Software\\Test\\Lists");

QStringList BadFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.bad-*")}, QDir::Files, QDir::Name);
}

} // namespace

class RegistryStoreTest : public SettingsFixture
{
};

TEST_F(RegistryStoreTest, OrderAndCaseSurviveSaveAndReload)
{
    const QStringList names = {QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Mid"),
                               QStringLiteral("BETA")};
    for (const QString &name : names)
        ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, name, RegValue::String(name + "-data")));
    // Overwriting through a differently cased name keeps the place and the
    // original spelling.
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey.toUpper(), QStringLiteral("ALPHA"),
                                   RegValue::String(QStringLiteral("changed"))));
    ASSERT_TRUE(Store().CreateKey(RegRoot::CurrentUser, QStringLiteral("Software\\Test\\Second")));
    ASSERT_TRUE(Store().CreateKey(RegRoot::CurrentUser, QStringLiteral("Software\\Test\\First")));

    Restart();

    EXPECT_EQ(Store().ValueNames(RegRoot::CurrentUser, kKey), names);
    EXPECT_EQ(Store().SubKeyNames(RegRoot::CurrentUser, QStringLiteral("software\\TEST")),
              (QStringList{QStringLiteral("Lists"), QStringLiteral("Second"), QStringLiteral("First")}));
    const RegValue *alpha = Store().ReadValue(RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\test\\lists"),
                                              QStringLiteral("aLpHa"));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->text, QStringLiteral("changed"));
}

TEST_F(RegistryStoreTest, IntegerAndBinaryValuesRoundTrip)
{
    const QByteArray bytes("\x00\x01\xff\n\r=]", 7);
    ASSERT_TRUE(
        Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("n"), RegValue::Integer(-2147483624)));
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("b"), RegValue::Binary(bytes)));
    ASSERT_TRUE(
        Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("empty"), RegValue::Binary({})));
    Restart();
    EXPECT_EQ(*Store().ReadValue(RegRoot::CurrentUser, kKey, QStringLiteral("n")),
              RegValue::Integer(-2147483624));
    EXPECT_EQ(*Store().ReadValue(RegRoot::CurrentUser, kKey, QStringLiteral("b")), RegValue::Binary(bytes));
    EXPECT_EQ(*Store().ReadValue(RegRoot::CurrentUser, kKey, QStringLiteral("empty")), RegValue::Binary({}));
}

TEST_F(RegistryStoreTest, HostileValueNamesAndDataRoundTrip)
{
    const QStringList hostile = {
        QStringLiteral("a=b"),
        QStringLiteral("]"),
        QStringLiteral("[Software\\Evil]"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("cr\rlf\r\n"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("%41 not an escape %u0041 %"),
        QStringLiteral("END"),
        QStringLiteral("SKELMAR-STORE 1"),
        QStringLiteral(""),
        QStringLiteral("  spaced  "),
        QStringLiteral("tab\there"),
        QString(QChar(0)) + QStringLiteral("nul"),
        QStringLiteral("\u00e9t\u00e9 \u4e2d\u6587 \U0001F600"),
        QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
        QStringLiteral("sep\u2028arator\u2029"),
        QStringLiteral("=s:fake"),
        QStringLiteral(";comment"),
    };
    for (const QString &name : hostile)
        ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, name, RegValue::String(name)));

    const QByteArray file = ReadAll(UserFile());
    Restart();

    EXPECT_TRUE(Store().TakePendingWarnings().isEmpty()) << file.toStdString();
    EXPECT_EQ(Store().ValueNames(RegRoot::CurrentUser, kKey), hostile);
    for (const QString &name : hostile) {
        SCOPED_TRACE(name.toStdString());
        const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, kKey, name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text, name);
    }
    // Key names are escaped the same way.
    const QString oddKey = QStringLiteral("Software\\we]ird=%41 [key]\\\u00e9\nx");
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, oddKey, QStringLiteral("v"), RegValue::Integer(5)));
    Restart();
    EXPECT_EQ(Store().SubKeyNames(RegRoot::CurrentUser, QStringLiteral("Software\\WE]IRD=%41 [KEY]")),
              QStringList{QStringLiteral("\u00e9\nx")});
    EXPECT_EQ(Store().ReadValue(RegRoot::CurrentUser, oddKey, QStringLiteral("v"))->integer, 5);

    // Only the store's own structure lines start a line with "[" or read "END".
    int sections = 0;
    for (const QByteArray &line : file.split('\n')) {
        if (line.startsWith('['))
            ++sections;
    }
    // Only the key that holds values has a line: Software and Test above it
    // are implied by its path, the root holds nothing.
    EXPECT_EQ(sections, 1);
}

TEST_F(RegistryStoreTest, DeleteKeyRemovesSubKeysAndDeletingMissingThingsIsHarmless)
{
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey + "\\Deep\\Er", QStringLiteral("v"),
                                   RegValue::String(QStringLiteral("x"))));
    ASSERT_TRUE(Store().DeleteKey(RegRoot::CurrentUser, QStringLiteral("software\\test")));
    EXPECT_FALSE(Store().KeyExists(RegRoot::CurrentUser, kKey));
    EXPECT_TRUE(Store().KeyExists(RegRoot::CurrentUser, QStringLiteral("Software")));
    EXPECT_TRUE(Store().DeleteKey(RegRoot::CurrentUser, QStringLiteral("Software\\Nothing")));
    EXPECT_TRUE(
        Store().DeleteValue(RegRoot::CurrentUser, QStringLiteral("Software"), QStringLiteral("none")));
    Restart();
    EXPECT_FALSE(Store().KeyExists(RegRoot::CurrentUser, kKey + "\\Deep"));
}

TEST_F(RegistryStoreTest, EachRootHasItsOwnOwnerOnlyFile)
{
    const RegRoot roots[] = {RegRoot::CurrentUser, RegRoot::LocalMachine, RegRoot::ClassesRoot};
    for (RegRoot root : roots) {
        ASSERT_TRUE(Store().WriteValue(root, kKey, QStringLiteral("root"),
                                       RegValue::Integer(static_cast<int>(root))));
    }
    for (RegRoot root : roots) {
        SCOPED_TRACE(static_cast<int>(root));
        const QFileInfo info(Store().FilePath(root));
        ASSERT_TRUE(info.exists());
        EXPECT_TRUE(IsOwnerOnly(info.filePath()));
        EXPECT_EQ(Store().ReadValue(root, kKey, QStringLiteral("root"))->integer, static_cast<int>(root));
    }
    // Roots without a file are always empty and refuse writes.
    EXPECT_FALSE(Store().WriteValue(RegRoot::Users, kKey, QStringLiteral("x"), RegValue::Integer(1)));
    EXPECT_FALSE(Store().KeyExists(RegRoot::Users, kKey));
}

TEST_F(RegistryStoreTest, DamagedFileIsMovedAsideAndReportedOnce)
{
    ASSERT_TRUE(WriteAll(UserFile(), "this is not a settings file\n"));
    Restart();

    EXPECT_FALSE(Store().KeyExists(RegRoot::CurrentUser, QStringLiteral("Software")));
    EXPECT_FALSE(Store().KeyExists(RegRoot::CurrentUser, QStringLiteral("Software")));
    const QStringList warnings = Store().TakePendingWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(UserFile()));
    const QStringList bad = BadFiles(Folder());
    ASSERT_EQ(bad.size(), 1);
    EXPECT_EQ(ReadAll(Folder() + bad.first()), QByteArray("this is not a settings file\n"));
    EXPECT_FALSE(QFile::exists(UserFile()));

    // The store works on after the damage and writes a good file.
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("v"), RegValue::Integer(1)));
    Restart();
    EXPECT_TRUE(Store().ValueExists(RegRoot::CurrentUser, kKey, QStringLiteral("v")));
    EXPECT_TRUE(Store().TakePendingWarnings().isEmpty());
}

TEST_F(RegistryStoreTest, DamagedFileWarningGoesToThePromptWhenOneIsSet)
{
    FakePrompt prompt;
    Store().SetUserPrompt(&prompt);
    ASSERT_TRUE(WriteAll(UserFile(), "SKELMAR-STORE 1\n[]\nbroken line\nEND\n"));
    Restart();
    Store().KeyExists(RegRoot::CurrentUser, kKey);
    Store().KeyExists(RegRoot::CurrentUser, kKey);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.kinds.front(), MessageKind::Warning);
    EXPECT_TRUE(Store().TakePendingWarnings().isEmpty());
}

// A file cut short at any byte must be rejected, never half-loaded, and the
// damaged copy must be kept for the user rather than deleted.
TEST_F(RegistryStoreTest, FileCutShortAtAnyByteIsRejectedAndKept)
{
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("first"),
                                   RegValue::String(QStringLiteral("a\nb"))));
    ASSERT_TRUE(
        Store().WriteValue(RegRoot::CurrentUser, kKey + "\\Sub", QStringLiteral("n"), RegValue::Integer(7)));
    ASSERT_TRUE(
        Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("bin"), RegValue::Binary("xyz")));
    const QByteArray whole = ReadAll(UserFile());
    ASSERT_FALSE(whole.isEmpty());
    ASSERT_TRUE(ParseRegistryTree(whole).has_value());

    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(ParseRegistryTree(whole.left(cut)).has_value());
    }

    // Through the store, for a few cut points: the damaged file is moved aside
    // whole and the store starts empty.
    for (qsizetype cut : {qsizetype(1), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        for (const QString &bad : BadFiles(Folder()))
            QFile::remove(Folder() + bad);
        ASSERT_TRUE(WriteAll(UserFile(), whole.left(cut)));
        Restart();
        EXPECT_FALSE(Store().KeyExists(RegRoot::CurrentUser, kKey));
        EXPECT_EQ(Store().TakePendingWarnings().size(), 1);
        const QStringList bad = BadFiles(Folder());
        ASSERT_EQ(bad.size(), 1);
        EXPECT_EQ(ReadAll(Folder() + bad.first()), whole.left(cut));
    }
}

TEST_F(RegistryStoreTest, MalformedFilesAreRejected)
{
    const char *cases[] = {
        "",
        "END\n",
        "SKELMAR-STORE 2\n[]\nEND\n",
        "SKELMAR-STORE 1\n[]\n",
        "SKELMAR-STORE 1\n[]\nEND",
        "SKELMAR-STORE 1\nv=s:x\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=x:1\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=i:12a\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=b:abc\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=b:zz\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=s:%4\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=s:%u12G4\nEND\n",
        "SKELMAR-STORE 1\n[]\nv=s:a\nV=s:b\nEND\n",
        "SKELMAR-STORE 1\n[A]\n[a]\nEND\n",
        "SKELMAR-STORE 1\n[A\nEND\n",
        "SKELMAR-STORE 1\n[]\nnoequals\nEND\n",
        "SKELMAR-STORE 1\n[]\nEND\n[]\nEND\n",
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseRegistryTree(QByteArray(text)).has_value());
    }
    EXPECT_TRUE(ParseRegistryTree("SKELMAR-STORE 1\n[]\n[A\\B]\nv=s:%0D%0A\n\nEND\n").has_value());
}

// Limits the size of files this process may write, so a save fails part way
// through as it would on a full disk; works for root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    sighandler_t m_oldHandler;
};

// A save cut off after any number of bytes leaves the previous file whole,
// and the change stays in memory for the rest of the run.
TEST_F(RegistryStoreTest, SaveCutOffAtAnyByteLeavesThePreviousFileWhole)
{
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("kept"), RegValue::Integer(1)));
    const QByteArray before = ReadAll(UserFile());
    const QString bigText(300, QLatin1Char('x'));

    // Raise the cap step by step until the save goes through; every attempt
    // before that must leave the old file exactly as it was.
    bool saved = false;
    qsizetype limit = 0;
    for (; !saved && limit < 4096; limit += 7) {
        SCOPED_TRACE(limit);
        {
            FileSizeLimit cap{rlim_t(limit)};
            saved = Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("new"),
                                       RegValue::String(bigText + QString::number(limit)));
        }
        // The change is in memory either way.
        EXPECT_TRUE(Store().ValueExists(RegRoot::CurrentUser, kKey, QStringLiteral("new")));
        // No temporary file is left behind.
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 1);
        if (!saved) {
            ASSERT_EQ(ReadAll(UserFile()), before);
        }
    }
    ASSERT_TRUE(saved);
    const QByteArray after = ReadAll(UserFile());
    EXPECT_GT(after.size(), before.size() + bigText.size());
    EXPECT_GE(limit - 7, after.size());
    Restart();
    EXPECT_TRUE(Store().ValueExists(RegRoot::CurrentUser, kKey, QStringLiteral("kept")));
    EXPECT_TRUE(Store().ValueExists(RegRoot::CurrentUser, kKey, QStringLiteral("new")));
}

TEST_F(RegistryStoreTest, BatchSavesOnceAtTheEnd)
{
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("old"), RegValue::Integer(1)));
    const QByteArray before = ReadAll(UserFile());
    {
        RegistryStore::Batch batch(Store(), RegRoot::CurrentUser);
        Store().DeleteKey(RegRoot::CurrentUser, kKey);
        Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("new"), RegValue::Integer(2));
        // Nothing reaches the file until the batch ends.
        EXPECT_EQ(ReadAll(UserFile()), before);
        EXPECT_TRUE(batch.Commit());
    }
    Restart();
    EXPECT_EQ(Store().ValueNames(RegRoot::CurrentUser, kKey), QStringList{QStringLiteral("new")});
}

// A store file that exists but cannot be opened is reported and never
// overwritten: the user may still recover it.
TEST_F(RegistryStoreTest, UnreadableFileIsReportedAndLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(UserFile())); // a folder where the file should be
    Restart();
    EXPECT_FALSE(Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("v"), RegValue::Integer(1)));
    EXPECT_TRUE(Store().ValueExists(RegRoot::CurrentUser, kKey, QStringLiteral("v")));
    EXPECT_EQ(Store().TakePendingWarnings().size(), 1);
    EXPECT_TRUE(QFileInfo(UserFile()).isDir());
    EXPECT_TRUE(BadFiles(Folder()).isEmpty());
}

// A store file shaped to exhaust the reader. Many values in one
// key, many keys under one parent and one very deep key path all load whole,
// save in a size proportional to the file, and tear down without recursion.
TEST_F(RegistryStoreTest, LargeAndDeepStoresLoadSaveAndTearDown)
{
    struct Row
    {
        const char *name;
        QByteArray file;
        QString probeKey;
        QString probeValue;
    };
    QByteArray manyValues = "SKELMAR-STORE 1\n[Wide]\n";
    for (int i = 0; i < 40000; ++i)
        manyValues += "Value" + QByteArray::number(i) + "=i:" + QByteArray::number(i) + '\n';
    manyValues += "END\n";
    QByteArray manyKeys = "SKELMAR-STORE 1\n";
    for (int i = 0; i < 40000; ++i)
        manyKeys += "[Wide\\Key" + QByteArray::number(i) + "]\nv=i:" + QByteArray::number(i) + '\n';
    manyKeys += "END\n";
    constexpr int kDepth = 200000;
    const QByteArray deepPath = QByteArray("d\\").repeated(kDepth - 1) + "d";
    const QByteArray deep = "SKELMAR-STORE 1\n[" + deepPath + "]\nv=i:39999\nEND\n";
    const Row rows[] = {
        {"40,000 values in one key", manyValues, QStringLiteral("WIDE"), QStringLiteral("value39999")},
        {"40,000 keys under one parent", manyKeys, QStringLiteral("wide\\KEY39999"), QStringLiteral("V")},
        {"a key path 200,000 keys deep", deep, QString::fromLatin1(deepPath).toUpper(), QStringLiteral("v")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(WriteAll(UserFile(), row.file));
        Restart();
        const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, row.probeKey, row.probeValue);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->integer, 39999);
        EXPECT_TRUE(Store().TakePendingWarnings().isEmpty());
        // A change saves the whole root: in the same form, no larger.
        ASSERT_TRUE(
            Store().WriteValue(RegRoot::CurrentUser, row.probeKey, row.probeValue, RegValue::Integer(1)));
        const QByteArray saved = ReadAll(UserFile());
        EXPECT_EQ(saved.size(), row.file.size() - 4);
        Restart(); // tears the tree down
        EXPECT_EQ(Store().ReadValue(RegRoot::CurrentUser, row.probeKey, row.probeValue)->integer, 1);
    }
}

// A FIFO at the store's path blocked start-up. A store file that is
// not a regular file is neither read nor replaced, and the user is told.
TEST_F(RegistryStoreTest, AStoreFileThatIsNoRegularFileIsRefused)
{
    QDir().mkpath(QFileInfo(UserFile()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(UserFile()).constData(), 0600), 0);
    Restart();
    // Were the FIFO opened for reading, this would wait for a writer: the
    // wait is bounded and then ended by writing nothing.
    auto read =
        std::async(std::launch::async, [this] { return Store().KeyExists(RegRoot::CurrentUser, kKey); });
    const bool answered = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!answered) {
        QFile unblock(UserFile());
        unblock.open(QIODevice::WriteOnly);
    }
    EXPECT_TRUE(answered) << "the store waited on the FIFO";
    EXPECT_FALSE(read.get());
    const QStringList warnings = Store().TakePendingWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(UserFile())) << warnings.first().toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("not a regular file")))
        << warnings.first().toStdString();
    // Writing keeps working in memory and leaves the FIFO where it was.
    Store().WriteValue(RegRoot::CurrentUser, kKey, QStringLiteral("v"), RegValue::Integer(1));
    EXPECT_TRUE(Store().ValueExists(RegRoot::CurrentUser, kKey, QStringLiteral("v")));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(UserFile()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
