#pragma once

// One style sheet open in a tab. The document keeps what its tab needs while
// another tab is on screen: the QScintilla document (text, undo stack and
// save point), the file name and the view state (TqsFileCache), and the tab's
// caption. While its tab is shown the editor holds the live state; the pane
// stores it back before it shows another document.
//
// DocumentManager owns every document. Panes refer to the documents of their
// tabs with plain pointers; tools that remember a document beyond one call
// (the style checker's findings) hold a QPointer, which turns null when the
// document closes.

#include "editor/DocumentCodec.h"
#include "editor/gui/qsSyntaxMemo.h"

#include <QObject>

namespace skelmar {

struct TqsFileCache
{
    QString FileName; // empty for an untitled document
    bool ReadOnly = false;
    qint64 LastSaved = -1;
    int SelStart = 0;
    int SelEnd = 0;
    QsciDocument Document; // text, undo stack and save point
    QString SearchText;
    int SearchOptions = 0;
    int TopLine = 1; // 1-based
    quint8 LineBreaks = lbCrLf;
    DocumentEncoding Encoding = DocumentEncoding::Utf8;
    bool Modified = false;
    TCTRList Collapsed;
    bool FirstShow = true;
};

class Document : public QObject
{
    Q_OBJECT
public:
    TqsFileCache &Cache() { return m_cache; }
    const TqsFileCache &Cache() const { return m_cache; }
    // The tab's caption without its state markers ("a.css", "Untitled2").
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }

private:
    friend class DocumentManager; // the only creator
    Document(const QString &caption, QObject *parent);

    TqsFileCache m_cache;
    QString m_caption;
};

} // namespace skelmar
