// The File Extensions page: which file names count as style sheets and as
// HTML documents.

#include "options/OptionsConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>

namespace skelmar {

namespace {

// The desktop's picture for a file type, beside its field.
QWidget *WithTypeIcon(QLineEdit *field, const QString &sampleName)
{
    // Created without a parent. addRow in the constructor reparents the row into the form.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(row);
    // The sample name serves only for its extension; MatchExtension means no such file needs to
    // exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(sampleName, QMimeDatabase::MatchExtension);
    // Falls back to the generic icon name. If the theme has neither icon, the pixmap is null and
    // the label stays empty.
    icon->setPixmap(
        QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName())).pixmap(32, 32));
    layout->addWidget(icon);
    layout->addWidget(field, 1);
    return row;
}

class TqsFileExtensionsPage : public TqsOptionsPage
{
public:
    TqsFileExtensionsPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::FileExtensions, context, parent)
    {
        auto *layout = new QFormLayout(this);
        // Each label sits above its field rather than beside it.
        layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
        m_css = new QLineEdit(this);
        m_css->setObjectName(QStringLiteral("txtCssExtensions"));
        m_html = new QLineEdit(this);
        m_html->setObjectName(QStringLiteral("txtHtmlExtensions"));
        layout->addRow(tr("&CSS Document Extensions:"), WithTypeIcon(m_css, QStringLiteral("a.css")));
        layout->addRow(tr("HTML &Document Extensions:"), WithTypeIcon(m_html, QStringLiteral("a.html")));
        WatchControls();
    }

    void Load() override
    {
        m_css->setText(AppSettings().CssExtensions());
        m_html->setText(AppSettings().HTMLExtensions());
    }

    bool Save() override
    {
        // The typed text goes through NormalizedExtensions together with the default list, and its
        // result is what gets stored.
        AppSettings().SetCssExtensions(NormalizedExtensions(m_css->text(), kDefaultCssExtensions.toString()));
        AppSettings().SetHTMLExtensions(
            NormalizedExtensions(m_html->text(), kDefaultHtmlExtensions.toString()));
        Host().ApplyOptions(TqsOptionsEffect::FileTypes);
        return true;
    }

private:
    QLineEdit *m_css, *m_html;
};

} // namespace

TqsOptionsPage *NewFileExtensionsPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsFileExtensionsPage(context, parent);
}

} // namespace skelmar
