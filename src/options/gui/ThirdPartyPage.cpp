// The Third Party Integration page. The HTML editors it registers with run
// on another desktop platform only, so its switches are shown as they stand
// in the settings store and cannot be changed here.

#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"
#include "web/u_HtmlEditorIntegration.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace skelmar {

namespace {

class TqsThirdPartyPage : public TqsOptionsPage
{
public:
    TqsThirdPartyPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::ThirdParty, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        m_frontPage = new QCheckBox(tr("Make Skelmar &FrontPage's CSS editor"), this);
        m_frontPage->setObjectName(QStringLiteral("chkFrontPage"));
        m_dreamweaver = new QCheckBox(tr("Make Skelmar &Dreamweaver's CSS editor"), this);
        m_dreamweaver->setObjectName(QStringLiteral("chkDreamweaver"));
        m_homeSite = new QCheckBox(tr("Enable &HomeSite integration"), this);
        m_homeSite->setObjectName(QStringLiteral("chkHomeSite"));
        for (QCheckBox *box : {m_frontPage, m_dreamweaver, m_homeSite}) {
            box->setEnabled(false);
            layout->addWidget(box);
        }
        auto *note = new QLabel(tr("These programs run on Windows only, so their integration cannot be "
                                   "changed on this system."),
                                this);
        note->setWordWrap(true);
        layout->addWidget(note);
        layout->addStretch();
        WatchControls();
    }

    void Load() override
    {
        m_frontPage->setChecked(IsFrontPageCssEditor());
        m_dreamweaver->setChecked(IsDreamweaverCssEditor());
    }

    bool Save() override { return true; }

private:
    QCheckBox *m_frontPage, *m_dreamweaver, *m_homeSite;
};

} // namespace

TqsOptionsPage *NewThirdPartyPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsThirdPartyPage(context, parent);
}

} // namespace skelmar
