#pragma once

// The Color Coding page of the Options dialog: a predefined colour scheme,
// the look of each colour element and the editor's five base colours. The
// page edits its own copy of the elements until it is saved; choosing a
// predefined scheme, though, puts it into effect at once.

#include "editor/qsStyleMemoParser.h"
#include "options/gui/OptionsPage.h"

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace skelmar {

class TqsColorSwatchButton;

class TqsColorCodingOptionsPage : public TqsOptionsPage
{
    Q_OBJECT
public:
    TqsColorCodingOptionsPage(TqsOptionsContext &context, QWidget *parent = nullptr);

    void Load() override;
    bool Save() override;

    // Asks the user for a colour; nullopt when cancelled. The colour dialog
    // with the shared custom colours by default; tests put their own.
    std::function<std::optional<TColor>(TColor current)> ChooseColor;

    // Stores the predefined scheme at `index` with its five colours, puts it
    // on the editors and shows it.
    void ApplyPredefinedScheme(int index);

    const TqsStyleMemoParser &Elements() const { return m_parser; }

private:
    // The five base colours, in the order of their swatches.
    enum BaseColor
    {
        bcForeground,
        bcBackground,
        bcSelectionForeground,
        bcSelectionBackground,
        bcRuleHighlight,
        bcCount
    };

    void BuildElementControls(QWidget *box);
    void BuildBaseColors(QWidget *box);
    void ShowElement();
    void ElementEdited();
    void PickElementColor(bool foreground);
    void PickBaseColor(int which);
    int CurrentElement() const;

    TqsStyleMemoParser m_parser;
    std::array<TColor, bcCount> m_colors{};
    QComboBox *m_scheme = nullptr;
    QListWidget *m_elements = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QCheckBox *m_useDefaultForeground = nullptr;
    QCheckBox *m_useDefaultBackground = nullptr;
    TqsColorSwatchButton *m_foreground = nullptr;
    TqsColorSwatchButton *m_background = nullptr;
    std::array<TqsColorSwatchButton *, bcCount> m_baseSwatches{};
};

} // namespace skelmar
