#pragma once

// The help set: HTML pages under the help folder with a table of contents and
// a keyword index ("helpset.json" beside the pages), and a full-text search
// over the pages.
//
// helpset.json: {"contents": [{"title": ..., "page": ..., "children": [...]}],
//                "index": [{"keyword": ..., "page": ...}]}

#include <QList>
#include <QString>

namespace skelmar {

struct TqsHelpContentsEntry
{
    QString title;
    QString page; // relative to the help folder; may be empty for a heading
    QList<TqsHelpContentsEntry> children;
};

struct TqsHelpIndexEntry
{
    QString keyword;
    QString page;
};

struct TqsHelpSearchHit
{
    QString title;
    QString page;
};

class TqsHelpSet
{
public:
    // Reads the contents and index of the help folder. False (and empty
    // lists) when the file is missing or not valid; errorMessage says why.
    bool Load(const QString &helpRootDir, QString *errorMessage = nullptr);
    const QString &Folder() const { return m_folder; }
    const QList<TqsHelpContentsEntry> &Contents() const { return m_contents; }
    const QList<TqsHelpIndexEntry> &Index() const { return m_index; }

    // Pages whose text holds every word of the query (without case), in
    // title order. The page texts are read on the first search.
    QList<TqsHelpSearchHit> Search(const QString &query);

    // The absolute file of a page path (its anchor dropped).
    QString PageFile(const QString &page) const;

private:
    struct PageText
    {
        QString page;
        QString title;
        QString text; // lower case, tags removed
    };
    void ReadPageTexts();

    QString m_folder;
    QList<TqsHelpContentsEntry> m_contents;
    QList<TqsHelpIndexEntry> m_index;
    QList<PageText> m_texts;
    bool m_textsRead = false;
};

// The text of an HTML page without its tags, entities decoded for the common
// ones; and its title element.
QString HtmlToPlainText(const QString &html);
QString HtmlTitle(const QString &html);

} // namespace skelmar
