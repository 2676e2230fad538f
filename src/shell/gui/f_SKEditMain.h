#pragma once

// The main window. It owns everything that lives for the whole run: the editor
// panes, the tool panels, the active style definition and the settings cache.

#include <QMainWindow>

namespace skelmar {

class TfSKEditMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfSKEditMain(QWidget *parent = nullptr);
    ~TfSKEditMain() override;
};

} // namespace skelmar
