#pragma once

// The shared font picker: families checked in a list build a font-family
// value; font groups (saved values) fill it in one go. Shown modally (a
// definition's "Font..." action) or without waiting (the Style Inspector).

#include "widgets/gui/qsPickerDialog.h"

#include <functional>

class QLineEdit;
class QMenu;
class QToolButton;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsFontCheckListBox;
class TqsStyleDefinition;

class TfFontPicker : public TqsPickerDialog
{
    Q_OBJECT

public:
    // The one picker, made on first use (settings and prompt must outlive
    // it); reset clears the three events.
    static TfFontPicker &SharedFontPicker(Settings &settings, IUserPrompt *prompt, bool reset);
    static TfFontPicker *ExistingFontPicker();
    // Stores the size and destroys the picker (at the end of the run).
    static void DestroySharedFontPicker();

    TfFontPicker(Settings &settings, IUserPrompt *prompt, QWidget *parent = nullptr);
    ~TfFontPicker() override;

    std::function<void(QObject *sender, const QString &value)> OnAccept;
    std::function<void(QObject *sender, const QString &value)> OnSelectionChange;

    void SetStyleDefinition(const TqsStyleDefinition *definition);
    // The families of the value become the selection; the value box shows it as given.
    void SetFonts(const QString &value);
    QString SelectedFontsText() const;
    const QStringList &Selection() const { return m_selection; }
    TqsFontCheckListBox *List() const { return m_list; }
    QMenu *GroupsMenu() const { return m_groupsMenu; }

    void Accept();
    // Opens the groups menu's content for the current file (also on popup).
    void FillGroupsMenu();
    void CreateGroupFromSelection();
    void EditGroups();

protected:
    bool HasOwnWindowOpen() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ItemChanged(const QString &family, bool checked);
    QString GroupsFile() const;
    QString ShippedGroupsFile() const;
    void ReportGroupsNotSaved(const QString &error);

    Settings &m_settings;
    IUserPrompt *m_prompt;
    QStringList m_selection;
    bool m_valueEdited = false;
    bool m_settingFonts = false;
    TqsFontCheckListBox *m_list = nullptr; // children of this
    QLineEdit *m_value = nullptr;
    QToolButton *m_groups = nullptr;
    QMenu *m_groupsMenu = nullptr;
    QList<QAction *> m_groupActions;
};

// Cancels a shown colour picker and a shown font picker (the main window
// does this when it is moved or resized).
void CancelOpenPickers();

} // namespace skelmar
