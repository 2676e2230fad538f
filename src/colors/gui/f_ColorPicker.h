#pragma once

// The shared colour picker: colour sets as a grid or a list, hexadecimal and
// hue/saturation/luminance fields with a luminance bar, the nearest
// browser-safe colour, an eye dropper where the display allows reading the
// screen, the desktop's colour dialog and 52 custom colours. Shown modally
// ("Select Color", "Edit color value...", the Style Palette) or without
// waiting (the Style Inspector), with the caller's events.

#include "colors/ColorSets.h"
#include "colors/CustomColorStore.h"

#include "widgets/gui/qsPickerDialog.h"

#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsColorChooser;
class TqsCssColorList;
class TqsLuminanceBar;
class TqsStyleDefinition;

class TfColorPicker : public TqsPickerDialog
{
    Q_OBJECT

public:
    // The one picker, made on first use with the settings and prompt it
    // keeps (both must outlive it). reset clears the style sheet text and
    // the three events; the colour set, view, custom colours and last colour
    // stay.
    static TfColorPicker &SharedColorPicker(Settings &settings, IUserPrompt *prompt, bool reset);
    // The picker when it exists, else null.
    static TfColorPicker *ExistingColorPicker();
    // Stores the colour set and destroys the picker (at the end of the run).
    static void DestroySharedColorPicker();

    TfColorPicker(Settings &settings, IUserPrompt *prompt, QWidget *parent = nullptr);
    ~TfColorPicker() override;

    // Caller events; cleared by a reset.
    std::function<void(QObject *sender, const TqsNamedColor &color)> OnAccept;
    std::function<void(QObject *sender, const TqsNamedColor &color)> OnSelectionChange;

    void SetStyleDefinition(const TqsStyleDefinition *definition);
    // The text "Create custom colors..." takes colours from; trimmed.
    void SetStyleSheet(const QString &text);
    void SetColorRec(const TqsNamedColor &color);
    void SetColorValue(TColor color);
    TColor ColorValue() const { return m_selected.Color; }
    const TqsNamedColor &ColorRec() const { return m_selected; }
    TColor NearestSafe() const { return m_nearestSafe; }

    void SetColorSetIndex(int index);
    int ColorSetIndex() const;
    bool ShowingList() const;
    void SetShowList(bool on);
    const TqsCustomColors &CustomColors() const { return m_custom; }
    void AddSelectedToCustomColors();
    void RemoveCustomColor();
    void CreateCustomColorsFromStyleSheet();

    void Accept();

protected:
    void PrepareToShow() override { adjustSize(); }
    bool HasOwnWindowOpen() const override { return m_inSystemDialog; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    QWidget *BuildFields();
    void FieldsFromColor();
    void RgbFieldsEdited();
    void HslFieldEdited(QLineEdit *field);
    void UpdateEnabledPanel(bool enabled);
    void FillCustomColors();
    void PickFromSet(const TqsNamedColor &color);
    void SetEyeDropper(bool on);
    void RunSystemColorDialog();
    void ShowLabelMenu(QLabel *label, const QPoint &pos);

    Settings &m_settings;
    IUserPrompt *m_prompt;
    const TqsStyleDefinition *m_definition = nullptr;
    QString m_styleSheet;
    TqsNamedColor m_selected{QString(), 0};
    TColor m_nearestSafe = 0;
    TqsCustomColors m_custom;
    bool m_dropper = false;
    bool m_updatingRgb = false;
    bool m_updatingHsl = false;
    bool m_listForcedBySystem = false;
    bool m_listBeforeSystem = false;
    bool m_inSystemDialog = false;

    // Children of this.
    QComboBox *m_colorSet = nullptr;
    QToolButton *m_showList = nullptr;
    QToolButton *m_systemDialog = nullptr;
    QToolButton *m_eyeDropper = nullptr;
    QTimer *m_dropperTimer = nullptr;
    QStackedWidget *m_views = nullptr;
    TqsColorChooser *m_grid = nullptr;
    TqsCssColorList *m_list = nullptr;
    QWidget *m_fields = nullptr;
    QLineEdit *m_red = nullptr;
    QLineEdit *m_green = nullptr;
    QLineEdit *m_blue = nullptr;
    QLabel *m_redValue = nullptr;
    QLabel *m_greenValue = nullptr;
    QLabel *m_blueValue = nullptr;
    QLineEdit *m_hue = nullptr;
    QLineEdit *m_sat = nullptr;
    QLineEdit *m_lum = nullptr;
    TqsLuminanceBar *m_lumBar = nullptr;
    QLabel *m_selectedLabel = nullptr;
    QLabel *m_safeCaption = nullptr;
    QLabel *m_safeLabel = nullptr;
    TqsColorChooser *m_customGrid = nullptr;
    QPushButton *m_createCustom = nullptr;
};

} // namespace skelmar
