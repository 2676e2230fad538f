// The style checker's and the sweeper's pages of the Options dialog: each
// reads its settings and writes back what the user changed, the two pages
// that can refuse do so with their message (and keep the pages saved before
// them saved), and the pages ask the main window to put the checker's list
// and help pane into effect.
#include "definitions/DefinitionListStore.h"
#include "definitions/StyleDefCatalogue.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "options/gui/CheckerOptionsPage.h"
#include "options/gui/ErrorLevelsPage.h"
#include "options/gui/OptionsPageFactory.h"
#include "options/gui/SweeperOptionsPage.h"
#include "options/gui/UrlVerificationPage.h"
#include "options/gui/W3CValidatorPage.h"
#include "options/gui/f_Options.h"
#include "sweeper/SweeperSettings.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/gui/SweeperPage.h"

#include "OptionsTestSupport.h"
#include "common/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace skelmar::test {
namespace {

namespace ot = optionstext;

// The checker list is stored under this key; SetUp and TearDown both delete it, so each test
// starts with no stored list and leaves none behind.
const QString kListKey = QStringLiteral("Software\\Skelmar Tests\\CheckerPage\\CssDefs");

// Settings, a catalogue of four (empty) definition files and the checker
// list under a key of the test's own.
class CheckerPagesTest : public ::testing::Test
{
protected:
    // Creates four empty .def files for the catalogue to find and points the fixture's context at
    // this catalogue, so pages see these files only.
    void SetUp() override
    {
        ASSERT_TRUE(m_defs.isValid());
        for (const char *name : {"CSS Level 1", "CSS Level 2", "Opera 5", "Netscape 4"}) {
            QFile file(m_defs.filePath(QString::fromLatin1(name) + QStringLiteral(".def")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        f.context.catalogue = &m_catalogue;
        m_store.DeleteKey();
    }
    void TearDown() override { m_store.DeleteKey(); }

    // The style checker page is built here with a store on kListKey so that it reads and writes
    // this test's key; every other number goes through CreateCheckerPage.
    TqsOptionsPage *MakePage(int number, QWidget *parent = nullptr)
    {
        if (number == optionspage::StyleChecker)
            return new TqsCheckerOptionsPage(f.context, parent,
                                             std::make_unique<TqsRegDefinitionListStore>(kListKey));
        return CreateCheckerPage(number, f.context, parent);
    }
    // Looks a widget up by object name; a missing name records a failure naming it and returns
    // nullptr.
    template <typename T> T *Child(QWidget *page, const char *name)
    {
        T *child = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Reads the stored list back through the catalogue and keeps only base names, so a path ending
    // in "Opera 5.def" becomes "Opera 5".
    QStringList StoredList()
    {
        QStringList paths;
        m_catalogue.LoadCheckDefinitions(m_store, paths);
        QStringList names;
        for (const QString &path : std::as_const(paths))
            names << QFileInfo(path).completeBaseName();
        return names;
    }
    static QStringList Ticked(QListWidget *list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                names << list->item(row)->text();
        }
        return names;
    }

    // Members initialise in declaration order, so the temporary folder exists before m_catalogue
    // takes its path.
    QTemporaryDir m_defs;
    TqsStyleDefCatalogue m_catalogue{m_defs.path()};
    TqsRegDefinitionListStore m_store{kListKey};
    OptionsFixture f;
};

TEST_F(CheckerPagesTest, StyleCheckerShowsTheListAndSavesTheTickedDefinitions)
{
    // Nothing stored: the checker's defaults that exist here are ticked.
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::StyleChecker));
    page->Load();
    auto *list = Child<QListWidget>(page.get(), "lstCheckDefinitions");
    // The rows come in name order, not in the order the files were created, so "Netscape 4" comes
    // before "Opera 5".
    EXPECT_EQ(Ticked(list), (QStringList{"CSS Level 1", "CSS Level 2", "Netscape 4", "Opera 5"}));

    m_catalogue.SaveCheckDefinitions(m_store, {m_catalogue.DefinitionFileName(QStringLiteral("Opera 5"))});
    f.settings.SetShowStyleCheckerHelp(false);
    page->Load();
    // After only "Opera 5" is stored, Load ticks just that one while still listing all four files.
    EXPECT_EQ(Ticked(list), QStringList{"Opera 5"});
    EXPECT_EQ(list->count(), 4);
    EXPECT_FALSE(Child<QCheckBox>(page.get(), "chkShowStyleCheckerHelp")->isChecked());

    list->item(0)->setCheckState(Qt::Checked); // CSS Level 1
    Child<QCheckBox>(page.get(), "chkAutoValidate")->setChecked(false);
    Child<QCheckBox>(page.get(), "chkShowStyleCheckerHelp")->setChecked(true);
    Child<QCheckBox>(page.get(), "chkSuppressDupMsg")->setChecked(true);
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(StoredList(), (QStringList{"CSS Level 1", "Opera 5"}));
    EXPECT_FALSE(f.settings.AutoValidate());
    EXPECT_TRUE(f.settings.ShowStyleCheckerHelp());
    EXPECT_TRUE(f.settings.SuppressDupMsg());
    // One Save asks the host for both effects, the definition list first and then the help pane.
    EXPECT_EQ(f.host.effects,
              (std::vector{TqsOptionsEffect::CheckerDefinitions, TqsOptionsEffect::CheckerHelpPane}));
    EXPECT_TRUE(f.prompt.messages.isEmpty());
}

TEST_F(CheckerPagesTest, StyleCheckerRefusesAnEmptyDefinitionList)
{
    m_catalogue.SaveCheckDefinitions(m_store, {m_catalogue.DefinitionFileName(QStringLiteral("Opera 5"))});
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::StyleChecker));
    page->Load();
    auto *list = Child<QListWidget>(page.get(), "lstCheckDefinitions");
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
    Child<QCheckBox>(page.get(), "chkSuppressDupMsg")->setChecked(true);
    // Save refuses with sNoDefinitionSelected and writes nothing: the stored list, the other boxes
    // and the host's effects stay unchanged.
    EXPECT_FALSE(page->Save());
    EXPECT_EQ(f.prompt.messages, QStringList{ot::sNoDefinitionSelected.toString()});
    // Nothing of the page was written.
    EXPECT_EQ(StoredList(), QStringList{"Opera 5"});
    EXPECT_FALSE(f.settings.SuppressDupMsg());
    EXPECT_TRUE(f.host.effects.empty());
}

TEST_F(CheckerPagesTest, ErrorLevelsRoundTripEveryBox)
{
    struct Box
    {
        const char *name;
        // Member pointers let one loop get and set any of the eight settings by the box's name.
        bool (Settings::*get)() const;
        bool (Settings::*set)(const bool &);
    };
    const Box boxes[] = {
        {"chkShowErrors", &Settings::ShowErrors, &Settings::SetShowErrors},
        {"chkShowWarnings", &Settings::ShowWarnings, &Settings::SetShowWarnings},
        {"chkShowHints", &Settings::ShowHints, &Settings::SetShowHints},
        {"chkShowBrowserTips", &Settings::ShowBrowserTips, &Settings::SetShowBrowserTips},
        {"chkUnsupportedSelectors", &Settings::UnsupportedSelectors, &Settings::SetUnsupportedSelectors},
        {"chkUnsupportedPseudo", &Settings::UnsupportedPseudo, &Settings::SetUnsupportedPseudo},
        {"chkUnsafeColors", &Settings::UnsafeColors, &Settings::SetUnsafeColors},
        {"chkAllowDupSelectors", &Settings::AllowDupSelectors, &Settings::SetAllowDupSelectors},
    };
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::ErrorLevels));
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.name);
        page->Load();
        auto *check = Child<QCheckBox>(page.get(), box.name);
        const bool before = (f.settings.*box.get)();
        EXPECT_EQ(check->isChecked(), before);
        EXPECT_FALSE(check->icon().isNull());
        check->setChecked(!before);
        ASSERT_TRUE(page->Save());
        EXPECT_EQ((f.settings.*box.get)(), !before);
        // The next box starts from the defaults again.
        (f.settings.*box.set)(before);
    }
}

TEST_F(CheckerPagesTest, ErrorLevelsNeedOneOfTheSixLevels)
{
    const char *levels[] = {"chkShowErrors",      "chkShowWarnings",         "chkShowHints",
                            "chkShowBrowserTips", "chkUnsupportedSelectors", "chkUnsupportedPseudo"};
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::ErrorLevels));
    page->Load();
    for (const char *name : levels)
        Child<QCheckBox>(page.get(), name)->setChecked(false);
    // The two last boxes are no levels: they do not count.
    Child<QCheckBox>(page.get(), "chkUnsafeColors")->setChecked(true);
    Child<QCheckBox>(page.get(), "chkAllowDupSelectors")->setChecked(true);
    // With all six level boxes off, the two non-level boxes cannot rescue the Save; ShowErrors and
    // UnsafeColors keep their stored values.
    EXPECT_FALSE(page->Save());
    EXPECT_EQ(f.prompt.messages, QStringList{ot::sNoErrorLevel.toString()});
    EXPECT_TRUE(f.settings.ShowErrors());
    EXPECT_FALSE(f.settings.UnsafeColors());

    // Any one of the six is enough.
    for (const char *name : levels) {
        SCOPED_TRACE(name);
        Child<QCheckBox>(page.get(), name)->setChecked(true);
        EXPECT_TRUE(page->Save());
        Child<QCheckBox>(page.get(), name)->setChecked(false);
    }
    // Each of the six alone lets Save succeed, and a successful save adds no message, so the
    // single refusal's message is all that remains.
    EXPECT_EQ(f.prompt.messages.size(), 1);
}

TEST_F(CheckerPagesTest, UrlVerificationShowsSecondsAndStoresMilliseconds)
{
    f.settings.SetHTTPTimeout(15000);
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::UrlVerification));
    page->Load();
    auto *remote = Child<QCheckBox>(page.get(), "chkCheckRemoteURLs");
    auto *timeout = Child<QSpinBox>(page.get(), "spnTimeout");
    // The setting is in milliseconds and the box in seconds: 15000 shows as 15, and 42 is stored
    // as 42000.
    EXPECT_EQ(timeout->value(), 15);
    // The time-out is for remote addresses only.
    EXPECT_FALSE(remote->isChecked());
    // isEnabledTo is used because the page is never shown. The time-out box follows the remote
    // box's tick on both Load and toggling.
    EXPECT_FALSE(timeout->isEnabledTo(page.get()));
    remote->setChecked(true);
    EXPECT_TRUE(timeout->isEnabledTo(page.get()));

    timeout->setValue(42);
    Child<QCheckBox>(page.get(), "chkCheckLocalURLs")->setChecked(false);
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(f.settings.HTTPTimeout(), 42000);
    EXPECT_TRUE(f.settings.CheckRemoteURLs());
    EXPECT_FALSE(f.settings.CheckLocalURLs());

    page->Load();
    EXPECT_EQ(timeout->value(), 42);
    EXPECT_TRUE(timeout->isEnabledTo(page.get()));
}

TEST_F(CheckerPagesTest, W3CValidatorStoresTheLevelBeforeTheEqualsSign)
{
    f.settings.SetW3CValidatorWarnLevel(QStringLiteral("no"));
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::W3CValidator));
    page->Load();
    auto *url = Child<QLineEdit>(page.get(), "txtW3CValidatorURL");
    auto *level = Child<QComboBox>(page.get(), "cboW3CWarningLevel");
    EXPECT_EQ(url->text(), f.settings.W3CValidatorURL());
    // A stored "no" selects the entry whose text starts "no = "; entry 2 is saved as "0".
    EXPECT_EQ(level->currentText(), QStringLiteral("no = No warnings"));

    url->setText(QStringLiteral("https://validator.test/check"));
    level->setCurrentIndex(2);
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(f.settings.W3CValidatorURL(), QStringLiteral("https://validator.test/check"));
    EXPECT_EQ(f.settings.W3CValidatorWarnLevel(), QStringLiteral("0"));
}

TEST_F(CheckerPagesTest, W3CValidatorRefusesAnEmptyFieldWithoutAMessage)
{
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::W3CValidator));
    page->Load();
    const QString url = f.settings.W3CValidatorURL();
    Child<QLineEdit>(page.get(), "txtW3CValidatorURL")->setText(QStringLiteral("   "));
    // A whitespace-only address is refused with no prompt message.
    EXPECT_FALSE(page->Save());

    // A stored level the list does not know selects nothing.
    f.settings.SetW3CValidatorWarnLevel(QStringLiteral("7"));
    page->Load();
    EXPECT_EQ(Child<QComboBox>(page.get(), "cboW3CWarningLevel")->currentIndex(), -1);
    // An unknown stored level "7" selects index -1, and Save refuses as well, leaving both the
    // address and the level unchanged.
    EXPECT_FALSE(page->Save());
    EXPECT_EQ(f.settings.W3CValidatorURL(), url);
    EXPECT_EQ(f.settings.W3CValidatorWarnLevel(), QStringLiteral("7"));
    EXPECT_TRUE(f.prompt.messages.isEmpty());
}

TEST_F(CheckerPagesTest, SweeperDefaultAndSwitchWaitForTheSave)
{
    QTemporaryDir sweepers;
    f.settings.SetSweepers(sweepers.path());
    ASSERT_TRUE(
        SaveSweeper(SweeperFoldersFromSettings(f.settings), QStringLiteral("Mine"), TqsSweeperSettings()));
    std::unique_ptr<TqsOptionsPage> page(MakePage(optionspage::StyleSweeper));
    int changes = 0;
    QObject::connect(page.get(), &TqsOptionsPage::Changed, [&changes] { ++changes; });
    page->Load();
    auto *sweeperPage = static_cast<TqsSweeperOptionsPage *>(page.get())->Sweepers();
    EXPECT_TRUE(sweeperPage->Names().contains(QStringLiteral("Mine")));

    sweeperPage->SelectName(QStringLiteral("Mine"));
    sweeperPage->SetDefaultSweeper();
    Child<QCheckBox>(page.get(), "chkConfirmSweep")->setChecked(false);
    // Choosing the default sweeper and unticking the box each emit Changed, but the settings stay
    // as they were until Save writes "Mine" and the cleared box.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(f.settings.ActiveSweeper(), QStringLiteral("Skelmar Default"));
    EXPECT_TRUE(f.settings.ConfirmStyleSweep());
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(f.settings.ActiveSweeper(), QStringLiteral("Mine"));
    EXPECT_FALSE(f.settings.ConfirmStyleSweep());
}

// OK saves the changed pages in the order of their first change: a refusing
// page stops there and stays shown; the pages before it stay saved.
TEST_F(CheckerPagesTest, ARefusingPageKeepsTheEarlierPagesSaved)
{
    // The factory routes page creation through MakePage, so the dialog's style checker page uses
    // this test's key.
    TfOptionsDlg dialog(f.context, nullptr, [this](int number, TqsOptionsContext &, QWidget *parent) {
        return MakePage(number, parent);
    });
    dialog.ShowPage(optionspage::StyleChecker);
    QWidget *checker = dialog.Page(optionspage::StyleChecker);
    Child<QCheckBox>(checker, "chkSuppressDupMsg")->setChecked(true);
    dialog.ShowPage(optionspage::ErrorLevels);
    QWidget *levels = dialog.Page(optionspage::ErrorLevels);
    for (const char *name : {"chkShowErrors", "chkShowWarnings", "chkShowHints", "chkShowBrowserTips",
                             "chkUnsupportedSelectors", "chkUnsupportedPseudo"})
        Child<QCheckBox>(levels, name)->setChecked(false);
    dialog.ShowPage(optionspage::UrlVerification);
    Child<QSpinBox>(dialog.Page(optionspage::UrlVerification), "spnTimeout")->setValue(5);
    dialog.ShowPage(optionspage::General);

    // The pages were changed in the order checker, levels, time-out. ApplyChanges saves the
    // checker, stops at the levels page and shows it, and never reaches the time-out, which stays
    // 15000.
    EXPECT_FALSE(dialog.ApplyChanges());
    EXPECT_EQ(dialog.currentPageNumber(), optionspage::ErrorLevels);
    EXPECT_EQ(f.prompt.messages, QStringList{ot::sNoErrorLevel.toString()});
    EXPECT_TRUE(f.settings.SuppressDupMsg());   // saved before the refusal
    EXPECT_TRUE(f.settings.ShowErrors());       // refused
    EXPECT_EQ(f.settings.HTTPTimeout(), 15000); // after the refusal: not reached

    Child<QCheckBox>(levels, "chkShowHints")->setChecked(true);
    // Once one level is ticked, the next ApplyChanges saves the levels page and then the time-out,
    // 5 seconds stored as 5000.
    EXPECT_TRUE(dialog.ApplyChanges());
    EXPECT_FALSE(f.settings.ShowErrors());
    EXPECT_TRUE(f.settings.ShowHints());
    EXPECT_EQ(f.settings.HTTPTimeout(), 5000);
}

} // namespace
} // namespace skelmar::test
