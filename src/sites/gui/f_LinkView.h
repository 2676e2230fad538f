#pragma once

// TfLinkView: the Site Links view. At the left the site's style sheets; at
// the right the HTML documents that link the chosen one (or do not); below,
// the style sheets the chosen documents link. Links are added and removed
// from here; removing keeps a backup of every document it changes.

#include "sites/gui/SiteViewContext.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace skelmar {

class TqsFileListView;
class TqsFileTreeView;

class TfLinkView : public QWidget
{
    Q_OBJECT
public:
    TfLinkView(const TqsSiteViewContext &context, QWidget *parent = nullptr);

    // Lists the style sheets again and keeps the chosen one (or the first).
    void RefreshView();
    // Empties the three lists (the site was closed).
    void ClearView();

    QString SelectedStyleSheet() const;
    void SelectStyleSheet(const QString &key);
    QListWidget *StyleSheets() const { return m_sheets; }
    TqsFileTreeView *Documents() const { return m_documents; }
    TqsFileListView *LinkedSheets() const { return m_linked; }
    QComboBox *DocumentFilter() const { return m_filter; }
    QPushButton *RemoveAllButton() const { return m_removeAll; }
    QPushButton *RemoveSelectedButton() const { return m_removeSelected; }

    // The commands, as their buttons and menus run them.
    void RemoveAll();
    void RemoveSelected();
    void RemoveLinkedSheets();
    void LinkToSelected();
    // The caption of the link menu item and whether it is enabled.
    QString LinkCommandCaption(bool *enabled) const;

signals:
    // A link changed: the other site views are out of date.
    void SiteChanged();

private:
    void FillDocuments();
    void FillLinked();
    void UpdateButtons();
    void RemoveLinks(const QStringList &sheets, const QStringList &documents);
    void ShowSheetMenu(const QPoint &pos);
    void ShowDocumentMenu(const QPoint &pos);

    TqsSiteViewContext m_context;
    QListWidget *m_sheets = nullptr;
    TqsFileTreeView *m_documents = nullptr;
    TqsFileListView *m_linked = nullptr;
    QLabel *m_linkedCaption = nullptr;
    QComboBox *m_filter = nullptr;
    QComboBox *m_grouping = nullptr;
    QPushButton *m_removeAll = nullptr;
    QPushButton *m_removeSelected = nullptr;
};

} // namespace skelmar
