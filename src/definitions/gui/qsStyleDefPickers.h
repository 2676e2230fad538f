#pragma once

// The two pickers of style definitions: a drop-down list (the inspector's
// tool bar, the welcome wizard, the sweeper dialog) and a list box (the
// export dialog, "Select Active Style Definition"). Both list display names,
// each drawn with its definition's picture, and report the file the user
// picked. Selecting by program reports nothing.

#include <QComboBox>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace skelmar {

class TqsStyleDefCatalogue;

// Draws one display name with its definition's picture 1 pixel from the
// left, vertically centred, and the text 18 pixels in.
class TqsStyleDefItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TqsStyleDefItemDelegate(TqsStyleDefCatalogue *catalogue, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TqsStyleDefCatalogue *m_catalogue; // not owned; outlives the pickers
};

class TqsStyleDefCombo : public QComboBox
{
    Q_OBJECT
public:
    // `catalogue` is not owned and must outlive the combo.
    TqsStyleDefCombo(TqsStyleDefCatalogue *catalogue, QWidget *parent = nullptr);

    void FillDefinitions();
    QString SelectedName() const;
    QString SelectedFile() const;
    void SelectFile(const QString &path);

signals:
    void OnDefinitionSelected(QObject *sender, const QString &definitionFile);

private:
    TqsStyleDefCatalogue *m_catalogue;
};

class TqsStyleDefListBox : public QListWidget
{
    Q_OBJECT
public:
    // `catalogue` is not owned and must outlive the list box.
    TqsStyleDefListBox(TqsStyleDefCatalogue *catalogue, QWidget *parent = nullptr);

    void FillDefinitions();
    QString SelectedName() const;
    QString SelectedFile() const;
    void SelectFile(const QString &path);

signals:
    void OnDefinitionSelected(QObject *sender, const QString &definitionFile);

private:
    TqsStyleDefCatalogue *m_catalogue;
};

} // namespace skelmar
