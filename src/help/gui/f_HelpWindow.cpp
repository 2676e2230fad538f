/*
 * Builds a help window with tabs for a contents tree, a keyword index filtered by prefix and
 * full-text search hits, beside a QTextBrowser that shows the page. Each tree and list item stores
 * its page path under kPageRole; clicking or activating an item passes that path to ShowPage,
 * which asks the help set for the file and loads it as a local URL. LoadHelpSet fills the tree and
 * index and sets the browser's search path, so it has to run before pages are shown. Links clicked
 * inside a page go through FollowSource, because the browser does not follow links itself.
 */
#include "help/gui/f_HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Item data role that holds the page path, kept apart from the display text.
constexpr int kPageRole = Qt::UserRole + 1;

// One tab page: an optional line edit (filter or search words) above the list or tree that fills
// the rest.
QWidget *Column(QWidget *top, QWidget *fill)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    if (top)
        layout->addWidget(top);
    layout->addWidget(fill);
    return page;
}

} // namespace

TfHelpWindow::TfHelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Skelmar Help"));
    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("tvHelpContents"));
    m_contents->setHeaderHidden(true);
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("edtHelpIndex"));
    m_indexFilter->setPlaceholderText(QStringLiteral("Type a keyword"));
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("lstHelpIndex"));
    m_searchText = new QLineEdit;
    m_searchText->setObjectName(QStringLiteral("edtHelpSearch"));
    m_searchText->setPlaceholderText(QStringLiteral("Words to find"));
    m_searchHits = new QListWidget;
    m_searchHits->setObjectName(QStringLiteral("lstHelpSearch"));

    m_tabs = new QTabWidget;
    m_tabs->addTab(Column(nullptr, m_contents), QStringLiteral("Contents"));
    m_tabs->addTab(Column(m_indexFilter, m_index), QStringLiteral("Index"));
    m_tabs->addTab(Column(m_searchText, m_searchHits), QStringLiteral("Search"));

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("txtHelpPage"));
    // With link opening off, clicks reach FollowSource through anchorClicked instead of the
    // browser navigating on its own.
    m_browser->setOpenLinks(false);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Index 1 is the browser, so it takes most of any extra width.
    splitter->setStretchFactor(1, 3);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(900, 640);

    // Contents items with no page are headings and do nothing. List items are not checked, so an
    // index entry with an empty page shows index.html through ShowPage.
    const auto openItemPage = [this](QTreeWidgetItem *item) {
        if (item && !item->data(0, kPageRole).toString().isEmpty())
            ShowPage(item->data(0, kPageRole).toString());
    };
    connect(m_contents, &QTreeWidget::itemClicked, this, openItemPage);
    connect(m_contents, &QTreeWidget::itemActivated, this, openItemPage);
    const auto openListPage = [this](QListWidgetItem *item) {
        if (item)
            ShowPage(item->data(kPageRole).toString());
    };
    connect(m_index, &QListWidget::itemActivated, this, openListPage);
    connect(m_index, &QListWidget::itemClicked, this, openListPage);
    connect(m_searchHits, &QListWidget::itemActivated, this, openListPage);
    connect(m_searchHits, &QListWidget::itemClicked, this, openListPage);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &TfHelpWindow::FilterIndex);
    connect(m_searchText, &QLineEdit::returnPressed, this, &TfHelpWindow::RunSearch);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TfHelpWindow::FollowSource);
}

bool TfHelpWindow::LoadHelpSet(const QString &helpRootDir, QString *errorMessage)
{
    QString error;
    // The tree and index are rebuilt even when loading fails, from whatever the set then holds,
    // and the escaped error text replaces the page.
    const bool loaded = m_set.Load(helpRootDir, &error);
    m_browser->setSearchPaths({helpRootDir});
    BuildContents();
    // Reapplies the current filter text so the new index matches what the user has already typed.
    FilterIndex(m_indexFilter->text());
    if (!loaded) {
        m_browser->setHtml(QStringLiteral("<p>%1</p>").arg(error.toHtmlEscaped()));
        if (errorMessage)
            *errorMessage = error;
    }
    return loaded;
}

void TfHelpWindow::BuildContents()
{
    m_contents->clear();
    AddContentsItems(nullptr, m_set.Contents());
}

void TfHelpWindow::AddContentsItems(QTreeWidgetItem *parent, const QList<TqsHelpContentsEntry> &entries)
{
    for (const TqsHelpContentsEntry &entry : entries) {
        // Recurses once per nesting level of the contents.
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, entry.title);
        item->setData(0, kPageRole, entry.page);
        AddContentsItems(item, entry.children);
    }
}

// Empty text lists every keyword. Otherwise the match is a case-insensitive prefix test: "bor"
// keeps "border" and "Border-color" but not "text-border". The first row is then selected.
void TfHelpWindow::FilterIndex(const QString &text)
{
    m_index->clear();
    for (const TqsHelpIndexEntry &entry : m_set.Index()) {
        if (!text.isEmpty() && !entry.keyword.startsWith(text, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(entry.keyword, m_index);
        item->setData(kPageRole, entry.page);
    }
    if (m_index->count() > 0)
        m_index->setCurrentRow(0);
}

void TfHelpWindow::RunSearch()
{
    m_searchHits->clear();
    // Each search replaces the previous hits.
    for (const TqsHelpSearchHit &hit : m_set.Search(m_searchText->text())) {
        auto *item = new QListWidgetItem(hit.title, m_searchHits);
        item->setData(kPageRole, hit.page);
    }
}

void TfHelpWindow::ShowPage(const QString &page)
{
    // The text after the first '#' becomes the URL fragment: "css/color.html#values" gives
    // fragment "values". The full path, anchor included, is passed to PageFile.
    const QString path = page.isEmpty() ? QStringLiteral("index.html") : page;
    const qsizetype hash = path.indexOf(u'#');
    QUrl url = QUrl::fromLocalFile(m_set.PageFile(path));
    if (hash >= 0)
        url.setFragment(path.mid(hash + 1));
    m_browser->setSource(url);
}

QString TfHelpWindow::CurrentPage() const
{
    const QUrl source = m_browser->source();
    // Reverses ShowPage: the local file relative to the help folder, with "#fragment" appended
    // when the source has one.
    QString page = QDir(m_set.Folder()).relativeFilePath(source.toLocalFile());
    if (source.hasFragment())
        page += u'#' + source.fragment();
    return page;
}

// Links inside the help set stay in the window; web addresses go to the browser.
void TfHelpWindow::FollowSource(const QUrl &url)
{
    // These schemes go to the desktop. Other links are resolved against the current page, so
    // "../x.html" works, and resolved URLs that are not local files are dropped.
    if (url.scheme() == u"http" || url.scheme() == u"https" || url.scheme() == u"mailto") {
        QDesktopServices::openUrl(url);
        return;
    }
    const QUrl resolved = m_browser->source().resolved(url);
    if (!resolved.isLocalFile()) {
        return;
    }
    m_browser->setSource(resolved);
}

} // namespace skelmar
