/*
 * Builds the Style Palette panel: a tool bar of drop-down menus above a two-column tree of the
 * colours found in the style sheet text, with one child row per occurrence. Rebuild extracts
 * m_source into m_colors (each occurrence) and m_summary (each colour with its count) and refills
 * the tree, keeping the sort and, on request, the focused colour. Each tool bar operation first
 * reads the editor through OnRequestEditor and rewrites a copy of the text. Apply then stores the
 * copy and raises OnSourceUpdated, and Rebuild redraws the tree. Clicking a colour row steps
 * through its occurrences; clicking an occurrence row shows that one through OnShowOccurrence.
 */
#include "colors/gui/qsStylePalette.h"

#include "colors/ColorFields.h"
#include "colors/ColorsTexts.h"
#include "colors/gui/ColorWidgets.h"
#include "colors/gui/f_ColorPicker.h"
#include "model/u_ColorProcs.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Stored on column 0. Rebuild gives colour rows ColorRole and CountRole and gives occurrence rows
// only OccurrenceRole, which is how PaletteItem and ItemClicked tell the two kinds apart.
enum ItemRole
{
    ColorRole = Qt::UserRole + 1, // colour rows: the colour value
    CountRole,                    // colour rows: the count
    OccurrenceRole,               // occurrence rows: index into the occurrences
};

// The 24×16 pixmap matches the tree's icon size; the transparent fill leaves the space around the
// swatch and its two-pixel shadow clear.
QIcon SwatchIcon(TColor color)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(2, 2, 20, 13), QColor(128, 128, 128)); // the shadow
    painter.fillRect(QRect(0, 0, 20, 13), ColorToQColor(color));
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 20, 13);
    return QIcon(pixmap);
}

// The tool bar's pictures, so its four buttons fit a narrow dock; the
// captions are their hints.
enum class ButtonPicture
{
    Convert,
    Darken,
    Lighten,
    Replace
};

// Each picture is painted into a transparent 16×16 pixmap; the Darken gradient runs light to dark
// from left to right, and the Lighten gradient runs dark to light.
QIcon ButtonIcon(ButtonPicture picture)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    switch (picture) {
    case ButtonPicture::Convert:
        painter.fillRect(QRect(1, 1, 6, 6), QColor(0xD0, 0x40, 0x40));
        painter.fillRect(QRect(9, 9, 6, 6), QColor(0x99, 0x99, 0x99));
        painter.drawRect(1, 1, 6, 6);
        painter.drawRect(9, 9, 6, 6);
        painter.drawLine(8, 4, 12, 4);
        painter.drawLine(12, 4, 12, 7);
        break;
    case ButtonPicture::Darken:
    case ButtonPicture::Lighten: {
        const bool darken = picture == ButtonPicture::Darken;
        QLinearGradient gradient(0, 0, 16, 0);
        gradient.setColorAt(0, darken ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x40, 0x40, 0x40));
        gradient.setColorAt(1, darken ? QColor(0x20, 0x20, 0x20) : QColor(0xF8, 0xF8, 0xF8));
        painter.fillRect(QRect(1, 3, 14, 10), gradient);
        painter.drawRect(1, 3, 14, 10);
        break;
    }
    case ButtonPicture::Replace:
        painter.fillRect(QRect(1, 1, 9, 9), QColor(0x33, 0x66, 0x99));
        painter.drawRect(1, 1, 9, 9);
        painter.fillRect(QRect(6, 6, 9, 9), QColor(0xFF, 0xCC, 0x33));
        painter.drawRect(6, 6, 9, 9);
        break;
    }
    return QIcon(pixmap);
}

class PaletteItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Sorting compares children of one parent. Occurrence rows compare their indexes into
    // m_colors, with the comparison flipped when descending, so they stay in the order found
    // either way. Colour rows compare by count in column 1 and by PaletteColorLess otherwise.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const QTreeWidget *tree = treeWidget();
        if (data(0, OccurrenceRole).isValid()) {
            // Occurrences stay in the order found whichever way the list sorts.
            const bool ascending = !tree || tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            const int a = data(0, OccurrenceRole).toInt();
            const int b = other.data(0, OccurrenceRole).toInt();
            return ascending ? a < b : a > b;
        }
        // Without a tree, the count column is assumed.
        const int column = tree ? tree->sortColumn() : 1;
        if (column == 1)
            return data(0, CountRole).toInt() < other.data(0, CountRole).toInt();
        return PaletteColorLess(TColor(data(0, ColorRole).toUInt()),
                                TColor(other.data(0, ColorRole).toUInt()));
    }
};

} // namespace

TqsStylePalette::TqsStylePalette(Settings &settings, IUserPrompt *prompt, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TqsStylePalette"));
    // The lightness step starts from the saved setting; SetLumStep can change it later.
    m_lumStep = settings.PaletteLumAdjust();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar();
    layout->addWidget(m_toolBar);
    m_tree = new TqsStylePaletteTreeList(this);
    m_tree->setObjectName(QStringLiteral("TqsStylePaletteTreeList"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({texts::sPaletteColorColumn.toString(), texts::sPaletteCountColumn.toString()});
    m_tree->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The colour column takes what the count leaves, so a narrow dock still
    // shows the counts.
    m_tree->setColumnWidth(0, 300);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->setIconSize(QSize(24, 16));
    m_tree->setSortingEnabled(true);
    // Most frequent colours come first at start; Rebuild keeps whatever column and order the user
    // picks afterwards.
    m_tree->sortByColumn(1, Qt::DescendingOrder);
    m_tree->setAlternatingRowColors(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Clicks drive occurrence stepping, and focus changes keep the Replace button in step with
    // whether a colour row is focused.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { ItemClicked(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        menu.addAction(texts::sExpandAll.toString(), m_tree, &QTreeView::expandAll);
        menu.addAction(texts::sCollapseAll.toString(), m_tree, &QTreeView::collapseAll);
        menu.exec(m_tree->viewport()->mapToGlobal(pos));
    });
    layout->addWidget(m_tree, 1);
    // Called once the tree exists, because UpdateButtons reads its current item; with no source
    // yet, the whole-sheet buttons start disabled.
    UpdateButtons();
}

void TqsStylePalette::BuildToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbPalette"));
    m_toolBar->setFixedHeight(23 + 4);
    // Each button shows only its picture and opens its menu on any click, so it has no default
    // action of its own.
    const auto dropDown = [this](QStringView caption, const char *name, ButtonPicture picture) {
        auto *button = new QToolButton(m_toolBar);
        button->setObjectName(QLatin1String(name));
        button->setText(caption.toString());
        button->setToolTip(caption.toString());
        button->setIcon(ButtonIcon(picture));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(new QMenu(button));
        m_toolBar->addWidget(button);
        return button;
    };
    m_convert = dropDown(texts::sPaletteConvert, "btnConvert", ButtonPicture::Convert);
    QMenu *convert = m_convert->menu();
    convert->addAction(texts::sConvertNamed.toString(), this,
                       [this] { Convert(TqsPaletteConversion::Named); });
    convert->addAction(texts::sConvertSafe.toString(), this, [this] { Convert(TqsPaletteConversion::Safe); });
    convert->addAction(texts::sConvertGray.toString(), this, [this] { Convert(TqsPaletteConversion::Grey); });
    m_toolBar->addSeparator();
    m_darken = dropDown(texts::sPaletteDarken, "btnDarken", ButtonPicture::Darken);
    m_lighten = dropDown(texts::sPaletteLighten, "btnLighten", ButtonPicture::Lighten);
    // Captions pair in order with the filters all, text, background and border. The check item
    // starts checked to match m_keepLighten and m_keepDarken, and it writes back through
    // SetKeepBlackWhite.
    const auto fillAdjust = [this](QMenu *menu, bool lighten, std::initializer_list<QStringView> captions) {
        const int filters[] = {cpfAll, cpfText, cpfBackground, cpfBorder};
        int i = 0;
        for (const QStringView caption : captions) {
            const int filter = filters[i++];
            menu->addAction(caption.toString(), this,
                            [this, lighten, filter] { lighten ? Lighten(filter) : Darken(filter); });
        }
        menu->addSeparator();
        QAction *keep = menu->addAction(texts::sKeepBlackWhite.toString());
        keep->setCheckable(true);
        keep->setChecked(true);
        connect(keep, &QAction::toggled, this, [this, lighten](bool on) { SetKeepBlackWhite(lighten, on); });
    };
    fillAdjust(m_darken->menu(), false,
               {texts::sDarkenAll, texts::sDarkenForeground, texts::sDarkenBackground, texts::sDarkenBorder});
    fillAdjust(
        m_lighten->menu(), true,
        {texts::sLightenAll, texts::sLightenForeground, texts::sLightenBackground, texts::sLightenBorder});
    m_toolBar->addSeparator();
    m_replace = dropDown(texts::sPaletteReplace, "btnReplace", ButtonPicture::Replace);
    const std::pair<QStringView, int> replaces[] = {{texts::sReplaceAll, cpfAll},
                                                    {texts::sReplaceForeground, cpfText},
                                                    {texts::sReplaceBackground, cpfBackground},
                                                    {texts::sReplaceBorder, cpfBorder}};
    for (const auto &[caption, filter] : replaces) {
        // The filter is copied into a plain int for the lambda to capture, since structured
        // bindings can't be captured before C++20.
        const int f = filter;
        m_replace->menu()->addAction(caption.toString(), this, [this, f] { ReplaceFocused(f); });
    }
}

void TqsStylePalette::SetStyleSheetSource(const QString &text)
{
    // An unchanged text skips Rebuild, so the stepper position and expanded rows survive.
    if (text == m_source)
        return;
    m_source = text;
    Rebuild(true);
}

void TqsStylePalette::Refresh()
{
    // Rebuilds even when the text is the same, since the colour options decide how ColorToText
    // writes each row.
    Rebuild(true);
}

std::optional<TColor> TqsStylePalette::FocusedColor() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // Occurrence rows carry no ColorRole, so focusing one counts as no colour focused.
    if (!item || !item->data(0, ColorRole).isValid())
        return std::nullopt;
    return TColor(item->data(0, ColorRole).toUInt());
}

void TqsStylePalette::FocusColor(TColor color)
{
    // Only top-level rows are searched; when no colour matches, the current item stays as it was.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (TColor(item->data(0, ColorRole).toUInt()) == color) {
            m_tree->setCurrentItem(item);
            return;
        }
    }
}

void TqsStylePalette::Rebuild(bool keepSelection)
{
    // Focus and expansion are read before clear() destroys the items.
    const std::optional<TColor> focused = FocusedColor();
    const bool expanded = focused && m_tree->currentItem()->isExpanded();
    const int sortColumn = m_tree->sortColumn();
    const Qt::SortOrder sortOrder = m_tree->header()->sortIndicatorOrder();
    // Sorting is off while rows are added; afterwards it is turned back on with the previous
    // column and order.
    m_tree->setSortingEnabled(false);
    m_tree->clear();
    // The stepper's position refers to the old rows, so it starts over.
    m_stepper.Reset();
    ExtractColors(m_source, m_colors, m_summary);
    const TqsColorOptions options = ColorOptionsFromSettings(m_settings);
    for (const TqsExtractColorSummaryRec &entry : std::as_const(m_summary)) {
        auto *item = new PaletteItem(m_tree);
        item->setText(0, ColorToText(entry.Color, options));
        item->setIcon(0, SwatchIcon(entry.Color));
        item->setText(1, QString::number(entry.Count));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, ColorRole, uint(entry.Color));
        item->setData(0, CountRole, entry.Count);
        if (entry.IsBodyText || entry.IsBodyBackground) {
            QFont font = item->font(0);
            font.setBold(true);
            // Body text and body background rows are bold; only the body text row is also
            // underlined.
            font.setUnderline(entry.IsBodyText != 0);
            item->setFont(0, font);
        }
        for (qsizetype i = 0; i < m_colors.size(); ++i) {
            const TqsExtractColorRec &occurrence = m_colors.at(i);
            if (occurrence.Color != entry.Color)
                continue;
            auto *child = new PaletteItem(item);
            child->setText(0, QStringLiteral("%1 { %2 }").arg(occurrence.Selector, occurrence.PropertyName));
            // The index into m_colors lets an occurrence row find its record after sorting has
            // moved it.
            child->setData(0, OccurrenceRole, int(i));
        }
    }
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(sortColumn, sortOrder);
    // The first row is made current before the saved colour is sought, so a colour that is gone,
    // or keepSelection false, still leaves a row focused: under the default sort, the most
    // frequent colour.
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    if (keepSelection && focused) {
        FocusColor(*focused);
        // If the colour is gone, the current row is still the first one, and that row is the one
        // expanded.
        if (expanded && m_tree->currentItem())
            m_tree->currentItem()->setExpanded(true);
    }
    UpdateButtons();
}

void TqsStylePalette::UpdateButtons()
{
    // Whole-sheet operations need text; Replace needs a focused colour row.
    const bool hasText = !m_source.isEmpty();
    m_convert->setEnabled(hasText);
    m_darken->setEnabled(hasText);
    m_lighten->setEnabled(hasText);
    m_replace->setEnabled(FocusedColor().has_value());
}

void TqsStylePalette::ReadEditor()
{
    // Without a callback, the panel keeps its last text.
    if (!OnRequestEditor)
        return;
    SetStyleSheetSource(OnRequestEditor());
}

bool TqsStylePalette::Apply(const QString &newText)
{
    // m_source is set before the signal, so a handler that calls SetStyleSheetSource with this
    // text returns early without rebuilding.
    m_source = newText;
    emit OnSourceUpdated(this, newText);
    return true;
}

bool TqsStylePalette::RewriteWholeSheet(const std::function<bool(QString &text)> &rewrite)
{
    // Reads the editor first, so the rewrite starts from its latest text rather than what the
    // panel last showed.
    ReadEditor();
    QString text = m_source;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool changed = rewrite(text);
    QApplication::restoreOverrideCursor();
    if (!changed)
        return false;
    Apply(text);
    // keepSelection false focuses the first row, since a whole-sheet rewrite can change every
    // colour.
    Rebuild(false);
    return true;
}

bool TqsStylePalette::Lighten(int propertyFilter)
{
    return RewriteWholeSheet([&](QString &text) {
        // The lambda captures by reference, which holds because RewriteWholeSheet calls it before
        // returning.
        return AdjustPaletteLuminance(text, m_lumStep, propertyFilter, m_keepLighten,
                                      ColorOptionsFromSettings(m_settings));
    });
}

bool TqsStylePalette::Darken(int propertyFilter)
{
    return RewriteWholeSheet([&](QString &text) {
        // Darken is Lighten with the step negated (for example, 10 becomes -10) and with its own
        // keep-black-and-white flag.
        return AdjustPaletteLuminance(text, -m_lumStep, propertyFilter, m_keepDarken,
                                      ColorOptionsFromSettings(m_settings));
    });
}

bool TqsStylePalette::Convert(TqsPaletteConversion conversion)
{
    return RewriteWholeSheet([&](QString &text) {
        return ConvertPaletteColors(text, conversion, ColorOptionsFromSettings(m_settings));
    });
}

bool TqsStylePalette::ReplaceFocused(int propertyFilter)
{
    ReadEditor();
    const std::optional<TColor> old = FocusedColor();
    if (!old)
        return false;
    // The picker is shared, so each call sets its definition, sheet and starting colour again.
    TfColorPicker &picker = TfColorPicker::SharedColorPicker(m_settings, m_prompt, true);
    picker.SetStyleDefinition(nullptr);
    picker.SetStyleSheet(m_source);
    picker.SetColorValue(*old);
    // A cancelled picker leaves the text unchanged.
    if (!picker.ShowCentred())
        return false;
    return ReplaceFocusedWith(picker.ColorValue(), propertyFilter);
}

bool TqsStylePalette::ReplaceFocusedWith(TColor newColor, int propertyFilter)
{
    // Unlike ReplaceFocused, this works on m_source as it stands without reading the editor first.
    const std::optional<TColor> old = FocusedColor();
    if (!old)
        return false;
    QString text = m_source;
    if (!ReplacePaletteColor(text, *old, newColor, propertyFilter, ColorOptionsFromSettings(m_settings)))
        return false;
    Apply(text);
    Rebuild(true);
    // Rebuild(true) refocuses the old colour if it is still listed, so the new colour is focused
    // afterwards; if the new colour has no row, focus stays where Rebuild left it.
    FocusColor(newColor);
    return true;
}

void TqsStylePalette::ItemClicked(QTreeWidgetItem *item)
{
    if (!item) {
        m_stepper.Reset();
        UpdateButtons();
        return;
    }
    // Occurrence rows show only their own occurrence and leave the stepper alone.
    if (item->data(0, OccurrenceRole).isValid()) {
        const int index = item->data(0, OccurrenceRole).toInt();
        if (index >= 0 && index < m_colors.size())
            ShowOccurrence(m_colors.at(index));
        return;
    }
    const TColor color = TColor(item->data(0, ColorRole).toUInt());
    const int count = item->childCount();
    // A non-negative result is the position of the child to show; the children keep their found
    // order under any sort.
    const int step = m_stepper.Click(color, count);
    if (step >= 0) {
        const int index = item->child(step)->data(0, OccurrenceRole).toInt();
        ShowOccurrence(m_colors.at(index));
    }
    UpdateButtons();
}

void TqsStylePalette::ShowOccurrence(const TqsExtractColorRec &occurrence)
{
    // The span is located from the record's rule position, property name and value.
    const TqsTextSpan span =
        OccurrenceSpan(m_source, occurrence.RulePos, occurrence.PropertyName, occurrence.Value);
    emit OnShowOccurrence(this, span.start, span.length);
}

} // namespace skelmar
