/*
 * Builds and drives the font check list. Each refill asks FontListEntries for the rows, using the
 * definition's generic families and either the installed fonts or a supplied list. It checks again
 * the families that were checked before and tags every row with a kind under kKindRole. The
 * delegate reads that kind and draws a sample only after installed fonts. Changing the definition
 * or the list type both lead to RefillFontList. Letter keys build a typed prefix that resets after
 * a pause and jumps to the first row starting with it.
 */
#include "fonts/gui/qsFontCheckListBox.h"

#include "definitions/u_StyleDefinition.h"
#include "fonts/FontValue.h"
#include "fonts/FontsTexts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyledItemDelegate>

namespace skelmar {

namespace {

// Row kinds stored under kKindRole. Starting at 1 keeps every tagged kind apart from 0, which
// toInt returns for a row with no data in that role.
enum FontItemKind
{
    KindInstalled = 1,
    KindGeneric,
    KindGroup,
    KindOther
};
// A role of its own, so the kind sits beside the row's text and check state without replacing
// either.
constexpr int kKindRole = Qt::UserRole + 1;

// Draws an installed font's row with a sample in that font after its name.
class FontSampleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The standard drawing comes first (check box, icon and name). Only installed rows then get
    // the sample text to the right, starting a fixed 42 pixels plus the width of the name and
    // three spaces past the row's left edge.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.data(kKindRole).toInt() != KindInstalled)
            return;
        const QString name = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Example: if the name with its three spaces measures 60 pixels, the sample starts 102
        // pixels from the row's left edge.
        const int textStart =
            opt.rect.left() + 22 + 20 + opt.fontMetrics.horizontalAdvance(name + QStringLiteral("   "));
        // The sample uses the family itself at the list's point size, so each row shows its own
        // face; the pen follows the selection state.
        QFont sample(name);
        sample.setPointSizeF(option.font.pointSizeF());
        painter->save();
        painter->setFont(sample);
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        painter->drawText(QRect(textStart, opt.rect.top(), opt.rect.right() - textStart, opt.rect.height()),
                          Qt::AlignVCenter | Qt::TextSingleLine, texts::sFontSample.toString());
        painter->restore();
    }
};

} // namespace

const QStringList &InstalledFontFamilies()
{
    // A function-local static, read on the first call and kept for the whole run, so fonts
    // installed later are not listed.
    static const QStringList families = QFontDatabase::families();
    return families;
}

TqsFontCheckListBox::TqsFontCheckListBox(QWidget *parent) : QListWidget(parent)
{
    // The delegate is a child of the list. Uniform sizes let the view measure one row for all
    // rows.
    setItemDelegate(new FontSampleDelegate(this));
    setUniformItemSizes(true);
}

void TqsFontCheckListBox::SetFontListType(TqsFontListType type)
{
    m_type = type;
    RefillFontList(true);
}

QStringList TqsFontCheckListBox::GenericFamilies() const
{
    return m_definition ? m_definition->GenericFamilies : QStringList();
}

void TqsFontCheckListBox::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    // The same pointer again: no removal and no refill.
    if (definition == m_definition)
        return;
    // The old definition's generic families leave before the refill.
    const QStringList oldGeneric = GenericFamilies();
    // Only a leading run of rows is removed, matched against the old generic families without
    // case. Because CheckedFamilies runs after this, inside the refill, their checks are dropped
    // and do not carry over.
    while (count() > 0 && oldGeneric.contains(item(0)->text(), Qt::CaseInsensitive))
        delete takeItem(0);
    m_definition = definition;
    RefillFontList(true);
}

void TqsFontCheckListBox::RefillFontList(bool keepChecks)
{
    // Checks are read before clear() wipes the rows. They are matched back by exact text, with
    // letter case counting.
    const QStringList checked = keepChecks ? CheckedFamilies() : QStringList();
    clear();
    // OnRequestFontList, when set, replaces the system list for this refill. m_fonts keeps the
    // result for the kind test below.
    m_fonts = OnRequestFontList ? OnRequestFontList() : InstalledFontFamilies();
    const QStringList generic = GenericFamilies();
    // The two flags are false for fltSystem and fltGeneric respectively; fltAll passes both as
    // true.
    const QStringList entries = FontListEntries(generic, m_fonts, m_type != fltSystem, m_type != fltGeneric);
    for (const QString &entry : entries) {
        auto *row = new QListWidgetItem(entry, this);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(checked.contains(entry) ? Qt::Checked : Qt::Unchecked);
        int kind = KindOther;
        QString icon;
        // A generic name counts as generic only within the first generic.size() rows. The same
        // text further down falls through to the installed test. A remaining row with a comma is a
        // group; anything else stays KindOther with no icon.
        if (generic.contains(entry) && indexFromItem(row).row() < generic.size()) {
            kind = KindGeneric;
            icon = QStringLiteral("font");
        } else if (m_fonts.contains(entry)) {
            kind = KindInstalled;
            icon = QStringLiteral("preferences-desktop-font");
        } else if (entry.contains(u',')) {
            kind = KindGroup;
        }
        row->setData(kKindRole, kind);
        if (!icon.isEmpty())
            row->setIcon(QIcon::fromTheme(icon));
    }
}

QListWidgetItem *TqsFontCheckListBox::FindFamily(const QString &family) const
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().compare(family, Qt::CaseInsensitive) == 0)
            return item(i);
    }
    return nullptr;
}

QStringList TqsFontCheckListBox::CheckedFamilies() const
{
    QStringList checked;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            checked << item(i)->text();
    }
    return checked;
}

void TqsFontCheckListBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Only a single letter A-Z (either case) takes part in type-ahead. Every other key goes to the
    // default list handling.
    if (text.size() == 1 && text.at(0).toUpper() >= u'A' && text.at(0).toUpper() <= u'Z') {
        // A pause longer than the double-click interval starts a new prefix. Example: with a 400
        // ms interval, 'a' then 'r' typed 200 ms apart searches 'ar', but 'r' typed 600 ms later
        // searches 'r' alone.
        if (!m_lastKey.isValid() ||
            m_lastKey.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval())
            m_typed.clear();
        m_typed += text;
        m_lastKey.start();
        // The search starts from the top each time and stops at the first match; with no match the
        // current row stays as it was.
        for (int i = 0; i < count(); ++i) {
            if (item(i)->text().startsWith(m_typed, Qt::CaseInsensitive)) {
                setCurrentRow(i);
                break;
            }
        }
        return; // the letter itself is swallowed
    }
    QListWidget::keyPressEvent(event);
}

} // namespace skelmar
