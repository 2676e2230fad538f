/*
 * Builds the Property Help options page: three switches, a grid with one check box per support
 * column, and a combo of help maps. Load copies the settings into these controls and Save writes
 * them back, then asks the host to apply the property-help effect. The column boxes sit in
 * m_columns in the order SupportColumns() yields them, and Load and Save both index the
 * shown-columns array by that same position. The reference combo is refilled on every Load, so its
 * items are the maps found in the help folder at that moment.
 */
#include "options/gui/PropertyHelpPage.h"

#include "definitions/gui/DefinitionIcons.h"
#include "help/HelpMap.h"
#include "help/PropertySupport.h"
#include "options/OptionsPageTable.h"
#include "options/OptionsToolTexts.h"
#include "options/gui/OptionsControls.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace skelmar {

namespace ot = optionstext;

namespace {

// Boxes fill a row of four before wrapping; for example, the sixth column (index 5) lands at row
// 1, column 1.
constexpr int kColumnsPerRow = 4;

// Both paths are made absolute and cleaned before comparing, so "dir/../x" and "x", resolved from
// the same working directory, count as one file; links are not followed.
bool SameFile(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

TqsPropertyHelpPage::TqsPropertyHelpPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::PropertyHelp, context, parent)
{
    setObjectName(QStringLiteral("pnlPropertyHelp"));
    auto *layout = new QVBoxLayout(this);
    chkShowPropertyHelp = AddCheckBox(layout, this, "chkShowPropertyHelp", ot::sShowPropertyHelp);
    chkSupportedOnly = AddCheckBox(layout, this, "chkPropHelpSupOnly", ot::sPropHelpSupOnly);
    chkMultiRow = AddCheckBox(layout, this, "chkPropHelpMultiRow", ot::sPropHelpMultiRow);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(ot::sSupportColumns.toString(), this));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 0, 0, 0);
    int index = 0;
    for (const TqsSupportColumn &column : SupportColumns()) {
        auto *box = new QCheckBox(column.caption.trimmed().toString(), this);
        box->setObjectName(QStringLiteral("chkInspectHelp_") + column.key.toString());
        box->setIcon(QIcon(DefinitionPictureForKey(column.iconKey.toString())));
        grid->addWidget(box, index / kColumnsPerRow, index % kColumnsPerRow);
        m_columns << box;
        ++index;
    }
    layout->addLayout(grid);
    layout->addSpacing(8);
    auto *form = new QFormLayout;
    cboReference = new QComboBox(this);
    cboReference->setObjectName(QStringLiteral("cboPropHelpMap"));
    form->addRow(ot::sCssReference.toString(), cboReference);
    layout->addLayout(form);
    layout->addStretch(1);
    WatchControls();
}

// One item per available map, titled by its "<book" name (its file name
// when it has none); the item's data is the map's path.
void TqsPropertyHelpPage::FillReferences()
{
    cboReference->clear();
    for (const QString &map : ListHelpMaps(AppSettings().HelpRootDir())) {
        const QString title = HelpMapTitle(map);
        cboReference->addItem(title.isEmpty() ? QFileInfo(map).fileName() : title, map);
    }
}

void TqsPropertyHelpPage::Load()
{
    const Settings &settings = AppSettings();
    chkShowPropertyHelp->setChecked(settings.ShowPropertyHelp());
    chkSupportedOnly->setChecked(settings.PropHelpSupOnly());
    chkMultiRow->setChecked(settings.PropHelpMultiRow());
    const TqsShownColumns shown = ReadShownColumns();
    // Relies on the shown-columns array holding at least as many entries as there are column
    // boxes.
    for (int i = 0; i < m_columns.size(); ++i)
        m_columns[i]->setChecked(shown[size_t(i)]);
    FillReferences();
    const QString current = ResolveHelpMapFile(settings.PropHelpMap(), settings.HelpRootDir());
    // Starting with no selection means a stored map that is no longer in the list leaves the combo
    // empty, and Save then keeps the old setting. If several items match, the last match wins
    // because the loop does not stop early.
    cboReference->setCurrentIndex(-1);
    for (int i = 0; i < cboReference->count(); ++i) {
        if (SameFile(cboReference->itemData(i).toString(), current))
            cboReference->setCurrentIndex(i);
    }
}

bool TqsPropertyHelpPage::Save()
{
    Settings &settings = AppSettings();
    settings.SetShowPropertyHelp(chkShowPropertyHelp->isChecked());
    settings.SetPropHelpSupOnly(chkSupportedOnly->isChecked());
    settings.SetPropHelpMultiRow(chkMultiRow->isChecked());
    // Value-initialised, so any slot without a box is saved as false.
    TqsShownColumns shown{};
    for (int i = 0; i < m_columns.size(); ++i)
        shown[size_t(i)] = m_columns[i]->isChecked();
    WriteShownColumns(shown);
    // A map in the help folder is stored by its name, as the default is.
    if (cboReference->currentIndex() >= 0) {
        // For example, a map in the help root is stored as its bare file name, while one elsewhere
        // keeps its absolute path. With no selection, the stored map is left as it was.
        const QFileInfo map(cboReference->currentData().toString());
        settings.SetPropHelpMap(
            SameFile(map.absolutePath(), settings.HelpRootDir()) ? map.fileName() : map.absoluteFilePath());
    }
    // Settings are written before the host applies them; this page never refuses.
    Host().ApplyOptions(TqsOptionsEffect::PropertyHelp);
    return true;
}

} // namespace skelmar
