// The "Favorite Folders" editor and the favourites strip of the file dialogs.
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "preferences/FavoriteFolders.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/gui/f_FavoriteFolders.h"
#include "preferences/gui/qsFileDialogs.h"
#include "widgets/gui/qsRegCombo.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

TEST(FavoriteFoldersDialog, AddRefusesAFolderAlreadyListed)
{
    // The favourites are stored before the dialog is built, and the dialog loads them when it is
    // constructed.
    ASSERT_TRUE(SaveFavorites({QStringLiteral("/srv/www")}));
    test::FakePrompt prompt;
    TfFavoriteFoldersDlg dialog(prompt);
    QString answer;
    // ChooseFolder replaces the folder picker; each AddFolder call takes whatever answer holds at
    // that moment.
    dialog.ChooseFolder = [&answer] { return answer; };
    // Both spellings match the listed folder, since case and a trailing slash are ignored, so each
    // call shows the exists message and adds nothing.
    for (const char *same : {"/SRV/www", "/srv/www/"}) {
        answer = QString::fromUtf8(same);
        dialog.AddFolder();
    }
    EXPECT_EQ(prompt.messages, QStringList(2, texts::sFavoriteExists.toString()));
    // The trailing slash of a new folder is dropped before it is listed, as the expected list
    // shows.
    answer = QStringLiteral("/home/user/");
    dialog.AddFolder();
    answer = QString(); // cancelled
    // An empty answer adds nothing to the list.
    dialog.AddFolder();
    EXPECT_EQ(dialog.Folders(), (QStringList{QStringLiteral("/srv/www"), QStringLiteral("/home/user")}));
}

TEST(FavoriteFoldersDialog, RemoveMoveAndOkWritesTheList)
{
    ASSERT_TRUE(SaveFavorites({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
    test::FakePrompt prompt;
    TfFavoriteFoldersDlg dialog(prompt);
    // Row 1 is "/b".
    dialog.List()->setCurrentRow(1);
    dialog.RemoveSelected();
    EXPECT_EQ(dialog.List()->currentItem()->text(), QStringLiteral("/c")); // took its place
    // Moving "/c" up one row turns "/a", "/c" into "/c", "/a".
    dialog.MoveSelected(-1);
    EXPECT_EQ(dialog.Folders(), (QStringList{QStringLiteral("/c"), QStringLiteral("/a")}));
    dialog.MoveSelected(-1); // nothing above the first
    EXPECT_EQ(dialog.Folders(), (QStringList{QStringLiteral("/c"), QStringLiteral("/a")}));
    // Edits stay in the dialog until accept; the stored list still has all three folders.
    EXPECT_EQ(LoadFavorites().size(), 3); // nothing written before OK
    dialog.accept();
    EXPECT_EQ(LoadFavorites(), (QStringList{QStringLiteral("/c"), QStringLiteral("/a")}));
}

TEST(FavoriteFoldersDialog, CancelDiscards)
{
    ASSERT_TRUE(SaveFavorites({QStringLiteral("/a")}));
    test::FakePrompt prompt;
    TfFavoriteFoldersDlg dialog(prompt);
    // Whatever RemoveSelected changed, reject must leave the stored list as it was saved.
    dialog.RemoveSelected();
    dialog.reject();
    EXPECT_EQ(LoadFavorites(), QStringList{QStringLiteral("/a")});
}

TEST(FavoritesFileDialog, PickingAFavoriteGoesThereOrOffersToDropIt)
{
    QTemporaryDir dir;
    const QString existing = QDir(dir.path()).absolutePath();
    const QString gone = existing + QStringLiteral("/deleted");
    ASSERT_TRUE(SaveFavorites({existing, gone}));
    test::FakePrompt prompt;
    // The file dialog gets the prompt so it can ask about missing favourites; its favourites combo
    // is filled from the stored list.
    TqsOpenDialog dialog(nullptr, QStringLiteral("Open"), QDir::homePath(), QString(), &prompt);
    EXPECT_EQ(dialog.FavoritesCombo()->count(), 2);

    // An existing favourite is entered without any question.
    dialog.JumpToFavorite(existing);
    EXPECT_EQ(dialog.directory().absolutePath(), existing);
    EXPECT_TRUE(prompt.questions.isEmpty());

    // Each question consumes the next answer; No keeps the missing folder stored.
    prompt.answers = {PromptAnswer::No};
    dialog.JumpToFavorite(gone);
    EXPECT_EQ(LoadFavorites().size(), 2);
    prompt.answers = {PromptAnswer::Yes};
    // Yes drops the folder from storage and from the combo, and the dialog does not move.
    dialog.JumpToFavorite(gone);
    ASSERT_EQ(prompt.questions.size(), 2);
    EXPECT_EQ(prompt.questions[1], texts::sFavoriteGone.toString().arg(gone));
    EXPECT_EQ(LoadFavorites(), QStringList{existing});
    EXPECT_EQ(dialog.FavoritesCombo()->count(), 1);
    EXPECT_EQ(dialog.directory().absolutePath(), existing); // not navigated to the missing one
}
