#pragma once

// TqsFileTreeView: a grid of catalogued documents, one row per document,
// optionally grouped under captions (file name, date, title or folder).
// Each document row holds its key. Qt's item views show a hundred thousand
// rows at once, so the grid fills on the calling thread.

#include "sites/SiteGrouping.h"
#include "sites/SiteTables.h"

#include <QTreeWidget>

#include <functional>

class QComboBox;

namespace skelmar {

class TqsFileTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    enum Column
    {
        colFilename,
        colModified,
        colTitle,
        colLocation,
        colLinks,
        colCount
    };

    explicit TqsFileTreeView(QWidget *parent = nullptr);

    TqsFileTreeColumn GroupColumn() const { return m_group; }
    void SetGroupColumn(TqsFileTreeColumn column) { m_group = column; }
    // The columns shown, in order of the enum; the file name always is.
    void SetVisibleColumns(const QList<Column> &columns);
    void SetAutoExpand(bool on) { m_autoExpand = on; }
    void SetFlagReadOnlyFiles(bool on) { m_flagReadOnly = on; }
    void SetFlagNotFound(bool on) { m_flagNotFound = on; }
    QString RootFolder() const { return m_rootFolder; }
    void SetRootFolder(const QString &folder) { m_rootFolder = folder; }
    // Asked for the style sheets a document links (the "Links" column).
    std::function<QStringList(const QString &)> OnRequestLinks;

    void LoadFileRecs(const TqsFileRecArray &recs);
    void Clear();
    // The focused document's key; empty on a group row.
    QString GetSelectedFile() const;
    QStringList GetSelectedFiles() const;
    // The focused folder group's folder (grouping by folder only).
    QString GetSelectedFolder() const;
    bool IsGrouped() const;
    static QString KeyOf(const QTreeWidgetItem *item);

signals:
    void FileSelected(const QString &file);
    void FolderSelected(const QString &folder);
    void GroupSelected();
    // Double click or Enter on a document.
    void FileActivated(const QString &file);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTreeWidgetItem *MakeRow(const TqsFileRec &rec) const;
    void FocusChanged(QTreeWidgetItem *current);

    TqsFileTreeColumn m_group = TqsFileTreeColumn::fgrpNone;
    bool m_autoExpand = true;
    bool m_flagReadOnly = true;
    bool m_flagNotFound = true;
    QString m_rootFolder;
};

// The "Group By" list: "Location", "Last Modified", "Title", "Filename",
// "(none)" (chosen), each item's data the grouping.
QComboBox *MakeGroupingCombo(QWidget *parent);

// The text of a file date-time in the views ("" for none).
QString FileDateText(double days);

} // namespace skelmar
