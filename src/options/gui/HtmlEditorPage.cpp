// The HTML Editor page: the program HTML documents are handed to. The
// setting names one executable; it is started with the document as its one
// argument, never through a shell.

#include "editor/gui/DocumentCommands.h"
#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"
#include "settings/Settings.h"
#include "web/u_HtmlEditor.h"
#include "widgets/gui/qsRegCombo.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace skelmar {

namespace {

// A single editable combo holds the editor path; TqsRegCombo keeps its remembered entries under
// HtmlEditorsKey(), and the "..." button fills the combo from a file dialog.
class TqsHtmlEditorPage : public TqsOptionsPage
{
public:
    TqsHtmlEditorPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::HtmlEditor, context, parent)
    {
        auto *layout = new QFormLayout(this);
        // WrapAllRows puts the label above the combo-and-button row instead of beside it.
        layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
        m_editor = new TqsRegCombo(this);
        m_editor->setObjectName(QStringLiteral("cboHtmlEditor"));
        m_editor->SetRegistryLoc(HtmlEditorsKey());
        auto *browse = new QPushButton(QStringLiteral("..."), this);
        browse->setObjectName(QStringLiteral("btnBrowseHtmlEditor"));
        browse->setFixedWidth(32);
        connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
        auto *row = new QHBoxLayout;
        row->addWidget(m_editor, 1);
        row->addWidget(browse);
        auto *label = new QLabel(tr("HTML &Editor"), this);
        label->setBuddy(m_editor);
        layout->addRow(label, row);
        // Called last because WatchControls connects only the child controls that already exist,
        // so both the combo's index and typed-text changes mark the page changed.
        WatchControls();
    }

    void Load() override { m_editor->setCurrentText(AppSettings().DefaultHtmlEditor()); }

    bool Save() override
    {
        // The path is trimmed before it is stored and added to the combo's history; this page
        // never refuses to save.
        const QString editor = m_editor->currentText().trimmed();
        AppSettings().SetDefaultHtmlEditor(editor);
        m_editor->AddToHistory(editor);
        return true;
    }

private:
    void Browse()
    {
        // The dialog opens in the folder of the current entry, or in /usr/bin when the entry is
        // empty; for example "/opt/ed/bin/ed" opens at "/opt/ed/bin".
        const QString current = m_editor->currentText().trimmed();
        const QString folder =
            current.isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(current).absolutePath();
        const QStringList chosen =
            Context().fileDialogs.ChooseOpenFiles(tr("HTML Editor"), folder, tr("All Files (*)|*|"), false);
        // A cancelled dialog returns an empty list and leaves the entry as it was; otherwise the
        // first file is shown with native separators.
        if (!chosen.isEmpty())
            m_editor->setCurrentText(QDir::toNativeSeparators(chosen.first()));
    }

    TqsRegCombo *m_editor;
};

} // namespace

// The page is parented to `parent`, so Qt deletes it along with that widget.
TqsOptionsPage *NewHtmlEditorPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsHtmlEditorPage(context, parent);
}

} // namespace skelmar
