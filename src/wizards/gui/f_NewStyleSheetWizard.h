#pragma once

// TfNewStyleSheetWizard ("Style Sheet Wizard"): eight pages of questions
// (colours, fonts, text style, links), a preview, and the file to write.
// Finish writes the generated sheet; the caller opens it.

#include "wizards/StyleSheetWizard.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace skelmar {

class IFileDialogs;
class IUserPrompt;
class Settings;
class TqsCssWebBrowser;
class TqsFontCheckListBox;
class TqsStyleDefinition;

class TfNewStyleSheetWizard : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 8;
    static constexpr int kPreviewPage = 6;

    // settings, prompt and dialogs must outlive the wizard.
    TfNewStyleSheetWizard(Settings &settings, IUserPrompt *prompt, IFileDialogs *dialogs,
                          QWidget *parent = nullptr);
    ~TfNewStyleSheetWizard() override;

    // Fills the font-size, text-alignment and generic-family lists.
    void SetStyleDefinition(const TqsStyleDefinition *definition);

    TqsStyleSheetAnswers Answers() const;
    QString StyleSheetText() const;
    QString FileName() const;
    void SetFileName(const QString &fileName);
    int PageIndex() const;
    void GoToPage(int index);
    // Checks the name, asks before replacing a file, writes the sheet; on
    // success the wizard closes with OK.
    bool Finish();
    void SetColorAnswer(int which, const QString &colorText);
    // The page last shown in the preview (empty before).
    QString LastPreviewPage() const { return m_lastPreview; }

    // Opens the colour picker from a colour text; true with the chosen
    // colour's text on OK.
    std::function<bool(const QString &current, QString &chosen)> PickColor;

signals:
    // The links to the Options dialog's Colors (5) and Fonts (6) pages; the
    // font list is refilled once the request returns.
    void OptionsPageRequested(int page);
    void UnitsHelpRequested();

public:
    enum ColorAnswer
    {
        TextColor,
        BackgroundColor,
        LinkColor,
        HoverColor,
        ColorAnswerCount
    };

private:
    QWidget *BuildTextPage(const QString &text);
    QWidget *BuildColorsPage();
    QWidget *BuildFontFamilyPage();
    QWidget *BuildGenericPage();
    QWidget *BuildFontStylePage();
    QWidget *BuildLinksPage();
    QWidget *BuildPreviewPage();
    QWidget *BuildDonePage();
    QWidget *ColorRow(ColorAnswer which, const QString &caption, const QString &buttonText, QWidget *parent);
    QLabel *LinkLabel(const QString &text, const char *name, QWidget *parent);
    void ChooseColor(ColorAnswer which);
    void FontChecked();
    void ChooseFileName();
    void FollowLink(const QString &link);
    void UpdateButtons();
    void ShowPreview();

    Settings &m_settings;
    IUserPrompt *m_prompt;
    IFileDialogs *m_dialogs;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QString m_colors[ColorAnswerCount];
    QLabel *m_swatches[ColorAnswerCount] = {};
    TqsFontCheckListBox *m_fonts = nullptr;
    QStringList m_checkOrder;
    QComboBox *m_fontGroups = nullptr;
    QListWidget *m_generic = nullptr;
    QComboBox *m_fontSize = nullptr;
    QComboBox *m_textAlign = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QCheckBox *m_smallCaps = nullptr;
    QCheckBox *m_linkUnderline = nullptr;
    QCheckBox *m_hoverUnderline = nullptr;
    TqsCssWebBrowser *m_browser = nullptr;
    QString m_previewSheet; // our temporary copy of the sheet
    QString m_previewFile;  // our temporary copy of the page
    QString m_lastPreview;
    QLineEdit *m_fileName = nullptr;
};

} // namespace skelmar
