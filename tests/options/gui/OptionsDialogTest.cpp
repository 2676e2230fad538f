/*
 * Checks the dialog's own bookkeeping rather than any real page, using a factory that builds every
 * page as a ProbePage. Each probe counts its loads and saves, and it can refuse to save. The tests
 * drive the dialog through ShowPage, the page tree, ApplyChanges and the Apply button. They then
 * check which page is shown, whether Apply is enabled, and how often each probe was loaded or
 * saved.
 */
#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPage.h"
#include "options/gui/f_Options.h"

#include "OptionsTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace skelmar::test {
namespace {

// A page with one check box; it counts its loads and saves and refuses to
// save while `refuse` is set.
class ProbePage : public TqsOptionsPage
{
public:
    // WatchControls runs after the box exists, so that user changes to the box mark this page as
    // changed.
    ProbePage(int number, TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(number, context, parent)
    {
        box = new QCheckBox(QStringLiteral("probe"), this);
        WatchControls();
    }
    void Load() override
    {
        ++loads;
        // This toggle during Load must not count as a change, as
        // VisitingWithoutChangesSavesNothing checks.
        box->setChecked(!box->isChecked()); // a change while loading
    }
    bool Save() override
    {
        ++saves;
        return !refuse;
    }

    QCheckBox *box;
    int loads = 0;
    int saves = 0;
    bool refuse = false;
};

class OptionsDialogTest : public ::testing::Test
{
protected:
    OptionsFixture f;
    // The third argument is the page factory the dialog uses for every page number.
    TfOptionsDlg dialog{f.context, nullptr, [](int number, TqsOptionsContext &context, QWidget *parent) {
                            return new ProbePage(number, context, parent);
                        }};

    ProbePage *Probe(int number) { return static_cast<ProbePage *>(dialog.Page(number)); }
    QPushButton *Apply() { return dialog.findChild<QPushButton *>(QStringLiteral("btnApply")); }
};

TEST_F(OptionsDialogTest, OpensAtGeneralForZeroAndIgnoresNoPage)
{
    // Page 0 opens General, and NoPage leaves the current page as it is.
    dialog.ShowPage(0);
    EXPECT_EQ(dialog.currentPageNumber(), optionspage::General);
    EXPECT_EQ(dialog.property("currentPageNumber").toInt(), optionspage::General);
    dialog.ShowPage(optionspage::NoPage);
    EXPECT_EQ(dialog.currentPageNumber(), optionspage::General);
    dialog.ShowPage(optionspage::ErrorLevels);
    EXPECT_TRUE(dialog.Page(optionspage::ErrorLevels)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Page(optionspage::General)->isVisibleTo(&dialog));
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("trvOptionPages"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Error Levels"));
    // Choosing a tree node shows its page.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(dialog.currentPageNumber(), optionspage::FileExtensions);
}

TEST_F(OptionsDialogTest, VisitingWithoutChangesSavesNothing)
{
    dialog.ShowPage(optionspage::Editor);
    dialog.ShowPage(optionspage::Sounds);
    // Loading alone enables neither Apply nor any save.
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_TRUE(dialog.ApplyChanges());
    EXPECT_EQ(Probe(optionspage::Editor)->saves, 0);
    EXPECT_EQ(Probe(optionspage::Sounds)->saves, 0);
}

TEST_F(OptionsDialogTest, ReturningToAChangedPageKeepsItsControls)
{
    dialog.ShowPage(optionspage::Editor);
    ProbePage *editor = Probe(optionspage::Editor);
    const bool loaded = editor->box->isChecked();
    editor->box->setChecked(!loaded);
    EXPECT_TRUE(Apply()->isEnabled());
    dialog.ShowPage(optionspage::Colors);
    dialog.ShowPage(optionspage::Editor);
    // A page is loaded only once, so returning to it keeps the user's edit.
    EXPECT_EQ(editor->loads, 1);
    EXPECT_EQ(editor->box->isChecked(), !loaded);
}

TEST_F(OptionsDialogTest, ARefusingPageStopsSavingAndIsShown)
{
    for (int page : {optionspage::Editor, optionspage::ErrorLevels, optionspage::General}) {
        dialog.ShowPage(page);
        Probe(page)->box->toggle();
    }
    Probe(optionspage::ErrorLevels)->refuse = true;
    dialog.ShowPage(optionspage::Sounds);

    // Saving stops at the refusing page and shows it: Editor was saved before it, General was not.
    EXPECT_FALSE(dialog.ApplyChanges());
    EXPECT_EQ(dialog.currentPageNumber(), optionspage::ErrorLevels);
    EXPECT_EQ(Probe(optionspage::Editor)->saves, 1);
    EXPECT_EQ(Probe(optionspage::General)->saves, 0);

    Probe(optionspage::ErrorLevels)->refuse = false;
    Apply()->click();
    // A page that saved successfully is not saved again, and Apply is disabled once every change
    // is saved.
    EXPECT_EQ(Probe(optionspage::Editor)->saves, 1); // saved once, not again
    EXPECT_EQ(Probe(optionspage::General)->saves, 1);
    EXPECT_FALSE(Apply()->isEnabled());
}

} // namespace
} // namespace skelmar::test
