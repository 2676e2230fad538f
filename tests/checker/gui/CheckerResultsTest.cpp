// The results tree, its explanation panel and the panel's menu, offscreen.
#include "checker/CheckerTexts.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/TestSupport.h"

#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace skelmar::test {

namespace {

using namespace checkertext;

// Sets the level from LevelOfCode and uses a fixed file and rule span, so callers vary only code,
// selector and message.
TqsStyleCheckerErrorRec Finding(int code, const QString &selector, const QString &message)
{
    TqsStyleCheckerErrorRec rec;
    rec.Code = std::uint8_t(code);
    rec.Level = std::uint8_t(LevelOfCode(code));
    rec.Selector = selector;
    rec.Message = message;
    rec.FileName = QStringLiteral("/site/a.css");
    rec.RulePos = 3;
    rec.RuleLen = 10;
    return rec;
}

TEST(CheckerResultsTree, ShowsGroupsAndFindingsAsTheyArrive)
{
    TqsStyleCheckerResults results;
    TfCheckerResultsPanel panel;
    TqsStyleCheckerResultsTree *tree = panel.Tree();
    // The tree follows results after SetResults: the AddResults, AddNoErrors and Clear calls below
    // change the tree without touching it.
    tree->SetResults(&results);
    EXPECT_EQ(tree->headerItem()->text(0), sColumnSelector.toString());
    EXPECT_EQ(tree->headerItem()->text(1), sColumnDescription.toString());
    EXPECT_EQ(tree->columnWidth(0), 190);

    // With file nodes off, each AddResults call adds one group root. Its second column counts
    // findings by level, and these two count as one error and one warning.
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(),
                       {Finding(3, QString(), sCommentsUnbalanced.toString()), Finding(25, "p", "m")});
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *group = tree->topLevelItem(0);
    EXPECT_EQ(group->text(0), sGeneralGroup.toString());
    EXPECT_EQ(group->text(1), QStringLiteral("1 errors, 1 warnings"));
    EXPECT_TRUE(group->font(0).bold());
    EXPECT_TRUE(group->isExpanded());
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(1)->text(0), QStringLiteral("p"));
    EXPECT_FALSE(group->child(1)->icon(0).isNull());
    EXPECT_EQ(tree->FindingOf(group->child(1))->Code, 25);
    // Group items carry no finding, so FindingOf returns null for them.
    EXPECT_EQ(tree->FindingOf(group), nullptr);

    results.Clear();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Even a check with no findings leaves one bold top-level item after AddNoErrors.
    results.AddNoErrors(QStringLiteral("/site/a.css"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), sNoErrorsFound.toString());
    EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
}

TEST(CheckerResultsTree, FileNodesForSeveralDocuments)
{
    TqsStyleCheckerResults results;
    // With file nodes on, the roots are files: both a.css calls share one file item with a child
    // per group, and b.css gets its own.
    results.SetShowFileNodes(true);
    TqsStyleCheckerResultsTree tree;
    tree.SetResults(&results);
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(), {Finding(7, "p", "x")});
    results.AddResults(QStringLiteral("/site/a.css"), QStringLiteral("CSS Level 1"), {Finding(7, "p", "x")});
    results.AddNoErrors(QStringLiteral("/site/b.css"));
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem *file = tree.topLevelItem(0);
    EXPECT_EQ(file->text(0), QStringLiteral("a.css"));
    EXPECT_TRUE(file->font(0).underline());
    EXPECT_EQ(file->childCount(), 2);
    EXPECT_TRUE(file->isExpanded());
    EXPECT_EQ(tree.FindingOf(file->child(1)->child(0))->Code, 7);
    EXPECT_FALSE(tree.topLevelItem(1)->isExpanded()); // only "No errors found" below it
    // CollapseGroups folds the group items under each file item.
    tree.CollapseGroups();
    EXPECT_FALSE(file->child(0)->isExpanded());
}

TEST(CheckerResultsTree, SelectingAFindingAsksToShowItInItsDocument)
{
    TqsStyleCheckerResults results;
    results.SetShowFileNodes(true);
    TqsStyleCheckerResultsTree tree;
    tree.SetResults(&results);
    // Kept on the heap so it can be destroyed midway, standing for a closed document.
    auto first = std::make_unique<QObject>();
    QObject second;
    // SetDocumentOfNewResults tags every item added after it, so a.css findings lead to first and
    // Untitled2 findings lead to second.
    tree.SetDocumentOfNewResults(first.get());
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(), {Finding(7, "p", "x")});
    tree.SetDocumentOfNewResults(&second);
    results.AddResults(QStringLiteral("Untitled2"), sGeneralGroup.toString(), {Finding(25, "h1", "y")});

    struct Shown
    {
        QObject *document;
        int code;
        bool focusEditor;
    };
    QList<Shown> findings;
    QList<QObject *> fileDocuments;
    QStringList files;
    QObject::connect(&tree, &TqsStyleCheckerResultsTree::FindingSelected,
                     [&](QObject *document, const TqsStyleCheckerErrorRec &rec, bool focusEditor) {
                         findings.append({document, rec.Code, focusEditor});
                     });
    QObject::connect(&tree, &TqsStyleCheckerResultsTree::FileSelected,
                     [&](QObject *document, const QString &path) {
                         fileDocuments << document;
                         files << path;
                     });
    // Selecting a file item emits FileSelected with the path and document, not FindingSelected.
    tree.setCurrentItem(tree.topLevelItem(0));
    EXPECT_EQ(files, QStringList{QStringLiteral("/site/a.css")});
    EXPECT_EQ(fileDocuments, QList<QObject *>{first.get()});
    tree.setCurrentItem(tree.topLevelItem(1)->child(0)->child(0));
    // Two finding selections, from the second file and then the first, arrive in that order, each
    // with its own document. A plain selection does not ask for editor focus.
    tree.setCurrentItem(tree.topLevelItem(0)->child(0)->child(0));
    ASSERT_EQ(findings.size(), 2);
    EXPECT_EQ(findings[0].document, &second);
    EXPECT_EQ(findings[0].code, 25);
    EXPECT_EQ(findings[1].document, first.get());
    EXPECT_FALSE(findings[1].focusEditor);

    // A double click also hands the focus to the editor.
    QTreeWidgetItem *finding = tree.topLevelItem(0)->child(0)->child(0);
    // Emitting the signal directly stands for a double click without sending mouse events.
    emit tree.itemDoubleClicked(finding, 0);
    ASSERT_EQ(findings.size(), 3);
    EXPECT_TRUE(findings[2].focusEditor);

    // A closed document is handed on as null, with the finding's file.
    first.reset();
    // Once its document is destroyed, DocumentOf reports null for the item.
    EXPECT_EQ(tree.DocumentOf(finding), nullptr);
    // Moving away and back makes a fresh current-item change; selecting the already current item
    // would emit nothing.
    tree.setCurrentItem(tree.topLevelItem(1));
    tree.setCurrentItem(finding);
    ASSERT_EQ(findings.size(), 4);
    EXPECT_EQ(findings[3].document, nullptr);

    // Clearing forgets the documents.
    results.Clear();
    tree.SetDocumentOfNewResults(nullptr);
    results.AddResults(QStringLiteral("/site/b.css"), sGeneralGroup.toString(), {Finding(7, "p", "x")});
    // After Clear, an item added with no document set reports none, so no earlier tag carries
    // over.
    EXPECT_EQ(tree.DocumentOf(tree.topLevelItem(0)), nullptr);
}

TEST(CheckerResultsPanel, ExplanationFollowsTheSelection)
{
    TqsStyleCheckerResults results;
    TfCheckerResultsPanel panel;
    panel.Tree()->SetResults(&results);
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(),
                       {Finding(3, QString(), sCommentsUnbalanced.toString()), Finding(7, "p", "x")});
    QTreeWidgetItem *group = panel.Tree()->topLevelItem(0);
    panel.Tree()->setCurrentItem(group->child(0));
    // A finding whose code has an explanation shows the panel with that text.
    EXPECT_FALSE(panel.ExplanationPanel()->isHidden());
    EXPECT_TRUE(
        panel.ExplanationPanel()->toPlainText().contains(QStringLiteral("neglect to close a CSS comment")));
    panel.Tree()->setCurrentItem(group->child(1)); // code 7 has no explanation
    EXPECT_TRUE(panel.ExplanationPanel()->isHidden());
    EXPECT_TRUE(panel.ExplanationPanel()->toPlainText().isEmpty());
    // With help off, the panel stays hidden even for a finding that has an explanation.
    panel.SetShowHelp(false);
    panel.Tree()->setCurrentItem(group->child(0));
    EXPECT_TRUE(panel.ExplanationPanel()->isHidden());
}

TEST(CheckerResultsPanel, ExplanationLinksAskForHelpAndOptions)
{
    TqsCheckerExplanationPanel explanation;
    QStringList options, property;
    QList<int> topics;
    QObject::connect(&explanation, &TqsCheckerExplanationPanel::OptionsPageRequested,
                     [&](const QString &page) { options << page; });
    QObject::connect(&explanation, &TqsCheckerExplanationPanel::PropertyHelpRequested,
                     [&](const QString &name) { property << name; });
    QObject::connect(&explanation, &TqsCheckerExplanationPanel::HelpTopicRequested,
                     [&](int topic) { topics << topic; });
    // The URL scheme picks the signal: opt: asks for an options page and prop: for property help,
    // each passing the rest of the URL. css: asks for a numbered help topic.
    emit explanation.anchorClicked(QUrl(QStringLiteral("opt:stylecheck_err")));
    emit explanation.anchorClicked(QUrl(QStringLiteral("prop:font-family")));
    emit explanation.anchorClicked(QUrl(QStringLiteral("css:comment")));
    emit explanation.anchorClicked(QUrl(QStringLiteral("css:units")));
    EXPECT_EQ(options, QStringList{QStringLiteral("stylecheck_err")});
    EXPECT_EQ(property, QStringList{QStringLiteral("font-family")});
    // Topic numbers arrive in click order.
    EXPECT_EQ(topics, (QList<int>{59, 52}));
}

TEST(CheckerResultsPanel, MenuAndExport)
{
    TqsStyleCheckerResults results;
    TfCheckerResultsPanel panel;
    panel.Tree()->SetResults(&results);
    results.AddNoErrors(QStringLiteral("/site/a.css"));
    // Actions are read by position, and the first must be Export.
    QList<QAction *> actions = panel.ContextMenu()->actions();
    EXPECT_EQ(actions.at(0)->text(), sMenuExport.toString());
    // With only a "No errors found" item, both of the first two actions are disabled.
    EXPECT_FALSE(actions.at(0)->isEnabled());
    EXPECT_FALSE(actions.at(1)->isEnabled());
    results.Clear();
    // The selector holds markup, so the export can be checked for escaping.
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(), {Finding(7, "<p>", "x")});
    // Export needs somewhere to ask for the file name.
    EXPECT_FALSE(panel.ContextMenu()->actions().at(0)->isEnabled());
    // Any callback enables Export, even one giving an empty name; ExportReport is called directly
    // below with its own path.
    panel.AskExportFileName = [] { return QString(); };
    EXPECT_TRUE(panel.ContextMenu()->actions().at(0)->isEnabled());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    // Given "report" with no extension, the file is written as report.html.
    ASSERT_TRUE(panel.ExportReport(dir.filePath(QStringLiteral("report")), &error)) << error.toStdString();
    const QString html = QString::fromUtf8(ReadAll(dir.filePath(QStringLiteral("report.html"))));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>&lt;p&gt;</td>")));
    // A missing folder makes ExportReport return false and fill error.
    EXPECT_FALSE(panel.ExportReport(dir.filePath(QStringLiteral("no/such/folder/r.html")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The menu's items were enabled and did nothing.
TEST(CheckerResultsPanel, EveryEnabledMenuItemHasAnEffect)
{
    TqsStyleCheckerResults results;
    results.SetShowFileNodes(true);
    TfCheckerResultsPanel panel;
    TqsStyleCheckerResultsTree *tree = panel.Tree();
    tree->SetResults(&results);
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(), {Finding(7, "p", "x")});
    results.AddResults(QStringLiteral("/site/b.css"), sGeneralGroup.toString(), {Finding(25, "h1", "y")});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("report.html"));
    panel.AskExportFileName = [&] { return report; };
    int runs = 0;
    int closes = 0;
    QObject::connect(&panel, &TfCheckerResultsPanel::RunCheckerRequested, [&] { ++runs; });
    QObject::connect(&panel, &TfCheckerResultsPanel::CloseRequested, [&] { ++closes; });
    // Counts expanded Group items; two files with one group each means two groups. The bool adds
    // as 0 or 1.
    const auto expandedGroups = [tree] {
        int expanded = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            expanded += (*it)->data(0, kCheckerNodeKindRole).toInt() == int(TqsCheckerNodeKind::Group) &&
                        (*it)->isExpanded();
        return expanded;
    };

    // Pairs a menu caption with a step that sets the opposite state and a check of the action's
    // effect. The check must be false before the trigger and true after it.
    struct Item
    {
        QStringView caption;
        std::function<void()> before;
        std::function<bool()> happened;
    };
    const Item items[] = {
        {sMenuExport, [] {}, [&] { return QFileInfo::exists(report); }},
        {sMenuExpandAll, [tree] { tree->CollapseGroups(); }, [&] { return expandedGroups() == 2; }},
        {sMenuCollapseAll, [tree] { tree->expandAll(); }, [&] { return expandedGroups() == 0; }},
        {sMenuRunChecker, [] {}, [&] { return runs == 1; }},
        {sMenuClose, [] {}, [&] { return closes == 1; }},
    };
    int triggered = 0;
    for (QAction *action : panel.ContextMenu()->actions()) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        const auto item = std::find_if(std::begin(items), std::end(items),
                                       [action](const Item &i) { return action->text() == i.caption; });
        // Any caption not in items must be the configure entry, and that entry must be disabled.
        if (item == std::end(items)) {
            // Nothing answers "Configure Style Checker" yet.
            EXPECT_EQ(action->text(), sMenuConfigure.toString());
            EXPECT_FALSE(action->isEnabled());
            continue;
        }
        ASSERT_TRUE(action->isEnabled());
        item->before();
        EXPECT_FALSE(item->happened());
        action->trigger();
        EXPECT_TRUE(item->happened());
        ++triggered;
    }
    // Every table entry must be met once, so a caption missing from the menu fails here.
    EXPECT_EQ(triggered, int(std::size(items)));
}

TEST(CheckerResultsTree, ChoosingTheDescriptionKeepsTheSelectorColumnInView)
{
    TqsStyleCheckerResults results;
    TqsStyleCheckerResultsTree tree;
    tree.SetResults(&results);
    results.AddResults(QStringLiteral("/site/a.css"), sGeneralGroup.toString(), {Finding(7, "p", "x")});
    // The tree is shown at a small size so that it can scroll horizontally at all.
    tree.resize(300, 200);
    tree.show();
    // Choosing column 1 of a finding must leave the scroll at 0, keeping the selector column
    // visible.
    tree.setCurrentItem(tree.topLevelItem(0)->child(0), 1);
    EXPECT_EQ(tree.horizontalScrollBar()->value(), 0);
}

} // namespace

} // namespace skelmar::test
