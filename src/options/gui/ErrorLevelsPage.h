#pragma once

// The "Error Levels" page: which kinds of finding the style checker
// reports, each shown with the picture its findings carry.

#include "options/gui/OptionsPage.h"

#include <QList>

class QCheckBox;

namespace skelmar {

class TqsErrorLevelsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    explicit TqsErrorLevelsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

private:
    QList<QCheckBox *> m_boxes; // in the order of the level table
};

} // namespace skelmar
