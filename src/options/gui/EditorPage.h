#pragma once

// The Editor page of the Options dialog: the editor font, the tab width and
// the editing switches. Saving puts them on both editor panes at once.

#include "options/gui/OptionsPage.h"

#include <QFont>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace skelmar {

class TqsEditorOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    TqsEditorOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

    // Asks the user for a font, starting from the current one; nullopt when
    // cancelled. The font dialog by default; tests put their own.
    std::function<std::optional<QFont>(const QFont &current)> ChooseFont;

    // "..." beside the sample: the editor font must stay regular, so a bold
    // or italic choice keeps its name and size and loses its style.
    void ChangeFont();

private:
    QCheckBox *AddCheck(QStringView text, const char *name);
    void ShowFont();

    QString m_fontName;
    int m_fontSize = 0;
    QLabel *m_sample = nullptr;
    QSpinBox *m_tabWidth = nullptr;
    QCheckBox *m_autoIndent = nullptr;
    QCheckBox *m_autoCompleteBraces = nullptr;
    QCheckBox *m_tabsAsSpaces = nullptr;
    QCheckBox *m_lineNumbers = nullptr;
    QCheckBox *m_syntaxHighlight = nullptr;
    QCheckBox *m_cursorAfterEol = nullptr;
    QCheckBox *m_showGutter = nullptr;
    QCheckBox *m_showHidden = nullptr;
    QCheckBox *m_tripleClickRule = nullptr;
    QCheckBox *m_nativeWheel = nullptr;
    QCheckBox *m_allowDragDrop = nullptr;
    QCheckBox *m_undoAfterSave = nullptr;
    QCheckBox *m_moveAfterSplit = nullptr;
    QCheckBox *m_allowTabDrag = nullptr;
    QWidget *m_checks = nullptr;
};

} // namespace skelmar
