#include "options/gui/SweeperOptionsPage.h"

#include "definitions/StyleDefCatalogue.h"
#include "options/OptionsPageTable.h"
#include "sweeper/gui/SweeperPage.h"

#include <QVBoxLayout>

namespace skelmar {

TqsSweeperOptionsPage::TqsSweeperOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::StyleSweeper, context, parent)
{
    setObjectName(QStringLiteral("pnlStyleSweeper"));
    // The configuration dialog orders property groups by a definition.
    QStringList definitions;
    if (context.catalogue)
        context.catalogue->ListDefinitions(definitions);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_sweepers = new TfSweeperPage(AppSettings(), definitions, &Prompt(), this);
    layout->addWidget(m_sweepers);
    // The sweeper list itself is files, changed at once; only the default
    // and the switch wait for the dialog.
    connect(m_sweepers, &TfSweeperPage::Changed, this, [this] { MarkChanged(); });
}

void TqsSweeperOptionsPage::Load()
{
    m_sweepers->LoadSettings();
}

bool TqsSweeperOptionsPage::Save()
{
    m_sweepers->SaveSettings();
    return true;
}

} // namespace skelmar
