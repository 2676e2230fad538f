#pragma once

// The "Edit Sound" dialog: picks the wave file of one event, from a history
// of sound files or through a file dialog, and lets the user hear it first.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace skelmar {

class ISoundPlayer;
class IUserPrompt;
class Settings;
class TqsRegCombo;

// The folder the sound file dialog starts in when no file is chosen yet:
// the Media location, or our own shipped sounds when it names no folder.
QString SoundBrowseFolder(const Settings &settings);

class TfEditSoundDlg : public QDialog
{
    Q_OBJECT
public:
    // Asks for one file: the starting folder and the "Caption|patterns|"
    // filter; empty when cancelled.
    using ChooseFile = std::function<QString(const QString &folder, const QString &filter)>;

    TfEditSoundDlg(Settings &settings, IUserPrompt &prompt, ISoundPlayer &player, ChooseFile choose,
                   QWidget *parent = nullptr);

    void SetEvent(const QString &description, const QString &file);
    QString FileName() const;

    TqsRegCombo *FileCombo() const { return m_file; }
    QPushButton *TestButton() const { return m_test; }

    void Browse();
    void Test();

private:
    void UpdateTestButton();

    Settings &m_settings;
    IUserPrompt &m_prompt;
    ISoundPlayer &m_player;
    ChooseFile m_choose;
    QLabel *m_event = nullptr;
    TqsRegCombo *m_file = nullptr;
    QPushButton *m_test = nullptr;
};

} // namespace skelmar
