#pragma once

// TqsFindResults: the list of matches on the output panel's "Search" page.
// Header rows name a document and its count; match rows show the line with
// the match marked. The list owns its rows; they live until ClearResults.
// Choosing a row (click, or moving the selection by keyboard) brings up the
// document in EditorTab and selects the match, unless the text there changed
// since the search, in which case the caret goes to the match's line.

#include "editor/gui/qsSyntaxMemoTab.h"
#include "search/FindResultRows.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>

#include <vector>

namespace skelmar {

class TqsSyntaxMemoTabBase;

class TqsFindResultsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void Clear();
    int Append(std::vector<TqsFindResultObj> rows); // index of the first added row
    const TqsFindResultObj *Row(int index) const;
    void SetFileCount(int index, int count);
    void SetNote(int index, const QString &note);

private:
    std::vector<TqsFindResultObj> m_rows;
};

class TqsFindResults : public QListView
{
    Q_OBJECT
public:
    explicit TqsFindResults(QWidget *parent = nullptr);

    // The pane whose documents the rows refer to; not owned.
    TqsSyntaxMemoTabBase *EditorTab() const { return m_editorTab; }
    void SetEditorTab(TqsSyntaxMemoTabBase *tab) { m_editorTab = tab; }

    void ClearResults();
    int AddFileRow(const QString &fileName);
    int AddResult(TqsFindResultObj row);
    // Many rows at once: one insertion for the view, not one per row.
    int AddResults(std::vector<TqsFindResultObj> rows);
    void SetFileCount(int index, int count);
    // A header row's note (a document a replace-all left alone, and why).
    void SetFileNote(int index, const QString &note);
    int Count() const { return m_model->rowCount(); }
    const TqsFindResultObj *Row(int index) const { return m_model->Row(index); }

    // Brings up the row's document and selects its match; a click also
    // gives the editor the focus, a keyboard move keeps it in the list.
    void ChooseRow(int index, bool focusEditor);

protected:
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // Choosing a row had to open the document.
    void OnFileOpened(QObject *sender, const QString &fileName);

private:
    TqsFindResultsModel *m_model; // child of this
    QPointer<TqsSyntaxMemoTabBase> m_editorTab;
};

} // namespace skelmar
