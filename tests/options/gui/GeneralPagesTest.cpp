/*
 * Checks the General group of Options pages through a real dialog built over the fixture's
 * settings. Each test stores values, opens a page by number, reads or changes its controls, then
 * calls ApplyChanges and checks both the settings and the effects recorded by the fixture's host.
 * The history-reset page is checked against registry lists written and read with the registry
 * helpers. The user-agent page reads a file written with SaveUserAgents, and the user-agent dialog
 * is tested on its own against a FakePrompt.
 */
#include "options/OptionsPageTable.h"
#include "options/ResetLists.h"
#include "options/gui/OptionsPage.h"
#include "options/gui/f_Options.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "web/gui/f_UserAgentsDlg.h"
#include "web/u_UserAgents.h"

#include "OptionsTestSupport.h"
#include "common/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace skelmar::test {
namespace {

// f is declared before dialog, so the context exists when the dialog is built from it.
class GeneralPagesTest : public ::testing::Test
{
protected:
    OptionsFixture f;
    TfOptionsDlg dialog{f.context};

    // Calls ShowPage before each lookup, so a page is loaded from the settings as they stand when
    // first shown; tests therefore store values before their first Control call.
    template <typename T> T *Control(int page, const char *name)
    {
        dialog.ShowPage(page);
        T *control = dialog.Page(page)->findChild<T *>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    bool HasEffect(TqsOptionsEffect effect) const
    {
        return std::find(f.host.effects.begin(), f.host.effects.end(), effect) != f.host.effects.end();
    }
};

TEST_F(GeneralPagesTest, EveryPageOfTheTreeIsBuilt)
{
    // The pages of the other groups come from their own files; this group's must all exist.
    for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 25, 30}) {
        dialog.ShowPage(page);
        EXPECT_NE(dialog.Page(page), nullptr) << page;
        EXPECT_EQ(dialog.currentPageNumber(), page);
    }
}

TEST_F(GeneralPagesTest, ColonSpacingAndDockingStyle)
{
    f.settings.SetColonStr(QStringLiteral(" : "));
    // An unknown docking style is shown as stacked.
    f.settings.SetDockingStyle(5); // unknown: shown as stacked
    EXPECT_TRUE(Control<QCheckBox>(1, "chkSpaceBeforeColon")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(1, "chkSpaceAfterColon")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(1, "rbDockStacked")->isChecked());

    Control<QCheckBox>(1, "chkSpaceBeforeColon")->setChecked(false);
    Control<QRadioButton>(1, "rbDockTabbed")->setChecked(true);
    ASSERT_TRUE(dialog.ApplyChanges());
    // Unchecking the space before the colon turns " : " into ": ".
    EXPECT_EQ(f.settings.ColonStr(), QStringLiteral(": "));
    // Tabbed docking is stored as 1.
    EXPECT_EQ(f.settings.DockingStyle(), 1);
    EXPECT_TRUE(HasEffect(TqsOptionsEffect::DockingStyle));
    EXPECT_FALSE(HasEffect(TqsOptionsEffect::InspectorSort)); // AutoSort was not changed
}

TEST_F(GeneralPagesTest, EmptyExtensionFieldsSaveTheirDefaults)
{
    // A field that is blank after trimming saves its default "css;", and a non-empty list gets a
    // trailing ';'.
    Control<QLineEdit>(2, "txtCssExtensions")->setText(QStringLiteral("  "));
    Control<QLineEdit>(2, "txtHtmlExtensions")->setText(QStringLiteral("html;xhtml"));
    ASSERT_TRUE(dialog.ApplyChanges());
    EXPECT_EQ(f.settings.CssExtensions(), QStringLiteral("css;"));
    EXPECT_EQ(f.settings.HTMLExtensions(), QStringLiteral("html;xhtml;"));
    EXPECT_TRUE(HasEffect(TqsOptionsEffect::FileTypes));
}

TEST_F(GeneralPagesTest, UnknownColorFormatShowsNamedAndSavesTheChoice)
{
    f.settings.SetColorFormat(9);
    // An unknown color format (9) is shown as rbColorFormat4.
    EXPECT_TRUE(Control<QRadioButton>(5, "rbColorFormat4")->isChecked());
    Control<QRadioButton>(5, "rbColorFormat2")->setChecked(true);
    ASSERT_TRUE(dialog.ApplyChanges());
    EXPECT_EQ(f.settings.ColorFormat(), 2);
    EXPECT_TRUE(HasEffect(TqsOptionsEffect::ColorFormat));
}

TEST_F(GeneralPagesTest, RebuildDaysThatAreNotANumberSaveAsSeven)
{
    Control<QRadioButton>(25, "rbRebuildOption2")->setChecked(true);
    // An empty day count is not a number, so 7 is saved in its place.
    Control<QLineEdit>(25, "txtRebuildDays")->setText(QString());
    ASSERT_TRUE(dialog.ApplyChanges());
    EXPECT_EQ(f.settings.RebuildOption(), 2);
    EXPECT_EQ(f.settings.DaysBeforeRebuildPrompt(), 7);
}

TEST_F(GeneralPagesTest, ResetListsClearsTheKeysTheHistoryBoxesUse)
{
    // The history boxes must clear these six keys; MapTo is written alongside them to check that
    // it is kept.
    const QString root = SettingsRootKey() + QLatin1Char('\\');
    const QStringList used = {root + QStringLiteral("RecentFiles"),
                              root + QStringLiteral("SavedCombo\\FindText"),
                              root + QStringLiteral("SavedCombo\\ReplaceText"),
                              root + QStringLiteral("SavedCombo\\SelectorClasses"),
                              root + QStringLiteral("SavedCombo\\OpenFromWeb\\CSS"),
                              root + QStringLiteral("SavedCombo\\SiteRootFolders")};
    for (const QString &key : used)
        ASSERT_TRUE(RegWriteList(key, {QStringLiteral("remembered")}));
    const QString untouched = root + QStringLiteral("SavedCombo\\MapTo");
    RegWriteList(untouched, {QStringLiteral("http://localhost/")});

    // Checks all five reset boxes, chkResetList0 to chkResetList4.
    for (int box = 0; box < 5; ++box)
        Control<QCheckBox>(8, QStringLiteral("chkResetList%1").arg(box).toLatin1().constData())
            ->setChecked(true);
    ASSERT_TRUE(dialog.ApplyChanges());

    for (const QString &key : used) {
        QStringList left;
        RegReadList(key, left);
        EXPECT_TRUE(left.isEmpty()) << key.toStdString();
    }
    QStringList kept;
    RegReadList(untouched, kept);
    EXPECT_EQ(kept.size(), 1);
    EXPECT_TRUE(HasEffect(TqsOptionsEffect::Histories));
    // After applying, the reset boxes are unchecked again.
    EXPECT_FALSE(Control<QCheckBox>(8, "chkResetList0")->isChecked());
}

TEST_F(GeneralPagesTest, UserAgentIsSavedOnlyWhenOneIsChosen)
{
    const QString file = QDir(IsolatedHome()).filePath(QStringLiteral("agents.dat"));
    ASSERT_TRUE(SaveUserAgents(file, {{QStringLiteral("Desktop"), QStringLiteral("Mozilla/5.0")},
                                      {QStringLiteral("Plain"), QStringLiteral("curl")}}));
    f.settings.SetUserAgentsFile(file);
    f.settings.SetHTTPUserAgent(QStringLiteral("Not in the list"));
    auto *agents = Control<QComboBox>(7, "cboUserAgent");
    // A stored agent that isn't in the file selects no entry (-1), and applying then keeps the
    // stored text.
    EXPECT_EQ(agents->currentIndex(), -1);
    Control<QLineEdit>(7, "txtProxyName")->setText(QStringLiteral("proxy.local"));
    ASSERT_TRUE(dialog.ApplyChanges());
    EXPECT_EQ(f.settings.HTTPUserAgent(), QStringLiteral("Not in the list"));
    EXPECT_EQ(f.settings.ProxyName(), QStringLiteral("proxy.local"));

    // Choosing entry 1 stores that entry's name, "Plain", rather than its agent string.
    agents->setCurrentIndex(1);
    ASSERT_TRUE(dialog.ApplyChanges());
    EXPECT_EQ(f.settings.HTTPUserAgent(), QStringLiteral("Plain"));
}

TEST(UserAgentsDialogTest, RefusesADuplicateNameAndSavesInListOrder)
{
    const QString file = QDir(IsolatedHome()).filePath(QStringLiteral("agents-dialog.dat"));
    ASSERT_TRUE(SaveUserAgents(file, {{QStringLiteral("Desktop"), QStringLiteral("Mozilla/5.0")}}));
    FakePrompt prompt;
    TfUserAgentsDlg dialog(file, prompt);
    TqsUserAgentRec answer{QStringLiteral("desktop"), QStringLiteral("other")};
    // runEditDialog replaces running the edit dialog: it fills the dialog with answer and reports
    // acceptance.
    dialog.runEditDialog = [&answer](TfUserAgentEditDlg &edit) {
        edit.SetAgent(answer);
        return true;
    };
    // "desktop" clashes with "Desktop", so the name check ignores case; the refusal is shown and
    // nothing is added.
    dialog.AddAgent();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("A user agent with this name already exists.")});
    answer = {QStringLiteral("Bot"), QStringLiteral("a-bot/1.0")};
    dialog.AddAgent();
    ASSERT_TRUE(dialog.SaveAgents());
    TqsUserAgentRecArray saved;
    GetUserAgents(file, saved);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[1].Name, QStringLiteral("Bot"));
}

} // namespace
} // namespace skelmar::test
