#pragma once

// TqsCssWebBrowser: a browser panel that builds its pages from CSS: the
// sample page of a whole sheet, the rule preview page of one rule, or a
// prepared preview document. Generated pages run without scripts.

#include "preview/PreviewPages.h"
#include "preview/gui/qsWebBrowser.h"

namespace skelmar {

class TqsCssWebBrowser : public TqsWebBrowser
{
    Q_OBJECT
public:
    // pageName: the file, in the program's private temporary folder, a page
    // is written to when it cannot go to the engine as a string.
    explicit TqsCssWebBrowser(QWidget *parent = nullptr,
                              const QString &pageName = QStringLiteral("preview.htm"));
    ~TqsCssWebBrowser() override;

    QString PageFile() const { return m_pageFile; }
    QString ImageUrl() const { return m_imageUrl; }
    // PreviewDTD and the sample text, given by the owner.
    void SetDocType(const QString &dtd) { m_dtd = dtd; }
    QString GetPreviewDocType() const { return m_dtd; }
    void SetSampleText(const QString &text) { m_sampleText = text; }

    QString BuildSamplePage(const QString &styleSheet, const QString &baseFolder) const;
    void PreviewStyleSheet(const QString &styleSheet, const QString &baseFolder);
    void PreviewRule(const QString &declarationBlock);
    // A prepared document: a path or an address. Its own scripts may run.
    void PreviewDocument(const QString &target);
    // The page last shown from a string or file, as built.
    QString LastPage() const { return m_lastPage; }

private:
    void ShowBuiltPage(const QString &page);

    QString m_pageFile;
    QString m_imageUrl;
    QString m_dtd;
    QString m_sampleText = QStringLiteral("Sample Text");
    QString m_lastPage;
};

// The address of the image the sample page shows for IMG selectors.
QString SampleImageUrl();

} // namespace skelmar
