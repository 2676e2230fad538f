#include "definitions/gui/qsStyleDefPickers.h"

#include "definitions/DefinitionNames.h"
#include "definitions/DefinitionTexts.h"
#include "definitions/StyleDefCatalogue.h"
#include "definitions/gui/DefinitionIcons.h"

#include <QPainter>
#include <QSignalBlocker>

namespace skelmar {

namespace {

constexpr int kItemHeight = 16;
constexpr int kTextIndent = 18;

} // namespace

TqsStyleDefItemDelegate::TqsStyleDefItemDelegate(TqsStyleDefCatalogue *catalogue, QObject *parent)
    : QStyledItemDelegate(parent), m_catalogue(catalogue)
{}

void TqsStyleDefItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const QString name = index.data(Qt::DisplayRole).toString();
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    painter->save();
    painter->fillRect(rect, palette.color(QPalette::Base));
    QRect textRect = rect;
    QPixmap picture;
    if (m_catalogue && GetDefinitionIcon(*m_catalogue, m_catalogue->DefinitionFileName(name), picture)) {
        const int top = rect.top() + rect.height() / 2 - picture.height() / 2;
        painter->drawPixmap(rect.left() + 1, top, picture);
        textRect.setLeft(rect.left() + kTextIndent);
    }
    painter->fillRect(textRect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
    painter->restore();
}

QSize TqsStyleDefItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(kItemHeight, option.fontMetrics.height()));
    return size;
}

TqsStyleDefCombo::TqsStyleDefCombo(TqsStyleDefCatalogue *catalogue, QWidget *parent)
    : QComboBox(parent), m_catalogue(catalogue)
{
    setItemDelegate(new TqsStyleDefItemDelegate(catalogue, this));
    setToolTip(deftext::sActiveDefinitionHint.toString());
    // Only a choice of the user is reported, never a selection by program.
    connect(this, &QComboBox::activated, this, [this] {
        const QString file = SelectedFile();
        if (!file.isEmpty())
            emit OnDefinitionSelected(this, file);
    });
}

void TqsStyleDefCombo::FillDefinitions()
{
    QStringList names;
    if (!m_catalogue || !m_catalogue->ListDefinitions(names))
        return; // an empty folder leaves the items as they were
    const QSignalBlocker blocker(this);
    clear();
    addItems(names);
}

QString TqsStyleDefCombo::SelectedName() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}

QString TqsStyleDefCombo::SelectedFile() const
{
    const QString name = SelectedName();
    return name.isEmpty() || !m_catalogue ? QString() : m_catalogue->DefinitionFileName(name);
}

void TqsStyleDefCombo::SelectFile(const QString &path)
{
    if (count() == 0)
        FillDefinitions();
    const int index = findText(DefinitionDisplayName(path), Qt::MatchFixedString); // any case
    if (index >= 0) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
}

TqsStyleDefListBox::TqsStyleDefListBox(TqsStyleDefCatalogue *catalogue, QWidget *parent)
    : QListWidget(parent), m_catalogue(catalogue)
{
    setItemDelegate(new TqsStyleDefItemDelegate(catalogue, this));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this] {
        const QString file = SelectedFile();
        if (!file.isEmpty())
            emit OnDefinitionSelected(this, file);
    });
}

void TqsStyleDefListBox::FillDefinitions()
{
    QStringList names;
    if (!m_catalogue || !m_catalogue->ListDefinitions(names))
        return;
    const QSignalBlocker blocker(this);
    clear();
    addItems(names);
}

QString TqsStyleDefListBox::SelectedName() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString TqsStyleDefListBox::SelectedFile() const
{
    const QString name = SelectedName();
    return name.isEmpty() || !m_catalogue ? QString() : m_catalogue->DefinitionFileName(name);
}

void TqsStyleDefListBox::SelectFile(const QString &path)
{
    if (count() == 0)
        FillDefinitions();
    const QList<QListWidgetItem *> found = findItems(DefinitionDisplayName(path), Qt::MatchFixedString);
    if (found.isEmpty())
        return;
    const QSignalBlocker blocker(this);
    setCurrentItem(found.first());
    found.first()->setSelected(true);
}

} // namespace skelmar
