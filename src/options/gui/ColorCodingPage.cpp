/*
 * Implements the Color Coding page. m_parser holds the page's copy of each element's look and
 * m_colors the five base colours. Load fills both from the settings, and edits go into those
 * copies until Save stores them and asks the host to restyle the editors. Choosing a scheme in the
 * combo box works differently: it writes the scheme to the settings at once and reloads the page.
 * Colours come from the replaceable ChooseColor function, and after element edits the combo box
 * shows whichever predefined scheme the elements match.
 */
#include "options/gui/ColorCodingPage.h"

#include "editor/gui/CssLexer.h"
#include "options/OptionsEditorConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/ColorSwatchButton.h"
#include "options/gui/EditorPagesTexts.h"
#include "settings/Settings.h"
#include "settings/gui/u_RegProcsGui.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace skelmar {

using namespace editorpagetext;

namespace {

// Where the colour dialogs keep their custom colours.
constexpr QStringView kDlgCustomColorsKey = u"Software\\Halvern\\Skelmar\\2.5\\DlgCustomColors";

// TColor keeps red in the low byte, then green, then blue. QColor(0x12, 0x34, 0x56) becomes
// 0x563412. Shifts bind tighter than |, so no parentheses are needed.
TColor FromQtColor(const QColor &color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

} // namespace

TqsColorCodingOptionsPage::TqsColorCodingOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::ColorCoding, context, parent)
{
    // The default chooser loads the shared custom colours before showing the dialog, and saves
    // them back whether or not the dialog was accepted.
    ChooseColor = [this](TColor current) -> std::optional<TColor> {
        const QString key = kDlgCustomColorsKey.toString();
        LoadColorDialogCustomColors(key);
        QColorDialog dialog(ToQColor(current), this);
        const bool ok = dialog.exec() == QDialog::Accepted;
        SaveColorDialogCustomColors(key);
        return ok ? std::optional<TColor>(FromQtColor(dialog.selectedColor())) : std::nullopt;
    };

    auto *layout = new QVBoxLayout(this);
    auto *schemeRow = new QHBoxLayout;
    auto *schemeLabel = new QLabel(sColorScheme.toString(), this);
    m_scheme = new QComboBox(this);
    m_scheme->setObjectName(QStringLiteral("cboColorScheme"));
    // The combo items are added in PredefinedColorSchemes order, so a combo index is also a scheme
    // index for ApplyPredefinedScheme.
    for (const TqsStyleMemoColorScheme &scheme : PredefinedColorSchemes())
        m_scheme->addItem(scheme.Name);
    schemeLabel->setBuddy(m_scheme);
    schemeRow->addWidget(schemeLabel);
    schemeRow->addWidget(m_scheme, 1);
    layout->addLayout(schemeRow);
    // Only the user's choice applies a scheme, not the page showing one.
    connect(m_scheme, &QComboBox::activated, this, &TqsColorCodingOptionsPage::ApplyPredefinedScheme);

    auto *elementsBox = new QWidget(this);
    BuildElementControls(elementsBox);
    layout->addWidget(elementsBox, 1);
    auto *baseBox = new QWidget(this);
    BuildBaseColors(baseBox);
    layout->addWidget(baseBox);
    WatchControls();
}

void TqsColorCodingOptionsPage::BuildElementControls(QWidget *box)
{
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(sElements.toString(), box));
    m_elements = new QListWidget(box);
    m_elements->setObjectName(QStringLiteral("lstElements"));
    m_elements->addItems(ColorElementNames());
    listColumn->addWidget(m_elements);
    row->addLayout(listColumn, 1);
    // The row the signal passes is ignored; ShowElement reads CurrentElement itself.
    connect(m_elements, &QListWidget::currentRowChanged, this, &TqsColorCodingOptionsPage::ShowElement);

    auto *attributes = new QVBoxLayout;
    const auto check = [box, attributes](QStringView text, const char *name) {
        auto *c = new QCheckBox(text.toString(), box);
        c->setObjectName(QLatin1String(name));
        attributes->addWidget(c);
        return c;
    };
    attributes->addSpacing(18);
    m_bold = check(sBold, "chkBold");
    m_italic = check(sItalic, "chkItalic");
    m_underline = check(sUnderline, "chkUnderline");
    m_foreground = new TqsColorSwatchButton(sForeground.toString(), box);
    m_foreground->setObjectName(QStringLiteral("btnForeground"));
    attributes->addWidget(m_foreground);
    m_background = new TqsColorSwatchButton(sBackground.toString(), box);
    m_background->setObjectName(QStringLiteral("btnBackground"));
    attributes->addWidget(m_background);
    m_useDefaultForeground = check(sUseDefaultForeground, "chkUseDefaultForeground");
    m_useDefaultBackground = check(sUseDefaultBackground, "chkUseDefaultBackground");
    attributes->addStretch(1);
    row->addLayout(attributes);

    // Toggling any one box copies all five states back into the current element.
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_useDefaultForeground, m_useDefaultBackground})
        connect(c, &QCheckBox::toggled, this, &TqsColorCodingOptionsPage::ElementEdited);
    // Each lambda fixes which of the element's two colours the button picks.
    connect(m_foreground, &QPushButton::clicked, this, [this] { PickElementColor(true); });
    connect(m_background, &QPushButton::clicked, this, [this] { PickElementColor(false); });
}

void TqsColorCodingOptionsPage::BuildBaseColors(QWidget *box)
{
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The entries follow the BaseColor order, so swatch i edits m_colors[i].
    const std::pair<QStringView, const char *> swatches[bcCount] = {
        {sDefaultForeground, "btnDefaultForeground"},     {sDefaultBackground, "btnDefaultBackground"},
        {sSelectionForeground, "btnSelectionForeground"}, {sSelectionBackground, "btnSelectionBackground"},
        {sRuleHighlightColor, "btnRuleHighlightColor"},
    };
    for (int i = 0; i < bcCount; ++i) {
        auto *swatch = new TqsColorSwatchButton(swatches[i].first.toString(), box);
        swatch->setObjectName(QLatin1String(swatches[i].second));
        // Two swatches per row: i/2 gives the row and i%2 the column. The five swatches land at
        // (0,0), (0,1), (1,0), (1,1) and (2,0).
        grid->addWidget(swatch, i / 2, i % 2);
        connect(swatch, &QPushButton::clicked, this, [this, i] { PickBaseColor(i); });
        m_baseSwatches[size_t(i)] = swatch;
    }
}

void TqsColorCodingOptionsPage::Load()
{
    const Settings &s = AppSettings();
    m_parser = ColorCodingFromStored(s.CSSColorCodingV25());
    // The order must match BaseColor. HighlightTextColor and HighlightColor are the selection
    // foreground and background.
    m_colors = {TColor(s.ForeColor()), TColor(s.BackColor()), TColor(s.HighlightTextColor()),
                TColor(s.HighlightColor()), TColor(s.RuleMarkColor())};
    for (int i = 0; i < bcCount; ++i)
        m_baseSwatches[size_t(i)]->SetColor(m_colors[size_t(i)]);
    {
        // Blocked so that setting the index from code sends no signal.
        const QSignalBlocker quiet(m_scheme);
        m_scheme->setCurrentIndex(PredefinedSchemeIndex(m_parser));
    }
    // Selecting row 0 emits currentRowChanged, which shows the element. If a row is already
    // current, nothing is emitted, so ShowElement is called directly to show the reloaded values.
    if (m_elements->currentRow() < 0)
        m_elements->setCurrentRow(0);
    else
        ShowElement();
}

bool TqsColorCodingOptionsPage::Save()
{
    Settings &s = AppSettings();
    s.SetCSSColorCodingV25(StoredColorCoding(m_parser));
    s.SetForeColor(int(m_colors[bcForeground]));
    s.SetBackColor(int(m_colors[bcBackground]));
    s.SetHighlightTextColor(int(m_colors[bcSelectionForeground]));
    s.SetHighlightColor(int(m_colors[bcSelectionBackground]));
    s.SetRuleMarkColor(int(m_colors[bcRuleHighlight]));
    Host().ApplyOptions(TqsOptionsEffect::EditorLook);
    return true;
}

void TqsColorCodingOptionsPage::ApplyPredefinedScheme(int index)
{
    const auto &schemes = PredefinedColorSchemes();
    // An index outside the scheme list does nothing.
    if (index < 0 || index >= int(schemes.size()))
        return;
    const TqsStyleMemoColorScheme &scheme = schemes[size_t(index)];
    Settings &s = AppSettings();
    // The default scheme is what an absent setting means.
    s.SetCSSColorCodingV25(index == 0 ? QString() : scheme.Scheme);
    s.SetForeColor(int(scheme.ForeColor));
    s.SetBackColor(int(scheme.BackColor));
    s.SetHighlightTextColor(int(scheme.SelForeColor));
    s.SetHighlightColor(int(scheme.SelBackColor));
    s.SetRuleMarkColor(int(scheme.RuleMarkColor));
    // The editors are restyled at once. Load then rebuilds m_parser and m_colors from the
    // settings, so any unsaved element or base-colour edits on the page are discarded.
    Host().ApplyOptions(TqsOptionsEffect::EditorLook);
    Load();
}

int TqsColorCodingOptionsPage::CurrentElement() const
{
    const int row = m_elements->currentRow();
    // Returns -1 when no row is selected or the row is past the element count.
    return row >= 0 && row < kColorElementCount ? row : -1;
}

void TqsColorCodingOptionsPage::ShowElement()
{
    const int index = CurrentElement();
    if (index < 0)
        return;
    const TqsColorElementRec &e = m_parser.Element(index);
    const std::pair<QCheckBox *, bool> states[] = {
        {m_bold, e.Bold},
        {m_italic, e.Italic},
        {m_underline, e.Underline},
        {m_useDefaultForeground, e.UseDefaultForeground},
        {m_useDefaultBackground, e.UseDefaultBackground},
    };
    // Showing another element is no edit.
    for (const auto &[box, on] : states) {
        // Each box is blocked while it is set, so ElementEdited does not run and write back
        // half-updated states.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    m_foreground->SetColor(e.Foreground);
    m_background->SetColor(e.Background);
    // A swatch is disabled while its element uses the default colour.
    m_foreground->setEnabled(!e.UseDefaultForeground);
    m_background->setEnabled(!e.UseDefaultBackground);
}

void TqsColorCodingOptionsPage::ElementEdited()
{
    const int index = CurrentElement();
    if (index < 0)
        return;
    // Edits a copy and writes it back with SetElement.
    TqsColorElementRec e = m_parser.Element(index);
    e.Bold = m_bold->isChecked();
    e.Italic = m_italic->isChecked();
    e.Underline = m_underline->isChecked();
    e.UseDefaultForeground = m_useDefaultForeground->isChecked();
    e.UseDefaultBackground = m_useDefaultBackground->isChecked();
    m_parser.SetElement(index, e);
    m_foreground->setEnabled(!e.UseDefaultForeground);
    m_background->setEnabled(!e.UseDefaultBackground);
    // The combo box shows whichever predefined scheme now matches the elements. It is blocked so
    // the change is not taken as a choice.
    const QSignalBlocker quiet(m_scheme);
    m_scheme->setCurrentIndex(PredefinedSchemeIndex(m_parser));
}

void TqsColorCodingOptionsPage::PickElementColor(bool foreground)
{
    const int index = CurrentElement();
    if (index < 0)
        return;
    TqsColorElementRec e = m_parser.Element(index);
    // This reference points into the local copy e, so SetElement is still needed to store the
    // change.
    TColor &color = foreground ? e.Foreground : e.Background;
    const std::optional<TColor> chosen = ChooseColor(color);
    // A cancelled dialog, or the same colour again, changes nothing and does not mark the page
    // changed.
    if (!chosen || *chosen == color)
        return;
    color = *chosen;
    m_parser.SetElement(index, e);
    (foreground ? m_foreground : m_background)->SetColor(color);
    {
        const QSignalBlocker quiet(m_scheme);
        m_scheme->setCurrentIndex(PredefinedSchemeIndex(m_parser));
    }
    MarkChanged();
}

void TqsColorCodingOptionsPage::PickBaseColor(int which)
{
    // This reference points straight into m_colors. The base colours are not part of the scheme
    // match, so the combo box is left as it is.
    TColor &color = m_colors[size_t(which)];
    const std::optional<TColor> chosen = ChooseColor(color);
    if (!chosen || *chosen == color)
        return;
    color = *chosen;
    m_baseSwatches[size_t(which)]->SetColor(color);
    MarkChanged();
}

} // namespace skelmar
