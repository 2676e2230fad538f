/*
 * Shows a colour set as a single-selection list of swatch rows and turns list activity into the
 * three colour signals. SetListType or SetEntries stores m_entries, and Fill then builds one row
 * per entry in the same order, so a row number always indexes m_entries. A move of the current row
 * raises OnColorSelectionChange unless Fill is running or SelectRow blocks signals. A mouse
 * release or Return/Enter raises OnColorSelected, and a double click raises both OnColorSelected
 * and OnColorDblClick.
 */
#include "colors/gui/qsCssColorList.h"

#include "colors/gui/ColorWidgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleHints>

namespace skelmar {

namespace {

// The pixmap matches the list's icon size, and drawRect(0, 0, 25, 13) puts the black frame on the
// outermost pixels.
QIcon Swatch(TColor color)
{
    QPixmap pixmap(26, 14);
    pixmap.fill(ColorToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 25, 13);
    return QIcon(pixmap);
}

} // namespace

TqsCssColorList::TqsCssColorList(QWidget *parent) : QListWidget(parent)
{
    setIconSize(QSize(26, 14));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // m_filling keeps the handler quiet while clear() and addItem move the current row; the
        // bounds check drops the -1 row of an empty list.
        if (!m_filling && row >= 0 && row < m_entries.size())
            emit OnColorSelectionChange(this, m_entries.at(row));
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const int at = row(item);
        if (at < 0 || at >= m_entries.size())
            return;
        emit OnColorSelected(this, m_entries.at(at));
        emit OnColorDblClick(this, m_entries.at(at));
    });
}

void TqsCssColorList::SetListType(TqsCssColorListType type)
{
    m_listType = type;
    m_entries = ColorSetEntries(type);
    Fill();
}

void TqsCssColorList::SetEntries(const TqsNamedColorArray &entries)
{
    m_entries = entries;
    Fill();
}

void TqsCssColorList::Fill()
{
    // Set before clear() so the currentRowChanged handler ignores every row change made while
    // refilling.
    m_filling = true;
    clear();
    for (const TqsNamedColor &entry : std::as_const(m_entries)) {
        // A system colour shows only its name: its value is the desktop's.
        const QString text = IsSystemColor(entry.Color)
                                 ? entry.Name
                                 : QStringLiteral("%1   %2").arg(HexRgb(entry.Color), entry.Name);
        addItem(new QListWidgetItem(Swatch(entry.Color), text));
    }
    m_filling = false;
}

TqsNamedColor TqsCssColorList::SelectedColor() const
{
    const int row = currentRow();
    // A current row that is not selected counts as no selection.
    if (row < 0 || row >= m_entries.size() || !currentItem() || !currentItem()->isSelected())
        return {QString(), kNoColorSelected};
    return m_entries.at(row);
}

void TqsCssColorList::SelectRow(int row)
{
    // Blocks every signal of the list, so a selection set from code never raises
    // OnColorSelectionChange.
    const QSignalBlocker blocker(this);
    setCurrentRow(row);
    if (row >= 0)
        scrollToItem(item(row));
}

void TqsCssColorList::SetSelectedColor(const TqsNamedColor &color)
{
    // An empty name goes straight to matching by value; for example, an entry named "" with red as
    // its colour selects the first red entry.
    if (!color.Name.isEmpty()) {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).Name == color.Name) {
                SelectRow(int(i));
                return;
            }
        }
    }
    SetSelectedColorVal(color.Color);
}

void TqsCssColorList::SetSelectedColorVal(TColor color)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).Color == color) {
            SelectRow(int(i));
            return;
        }
    }
    SelectRow(-1);
}

void TqsCssColorList::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Only a single letter A to Z feeds type-ahead; other keys go on to Enter handling or the
    // list's own navigation.
    if (text.size() == 1 && text.at(0).isLetter() && text.at(0).toUpper() >= u'A' &&
        text.at(0).toUpper() <= u'Z') {
        // A longer pause than the double-click interval starts a new prefix: R then E typed
        // quickly searches "RE", and with a pause between them searches "E".
        if (!m_lastKey.isValid() ||
            m_lastKey.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval())
            m_typed.clear();
        m_typed += text.toUpper();
        m_lastKey.start();
        QStringList names;
        for (const TqsNamedColor &entry : std::as_const(m_entries))
            names << entry.Name;
        const int match = TypeAheadMatch(names, m_typed);
        if (match >= 0)
            setCurrentRow(match); // raises OnColorSelectionChange
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        SelectedColor().Color != kNoColorSelected) {
        emit OnColorSelected(this, SelectedColor());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TqsCssColorList::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first, so the current row is already updated; a release over a
    // selected row confirms it even when the row did not change.
    QListWidget::mouseReleaseEvent(event);
    if (SelectedColor().Color != kNoColorSelected)
        emit OnColorSelected(this, SelectedColor());
}

} // namespace skelmar
