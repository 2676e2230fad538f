#pragma once

// A check list of font families: the style definition's generic families
// on top, then the installed fonts, each drawn with a sample in its own font.
// Letters typed select the first family they begin.

#include <QElapsedTimer>
#include <QListWidget>

#include <functional>

namespace skelmar {

class TqsStyleDefinition;

enum TqsFontListType
{
    fltGeneric,
    fltSystem,
    fltAll
};

// The families installed on this system, read once.
const QStringList &InstalledFontFamilies();

class TqsFontCheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TqsFontCheckListBox(QWidget *parent = nullptr);

    TqsFontListType FontListType() const { return m_type; }
    void SetFontListType(TqsFontListType type);
    const TqsStyleDefinition *StyleDefinition() const { return m_definition; }
    // Refills the list without the old definition's generic families.
    void SetStyleDefinition(const TqsStyleDefinition *definition);
    QStringList GenericFamilies() const;
    // Supplies the installed-font list; without it the system's is used.
    std::function<QStringList()> OnRequestFontList;

    void RefillFontList(bool keepChecks);
    // The item whose text equals the family, letter case ignored; null when none.
    QListWidgetItem *FindFamily(const QString &family) const;
    QStringList CheckedFamilies() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TqsFontListType m_type = fltAll;
    const TqsStyleDefinition *m_definition = nullptr;
    QStringList m_fonts;
    QString m_typed;
    QElapsedTimer m_lastKey;
};

} // namespace skelmar
