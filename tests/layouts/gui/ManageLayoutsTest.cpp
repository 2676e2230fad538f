// The Manage Layouts dialog: the list, the protected default, deleting and
// saving under a typed name.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "layouts/LayoutStore.h"
#include "layouts/LayoutTexts.h"
#include "layouts/gui/f_ManageLayouts.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

class ManageLayouts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_store = std::make_unique<TqsLayoutStore>(m_dir.path());
        TqsLayoutIni ini;
        ini.SetValue(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("2.5"));
        for (const char *name : {"Default", "Current", "Coding"})
            ASSERT_TRUE(m_store->Write(QString::fromLatin1(name), ini));
    }

    std::unique_ptr<TfManageLayouts> Dialog(bool openOnly = false, const QString &selected = QString())
    {
        auto dialog = std::make_unique<TfManageLayouts>(
            *m_store, m_prompt,
            [this](const QString &name) {
                m_saved << name;
                TqsLayoutIni ini;
                ini.SetValue(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("2.5"));
                return m_store->Write(name, ini);
            },
            openOnly, selected);
        dialog->SetNameAsker([this]() -> std::optional<QString> { return m_typed; });
        return dialog;
    }

    QStringList Listed(TfManageLayouts &dialog) const
    {
        QStringList names;
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstLayouts"));
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    QPushButton *Button(TfManageLayouts &dialog, const char *name) const
    {
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TqsLayoutStore> m_store;
    FakePrompt m_prompt{PromptAnswer::Yes};
    QStringList m_saved;
    std::optional<QString> m_typed;
};

} // namespace

TEST_F(ManageLayouts, ListsDefaultFirstAndProtectsIt)
{
    auto dialog = Dialog(false, QStringLiteral("coding"));
    EXPECT_EQ(Listed(*dialog), QStringList({"Default", "Coding"}));
    EXPECT_EQ(dialog->ChosenLayout(), QStringLiteral("Coding"));
    EXPECT_TRUE(Button(*dialog, "btnDelete")->isEnabled());
    dialog->findChild<QListWidget *>(QStringLiteral("lstLayouts"))->setCurrentRow(0);
    EXPECT_FALSE(Button(*dialog, "btnDelete")->isEnabled());
    dialog->DeleteSelected();
    EXPECT_TRUE(m_store->LayoutExists(QStringLiteral("Default")));
    EXPECT_TRUE(m_prompt.questions.isEmpty());
}

TEST_F(ManageLayouts, DeleteAsksFirst)
{
    auto dialog = Dialog(false, QStringLiteral("Coding"));
    m_prompt.answers = {PromptAnswer::No};
    dialog->DeleteSelected();
    EXPECT_TRUE(m_store->LayoutExists(QStringLiteral("Coding")));
    dialog->DeleteSelected();
    EXPECT_FALSE(m_store->LayoutExists(QStringLiteral("Coding")));
    EXPECT_EQ(m_prompt.questions.last(), layouttext::sDeleteLayout.arg(QStringLiteral("Coding")));
    EXPECT_EQ(Listed(*dialog), QStringList({"Default"}));
}

TEST_F(ManageLayouts, SaveUnderTypedName)
{
    auto dialog = Dialog();
    struct Row
    {
        std::optional<QString> typed;
        bool saved;
        QString said;
    };
    const Row rows[] = {
        {std::nullopt, false, QString()},
        {QStringLiteral("   "), false, QString()},
        {QStringLiteral("default"), false, layouttext::sDefaultProtected.toString()},
        {QStringLiteral("../x"), false, layouttext::sBadLayoutName.arg(QStringLiteral("../x"))},
        {QStringLiteral("Current"), false, layouttext::sBadLayoutName.arg(QStringLiteral("Current"))},
        {QStringLiteral(" Review "), true, QString()},
        {QStringLiteral("coding"), true, layouttext::sOverwrite.arg(QStringLiteral("coding"))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed.value_or(QStringLiteral("<cancel>")).toStdString());
        m_typed = row.typed;
        m_saved.clear();
        m_prompt.said.clear();
        dialog->SaveCurrentLayout();
        EXPECT_EQ(!m_saved.isEmpty(), row.saved);
        EXPECT_EQ(m_prompt.said.value(0), row.said);
    }
    EXPECT_EQ(Listed(*dialog), QStringList({"Default", "Coding", "Review"}));
    EXPECT_EQ(dialog->ChosenLayout(), QStringLiteral("Coding"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("../x.skl"))));
}

TEST_F(ManageLayouts, OpenOnlyHidesChanges)
{
    auto dialog = Dialog(true);
    EXPECT_TRUE(Button(*dialog, "btnDelete")->isHidden());
    EXPECT_TRUE(Button(*dialog, "btnSave")->isHidden());
    EXPECT_EQ(dialog->ChosenLayout(), QStringLiteral("Default"));
}
