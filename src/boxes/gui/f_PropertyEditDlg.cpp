/*
 * Builds the box or positioning editor's widgets, keeps them in maps keyed by property name, and
 * moves values between those widgets and the pure functions of PropertyEditorFields.
 * SetStyleDefinition fills the units menu, the fields' value lists and the border style boxes;
 * LoadDeclarations splits the rule text with the definition's border-width and border-style values
 * and sets the widgets, so it belongs after SetStyleDefinition. Values() reads the widgets back
 * into one TqsPropertyEditorValues, which both BuildDeclarations and the preview use. Edits raise
 * RefreshPreview, which only draws while the dialog is on screen; showEvent starts the first
 * preview.
 */
#include "boxes/gui/f_PropertyEditDlg.h"

#include "base/AtomicFile.h"
#include "boxes/BoxesTexts.h"
#include "boxes/LengthValues.h"
#include "boxes/gui/qsSideDiagram.h"
#include "boxes/gui/qsValueField.h"
#include "definitions/u_StyleDefinition.h"
#include "help/gui/qsPropertyHelp.h"
#include "model/u_CssColors.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The colours the side diagrams draw on the margin, border and padding pages.
const QColor kMarginColor(0, 0, 128);
const QColor kBorderColor(128, 0, 0);
const QColor kPaddingColor(255, 255, 0);

// Indexed by row, left, right, top, bottom, then all, matching the property lists' order; it has
// five entries, so a list used with it may have at most five.
const QStringView kSideCaptions[] = {texts::sSideLeft, texts::sSideRight, texts::sSideTop, texts::sSideBottom,
                                     texts::sSideAll};

// Capitalises each dash-separated part: "border-left" gives "btnBorderLeftColor", "border" gives
// "btnBorderColor".
QString SwatchName(const QString &borderProperty)
{
    QString name = QStringLiteral("btn");
    for (const QString &part : borderProperty.split(u'-'))
        name += part.left(1).toUpper() + part.mid(1);
    return name + QStringLiteral("Color");
}

} // namespace

TfPropertyEditDlg::TfPropertyEditDlg(TqsPropertyEditorKind kind, Settings &settings, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_settings(settings)
{
    const bool box = kind == TqsPropertyEditorKind::Box;
    setObjectName(box ? QStringLiteral("TfBoxEditDlg") : QStringLiteral("TfPositioningEditDlg"));
    setWindowTitle(box ? texts::sBoxEditorCaption.toString() : texts::sPositioningEditorCaption.toString());
    m_unitsMenu = new QMenu(this);

    // The field pages sit on the left; the preview gets stretch 1, so it takes any extra width.
    auto *top = new QHBoxLayout;
    QWidget *fields = nullptr;
    if (box) {
        auto *pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("pgcBox"));
        pages->addTab(BuildMarginOrPadding(MarginProperties(), kMarginColor), texts::sPageMargin.toString());
        pages->addTab(BuildBorderPage(), texts::sPageBorder.toString());
        pages->addTab(BuildMarginOrPadding(PaddingProperties(), kPaddingColor),
                      texts::sPagePadding.toString());
        fields = pages;
    } else {
        fields = BuildPositioningPage();
    }
    top->addWidget(fields);
    m_browser = new TqsCssWebBrowser(this, QStringLiteral("skdlg.htm"));
    m_browser->setObjectName(QStringLiteral("htmlPreview"));
    m_browser->setMinimumSize(260, 220);
    // When that engine is not installed, no type is set here and the browser keeps its own.
    if (IsBrowserEngineInstalled(TqsBrowserType::qwbMicrosoft))
        m_browser->SetBrowserType(TqsBrowserType::qwbMicrosoft);
    top->addWidget(m_browser, 1);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblProperty"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_help = new TqsPropertyHelp(this);
    m_help->SetAutoHeight(true);
    m_autoUpdate = new QCheckBox(texts::sAutoUpdatePreview.toString(), this);
    m_autoUpdate->setObjectName(QStringLiteral("chkAutoUpdate"));
    m_autoUpdate->setChecked(m_settings.PropEditAutoUpdate());
    // The choice is saved to the settings at once; switching it on refreshes the preview, and
    // switching it off leaves the last page shown.
    connect(m_autoUpdate, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.SetPropEditAutoUpdate(on);
        RefreshPreview(true);
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_caption);
    layout->addWidget(m_help);
    layout->addWidget(m_autoUpdate);
    layout->addWidget(buttons);
    // F5 passes false, so it refreshes the preview even while auto-update is off.
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refresh, &QShortcut::activated, this, [this] { RefreshPreview(false); });
}

TfPropertyEditDlg::~TfPropertyEditDlg() = default;

// The row index is both the caption index and the TqsBoxSide, so the list's order decides which
// side each row draws. The box model picture spans all three columns under the rows, and its
// stretch keeps the rows at the top.
QWidget *TfPropertyEditDlg::BuildMarginOrPadding(const QStringList &properties, const QColor &color)
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    for (int i = 0; i < properties.size(); ++i) {
        grid->addWidget(new QLabel(kSideCaptions[i].toString(), page), i, 0);
        grid->addWidget(new TqsSideDiagram(TqsBoxSide(i), color, page), i, 1);
        grid->addWidget(AddField(properties.at(i), true), i, 2);
    }
    grid->addWidget(new TqsBoxModelPicture(page), int(properties.size()), 0, 1, 3);
    grid->setRowStretch(int(properties.size()), 1);
    return page;
}

// Each border row has a width field, a style box, a colour swatch and a clear button. The style
// box and swatch are keyed by the side property, and that key is how IsBorderWidth tells a width
// field from other fields.
QWidget *TfPropertyEditDlg::BuildBorderPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    const QStringList &properties = BorderProperties();
    for (int i = 0; i < properties.size(); ++i) {
        const QString property = properties.at(i);
        grid->addWidget(new QLabel(kSideCaptions[i].toString(), page), i, 0);
        grid->addWidget(new TqsSideDiagram(TqsBoxSide(i), kBorderColor, page), i, 1);
        grid->addWidget(AddField(property, true), i, 2);
        auto *style = new QComboBox(page);
        // "border-left" gives "btnBorderLeftColor", then "btnBorderLeftStyle", then
        // "cboBorderLeftStyle".
        style->setObjectName(SwatchName(property)
                                 .replace(QLatin1String("Color"), QLatin1String("Style"))
                                 .replace(QLatin1String("btn"), QLatin1String("cbo")));
        style->setToolTip(QStringLiteral("border-style"));
        m_styles.insert(property, style);
        grid->addWidget(style, i, 3);
        // activated is emitted only for a user's choice, so refilling or loading the box does not
        // fill in a width.
        connect(style, &QComboBox::activated, this, [this, property] { BorderStyleChosen(property); });
        auto *swatch = new QPushButton(page);
        swatch->setObjectName(SwatchName(property));
        swatch->setToolTip(texts::sBorderColorHint.toString());
        swatch->setFixedWidth(48);
        swatch->setAutoFillBackground(true);
        m_swatches.insert(property, swatch);
        grid->addWidget(swatch, i, 4);
        connect(swatch, &QPushButton::clicked, this, [this, property] { PickBorderColor(property); });
        auto *clear = new QToolButton(page);
        clear->setText(QStringLiteral("\u00D7"));
        clear->setObjectName(SwatchName(property) + QStringLiteral("Clear"));
        clear->setToolTip(texts::sBorderColorHint.toString());
        grid->addWidget(clear, i, 5);
        connect(clear, &QToolButton::clicked, this, [this, property] {
            SetBorderColor(property, QString());
            RefreshPreview(true);
        });
        // Starts each swatch blank and records an empty colour text, so Values() has a colour for
        // every side even before anything is loaded.
        SetBorderColor(property, QString());
    }
    grid->setRowStretch(int(properties.size()), 1);
    return page;
}

QWidget *TfPropertyEditDlg::BuildPositioningPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    const QStringView captions[] = {texts::sPosPosition, texts::sPosTop,       texts::sPosLeft,
                                    texts::sPosHeight,   texts::sPosWidth,     texts::sPosZIndex,
                                    texts::sPosOverflow, texts::sPosVisibility};
    const QStringList &properties = PositioningProperties();
    for (int i = 0; i < properties.size(); ++i) {
        const QString property = properties.at(i);
        // Only these four get takesLengths; the other properties take their own values.
        const bool lengths = property == QLatin1String("top") || property == QLatin1String("left") ||
                             property == QLatin1String("height") || property == QLatin1String("width");
        auto *label = new QLabel(captions[i].toString(), page);
        TqsValueField *field = AddField(property, lengths);
        // The buddy is the field's combo, so the label's shortcut puts focus in the editable part.
        label->setBuddy(field->Combo());
        grid->addWidget(label, i, 0);
        grid->addWidget(field, i, 1);
    }
    grid->setRowStretch(int(properties.size()), 1);
    return page;
}

TqsValueField *TfPropertyEditDlg::AddField(const QString &property, bool takesLengths)
{
    auto *field = new TqsValueField(property, takesLengths, this);
    // Keyed by the property exactly as listed; LoadDeclarations looks fields up by the keys
    // LoadEditorValues returns and skips any it does not find.
    m_fields.insert(property, field);
    ConnectField(field);
    return field;
}

void TfPropertyEditDlg::ConnectField(TqsValueField *field)
{
    connect(field, &TqsValueField::Entered, this, [this](TqsValueField *f) { EnterField(f->Property()); });
    // Picking a value from a border width's list also gives a blank style the default, then
    // refreshes.
    connect(field, &TqsValueField::Chosen, this, [this](TqsValueField *f) {
        if (IsBorderWidth(f))
            BorderWidthUsed(f->Property());
        RefreshPreview(true);
    });
    // Typing does not refresh the preview; it only sets the style default once the width is not
    // blank.
    connect(field, &TqsValueField::Typed, this, [this](TqsValueField *f) {
        if (IsBorderWidth(f) && !f->Text().trimmed().isEmpty())
            BorderWidthUsed(f->Property());
    });
    // Refreshes on leaving only when the text changed, and clears the flag so leaving again does
    // not rebuild the page.
    connect(field, &TqsValueField::Left, this, [this](TqsValueField *f) {
        if (!f->IsDirty())
            return;
        f->SetDirty(false);
        RefreshPreview(true);
    });
    connect(field, &TqsValueField::Spun, this, &TfPropertyEditDlg::Spin);
    connect(field, &TqsValueField::UnitsClicked, this, &TfPropertyEditDlg::ShowUnitsMenu);
}

void TfPropertyEditDlg::EnterField(const QString &property)
{
    m_caption->setText(property);
    m_help->SetCurrentProperty(property);
}

bool TfPropertyEditDlg::IsBorderWidth(const TqsValueField *field) const
{
    // Only the box kind's border page creates style boxes, so a field is a border width exactly
    // when its property also keys one.
    return m_kind == TqsPropertyEditorKind::Box && m_styles.contains(field->Property());
}

void TfPropertyEditDlg::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    m_definition = definition;
    m_units = definition ? definition->UnitNames : QStringList();
    // The menu is rebuilt on each call: one action per unit name, each holding its own text, then
    // a separator and "%".
    m_unitsMenu->clear();
    for (int i = 0; i < m_units.size(); ++i) {
        QAction *unit = m_unitsMenu->addAction(m_units.at(i));
        unit->setObjectName(QStringLiteral("mnuUnit%1").arg(i));
        connect(unit, &QAction::triggered, this, [this, text = m_units.at(i)] {
            if (m_unitsField)
                ChooseUnit(m_unitsField, text);
        });
    }
    // Both are kept so ShowUnitsMenu can hide "%" for border widths.
    m_unitSeparator = m_unitsMenu->addSeparator();
    m_unitPercent = m_unitsMenu->addAction(QStringLiteral("%"));
    m_unitPercent->setObjectName(QStringLiteral("mnuUnitPct"));
    connect(m_unitPercent, &QAction::triggered, this, [this] {
        if (m_unitsField)
            ChooseUnit(m_unitsField, QStringLiteral("%"));
    });
    m_widthValues = PlainValueTexts(definition, QStringLiteral("border-width"));
    m_styleValues = PlainValueTexts(definition, QStringLiteral("border-style"));
    // Border width fields list the border-width values; every other field lists its own property's
    // values from the definition, or nothing when definition is null.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        it.value()->SetValues(IsBorderWidth(it.value()) ? m_widthValues
                                                        : PlainValueTexts(definition, it.key()));
    // Each style box gets a blank first entry and then the definition's styles, and keeps its old
    // choice if still listed; findText gives -1 otherwise, which qMax turns into the blank entry.
    for (QComboBox *style : std::as_const(m_styles)) {
        const QString current = style->currentText();
        const QSignalBlocker block(style);
        style->clear();
        style->addItem(QString());
        style->addItems(m_styleValues);
        style->setCurrentIndex(qMax(0, style->findText(current)));
    }
}

void TfPropertyEditDlg::LoadDeclarations(const QString &text)
{
    // Kept trimmed for BuildDeclarations, which sets the fields into this text.
    m_loadedText = text.trimmed();
    const TqsPropertyEditorValues values =
        LoadEditorValues(m_kind, m_loadedText, m_widthValues, m_styleValues);
    for (auto it = values.fields.cbegin(); it != values.fields.cend(); ++it) {
        if (TqsValueField *field = m_fields.value(it.key()))
            field->SetText(it.value());
    }
    // Each border side sets its width field, style box and swatch; a style is found
    // case-insensitively (MatchFixedString), so "SOLID" selects "solid", and an unlisted style
    // leaves the box blank.
    for (auto it = values.borders.cbegin(); it != values.borders.cend(); ++it) {
        if (TqsValueField *field = m_fields.value(it.key()))
            field->SetText(it.value().width);
        if (QComboBox *style = m_styles.value(it.key())) {
            const QSignalBlocker block(style);
            style->setCurrentIndex(qMax(0, style->findText(it.value().style, Qt::MatchFixedString)));
        }
        SetBorderColor(it.key(), it.value().color);
    }
}

TqsPropertyEditorValues TfPropertyEditDlg::Values() const
{
    TqsPropertyEditorValues values;
    // Border widths are left out of fields; each is read into borders with its side's style and
    // colour text.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        if (!IsBorderWidth(it.value()))
            values.fields.insert(it.key(), it.value()->Text().trimmed());
    }
    for (auto it = m_styles.cbegin(); it != m_styles.cend(); ++it) {
        // Every style box key has a width field, since BuildBorderPage adds both for each border
        // property.
        values.borders.insert(it.key(), {m_fields.value(it.key())->Text().trimmed(),
                                         it.value()->currentText(), m_colorTexts.value(it.key())});
    }
    return values;
}

QString TfPropertyEditDlg::BuildDeclarations() const
{
    return skelmar::BuildDeclarations(m_kind, m_loadedText, Values(), RuleFormatFromSettings(m_settings));
}

void TfPropertyEditDlg::RefreshPreview(bool onlyWhenAuto)
{
    if (onlyWhenAuto && !m_autoUpdate->isChecked())
        return;
    // The preview gets EditorDeclarations, only the editor's own values, not the rest of the
    // loaded rule. The page is kept in m_lastPage even while the dialog is hidden and ShowPage
    // draws nothing.
    m_lastPage = BuildEditorPreviewPage(EditorDeclarations(m_kind, Values(), m_settings.ColonStr()),
                                        m_settings.PreviewSampleText());
    ShowPage(m_lastPage);
}

void TfPropertyEditDlg::ShowPage(const QString &page)
{
    if (!isVisible())
        return; // the engine is made only for a dialog on screen
    // Scripts are turned off before every load of the sample page.
    m_browser->SetScriptsEnabled(false);
    // Loading from a string uses the page file only as the page's name; writing the file is the
    // fallback.
    if (m_browser->CanLoadFromString() && m_browser->LoadFromString(page, m_browser->PageFile()))
        return;
    // The file gets a UTF-8 byte order mark before the page. With no page file name, or when
    // writing fails, the preview keeps its old page.
    if (!m_browser->PageFile().isEmpty() &&
        WriteFileAtomically(m_browser->PageFile(), QByteArray("\xEF\xBB\xBF") + page.toUtf8()))
        m_browser->Navigate(m_browser->PageFile());
}

void TfPropertyEditDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus and the first preview happen only on the first show, not when the dialog is shown
    // again.
    if (m_activated)
        return;
    m_activated = true;
    if (m_kind == TqsPropertyEditorKind::Box)
        if (TqsValueField *first = m_fields.value(MarginProperties().first()))
            first->Combo()->setFocus();
    // After the dialog is on screen, so it shows at once.
    QTimer::singleShot(0, this, [this] { RefreshPreview(true); });
}

void TfPropertyEditDlg::ShowUnitsMenu(TqsValueField *field)
{
    // The menu's actions change the field recorded here; before any menu is opened they do
    // nothing.
    m_unitsField = field;
    const bool percent = !IsBorderWidth(field);
    // These actions are null until SetStyleDefinition has run.
    if (m_unitSeparator)
        m_unitSeparator->setVisible(percent);
    if (m_unitPercent)
        m_unitPercent->setVisible(percent);
    QToolButton *button = field->UnitsButton();
    m_unitsMenu->exec(button->mapToGlobal(button->rect().bottomRight()));
}

void TfPropertyEditDlg::ChooseUnit(TqsValueField *field, const QString &unit)
{
    // A unit chosen for a border width also gives a blank style the default, as typing does.
    if (IsBorderWidth(field))
        BorderWidthUsed(field->Property());
    field->SetText(ApplyUnitText(field->Text(), unit));
    RefreshPreview(true);
}

void TfPropertyEditDlg::Spin(TqsValueField *field, int delta)
{
    if (IsBorderWidth(field))
        BorderWidthUsed(field->Property());
    // Steps the number with the definition's unit names and the default unit for a bare number;
    // only margins may go below 0.
    field->SetText(SpinLengthText(field->Text(), delta, m_units, m_settings.DefaultUnit(),
                                  AllowsNegativeLength(field->Property())));
    RefreshPreview(true);
}

void TfPropertyEditDlg::BorderWidthUsed(const QString &borderProperty)
{
    QComboBox *style = m_styles.value(borderProperty);
    // Acts only while the style is blank, so a style the user chose is never replaced.
    if (!style || !style->currentText().isEmpty())
        return;
    // When the definition lists no "solid" (any case), the style stays blank.
    const int solid = style->findText(QStringLiteral("solid"), Qt::MatchFixedString);
    if (solid >= 0)
        style->setCurrentIndex(solid);
}

void TfPropertyEditDlg::BorderStyleChosen(const QString &borderProperty)
{
    TqsValueField *width = m_fields.value(borderProperty);
    // Choosing a style for a side with a blank width sets "medium", so the side gets both;
    // choosing the blank style leaves the width as it is.
    if (width && width->Text().trimmed().isEmpty() &&
        !m_styles.value(borderProperty)->currentText().isEmpty())
        width->SetText(QStringLiteral("medium"));
    EnterField(borderProperty);
    RefreshPreview(true);
}

void TfPropertyEditDlg::SetBorderColor(const QString &borderProperty, const QString &colorText)
{
    QPushButton *swatch = m_swatches.value(borderProperty);
    // A property without a swatch is ignored and its colour text is not recorded.
    if (!swatch)
        return;
    m_colorTexts.insert(borderProperty, colorText.trimmed());
    QPalette palette = swatch->palette();
    // A blank colour brings back the default palette; otherwise the button and its text take the
    // same colour, so the swatch shows as a block of that colour.
    if (colorText.trimmed().isEmpty()) {
        palette = QPalette();
    } else {
        const TColor rgb = ColorToRgb(ColorFromText(colorText.trimmed()));
        const QColor color(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
        palette.setColor(QPalette::Button, color);
        palette.setColor(QPalette::ButtonText, color);
    }
    swatch->setPalette(palette);
    // The colour text stays on the button and in its accessible description.
    swatch->setText(colorText.trimmed());
    swatch->setAccessibleDescription(colorText.trimmed());
}

void TfPropertyEditDlg::PickBorderColor(const QString &borderProperty)
{
    // The caption shows the colour hint while the help shows border-color.
    EnterField(texts::sBorderColorHint.toString());
    m_help->SetCurrentProperty(QStringLiteral("border-color"));
    QString chosen;
    // With PickColor unset or the picker cancelled, the colour and preview stay as they were.
    if (!PickColor || !PickColor(m_colorTexts.value(borderProperty), chosen))
        return;
    SetBorderColor(borderProperty, chosen);
    RefreshPreview(true);
}

} // namespace skelmar
