#pragma once

// The Options dialog: a tree of pages on the left, the current page on the
// right. Pages are made and filled when first shown; only the pages the user
// changed are saved, in the order of their first change, and a page that
// refuses to save stops OK and Apply and is shown.

#include "options/OptionsSession.h"
#include "options/gui/OptionsContext.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace skelmar {

class TqsOptionsPage;

class TfOptionsDlg : public QDialog
{
    Q_OBJECT
    // What F1 looks up the help topic by.
    Q_PROPERTY(int currentPageNumber READ currentPageNumber)

public:
    using PageFactory = std::function<TqsOptionsPage *(int pageNumber, TqsOptionsContext &, QWidget *parent)>;

    // context must outlive the dialog. factory: the pages (tests give their
    // own); empty means the program's pages.
    explicit TfOptionsDlg(TqsOptionsContext &context, QWidget *parent = nullptr, PageFactory factory = {});

    // Shows page `number`: NoPage does nothing, 0 or less shows General.
    void ShowPage(int number);
    int currentPageNumber() const { return m_current; }

    // The page of a number once it has been shown; else null.
    TqsOptionsPage *Page(int number) const { return m_pages.value(number); }
    const TqsOptionsSession &Session() const { return m_session; }

    // Saves the changed pages; false when one refused (it is shown).
    bool ApplyChanges();

    // Opens the dialog modally at a page (LastPage: the page current when
    // the dialog was last closed after opening at LastPage in this run).
    // Returns the dialog's result.
    static int Run(TqsOptionsContext &context, int page, QWidget *parent);

private:
    void BuildTree();
    TqsOptionsPage *EnsurePage(int number);
    void LoadPage(TqsOptionsPage *page);
    void OnPageChanged(int number);
    void OnTreeSelection();
    bool SavePage(int number);

    TqsOptionsContext &m_context;
    PageFactory m_factory;
    TqsOptionsSession m_session;
    QMap<int, TqsOptionsPage *> m_pages;  // inside their frames
    QMap<int, QWidget *> m_frames;        // the scrolling frame of each page; children of m_stack
    QMap<int, QTreeWidgetItem *> m_items; // owned by m_tree
    QTreeWidget *m_tree = nullptr;        // child
    QStackedWidget *m_stack = nullptr;    // child
    QWidget *m_missingPage = nullptr;     // child of m_stack
    QPushButton *m_apply = nullptr;       // child
    int m_current = 0;
    bool m_selectingInTree = false;
};

} // namespace skelmar
