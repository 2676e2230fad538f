#pragma once

// Owns the editor's documents and announces their coming and going, so a
// tool can follow a document without knowing which pane or tab shows it.
// Panes create and close documents through the manager; a closed document is
// deleted at once, after DocumentAboutToClose, so every QPointer to it is null
// when CloseDocument returns.

#include <QList>
#include <QObject>

namespace skelmar {

class Document;

class DocumentManager : public QObject
{
    Q_OBJECT
public:
    explicit DocumentManager(QObject *parent = nullptr);
    ~DocumentManager() override;

    // A new empty document with this caption; the manager keeps it.
    Document *CreateDocument(const QString &caption);
    // Announces and deletes a document of this manager; others are ignored.
    void CloseDocument(Document *document);
    // Every open document, oldest first.
    const QList<Document *> &Documents() const { return m_documents; }

Q_SIGNALS:
    void DocumentCreated(skelmar::Document *document);
    // The document is still whole: its text and file name can be read.
    void DocumentAboutToClose(skelmar::Document *document);

private:
    QList<Document *> m_documents; // owned (children of this)
};

} // namespace skelmar
