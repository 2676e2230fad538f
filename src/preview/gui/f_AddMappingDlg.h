#pragma once

// The "Mapping" dialog: a local folder and the address a local web server
// publishes it at, each with its history.

#include "preview/u_Mappings.h"

#include <QDialog>

namespace skelmar {

class TqsRegCombo;

class TfAddMappingDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TfAddMappingDlg(QWidget *parent = nullptr);
    ~TfAddMappingDlg() override;

    void SetMapping(const TqsMappingRec &mapping);
    // Both trimmed with a trailing separator, or both empty when either is.
    TqsMappingRec Mapping() const;

    TqsRegCombo *FromCombo() const { return m_from; }
    TqsRegCombo *ToCombo() const { return m_to; }

public Q_SLOTS:
    // Closes only when both sides are given.
    void accept() override;

private:
    void BrowseFolder();

    TqsRegCombo *m_from;
    TqsRegCombo *m_to;
};

} // namespace skelmar
