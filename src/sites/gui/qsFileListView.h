#pragma once

// TqsFileListView: a plain list of documents with their file name and last
// modified date, each row holding the document's key. A click on a column
// sorts by it: names in text order, dates newest first (rows without a date
// last); a second click reverses.

#include <QTreeWidget>

namespace skelmar {

class TqsFileListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TqsFileListView(QWidget *parent = nullptr);

    void SetShowFullPath(bool on) { m_fullPath = on; }
    void SetShowFileExtensions(bool on) { m_extensions = on; }
    void SetFlagReadOnlyFiles(bool on) { m_flagReadOnly = on; }
    void SetFlagNotFoundFiles(bool on) { m_flagNotFound = on; }

    void LoadFiles(const QStringList &keys);
    void AddFile(const QString &key);
    bool HasFile(const QString &key) const;
    QStringList Files() const;
    void Clear() { clear(); }
    QString GetSelectedFile() const;
    QStringList GetSelectedFiles() const;

signals:
    void FileSelected(const QString &file);
    void FileActivated(const QString &file);

private:
    bool m_fullPath = false;
    bool m_extensions = true;
    bool m_flagReadOnly = false;
    bool m_flagNotFound = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace skelmar
