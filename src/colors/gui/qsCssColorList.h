#pragma once

// A colour set as a list: a swatch, the colour as #RRGGBB and its name, in
// the set's own order. Letters typed select the first name they begin.

#include "colors/ColorSets.h"

#include <QElapsedTimer>
#include <QListWidget>

namespace skelmar {

class TqsCssColorList : public QListWidget
{
    Q_OBJECT

public:
    explicit TqsCssColorList(QWidget *parent = nullptr);

    TqsCssColorListType ListType() const { return m_listType; }
    void SetListType(TqsCssColorListType type);
    // Replaces the entries (the custom colours, say).
    void SetEntries(const TqsNamedColorArray &entries);
    const TqsNamedColorArray &Entries() const { return m_entries; }

    // (empty name, 0x1FFFFFFF) when nothing is selected.
    TqsNamedColor SelectedColor() const;
    // The first entry of that name, else the first of that colour.
    void SetSelectedColor(const TqsNamedColor &color);
    void SetSelectedColorVal(TColor color);

signals:
    void OnColorSelected(QObject *sender, const TqsNamedColor &color);
    void OnColorSelectionChange(QObject *sender, const TqsNamedColor &color);
    void OnColorDblClick(QObject *sender, const TqsNamedColor &color);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Fill();
    void SelectRow(int row);

    TqsNamedColorArray m_entries;
    TqsCssColorListType m_listType = qsclCustomColors;
    bool m_filling = false;
    QString m_typed;
    QElapsedTimer m_lastKey;
};

} // namespace skelmar
