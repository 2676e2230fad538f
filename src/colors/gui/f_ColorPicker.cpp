/*
 * Builds the colour picker dialog around one selected named colour, m_selected. Every way of
 * choosing ends in SetColorRec, which rewrites every other display from that colour: the grid, the
 * list, the custom grid, the hexadecimal and HSL fields, the luminance bar, the eye-dropper timer,
 * the desktop dialog and the nearest-safe label. The m_updatingRgb and m_updatingHsl flags stop it
 * from rewriting the fields being typed into. Choosing the system colour set forces the list view
 * and disables the fields until another set is chosen. One instance is shared through a guarded
 * pointer that clears itself when the picker is deleted.
 */
#include "colors/gui/f_ColorPicker.h"

#include "base/UserPrompt.h"
#include "colors/ColorFields.h"
#include "colors/ColorsTexts.h"
#include "colors/gui/ColorWidgets.h"
#include "colors/gui/LuminanceBar.h"
#include "colors/gui/qsColorChooser.h"
#include "colors/gui/qsCssColorList.h"
#include "definitions/u_StyleDefinition.h"
#include "model/u_ColorProcs.h"
#include "settings/Settings.h"
#include "settings/gui/u_RegProcsGui.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace skelmar {

namespace {

// Guarded pointer: it reads null once the picker is deleted, so SharedColorPicker then makes a new
// one.
QPointer<TfColorPicker> g_picker;

// Key under which the desktop dialog's custom colours are loaded before it runs and saved after.
constexpr QStringView kDlgCustomColorsKey = u"Software\\Halvern\\Skelmar\\2.5\\DlgCustomColors";

// Keeps the keys a field takes: hexadecimal digits (made upper case) or
// decimal digits, and the editing keys.
class FieldKeyFilter : public QObject
{
public:
    FieldKeyFilter(bool hex, QObject *parent) : QObject(parent), m_hex(hex) {}

protected:
    // Returning true swallows the key. A lower-case hex digit is swallowed and its upper-case form
    // inserted instead, so 'a' appears as 'A'. Any other printable key the field does not take is
    // swallowed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text.at(0).isPrint())
            return false; // Backspace, arrows, Tab
        const QChar c = text.at(0);
        const bool accepted = m_hex ? IsHexFieldKey(c) : c.isDigit();
        if (accepted && m_hex && c.isLower()) {
            static_cast<QLineEdit *>(watched)->insert(QString(c.toUpper()));
            return true;
        }
        return !accepted;
    }

private:
    bool m_hex;
};

// Text is white on colours with luminance below 120 and black otherwise, e.g. luminance 60 gets
// white text.
void PaintLabel(QLabel *label, TColor color, const QString &text)
{
    const QColor background = ColorToQColor(color);
    const bool dark = GetLuminance(color) < 120;
    label->setText(text);
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid black; padding: 2px }")
            .arg(background.name(), dark ? QStringLiteral("white") : QStringLiteral("black")));
}

// A cross-hair: the dropper reads the pixel under it.
QIcon DropperIcon()
{
    // Transparent 16-pixel square with a ring and four ticks that stop short of the centre.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(3, 3, 9, 9);
    painter.drawLine(8, 0, 8, 5);
    painter.drawLine(8, 10, 8, 15);
    painter.drawLine(0, 8, 5, 8);
    painter.drawLine(10, 8, 15, 8);
    return QIcon(pixmap);
}

} // namespace

TfColorPicker &TfColorPicker::SharedColorPicker(Settings &settings, IUserPrompt *prompt, bool reset)
{
    // The settings and prompt count only on the first call; later calls return the existing picker
    // and ignore them. The picker is made without a parent.
    if (!g_picker)
        g_picker = new TfColorPicker(settings, prompt);
    // Clears the caller state so a new caller does not inherit the last caller's style sheet or
    // handlers.
    if (reset) {
        g_picker->m_styleSheet.clear();
        g_picker->SetStyleSheet(QString());
        g_picker->OnAccept = nullptr;
        g_picker->OnSelectionChange = nullptr;
        g_picker->OnCancel = nullptr;
    }
    return *g_picker;
}

TfColorPicker *TfColorPicker::ExistingColorPicker()
{
    return g_picker.data();
}

void TfColorPicker::DestroySharedColorPicker()
{
    // Deleting runs the destructor, which stores the colour set, and the guarded pointer then
    // reads null. With no picker this does nothing.
    delete g_picker.data();
}

TfColorPicker::TfColorPicker(Settings &settings, IUserPrompt *prompt, QWidget *parent)
    : TqsPickerDialog(parent), m_settings(settings), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfColorPicker"));
    setWindowTitle(texts::sColorPickerCaption.toString());
    // The controls must exist before anything below touches them.
    BuildControls();
    // Custom colours are loaded before the custom grid is filled from them.
    m_custom.Load();
    FillCustomColors();
    // Read before SetColorSetIndex, because choosing the system set there calls SetShowList(true),
    // which writes this setting.
    const bool list = m_settings.ColorPickShowLists();
    SetColorSetIndex(ClampColorSetIndex(m_settings.ColorPickColorSet()));
    // While the system set forces the list, the stored view is not applied.
    if (!m_listForcedBySystem)
        SetShowList(list);
    SetColorValue(m_selected.Color);
    // A non-modal picker closes as cancelled when the application's state changes while it is
    // shown. The exception is while the desktop colour dialog it opened is running.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
        if (!IsShownModally() && isVisible() && !m_inSystemDialog)
            Cancel();
    });
}

TfColorPicker::~TfColorPicker()
{
    // Stored here so the colour set survives to the next run.
    m_settings.SetColorPickColorSet(ColorSetIndex());
}

void TfColorPicker::BuildControls()
{
    auto *layout = new QGridLayout(this);

    auto *top = new QHBoxLayout;
    m_colorSet = new QComboBox(this);
    m_colorSet->setObjectName(QStringLiteral("cboColorSet"));
    for (int i = 0; i < kColorSetCount; ++i)
        m_colorSet->addItem(QLatin1Char(' ') + ColorSetCaption(i).toString());
    // activated fires only for user choices; SetColorSetIndex also blocks the combo's signals when
    // it sets the index itself.
    connect(m_colorSet, &QComboBox::activated, this, &TfColorPicker::SetColorSetIndex);
    m_showList = new QToolButton(this);
    m_showList->setObjectName(QStringLiteral("btnShowList"));
    m_showList->setCheckable(true);
    m_showList->setText(QStringLiteral("\u2630"));
    m_showList->setToolTip(texts::sShowColorsAsList.toString());
    connect(m_showList, &QToolButton::toggled, this, &TfColorPicker::SetShowList);
    m_systemDialog = new QToolButton(this);
    m_systemDialog->setObjectName(QStringLiteral("btnSysColorDlg"));
    m_systemDialog->setText(QStringLiteral("\u2026"));
    m_systemDialog->setToolTip(texts::sSystemColorDialog.toString());
    connect(m_systemDialog, &QToolButton::clicked, this, &TfColorPicker::RunSystemColorDialog);
    m_eyeDropper = new QToolButton(this);
    m_eyeDropper->setObjectName(QStringLiteral("pnlEyeDropper"));
    m_eyeDropper->setIcon(DropperIcon());
    m_eyeDropper->setToolTip(texts::sEyeDropperHint.toString());
    // Hidden where ScreenGrabWorks reports that the screen can't be read.
    m_eyeDropper->setVisible(ScreenGrabWorks());
    // Press and release each flip the dropper, so from off it samples while the button is held and
    // stops on release.
    connect(m_eyeDropper, &QToolButton::pressed, this, [this] { SetEyeDropper(!m_dropper); });
    connect(m_eyeDropper, &QToolButton::released, this, [this] { SetEyeDropper(!m_dropper); });
    m_dropperTimer = new QTimer(this);
    m_dropperTimer->setInterval(200);
    // Every 200 ms the pixel under the cursor becomes the colour. An empty result from ScreenPixel
    // leaves the colour as it is.
    connect(m_dropperTimer, &QTimer::timeout, this, [this] {
        if (const auto pixel = ScreenPixel(QCursor::pos()))
            SetColorValue(*pixel);
    });
    top->addWidget(m_colorSet, 1);
    top->addWidget(m_showList);
    top->addWidget(m_systemDialog);
    top->addWidget(m_eyeDropper);
    layout->addLayout(top, 0, 0, 1, 2);

    // Page 0 is the grid and page 1 the list; ShowingList and SetShowList switch between them.
    m_views = new QStackedWidget(this);
    m_grid = new TqsColorChooser(m_views);
    m_grid->setObjectName(QStringLiteral("qsColorChooser"));
    m_grid->SetBackgroundColor(palette().color(QPalette::Button));
    m_list = new TqsCssColorList(m_views);
    m_list->setObjectName(QStringLiteral("lstColors"));
    m_views->addWidget(m_grid);
    m_views->addWidget(m_list);
    m_views->setMinimumSize(300, 260);
    layout->addWidget(m_views, 1, 0);
    // Both views get the same three handlers. A selection change also tells the caller through
    // OnSelectionChange, a plain selection only updates the picker, and a double click accepts.
    // qobject_cast picks the class because each view declares its own signals.
    for (QObject *set : {static_cast<QObject *>(m_grid), static_cast<QObject *>(m_list)}) {
        const auto change = [this](QObject *, const TqsNamedColor &color) {
            SetColorRec(color);
            if (OnSelectionChange)
                OnSelectionChange(this, m_selected);
        };
        const auto selected = [this](QObject *, const TqsNamedColor &color) { SetColorRec(color); };
        const auto dbl = [this](QObject *, const TqsNamedColor &color) {
            SetColorRec(color);
            Accept();
        };
        if (auto *grid = qobject_cast<TqsColorChooser *>(set)) {
            connect(grid, &TqsColorChooser::OnColorSelectionChange, this, change);
            connect(grid, &TqsColorChooser::OnColorSelected, this, selected);
            connect(grid, &TqsColorChooser::OnColorDblClick, this, dbl);
        } else if (auto *list = qobject_cast<TqsCssColorList *>(set)) {
            connect(list, &TqsCssColorList::OnColorSelectionChange, this, change);
            connect(list, &TqsCssColorList::OnColorSelected, this, selected);
            connect(list, &TqsCssColorList::OnColorDblClick, this, dbl);
        }
    }
    m_fields = BuildFields();
    layout->addWidget(m_fields, 1, 1);

    auto *labels = new QGridLayout;
    labels->addWidget(new QLabel(texts::sSelectedColor.toString(), this), 0, 0);
    m_selectedLabel = new QLabel(this);
    m_selectedLabel->setObjectName(QStringLiteral("lblSelected"));
    labels->addWidget(m_selectedLabel, 0, 1);
    m_safeCaption = new QLabel(texts::sNearestSafe.toString(), this);
    labels->addWidget(m_safeCaption, 1, 0);
    m_safeLabel = new QLabel(this);
    m_safeLabel->setObjectName(QStringLiteral("lblSafe"));
    labels->addWidget(m_safeLabel, 1, 1);
    for (QLabel *label : {m_selectedLabel, m_safeLabel}) {
        // Clicks on the two labels reach this picker's eventFilter.
        label->installEventFilter(this);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QLabel::customContextMenuRequested, this,
                [this, label](const QPoint &pos) { ShowLabelMenu(label, pos); });
    }
    layout->addLayout(labels, 2, 0, 1, 2);

    layout->addWidget(new QLabel(texts::sCustomColorsLabel.toString(), this), 3, 0, 1, 2);
    m_customGrid = new TqsColorChooser(this);
    m_customGrid->setObjectName(QStringLiteral("qsCustomColors"));
    m_customGrid->setToolTip(texts::sCustomColorsHint.toString());
    m_customGrid->SetBackgroundColor(palette().color(QPalette::Button));
    m_customGrid->setMinimumHeight(2 + 3 * 14 + 2);
    // From the custom grid only selection changes and double clicks are handled.
    connect(m_customGrid, &TqsColorChooser::OnColorSelectionChange, this,
            [this](QObject *, const TqsNamedColor &color) {
                SetColorRec(color);
                if (OnSelectionChange)
                    OnSelectionChange(this, m_selected);
            });
    connect(m_customGrid, &TqsColorChooser::OnColorDblClick, this,
            [this](QObject *, const TqsNamedColor &color) {
                SetColorRec(color);
                Accept();
            });
    layout->addWidget(m_customGrid, 4, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](QStringView text, const char *name) {
        auto *b = new QPushButton(text.toString(), this);
        b->setObjectName(QLatin1String(name));
        // With auto-default off, Enter in a field goes to the OK button, the default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(button(u"+", "btnAddCustom"), &QPushButton::clicked, this,
            &TfColorPicker::AddSelectedToCustomColors);
    // itemAt(0) is the "+" button, the first widget added to this row.
    buttons->itemAt(0)->widget()->setToolTip(texts::sAddCustomColor.toString());
    QPushButton *remove = button(u"\u2212", "btnRemoveCustom");
    remove->setToolTip(texts::sRemoveCustomColor.toString());
    connect(remove, &QPushButton::clicked, this, &TfColorPicker::RemoveCustomColor);
    m_createCustom = button(texts::sCreateCustomColors, "btnCreateCustom");
    connect(m_createCustom, &QPushButton::clicked, this, &TfColorPicker::CreateCustomColorsFromStyleSheet);
    buttons->addStretch(1);
    QPushButton *ok = button(texts::sOK, "btnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfColorPicker::Accept);
    connect(button(texts::sCancel, "btnCancel"), &QPushButton::clicked, this, &TfColorPicker::Cancel);
    layout->addLayout(buttons, 5, 0, 1, 2);
}

QWidget *TfColorPicker::BuildFields()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    const auto field = [this, panel, grid](QStringView caption, const char *name, int row, bool hex) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(hex ? 3 : 3);
        edit->setFixedWidth(44);
        edit->installEventFilter(new FieldKeyFilter(hex, edit));
        auto *label = new QLabel(caption.toString(), panel);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // Only the HSL fields get the hint.
        if (!hex)
            edit->setToolTip(texts::sHslFieldHint.toString());
        // Each field carries two filters. Qt calls the last one installed first, so this picker's
        // eventFilter sees events before FieldKeyFilter.
        edit->installEventFilter(this);
        return edit;
    };
    m_red = field(texts::sRedField, "txtRed", 0, true);
    m_green = field(texts::sGreenField, "txtGreen", 1, true);
    m_blue = field(texts::sBlueField, "txtBlue", 2, true);
    // The hex fields end up taking two digits each.
    m_red->setMaxLength(2);
    m_green->setMaxLength(2);
    m_blue->setMaxLength(2);
    // These labels beside the hex fields show each channel in decimal.
    m_redValue = new QLabel(panel);
    m_greenValue = new QLabel(panel);
    m_blueValue = new QLabel(panel);
    m_redValue->setObjectName(QStringLiteral("lblRedValue"));
    grid->addWidget(m_redValue, 0, 2);
    grid->addWidget(m_greenValue, 1, 2);
    grid->addWidget(m_blueValue, 2, 2);
    m_hue = field(texts::sHueField, "txtHue", 3, false);
    m_sat = field(texts::sSatField, "txtSat", 4, false);
    m_lum = field(texts::sLumField, "txtLum", 5, false);
    // textEdited fires only on user edits, not on setText, so SetColorRec's rewrite of the fields
    // does not loop back here.
    for (QLineEdit *edit : {m_red, m_green, m_blue})
        connect(edit, &QLineEdit::textEdited, this, [this] { RgbFieldsEdited(); });
    for (QLineEdit *edit : {m_hue, m_sat, m_lum})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { HslFieldEdited(edit); });
    m_lumBar = new TqsLuminanceBar(panel);
    m_lumBar->setObjectName(QStringLiteral("imgLuminance"));
    m_lumBar->setToolTip(texts::sLuminanceHint.toString());
    // Each drag step keeps the hue and saturation of the current colour and sets only the dragged
    // luminance.
    connect(m_lumBar, &TqsLuminanceBar::LuminanceDragged, this,
            [this](int luminance) { SetColorValue(SetLuminance(m_selected.Color, luminance)); });
    // The bar spans rows 0 to 6; row 6 stretches so the fields stay at the top.
    grid->addWidget(m_lumBar, 0, 3, 7, 1);
    grid->setRowStretch(6, 1);
    return panel;
}

void TfColorPicker::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    m_definition = definition;
    // A set the definition does not accept is marked in the drop-down.
    const auto mark = [this](int index, bool supported) {
        QString caption = QLatin1Char(' ') + ColorSetCaption(index).toString();
        // A null definition clears the marks; otherwise an unsupported set reads "! Caption" in
        // red.
        if (m_definition && !supported)
            caption = QStringLiteral("! ") + caption.trimmed();
        m_colorSet->setItemText(index, caption);
        m_colorSet->setItemData(index, m_definition && !supported ? QColor(Qt::red) : QVariant(),
                                Qt::ForegroundRole);
    };
    // Only the system and named sets are checked against the definition.
    mark(qsclSystemColors, !definition || definition->SupportsSystemColors);
    mark(qsclNamedColors, !definition || definition->SupportsNamedColors);
}

void TfColorPicker::SetStyleSheet(const QString &text)
{
    m_styleSheet = text.trimmed();
    // The create button shows only when there is text to take colours from.
    m_createCustom->setVisible(!m_styleSheet.isEmpty());
}

void TfColorPicker::SetColorRec(const TqsNamedColor &color)
{
    m_selected = ResolveSystemName(color);
    const TColor value = m_selected.Color;
    // Skipped while the hex fields are typed into, so typing "A" into red stays "A" instead of
    // becoming "0A".
    if (!m_updatingRgb) {
        // Two upper-case hex digits per channel, e.g. 10 gives "0A".
        m_red->setText(QStringLiteral("%1").arg(RedOf(value), 2, 16, QLatin1Char('0')).toUpper());
        m_green->setText(QStringLiteral("%1").arg(GreenOf(value), 2, 16, QLatin1Char('0')).toUpper());
        m_blue->setText(QStringLiteral("%1").arg(BlueOf(value), 2, 16, QLatin1Char('0')).toUpper());
    }
    // The decimal labels are rewritten on every call.
    m_redValue->setText(QStringLiteral("(%1)").arg(RedOf(value)));
    m_greenValue->setText(QStringLiteral("(%1)").arg(GreenOf(value)));
    m_blueValue->setText(QStringLiteral("(%1)").arg(BlueOf(value)));
    // The same guard for the HSL fields, so a typed value is not replaced by the one the
    // conversion gives back.
    if (!m_updatingHsl) {
        const TqsHsl hsl = ColorToHSL(value);
        m_hue->setText(QString::number(hsl.hue));
        m_sat->setText(QString::number(hsl.saturation));
        m_lum->setText(QString::number(hsl.luminance));
    }
    // Recomputed for each selection and kept so a click on its label can select it.
    m_nearestSafe = NearestSafeColor(ColorToRgb(value));
    PaintLabel(m_safeLabel, m_nearestSafe, ColorLabelText(m_nearestSafe));
    PaintLabel(m_selectedLabel, value, SelectedLabelText(m_selected));
    // Skipped during a drag, so the bar keeps the dragged marker under the mouse.
    if (!m_lumBar->Dragging())
        m_lumBar->SetColor(value);
    // The grid and the list mark the colour too (neither raises an event for it).
    if (m_grid->SelectedIndex() < 0 || m_grid->At(m_grid->SelectedIndex()).Color != value)
        m_grid->SelectColor(value);
    // Compared first so the list is only told when its colour differs.
    if (m_list->SelectedColor().Color != value)
        m_list->SetSelectedColor(m_selected);
}

void TfColorPicker::SetColorValue(TColor color)
{
    // The name is derived from the value by ColorName.
    SetColorRec({ColorName(color), color});
}

void TfColorPicker::RgbFieldsEdited()
{
    // The flag keeps SetColorRec from rewriting the hex fields during this call.
    m_updatingRgb = true;
    SetColorValue(MakeColor(HexFieldValue(m_red->text()), HexFieldValue(m_green->text()),
                            HexFieldValue(m_blue->text())));
    m_updatingRgb = false;
}

void TfColorPicker::HslFieldEdited(QLineEdit *field)
{
    bool rewrite = false;
    // HslFieldValue may set rewrite; the field then shows the value that was used.
    const int value = HslFieldValue(field->text(), &rewrite);
    if (rewrite)
        field->setText(QString::number(value));
    TColor color = m_selected.Color;
    // Only the edited component changes; the last branch is the luminance field.
    if (field == m_hue)
        color = SetHue(color, value);
    else if (field == m_sat)
        color = SetSaturation(color, value);
    else
        color = SetLuminance(color, value);
    m_updatingHsl = true;
    SetColorValue(color);
    m_updatingHsl = false;
}

bool TfColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_red || watched == m_green || watched == m_blue) {
            auto *edit = static_cast<QLineEdit *>(watched);
            // Leaving a field normalises its text with the matching OnLeave helper.
            edit->setText(HexFieldOnLeave(edit->text()));
        } else if (watched == m_hue || watched == m_sat || watched == m_lum) {
            auto *edit = static_cast<QLineEdit *>(watched);
            edit->setText(HslFieldOnLeave(edit->text()));
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == m_safeLabel) {
        // One press on the nearest-safe label selects that colour and leaves the dialog open.
        SetColorValue(m_nearestSafe);
    } else if (event->type() == QEvent::MouseButtonDblClick &&
               (watched == m_safeLabel || watched == m_selectedLabel)) {
        // A double click on either label accepts. On the safe label the safe colour is selected
        // first, and returning true consumes the event.
        if (watched == m_safeLabel)
            SetColorValue(m_nearestSafe);
        Accept();
        return true;
    }
    // All other events, focus-out included, pass on, so FieldKeyFilter still sees them.
    return QDialog::eventFilter(watched, event);
}

void TfColorPicker::ShowLabelMenu(QLabel *label, const QPoint &pos)
{
    QMenu menu(this);
    // Both labels offer this one action, which adds m_selected.
    menu.addAction(texts::sAddToCustomColors.toString(), this, &TfColorPicker::AddSelectedToCustomColors);
    // exec blocks until the menu closes, so the menu can live on the stack.
    menu.exec(label->mapToGlobal(pos));
}

int TfColorPicker::ColorSetIndex() const
{
    return m_colorSet->currentIndex();
}

bool TfColorPicker::ShowingList() const
{
    return m_views->currentWidget() == m_list;
}

void TfColorPicker::SetShowList(bool on)
{
    {
        // Blocking toggled keeps this call from re-entering itself through the button.
        const QSignalBlocker blocker(m_showList);
        m_showList->setChecked(on);
    }
    m_views->setCurrentWidget(on ? static_cast<QWidget *>(m_list) : m_grid);
    // The view is written to the settings on every call.
    m_settings.SetColorPickShowLists(on);
}

void TfColorPicker::UpdateEnabledPanel(bool enabled)
{
    m_fields->setEnabled(enabled);
    m_lumBar->setEnabled(enabled);
    m_showList->setEnabled(enabled);
    // The nearest-safe caption and label are hidden while the panel is disabled.
    m_safeCaption->setVisible(enabled);
    m_safeLabel->setVisible(enabled);
}

void TfColorPicker::SetColorSetIndex(int index)
{
    // Clamped first, so the combo and both views get a valid index.
    index = ClampColorSetIndex(index);
    {
        const QSignalBlocker blocker(m_colorSet);
        m_colorSet->setCurrentIndex(index);
    }
    const auto type = TqsCssColorListType(index);
    const TqsBoxSize box = ColorSetBoxSize(index);
    m_grid->SetBoxSize(box.width, box.height);
    m_grid->SetListType(type);
    m_list->SetListType(type);
    if (type == qsclSystemColors) {
        // The earlier view is remembered only on entering the system set, not when that set is
        // chosen again.
        if (!m_listForcedBySystem)
            m_listBeforeSystem = ShowingList();
        m_listForcedBySystem = true;
        SetShowList(true);
        UpdateEnabledPanel(false);
    } else {
        if (m_listForcedBySystem) {
            m_listForcedBySystem = false;
            // Leaving the system set restores the remembered view.
            SetShowList(m_listBeforeSystem);
        }
        UpdateEnabledPanel(true);
    }
    // SetListType rebuilds the entries and drops the marking, so the current colour is marked
    // again.
    m_grid->SelectColor(m_selected.Color);
    m_list->SetSelectedColor(m_selected);
}

void TfColorPicker::FillCustomColors()
{
    m_customGrid->Clear();
    m_customGrid->AddColors(m_custom.Colors());
}

void TfColorPicker::AddSelectedToCustomColors()
{
    // Add returns false when the store is full. The message then names kMaxCustomColors; without a
    // prompt the add fails silently.
    if (!m_custom.Add(m_selected)) {
        if (m_prompt)
            m_prompt->ShowMessage(MessageKind::Information,
                                  texts::sTooManyCustomColors.toString().arg(kMaxCustomColors));
        return;
    }
    FillCustomColors();
}

void TfColorPicker::RemoveCustomColor()
{
    // The custom grid's marked entry, -1 when none is marked.
    m_custom.Remove(m_customGrid->SelectedIndex());
    FillCustomColors();
}

void TfColorPicker::CreateCustomColorsFromStyleSheet()
{
    // Asks only when custom colours exist and a prompt is set; with no prompt the colours are
    // replaced without asking.
    if (!m_custom.Colors().isEmpty() && m_prompt &&
        m_prompt->Ask(MessageKind::Confirmation, texts::sReplaceCustomColors.toString(),
                      PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    // The wait cursor is pushed and popped around the rebuild.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_custom.CreateFromStyleSheet(m_styleSheet);
    FillCustomColors();
    QApplication::restoreOverrideCursor();
}

void TfColorPicker::SetEyeDropper(bool on)
{
    // Each on pushes an override cursor and each off pops one, so calls must alternate; the button
    // handlers flip m_dropper to keep that.
    m_dropper = on;
    m_eyeDropper->setDown(on);
    if (on) {
        QApplication::setOverrideCursor(Qt::CrossCursor);
        m_dropperTimer->start();
    } else {
        m_dropperTimer->stop();
        QApplication::restoreOverrideCursor();
    }
}

void TfColorPicker::RunSystemColorDialog()
{
    const QString key = kDlgCustomColorsKey.toString();
    // Loaded before each run and saved after it, even when the dialog is cancelled.
    LoadColorDialogCustomColors(key);
    // Set while the dialog runs, so HasOwnWindowOpen and the state-change handler leave the picker
    // open.
    m_inSystemDialog = true;
    QColorDialog dialog(ColorToQColor(m_selected.Color), this);
    // Passing false lets the desktop's native dialog be used.
    dialog.setOption(QColorDialog::DontUseNativeDialog, false);
    const bool ok = dialog.exec() == QDialog::Accepted;
    m_inSystemDialog = false;
    SaveColorDialogCustomColors(key);
    if (ok)
        SetColorValue(FromQColor(dialog.selectedColor()));
}

void TfColorPicker::Accept()
{
    // The caller gets the colour before the dialog closes.
    if (OnAccept)
        OnAccept(this, m_selected);
    CloseAccepted();
}

} // namespace skelmar
