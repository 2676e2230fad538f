#pragma once

// The help window: the contents, an index of keywords and a full-text search
// beside the page being read. One window serves every help request; a page
// opened again reuses it.

#include "help/HelpSet.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace skelmar {

class TfHelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TfHelpWindow(QWidget *parent = nullptr);

    // Reads the help set of a folder; false when it has none (the window
    // then shows the message).
    bool LoadHelpSet(const QString &helpRootDir, QString *errorMessage = nullptr);
    // Shows a page of the help set ("folder/page.html#anchor"); an empty
    // path shows the start page.
    void ShowPage(const QString &page);
    // The page shown, relative to the help folder (with its anchor).
    QString CurrentPage() const;

    QTextBrowser *Browser() const { return m_browser; }
    QTreeWidget *ContentsTree() const { return m_contents; }

private:
    void BuildContents();
    void AddContentsItems(QTreeWidgetItem *parent, const QList<TqsHelpContentsEntry> &entries);
    void FilterIndex(const QString &text);
    void RunSearch();
    void FollowSource(const QUrl &url);

    TqsHelpSet m_set;
    QTabWidget *m_tabs = nullptr;
    QTreeWidget *m_contents = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    QListWidget *m_index = nullptr;
    QLineEdit *m_searchText = nullptr;
    QListWidget *m_searchHits = nullptr;
    QTextBrowser *m_browser = nullptr;
};

} // namespace skelmar
