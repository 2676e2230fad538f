/*
 * Builds the Edit Sound dialog for one event's wave file. SetEvent fills the event label and the
 * editable history combo, and FileName returns whatever text the combo holds. Browse asks the
 * injected ChooseFile callback for a file, starting from the current file's folder or from
 * SoundBrowseFolder. It then puts the choice in the combo, adds it to the history, saves the
 * history and records its folder as Media. Test plays the file through the ISoundPlayer and does
 * not return until the player finishes or gives up. The Test button is enabled only while the
 * combo text is non-empty.
 */
#include "preferences/gui/f_EditSoundDlg.h"

#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "preferences/EventSounds.h"
#include "preferences/SoundTexts.h"
#include "settings/Settings.h"
#include "settings/u_SKSettings.h"
#include "widgets/gui/BusyCursor.h"
#include "widgets/gui/qsRegCombo.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skelmar {

QString SoundBrowseFolder(const Settings &settings)
{
    // Media is used only when it names an existing folder; an empty value, a file or a missing
    // folder falls back to the shipped sounds.
    const QString media = settings.Media();
    if (!media.isEmpty() && QFileInfo(media).isDir())
        return media;
    return AppPaths::DataFolder() + QStringLiteral("sounds");
}

// settings, prompt and player are held by reference; if choose is empty, Browse does nothing.
TfEditSoundDlg::TfEditSoundDlg(Settings &settings, IUserPrompt &prompt, ISoundPlayer &player,
                               ChooseFile choose, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompt(prompt), m_player(player), m_choose(std::move(choose))
{
    setWindowTitle(texts::sEditSoundCaption.toString());
    auto *layout = new QVBoxLayout(this);
    m_event = new QLabel(this);
    m_event->setTextFormat(Qt::RichText);
    layout->addWidget(m_event);

    auto *row = new QHBoxLayout;
    m_file = new TqsRegCombo(this);
    m_file->setEditable(true);
    m_file->setMinimumContentsLength(40);
    // The history lives under the settings root key, so it is shared by every instance of this
    // dialog.
    m_file->SetRegistryLoc(SettingsRootKey() + texts::sSoundFilesKey.toString());
    row->addWidget(m_file, 1);
    auto *browse = new QPushButton(QStringLiteral("..."), this);
    browse->setToolTip(texts::sSelectSoundHint.toString());
    // The width fits four dots in the current font plus 16 pixels.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    row->addWidget(browse);
    m_test = new QPushButton(texts::sTestSound.toString(), this);
    row->addWidget(m_test);
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TfEditSoundDlg::Browse);
    connect(m_test, &QPushButton::clicked, this, &TfEditSoundDlg::Test);
    // Keeps the Test button in step with typing; the call below disables it for the empty combo at
    // start.
    connect(m_file, &QComboBox::editTextChanged, this, &TfEditSoundDlg::UpdateTestButton);
    UpdateTestButton();
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfEditSoundDlg::SetEvent(const QString &description, const QString &file)
{
    // The description is escaped because the label is rich text; otherwise "<Start>" would be read
    // as a tag.
    m_event->setText(texts::sEditSoundEvent.toString().arg(description.toHtmlEscaped()));
    m_file->setEditText(file);
    UpdateTestButton();
}

QString TfEditSoundDlg::FileName() const
{
    return m_file->currentText();
}

void TfEditSoundDlg::Browse()
{
    const QString current = FileName();
    // Any typed text, even a path that does not exist, starts the browser in its folder:
    // "C:\x\ding.wav" starts in "C:/x".
    const QString folder =
        current.isEmpty() ? SoundBrowseFolder(m_settings) : QFileInfo(current).absolutePath();
    const QString chosen = m_choose ? m_choose(folder, texts::sWavFilter.toString()) : QString();
    if (chosen.isEmpty())
        return;
    // The combo shows native separators, for example backslashes on Windows.
    m_file->setEditText(QDir::toNativeSeparators(chosen));
    m_file->AddToHistory();
    // Media and the history are updated when browsing, whether or not the dialog is later
    // accepted.
    m_settings.SetMedia(QFileInfo(chosen).absolutePath());
    m_file->Save();
    UpdateTestButton();
}

void TfEditSoundDlg::Test()
{
    const QString file = FileName();
    if (file.isEmpty())
        return;
    // Typed text can name anything, so a missing file is reported instead of being handed to the
    // player.
    if (!QFileInfo::exists(file)) {
        m_prompt.ShowMessage(MessageKind::Error, texts::sSoundFileMissing.toString().arg(file));
        return;
    }
    TqsBusyCursor busy;
    m_player.PlayAndWait(file);
}

void TfEditSoundDlg::UpdateTestButton()
{
    m_test->setEnabled(!FileName().isEmpty());
}

} // namespace skelmar
