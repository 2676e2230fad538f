// The two wizards offscreen: the Selector Wizard's pages, warnings, list and
// insertion choice; the New Style Sheet Wizard's answers, Finish (name check,
// asking before replacing a file) and its preview, which writes nothing
// beside the user's page.

#include "base/AppPaths.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "settings/Settings.h"
#include "widgets/gui/qsRegCombo.h"
#include "wizards/WizardsTexts.h"
#include "wizards/gui/f_NewStyleSheetWizard.h"
#include "wizards/gui/f_SelectorWizard.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

class SelectorWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The element file includes a:link so the class page can be tested with an element that
        // already carries a pseudo-class.
        ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("elements.dat")), "a\nh1\nh2\np\na:link\n"));
        ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("pseudoel.dat")), ":first-line\n:before\n"));
        ASSERT_TRUE(
            WriteAll(dir.filePath(QStringLiteral("pseudocl.dat")), "a:link\na:hover\np:first-child\n"));
    }
    std::unique_ptr<TfSelectorWizard> Make()
    {
        // Each call builds a fresh wizard. It reads its data files from the fixture folder and
        // reports warnings through the fake prompt, which records them.
        return std::make_unique<TfSelectorWizard>(settings, &prompt, dir.path());
    }
    static void Select(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        // An ASSERT in a void helper only returns from the helper, so the calling test records the
        // failure and carries on.
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.first());
    }

    QTemporaryDir dir;
    Settings settings = Settings::InMemory();
    FakePrompt prompt;
};

TEST_F(SelectorWizardTest, GroupedOrSeparateInsertion)
{
    auto wizard = Make();
    wizard->ShowPage(TfSelectorWizard::pgSimple);
    Select(wizard->ElementList(TfSelectorWizard::pgSimple), QStringLiteral("H1"));
    EXPECT_TRUE(wizard->AddFromPage());
    Select(wizard->ElementList(TfSelectorWizard::pgSimple), QStringLiteral("H2"));
    EXPECT_TRUE(wizard->AddFromPage());
    wizard->ShowPage(TfSelectorWizard::pgClass);
    wizard->ClassBox(TfSelectorWizard::pgClass)->setEditText(QStringLiteral("note"));
    // Elements are listed upper-case, and the class box adds the dot to what is typed.
    EXPECT_EQ(wizard->ClassBox(TfSelectorWizard::pgClass)->currentText(), QStringLiteral(".note"));
    EXPECT_TRUE(wizard->AddFromPage());
    // By default all added selectors come back grouped on one comma-joined line. Insert mode 1,
    // read when SelectorList is called, gives one per entry even for selectors already added.
    EXPECT_EQ(wizard->SelectorList(), QStringList{QStringLiteral("H1, H2, .note")});
    settings.SetSelectorWizInsert(1);
    EXPECT_EQ(wizard->SelectorList(),
              (QStringList{QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral(".note")}));
}

TEST_F(SelectorWizardTest, PagesWarnAndRefuseDuplicates)
{
    auto wizard = Make();
    wizard->ShowPage(TfSelectorWizard::pgChild);
    Select(wizard->ElementList(TfSelectorWizard::pgChild, 0), QStringLiteral("P"));
    // The child page with only the parent chosen is refused with a warning to pick an element.
    EXPECT_FALSE(wizard->AddFromPage());
    EXPECT_EQ(prompt.messages.last(), texts::sSelSelectAnElement.toString());
    Select(wizard->ElementList(TfSelectorWizard::pgChild, 1), QStringLiteral("A"));
    EXPECT_TRUE(wizard->AddFromPage());
    // Adding the same P > A again is refused as already listed.
    EXPECT_FALSE(wizard->AddFromPage());
    EXPECT_EQ(prompt.messages.last(), texts::sSelAlreadyInList.toString());
    wizard->ShowPage(TfSelectorWizard::pgClass);
    Select(wizard->ElementList(TfSelectorWizard::pgClass), QStringLiteral("A:LINK"));
    // A:LINK with no class is refused, and adding .x then gives A.x:LINK.
    EXPECT_FALSE(wizard->AddFromPage());
    EXPECT_EQ(prompt.messages.last(), texts::sSelEnterAClassName.toString());
    wizard->ClassBox(TfSelectorWizard::pgClass)->setEditText(QStringLiteral(".x"));
    EXPECT_TRUE(wizard->AddFromPage());
    EXPECT_EQ(wizard->CurrentSelectors(), (QStringList{QStringLiteral("P > A"), QStringLiteral("A.x:LINK")}));
}

TEST_F(SelectorWizardTest, AdvancedPage)
{
    auto wizard = Make();
    wizard->ShowPage(TfSelectorWizard::pgAdvanced);
    QListWidget *elements = wizard->ElementList(TfSelectorWizard::pgAdvanced);
    // Row 0 of the advanced page's element list is (None). While it is selected, the
    // pseudo-element list is disabled.
    ASSERT_EQ(elements->item(0)->text(), QStringLiteral("(None)"));
    EXPECT_FALSE(wizard->PseudoElementList()->isEnabled());
    elements->setCurrentRow(1); // A
    EXPECT_TRUE(wizard->PseudoElementList()->isEnabled());
    // Choosing A lists (None) plus A's two pseudo-classes from pseudocl.dat, sorted.
    EXPECT_EQ(wizard->PseudoClassList()->count(), 3); // (None), :hover, :link
    wizard->ClassBox(TfSelectorWizard::pgAdvanced)->setEditText(QStringLiteral("nav"));
    // With the Id choice, the name nav becomes A#nav, and picking :hover appends it.
    wizard->SetIdChoice(true);
    EXPECT_EQ(wizard->CurrentSelectorBox()->text(), QStringLiteral("A#nav"));
    wizard->PseudoClassList()->setCurrentRow(1);
    EXPECT_EQ(wizard->CurrentSelectorBox()->text(), QStringLiteral("A#nav:hover"));
    EXPECT_TRUE(wizard->AddFromPage());
    // Typing the first element's name chooses it (row 1, not "(None)").
    elements->setCurrentRow(0);
    wizard->CurrentSelectorBox()->setText(QStringLiteral("a.menu"));
    // setText does not emit textEdited, so the signal is sent by hand. The element list follows
    // the typed name to A, and the box keeps the text as typed instead of rebuilding it.
    emit wizard->CurrentSelectorBox()->textEdited(QStringLiteral("a.menu"));
    EXPECT_EQ(elements->currentRow(), 1);
    EXPECT_EQ(wizard->CurrentSelectorBox()->text(), QStringLiteral("a.menu"));
}

TEST_F(SelectorWizardTest, MissingDataFileAndLetterCase)
{
    QFile::remove(dir.filePath(QStringLiteral("elements.dat")));
    // Even with lower-case elements switched on, a missing elements.dat leaves a single list row
    // whose message names the file.
    settings.SetLowercaseElements(true);
    auto wizard = Make();
    wizard->ShowPage(TfSelectorWizard::pgSimple);
    QListWidget *list = wizard->ElementList(TfSelectorWizard::pgSimple);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().contains(QLatin1String("elements.dat")));
}

class StyleSheetWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.SetColonStr(QStringLiteral(": "));
        settings.SetCssFileDir(dir.path());
        // Static, so the definition outlives every wizard given its address. The file is read only
        // on the first SetUp, and later SetUps reuse the result kept in loaded.
        static TqsStyleDefinition def;
        static const bool loaded =
            def.LoadFromFile(AppPaths::DataFolder() + QStringLiteral("cssdefs/CSS Level 2.def"));
        ASSERT_TRUE(loaded);
        wizard = std::make_unique<TfNewStyleSheetWizard>(settings, &prompt, nullptr);
        wizard->SetStyleDefinition(&def);
    }

    QTemporaryDir dir;
    Settings settings = Settings::InMemory();
    FakePrompt prompt;
    std::unique_ptr<TfNewStyleSheetWizard> wizard;
};

TEST_F(StyleSheetWizardTest, FinishChecksTheNameAndAsksBeforeReplacing)
{
    // With no answers, the sheet is the bare BODY rule.
    EXPECT_EQ(wizard->StyleSheetText(), QStringLiteral("BODY {\r\n\t\r\n}"));
    wizard->SetColorAnswer(TfNewStyleSheetWizard::TextColor, QStringLiteral("navy"));
    wizard->findChild<QCheckBox *>(QStringLiteral("chkHoverUnderline"))->setChecked(false);
    const QString expected =
        QStringLiteral("BODY {\r\n\tcolor: navy;\r\n}\r\n\r\nA:HOVER {\r\n\ttext-decoration: none;\r\n}");
    EXPECT_EQ(wizard->StyleSheetText(), expected);

    wizard->SetFileName(QStringLiteral("  "));
    // A blank name makes Finish fail with the invalid-name message and keeps the wizard on its
    // last page.
    EXPECT_FALSE(wizard->Finish());
    EXPECT_EQ(prompt.messages.last(), texts::sInvalidStyleSheetFileName.toString());
    EXPECT_EQ(wizard->PageIndex(), TfNewStyleSheetWizard::kPageCount - 1);

    const QString path = dir.filePath(QStringLiteral("site.css"));
    ASSERT_TRUE(WriteAll(path, "P { color: red }"));
    wizard->SetFileName(path);
    // Answering No to the replace question leaves the existing file untouched after one question.
    // Yes replaces it with the sheet shown above.
    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(wizard->Finish());
    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_EQ(ReadAll(path), QByteArray("P { color: red }"));
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(wizard->Finish());
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)), expected);

    // A bare name goes to the style sheet folder.
    wizard->SetFileName(QStringLiteral("fresh.css"));
    EXPECT_TRUE(wizard->Finish());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("fresh.css"))));
}

TEST_F(StyleSheetWizardTest, PreviewWritesNothingBesideTheUsersPage)
{
    // The user's page links wizard.css, and a file of that name with the user's own text sits
    // beside it.
    QDir(dir.path()).mkpath(QStringLiteral("preview"));
    const QString page = dir.filePath(QStringLiteral("preview/wizard.htm"));
    ASSERT_TRUE(
        WriteAll(page, "<html><head><link rel=stylesheet href=\"wizard.css\"></head><body>x</body></html>"));
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("preview/wizard.css")), "/* the user's own */"));
    settings.SetStyleWizPreview(page);
    wizard->SetColorAnswer(TfNewStyleSheetWizard::BackgroundColor, QStringLiteral("#FFFFCC"));
    wizard->GoToPage(TfNewStyleSheetWizard::kPreviewPage);
    // Opening the preview leaves the user's wizard.css as it was. The shown page no longer links
    // it and carries a file base URL instead.
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("preview/wizard.css"))),
              QByteArray("/* the user's own */"));
    const QString shown = wizard->LastPreviewPage();
    EXPECT_FALSE(shown.contains(QLatin1String("href=\"wizard.css\"")));
    EXPECT_TRUE(shown.contains(QLatin1String("<base href=\"file://")));
}

} // namespace
