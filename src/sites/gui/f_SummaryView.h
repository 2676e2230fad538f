#pragma once

// TfSummaryView: the Site Summary view. Twelve rows count the open site's
// documents by kind; choosing a row lists its documents below, grouped as
// the user picks, with the document commands on them.

#include "sites/SiteTables.h"
#include "sites/gui/SiteViewContext.h"

#include <QWidget>

class QAction;
class QComboBox;
class QTreeWidget;

namespace skelmar {

class TqsFileTreeView;

class TfSummaryView : public QWidget
{
    Q_OBJECT
public:
    enum Row
    {
        rowAllCss,
        rowAllHtml,
        rowLinking,
        rowMultiLink,
        rowUnlinked,
        rowBroken,
        rowStyleBlock,
        rowRecentHtml,
        rowRecentCss,
        rowUnused,
        rowExternal,
        rowImporting,
        rowCount
    };

    TfSummaryView(const TqsSiteViewContext &context, QWidget *parent = nullptr);

    // Counts every row again and shows the row last shown (or the first).
    void RefreshView();
    void ShowRow(int row);
    int CurrentRow() const { return m_row; }
    TqsFileTreeView *Grid() const { return m_grid; }
    QTreeWidget *Rows() const { return m_rows; }
    // The records and the count of a row, from the site's cache.
    TqsFileRecArray RowRecords(int row) const;

private:
    void CreateToolBar();
    void UpdateCounts();
    void UpdateCommands();
    void ShowGridMenu(const QPoint &pos);
    void ChangedWithinChosen(int index);

    TqsSiteViewContext m_context;
    QTreeWidget *m_rows = nullptr;
    TqsFileTreeView *m_grid = nullptr;
    QComboBox *m_groupBy = nullptr;
    QComboBox *m_changedWithin = nullptr;
    QAction *m_changedWithinAction = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_browse = nullptr;
    int m_row = 0;
    int m_days = 5;
};

} // namespace skelmar
