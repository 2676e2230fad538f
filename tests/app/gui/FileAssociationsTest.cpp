// Desktop entries, the text/css default through xdg-mime, and the
// default-editor dialog, with xdg-mime replaced by a recorder.
#include "app/gui/FileAssociations.h"
#include "app/gui/MainWindowTexts.h"
#include "app/gui/f_DefaultCheck.h"
#include "common/TestSupport.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The recorder logs each call as the program followed by its space-joined arguments, so tests can
// compare whole command lines.
struct FakeXdgMime
{
    FileAssociations::Runner Runner()
    {
        return [this](const QString &program, const QStringList &arguments) {
            calls.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
            // A "query" call returns the configurable query result; any other call, such as
            // "default", succeeds or fails by setStatus alone.
            return arguments.first() == QLatin1String("query") ? query : ToolResult{true, setStatus, {}};
        };
    }
    QStringList calls;
    int setStatus = 0;
    // By default the query names the same entry that Register sets as the default, so
    // IsDefaultEditor can report true without further setup.
    ToolResult query{true, 0, QStringLiteral("skelmar.desktop\n")};
};

class FileAssociationsTest : public ::testing::Test
{
protected:
    // A temporary directory that cannot be created would leave every test without a folder for the
    // desktop entries, so the setup stops there.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // The default path has a space in it, so the Exec lines the tests read must show the quoting
    // that QuoteExecArgument adds.
    FileAssociations Make(const QString &exe = QStringLiteral("/opt/my apps/skelmar"))
    {
        // The runner captures m_xdg by pointer, so the FakeXdgMime must outlive every
        // FileAssociations built here; being a fixture member ensures that.
        return FileAssociations(m_dir.path(), exe, m_xdg.Runner());
    }
    QTemporaryDir m_dir;
    FakeXdgMime m_xdg;
};

} // namespace

// Each reserved character gets two backslashes before it, a backslash becomes four, and a percent
// sign is doubled; then the whole path goes in double quotes.
TEST(QuoteExecArgumentTest, ReservedCharactersAreEscaped)
{
    const struct
    {
        const char *in;
        const char *out;
    } rows[] = {
        {"/usr/bin/skelmar", "\"/usr/bin/skelmar\""},
        {"/opt/my apps/skelmar", "\"/opt/my apps/skelmar\""},
        {"/opt/a\"b$c`d/x", "\"/opt/a\\\\\"b\\\\$c\\\\`d/x\""},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
        {"/opt/100%/x", "\"/opt/100%%/x\""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(QuoteExecArgument(QString::fromUtf8(row.in)), QString::fromUtf8(row.out));
    }
}

TEST_F(FileAssociationsTest, RegisterWritesBothEntriesAndSetsTheDefault)
{
    const FileAssociations associations = Make();
    QString error;
    ASSERT_TRUE(associations.Register(&error)) << error.toStdString();
    // Register makes exactly one xdg-mime call, setting the default, and no query.
    EXPECT_EQ(m_xdg.calls, QStringList{QStringLiteral("xdg-mime default skelmar.desktop text/css")});
    const QString editor =
        QString::fromUtf8(test::ReadAll(associations.EntryPath(FileAssociations::kEditorEntry)));
    EXPECT_TRUE(editor.contains(QStringLiteral("\nExec=\"/opt/my apps/skelmar\" %f\n")));
    EXPECT_TRUE(editor.contains(QStringLiteral("\nMimeType=text/css;\n")));
    const QString linked =
        QString::fromUtf8(test::ReadAll(associations.EntryPath(FileAssociations::kLinkedEntry)));
    EXPECT_TRUE(linked.contains(QStringLiteral("\nName=Open Linked Style Sheets in Skelmar\n")));
    // The linked-sheets entry starts the same program with a "/o:" prefix before the file
    // argument.
    EXPECT_TRUE(linked.contains(QStringLiteral("\nExec=\"/opt/my apps/skelmar\" /o:%f\n")));
}

TEST_F(FileAssociationsTest, FailingXdgMimeIsAFailure)
{
    // A nonzero exit status from "xdg-mime default" must make Register return false and fill in
    // the error text.
    m_xdg.setStatus = 3;
    QString error;
    EXPECT_FALSE(Make().Register(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(FileAssociationsTest, DefaultEditorTest)
{
    ASSERT_TRUE(Make().Register());
    // Being the default needs two things: the query must name the entry, and the entry's Exec line
    // must start this very executable.
    EXPECT_TRUE(Make().IsDefaultEditor());
    {
        SCOPED_TRACE("the entry starts another copy");
        // The entry on disk still starts "/opt/my apps/skelmar", so a FileAssociations for
        // "/usr/bin/skelmar" does not count as the default.
        EXPECT_FALSE(Make(QStringLiteral("/usr/bin/skelmar")).IsDefaultEditor());
    }
    {
        SCOPED_TRACE("another program is the default");
        m_xdg.query.output = QStringLiteral("other.desktop\n");
        EXPECT_FALSE(Make().IsDefaultEditor());
    }
    {
        SCOPED_TRACE("xdg-mime missing");
        // A default-constructed result, as when xdg-mime is missing, counts as not being the
        // default.
        m_xdg.query = ToolResult{};
        EXPECT_FALSE(Make().IsDefaultEditor());
    }
}

TEST_F(FileAssociationsTest, DialogStoresItsCheckBoxAtOnceAndYesRegisters)
{
    Settings settings = Settings::InMemory();
    const FileAssociations associations = Make();
    TfDefaultCheck dialog(settings, associations);
    EXPECT_EQ(dialog.windowTitle(), texts::sDefaultCheckCaption.toString());
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblText"))->text(),
              texts::sDefaultCheckText.toString());
    // The check box starts checked because the in-memory settings have the check turned on.
    auto *always = dialog.findChild<QCheckBox *>(QStringLiteral("chkAlwaysCheck"));
    ASSERT_NE(always, nullptr);
    EXPECT_TRUE(always->isChecked());
    // Each click writes to the settings at once, before the dialog is closed.
    always->click();
    EXPECT_FALSE(settings.DefaultCheck());
    always->click();
    EXPECT_TRUE(settings.DefaultCheck());
    // Yes accepts the dialog and registers, which shows up as the single "default" call.
    dialog.findChild<QPushButton *>(QStringLiteral("btnYes"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_xdg.calls, QStringList{QStringLiteral("xdg-mime default skelmar.desktop text/css")});
}
