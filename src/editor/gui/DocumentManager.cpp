#include "editor/gui/DocumentManager.h"

#include "editor/gui/Document.h"

namespace skelmar {

Document::Document(const QString &caption, QObject *parent) : QObject(parent), m_caption(caption) {}

DocumentManager::DocumentManager(QObject *parent) : QObject(parent) {}

// The documents are children and die with the manager; they are not
// announced as closing then, since nothing that listens outlives the editor.
DocumentManager::~DocumentManager() = default;

Document *DocumentManager::CreateDocument(const QString &caption)
{
    auto *document = new Document(caption, this);
    m_documents.append(document);
    Q_EMIT DocumentCreated(document);
    return document;
}

void DocumentManager::CloseDocument(Document *document)
{
    if (!document || !m_documents.contains(document))
        return;
    Q_EMIT DocumentAboutToClose(document);
    m_documents.removeOne(document);
    delete document;
}

} // namespace skelmar
