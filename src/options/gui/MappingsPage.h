#pragma once

// The "Mappings" page: whether the preview goes through the server
// mappings, and the ordered list of mappings (local folder -> address).

#include "options/gui/OptionsPage.h"
#include "sites/MappingRec.h"

#include <QList>

#include <functional>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace skelmar {

class TfAddMappingDlg;

class TqsMappingsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsMappingsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    // False (with the reason shown) when the mappings could not be stored.
    bool Save() override;

    // Runs the "Mapping" dialog; true when it was confirmed. Tests answer it.
    std::function<bool(TfAddMappingDlg &)> runMappingDialog;

    QList<TqsMappingRec> Mappings() const;
    void AddMapping();
    void EditMapping();
    void DeleteMapping();
    void MoveMapping(int step);

private:
    // The dialog's mapping when it may go at `row` (-1: a new row); refuses
    // one the list holds already, telling the user.
    bool AskMapping(int row, TqsMappingRec &mapping);
    void SetRow(int row, const TqsMappingRec &mapping);
    void UpdateButtons();

    QCheckBox *chkUseMappings = nullptr;
    QTreeWidget *lvwMappings = nullptr;
    QPushButton *btnEdit = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnUp = nullptr;
    QPushButton *btnDown = nullptr;
};

} // namespace skelmar
