#pragma once

// The box editor (TfBoxEditDlg: margins, borders and paddings on three
// pages) and the positioning editor (TfPositioningEditDlg): modal dialogs
// that edit a group of properties of one rule and show the result live on a
// small sample page. The caller loads the rule's declaration text and, on
// OK, takes BuildDeclarations() back into the rule.

#include "boxes/PropertyEditorFields.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace skelmar {

class Settings;
class TqsCssWebBrowser;
class TqsPropertyHelp;
class TqsStyleDefinition;
class TqsValueField;

class TfPropertyEditDlg : public QDialog
{
    Q_OBJECT
public:
    // settings must outlive the dialog.
    TfPropertyEditDlg(TqsPropertyEditorKind kind, Settings &settings, QWidget *parent = nullptr);
    ~TfPropertyEditDlg() override;

    // Fills the units menu and every field's list (not owned; may be null).
    void SetStyleDefinition(const TqsStyleDefinition *definition);
    void LoadDeclarations(const QString &text);
    QString BuildDeclarations() const;
    // Does nothing when onlyWhenAuto and auto-update is off.
    void RefreshPreview(bool onlyWhenAuto);

    TqsPropertyEditorValues Values() const;
    TqsValueField *Field(const QString &property) const { return m_fields.value(property); }
    QComboBox *StyleBox(const QString &borderProperty) const { return m_styles.value(borderProperty); }
    QPushButton *ColorSwatch(const QString &borderProperty) const { return m_swatches.value(borderProperty); }
    void SetBorderColor(const QString &borderProperty, const QString &colorText);
    // What the units menu and the spin buttons do to a field.
    void ChooseUnit(TqsValueField *field, const QString &unit);
    void Spin(TqsValueField *field, int delta);

    TqsPropertyHelp *PropertyHelp() const { return m_help; }
    // The page last built for the preview (empty before the first).
    QString LastPreviewPage() const { return m_lastPage; }

    // Opens the colour picker for a border swatch from its colour text; true
    // with the chosen colour's text on OK. Unset: swatches do nothing.
    std::function<bool(const QString &current, QString &chosen)> PickColor;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *BuildMarginOrPadding(const QStringList &properties, const QColor &color);
    QWidget *BuildBorderPage();
    QWidget *BuildPositioningPage();
    TqsValueField *AddField(const QString &property, bool takesLengths);
    void ConnectField(TqsValueField *field);
    void EnterField(const QString &property);
    void ShowUnitsMenu(TqsValueField *field);
    bool IsBorderWidth(const TqsValueField *field) const;
    void BorderWidthUsed(const QString &borderProperty);
    void BorderStyleChosen(const QString &borderProperty);
    void PickBorderColor(const QString &borderProperty);
    void ShowPage(const QString &page);

    TqsPropertyEditorKind m_kind;
    Settings &m_settings;
    const TqsStyleDefinition *m_definition = nullptr;
    QString m_loadedText;
    QStringList m_units;
    QStringList m_widthValues;
    QStringList m_styleValues;
    QMap<QString, TqsValueField *> m_fields; // children; by property
    QMap<QString, QComboBox *> m_styles;     // border styles by side property
    QMap<QString, QPushButton *> m_swatches; // border colours by side property
    QMap<QString, QString> m_colorTexts;     // the swatches' colour texts
    QMenu *m_unitsMenu = nullptr;            // child of this
    QAction *m_unitSeparator = nullptr;
    QAction *m_unitPercent = nullptr;
    TqsValueField *m_unitsField = nullptr;
    QLabel *m_caption = nullptr;
    TqsPropertyHelp *m_help = nullptr;
    QCheckBox *m_autoUpdate = nullptr;
    TqsCssWebBrowser *m_browser = nullptr; // child of this
    QString m_lastPage;
    bool m_activated = false;
};

class TfBoxEditDlg : public TfPropertyEditDlg
{
    Q_OBJECT
public:
    explicit TfBoxEditDlg(Settings &settings, QWidget *parent = nullptr)
        : TfPropertyEditDlg(TqsPropertyEditorKind::Box, settings, parent)
    {}
};

class TfPositioningEditDlg : public TfPropertyEditDlg
{
    Q_OBJECT
public:
    explicit TfPositioningEditDlg(Settings &settings, QWidget *parent = nullptr)
        : TfPropertyEditDlg(TqsPropertyEditorKind::Positioning, settings, parent)
    {}
};

} // namespace skelmar
