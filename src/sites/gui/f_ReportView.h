#pragma once

// TfReportView: the Site Reports view. Five reports over the open site's
// cache (orphan classes, undefined classes, class usage, ID overview, case
// mismatch), each a tree filled on its first visit after the site changed,
// and a read-only source pane that shows the chosen file with every
// occurrence of the chosen class or ID marked, stepped through with
// Previous and Next.

#include "sites/gui/SiteViewContext.h"

#include <QWidget>

class QAction;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace skelmar {

class TqsSyntaxMemoBase;

class TfReportView : public QWidget
{
    Q_OBJECT
public:
    TfReportView(const TqsSiteViewContext &context, QWidget *parent = nullptr);

    void ShowReport(int report);
    // Empties every tree and the pane, then shows the current report again.
    void RefreshReports();
    void ClearSource();

    int CurrentReport() const;
    QTreeWidget *Tree(int report) const;
    // The source pane (null until a file was shown).
    TqsSyntaxMemoBase *SourcePane() const { return m_memo; }
    QString ShownFile() const { return m_shownFile; }
    int MarkCount() const { return m_markCount; }
    int CurrentMark() const { return m_markIndex; }
    QAction *EditAction() const { return m_edit; }
    QAction *PreviousAction() const { return m_previous; }
    QAction *NextAction() const { return m_next; }
    QLabel *Description() const { return m_description; }

    void NextMark();
    void PreviousMark();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillTree(int report);
    void NodeFocused(QTreeWidgetItem *item);
    void ShowFile(const QString &key);
    void MarkName(const QString &name, bool caseSensitive, bool asHtml);
    void EditShownFile();
    void GoToMark(int index);

    TqsSiteViewContext m_context;
    QTabBar *m_tabs = nullptr;
    QLabel *m_description = nullptr;
    QStackedWidget *m_trees = nullptr;
    QSplitter *m_split = nullptr;
    QWidget *m_pane = nullptr;
    TqsSyntaxMemoBase *m_memo = nullptr; // child of m_pane; made on first use
    QAction *m_edit = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QString m_shownFile;
    int m_markCount = 0;
    int m_markIndex = 0;
    bool m_sizedOnce = false;
};

} // namespace skelmar
