#pragma once

// The results panel of the style checker: the results tree (one node per file
// when several documents were checked, one per pass, one per finding) and the
// explanation panel beside it, with the panel's pop-up menu. The tree shows a
// TqsStyleCheckerResults model and follows it as findings arrive.
//
// Selecting a finding asks for it to be shown in the editor through a signal;
// the main window connects it to the document tabs. The tree remembers which
// document each file's results came from. It sits below the editor, so it
// knows a document only as a QObject: a QPointer that turns null when the
// document closes, handed back with the finding.

#include "checker/u_StyleCheckerReport.h"
#include "checker/u_StyleCheckerResults.h"
#include "checker/u_StyleCheckerTypes.h"

#include <QPointer>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

namespace skelmar {

class TqsStyleDefCatalogue;

// Item data roles of the tree.
inline constexpr int kCheckerNodeKindRole = Qt::UserRole + 1; // TqsCheckerNodeKind
inline constexpr int kCheckerNodeDataRole = Qt::UserRole + 2; // path of a file, name of a group
inline constexpr int kCheckerFindingRole = Qt::UserRole + 3;  // index of the finding in its group

class TqsStyleCheckerResultsTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TqsStyleCheckerResultsTree(QWidget *parent = nullptr);

    // The model shown (not owned); the tree is rebuilt from it and then follows it.
    void SetResults(TqsStyleCheckerResults *results);
    TqsStyleCheckerResults *Results() const { return m_results; }
    // Where group pictures come from (not owned; may be null).
    void SetCatalogue(TqsStyleDefCatalogue *catalogue) { m_catalogue = catalogue; }
    // The document whose results arrive from now on (not owned; may be null).
    void SetDocumentOfNewResults(QObject *document) { m_arrivingDocument = document; }
    // The document an item's results came from; null once it closed.
    QObject *DocumentOf(const QTreeWidgetItem *item) const;

    void CollapseGroups();
    // The finding of an item, or null for other nodes.
    const TqsStyleCheckerErrorRec *FindingOf(const QTreeWidgetItem *item) const;
    // The explanation of an item's finding; empty for other nodes.
    QString Explanation(const QTreeWidgetItem *item) const;

    // The picture of a shared image number, drawn when the program's resources
    // have none.
    static QIcon SharedImage(int index);

signals:
    // The user selected a finding (document: null once closed): its document
    // should be brought up and the finding's text selected (LocateFinding
    // tells where). A double click also asks for the editor to take the focus;
    // otherwise it stays in the tree, so the keys walk on through the findings.
    void FindingSelected(QObject *document, const skelmar::TqsStyleCheckerErrorRec &finding,
                         bool focusEditor);
    // The user selected a file node.
    void FileSelected(QObject *document, const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The selector column stays in view: a finding chosen in its long second
    // column would otherwise scroll the tree sideways.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void Rebuild();
    void AddRoot(int index);
    void RefreshRoot(int index);
    void FillRoot(QTreeWidgetItem *item, int index);
    QTreeWidgetItem *MakeGroup(int root, int child);
    QIcon GroupIcon(const QString &groupName);
    void ShowItem(QTreeWidgetItem *item, bool focusEditor);

    QPointer<TqsStyleCheckerResults> m_results;
    TqsStyleDefCatalogue *m_catalogue = nullptr;
    QPointer<QObject> m_arrivingDocument;
    QList<QPointer<QObject>> m_rootDocuments; // parallel to the top-level items
    // A click on the item that was already current selects nothing new, yet
    // must show the finding again (the user may have moved on in the editor).
    QTreeWidgetItem *m_currentBeforePress = nullptr;
};

// The HTML panel that explains the selected finding. Links name a page of the
// Options dialog ("opt:"), a property's help ("prop:") or a help topic ("css:").
class TqsCheckerExplanationPanel : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TqsCheckerExplanationPanel(QWidget *parent = nullptr);

    // Shows the explanation, or hides and empties the panel when there is none.
    void ShowExplanation(const QString &explanation);

signals:
    void OptionsPageRequested(const QString &page); // "stylecheck_top", "stylecheck_err", "colors"
    void PropertyHelpRequested(const QString &property);
    void HelpTopicRequested(int topic);

private:
    void OnLink(const QUrl &url);
    QString m_shown;
};

// The panel the main window docks: tree, explanation and pop-up menu.
class TfCheckerResultsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TfCheckerResultsPanel(QWidget *parent = nullptr);

    TqsStyleCheckerResultsTree *Tree() const { return m_tree; }
    TqsCheckerExplanationPanel *ExplanationPanel() const { return m_explanation; }

    // The ShowStyleCheckerHelp setting: explanations are shown only when on.
    void SetShowHelp(bool on);
    // Report options (the front end fills them from the settings).
    void SetReportOptions(const TqsCheckerReportOptions &options) { m_reportOptions = options; }
    // Writes the HTML report atomically; false with a message ready for the user.
    bool ExportReport(const QString &fileName, QString *errorMessage) const;
    // The pop-up menu with its items enabled for the tree's current state;
    // a request item is enabled only while something answers its signal.
    QMenu *ContextMenu();

    // Asks for the file to export to; the front end supplies the dialog (and
    // remembers ExportDir). Returns an empty name for Cancel.
    std::function<QString()> AskExportFileName;

signals:
    void RunCheckerRequested();
    void ConfigureCheckerRequested();
    void CloseRequested();
    void ExportFailed(const QString &message);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    void OnExport();
    void UpdateExplanation();
    void UpdateMenuCommands();

    TqsStyleCheckerResultsTree *m_tree = nullptr;
    TqsCheckerExplanationPanel *m_explanation = nullptr;
    QPointer<QMenu> m_menu; // null once the panel's children are gone
    QAction *m_export = nullptr;
    QAction *m_expandAll = nullptr;
    QAction *m_collapseAll = nullptr;
    QAction *m_run = nullptr;
    QAction *m_configure = nullptr;
    QAction *m_close = nullptr;
    bool m_showHelp = true;
    TqsCheckerReportOptions m_reportOptions;
};

} // namespace skelmar
