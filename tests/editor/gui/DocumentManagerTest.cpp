// Documents have an identity that outlives tab switches, tab moves and the
// other pane's work, and ends when the document closes: a tool holding a
// QPointer sees it turn null, after the manager announced the close.
#include "editor/gui/DocumentManager.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/EditorPanes.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

class DocumentManagerTest : public ::testing::Test
{
protected:
    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }
    TqsStyleMemoTab &Pane0() { return *panes.Pane(0); }

    QTemporaryDir dir;
    test::FakePrompt prompt;
    TqsEditorPanes panes{&prompt};
};

TEST_F(DocumentManagerTest, OpeningAndClosingAnnounceTheDocument)
{
    DocumentManager *manager = panes.Documents();
    QSignalSpy created(manager, &DocumentManager::DocumentCreated);
    QStringList closingCaptions;
    QObject::connect(manager, &DocumentManager::DocumentAboutToClose,
                     [&](Document *document) { closingCaptions << document->Caption(); });

    Pane0().Editor()->InsertText(QStringLiteral("x"), true); // so the blank tab is kept
    ASSERT_TRUE(Pane0().OpenFiles({Write("a.css", "a {}"), Write("b.css", "b {}")}, QString()));
    EXPECT_EQ(created.size(), 2);
    ASSERT_EQ(Pane0().DocumentCount(), 3);
    EXPECT_EQ(manager->Documents().size(), 3);

    QPointer<Document> a = Pane0().DocumentAt(1);
    ASSERT_EQ(a->Caption(), QStringLiteral("a.css"));
    Pane0().CloseDocument(1);
    EXPECT_EQ(closingCaptions, QStringList{QStringLiteral("a.css")});
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(manager->Documents().size(), 2);
}

TEST_F(DocumentManagerTest, IdentitySurvivesSwitchesAndMoves)
{
    ASSERT_TRUE(Pane0().OpenFiles({Write("a.css", "a {}"), Write("b.css", "b {}")}, QString()));
    Document *a = Pane0().DocumentAt(0);
    Document *b = Pane0().DocumentAt(1);
    Pane0().SelectTab(0);
    Pane0().Editor()->InsertText(QStringLiteral("x"), true);
    Pane0().SelectTab(1);
    EXPECT_EQ(Pane0().DocumentAt(0), a);
    EXPECT_TRUE(Pane0().IsDocumentModified(Pane0().IndexOfDocument(a)));

    Pane0().MoveTab(0, 1);
    EXPECT_EQ(Pane0().IndexOfDocument(a), 1);
    EXPECT_EQ(Pane0().IndexOfDocument(b), 0);
    EXPECT_EQ(Pane0().DocumentText(Pane0().IndexOfDocument(a)), QStringLiteral("xa {}"));
}

// Closing the only document leaves a blank tab, which is a new document:
// whatever remembered the closed sheet must not find an empty one instead.
TEST_F(DocumentManagerTest, ClosingTheLastDocumentLeavesANewBlankOne)
{
    ASSERT_TRUE(Pane0().OpenFile(Write("a.css", "a {}")));
    QPointer<Document> a = Pane0().DocumentAt(0);
    Pane0().CloseActiveDocument();
    EXPECT_TRUE(a.isNull());
    ASSERT_EQ(Pane0().DocumentCount(), 1);
    EXPECT_NE(Pane0().DocumentAt(0), nullptr);
    EXPECT_TRUE(Pane0().IsEmptyUntitled());

    ASSERT_TRUE(Pane0().OpenFiles({Write("b.css", "b {}"), Write("c.css", "c {}")}, QString()));
    QPointer<Document> b = Pane0().DocumentAt(0);
    Pane0().CloseAll();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(panes.Documents()->Documents().size(), 1);
}

TEST_F(DocumentManagerTest, BothPanesShareOneManager)
{
    panes.SetSplitMode(TqsEditorPanes::smSideBySide);
    ASSERT_TRUE(panes.Pane(1)->OpenFile(Write("right.css", "r {}")));
    Document *right = panes.Pane(1)->DocumentAt(0);
    Document *left = Pane0().DocumentAt(0);
    EXPECT_EQ(panes.PaneOf(right), panes.Pane(1));
    EXPECT_EQ(panes.PaneOf(left), &Pane0());
    EXPECT_TRUE(panes.Documents()->Documents().contains(right));
    EXPECT_TRUE(panes.Documents()->Documents().contains(left));
    // A hidden second pane shows nothing.
    panes.HideSecondPane();
    EXPECT_EQ(panes.PaneOf(right), nullptr);
}

} // namespace
