/*
 * Builds the Style Checker page: a checkable list of every definition the catalogue lists, plus
 * three checker switches. Load ticks each definition whose display name is in the stored check
 * list, or in the defaults when nothing is stored. Save turns the ticked names back into file
 * names and refuses to save when none is ticked. The list store is passed in, and a
 * TqsRegDefinitionListStore is used when none is given.
 */
#include "options/gui/CheckerOptionsPage.h"

#include "base/UserPrompt.h"
#include "definitions/DefinitionListStore.h"
#include "definitions/DefinitionNames.h"
#include "definitions/StyleDefCatalogue.h"
#include "definitions/gui/DefinitionIcons.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "options/gui/OptionsControls.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace ot = optionstext;

TqsCheckerOptionsPage::TqsCheckerOptionsPage(TqsOptionsContext &context, QWidget *parent,
                                             std::unique_ptr<IDefinitionListStore> store)
    : TqsOptionsPage(optionspage::StyleChecker, context, parent), m_store(std::move(store))
{
    if (!m_store)
        m_store = std::make_unique<TqsRegDefinitionListStore>();
    setObjectName(QStringLiteral("pnlStyleChecker"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(ot::sCheckDefinitions.toString(), this);
    layout->addWidget(label);
    lstDefinitions = new QListWidget(this);
    lstDefinitions->setObjectName(QStringLiteral("lstCheckDefinitions"));
    // With the buddy set, the label's mnemonic moves focus to the list.
    label->setBuddy(lstDefinitions);
    layout->addWidget(lstDefinitions, 1);
    chkAutoValidate = AddCheckBox(layout, this, "chkAutoValidate", ot::sAutoValidate);
    chkShowHelp = AddCheckBox(layout, this, "chkShowStyleCheckerHelp", ot::sShowCheckerHelp);
    chkSuppressDup = AddCheckBox(layout, this, "chkSuppressDupMsg", ot::sSuppressDupMsg);
    WatchControls();
}

TqsCheckerOptionsPage::~TqsCheckerOptionsPage() = default;

QStringList TqsCheckerOptionsPage::CheckedNames()
{
    // Dereferenced without a null check. It is only called from Load, inside the branch where the
    // catalogue exists.
    TqsStyleDefCatalogue *catalogue = Context().catalogue;
    QStringList paths;
    // When nothing is stored, falls back to the checker's default definitions, turned into file
    // names.
    if (!catalogue->LoadCheckDefinitions(*m_store, paths)) {
        for (QStringView name : kDefaultCheckDefinitions)
            paths << catalogue->DefinitionFileName(name.toString());
    }
    QStringList names;
    for (const QString &path : std::as_const(paths))
        names << DefinitionDisplayName(path);
    return names;
}

void TqsCheckerOptionsPage::Load()
{
    lstDefinitions->clear();
    if (TqsStyleDefCatalogue *catalogue = Context().catalogue) {
        QStringList names;
        catalogue->ListDefinitions(names);
        const QStringList checked = CheckedNames();
        for (const QString &name : std::as_const(names)) {
            auto *item = new QListWidgetItem(name, lstDefinitions);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The match ignores case, so a stored name that differs only in case is still ticked.
            item->setCheckState(checked.contains(name, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
            QPixmap picture;
            // An icon is set only when one is found for the definition.
            if (GetDefinitionIcon(*catalogue, catalogue->DefinitionFileName(name), picture))
                item->setIcon(QIcon(picture));
        }
    }
    // The switches are loaded even when there is no catalogue.
    chkAutoValidate->setChecked(AppSettings().AutoValidate());
    chkShowHelp->setChecked(AppSettings().ShowStyleCheckerHelp());
    chkSuppressDup->setChecked(AppSettings().SuppressDupMsg());
}

bool TqsCheckerOptionsPage::Save()
{
    // Without a catalogue there is no list to check or keep.
    TqsStyleDefCatalogue *catalogue = Context().catalogue;
    QStringList paths;
    if (catalogue) {
        for (int row = 0; row < lstDefinitions->count(); ++row) {
            const QListWidgetItem *item = lstDefinitions->item(row);
            if (item->checkState() == Qt::Checked)
                paths << catalogue->DefinitionFileName(item->text());
        }
        // Returns false before any setting is written, with focus on the list so the user can tick
        // a definition.
        if (paths.isEmpty()) {
            lstDefinitions->setFocus();
            Prompt().ShowMessage(MessageKind::Warning, ot::sNoDefinitionSelected.toString());
            return false;
        }
    }
    // Without a catalogue, only the switches are saved and the stored list is left untouched.
    Settings &settings = AppSettings();
    settings.SetAutoValidate(chkAutoValidate->isChecked());
    settings.SetShowStyleCheckerHelp(chkShowHelp->isChecked());
    settings.SetSuppressDupMsg(chkSuppressDup->isChecked());
    if (catalogue)
        catalogue->SaveCheckDefinitions(*m_store, paths);
    // Both effects are applied on every successful save.
    Host().ApplyOptions(TqsOptionsEffect::CheckerDefinitions);
    Host().ApplyOptions(TqsOptionsEffect::CheckerHelpPane);
    return true;
}

} // namespace skelmar
