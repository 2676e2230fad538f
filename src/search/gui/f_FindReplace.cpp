// The form of the find dialog: controls, the two modes, the buttons' state,
// translucency and the saved-expressions menu.
#include "search/gui/f_FindReplace.h"

#include "editor/gui/qsSyntaxMemo.h"
#include "search/SearchPattern.h"
#include "search/SearchTexts.h"
#include "settings/Settings.h"
#include "widgets/gui/qsRegCombo.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace st = searchtext;

namespace {

// Alpha 175 of 255 while the dialog sits over the found text.
constexpr double kTranslucentOpacity = 175.0 / 255.0;

} // namespace

// Builds the dialog as a non-modal tool window and shows it at once in find mode through ShowMode.
TfFindReplaceDlg::TfFindReplaceDlg(Settings &settings, IUserPrompt &prompt, TqsFindResults &results,
                                   QWidget *parent)
    : QDialog(parent, Qt::Tool), m_settings(settings), m_promptUser(prompt), m_results(results)
{
    setObjectName(QStringLiteral("TfFindReplaceDlg"));
    setModal(false);
    CreateControls();
    ShowMode(false);
}

TfFindReplaceDlg::~TfFindReplaceDlg() = default;

void TfFindReplaceDlg::CreateControls()
{
    auto *grid = new QGridLayout(this);

    auto *findLabel = new QLabel(st::sFindLabel.toString(), this);
    // The find combo keeps its history under the location set below. The history is reloaded on
    // every show and added to on hide.
    m_find = new TqsRegCombo(this);
    m_find->setObjectName(QStringLiteral("cbFindText"));
    m_find->SetRegistryLoc(st::sFindHistoryKey.toString());
    m_find->setMinimumWidth(260);
    findLabel->setBuddy(m_find);
    m_regexButton = new QToolButton(this);
    m_regexButton->setObjectName(QStringLiteral("btnRegex"));
    // This button opens the saved-expressions menu.
    m_regexButton->setText(QStringLiteral(">"));
    m_regexButton->setToolTip(st::sRegexHint.toString());
    m_regexMenu = new QMenu(this);
    m_regexMenu->setObjectName(QStringLiteral("mnuRegexList"));

    m_replaceLabel = new QLabel(st::sReplaceLabel.toString(), this);
    m_replace = new TqsRegCombo(this);
    m_replace->setObjectName(QStringLiteral("cbReplaceText"));
    m_replace->SetRegistryLoc(st::sReplaceHistoryKey.toString());
    m_replaceLabel->setBuddy(m_replace);

    m_options = new QGroupBox(st::sOptionsGroup.toString(), this);
    auto *optionsLayout = new QVBoxLayout(m_options);
    m_case = new QCheckBox(st::sCaseSensitive.toString(), m_options);
    m_case->setObjectName(QStringLiteral("chkCaseSensitive"));
    m_wholeWords = new QCheckBox(st::sWholeWords.toString(), m_options);
    m_wholeWords->setObjectName(QStringLiteral("chkWholeWords"));
    m_regex = new QCheckBox(st::sRegularExpressions.toString(), m_options);
    m_regex->setObjectName(QStringLiteral("chkRegex"));
    m_prompt = new QCheckBox(st::sPromptOnReplace.toString(), m_options);
    m_prompt->setObjectName(QStringLiteral("chkPrompt"));
    // Replacements are asked about by default.
    m_prompt->setChecked(true);
    for (QCheckBox *box : {m_case, m_wholeWords, m_regex, m_prompt})
        optionsLayout->addWidget(box);
    optionsLayout->addStretch();

    m_location = new QGroupBox(st::sLocationGroup.toString(), this);
    auto *locationLayout = new QVBoxLayout(m_location);
    m_currentDocument = new QRadioButton(st::sCurrentDocument.toString(), m_location);
    m_currentDocument->setObjectName(QStringLiteral("rbCurrentDocument"));
    // The current document is searched by default.
    m_currentDocument->setChecked(true);
    m_allDocuments = new QRadioButton(st::sAllDocuments.toString(), m_location);
    m_allDocuments->setObjectName(QStringLiteral("rbAllDocuments"));
    locationLayout->addWidget(m_currentDocument);
    locationLayout->addWidget(m_allDocuments);
    locationLayout->addStretch();

    m_findButton = new QPushButton(this);
    m_findButton->setObjectName(QStringLiteral("btnFind"));
    // The default button, so Enter runs Find or Replace.
    m_findButton->setDefault(true);
    m_findAllButton = new QPushButton(this);
    m_findAllButton->setObjectName(QStringLiteral("btnFindAll"));
    m_closeButton = new QPushButton(st::sCloseButton.toString(), this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findButton);
    buttons->addWidget(m_findAllButton);
    buttons->addWidget(m_closeButton);
    buttons->addStretch();

    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_find, 0, 1);
    grid->addWidget(m_regexButton, 0, 2);
    grid->addWidget(m_replaceLabel, 1, 0);
    // The replace combo spans the two columns under the find combo and the ">" button.
    grid->addWidget(m_replace, 1, 1, 1, 2);
    auto *groups = new QHBoxLayout;
    groups->addWidget(m_options);
    groups->addWidget(m_location);
    grid->addLayout(groups, 2, 0, 1, 3);
    // The buttons take the last column over all three rows.
    grid->addLayout(buttons, 0, 3, 3, 1);
    // The dialog takes its size from the layout, so hiding the replace row in find mode shrinks
    // it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_findButton, &QPushButton::clicked, this, &TfFindReplaceDlg::OnFindClicked);
    connect(m_findAllButton, &QPushButton::clicked, this, &TfFindReplaceDlg::FindAll);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_regexButton, &QToolButton::clicked, this, &TfFindReplaceDlg::ShowRegexMenu);
    for (TqsRegCombo *combo : {m_find, m_replace})
        connect(combo, &QComboBox::editTextChanged, this, [this] {
            SetTranslucent(false);
            UpdateButtons();
        });
    // The two radio buttons are exclusive, so one toggled signal follows both.
    connect(m_currentDocument, &QRadioButton::toggled, this, &TfFindReplaceDlg::UpdateButtons);
    // Any control taking the focus makes the dialog opaque again.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void TfFindReplaceDlg::ShowMode(bool replace)
{
    // OnFindClicked, hideEvent and the run methods read this mode.
    m_replaceMode = replace;
    setWindowTitle((replace ? st::sReplaceCaption : st::sFindCaption).toString());
    m_findButton->setText((replace ? st::sReplaceButton : st::sFindButton).toString());
    m_findAllButton->setText((replace ? st::sReplaceAllButton : st::sFindAllButton).toString());
    m_replaceLabel->setVisible(replace);
    m_replace->setVisible(replace);
    m_prompt->setVisible(replace);
    // The location group is as tall as the options group in both modes.
    m_location->setMinimumHeight(m_options->sizeHint().height());
    UpdateButtons();
    // Each call also shows, raises and activates the dialog.
    show();
    raise();
    activateWindow();
}

void TfFindReplaceDlg::UpdateButtons()
{
    const bool hasText = !m_find->currentText().isEmpty();
    // Single-step Find and Replace work on the active document only, so the button is off while
    // all documents is chosen.
    m_findButton->setEnabled(hasText && m_currentDocument->isChecked());
    m_findAllButton->setEnabled(hasText);
}

int TfFindReplaceDlg::SearchOptions() const
{
    return SearchOptionsFor(m_case->isChecked(), m_wholeWords->isChecked(), m_regex->isChecked());
}

void TfFindReplaceDlg::OnFindClicked()
{
    if (m_replaceMode)
        ReplaceNext();
    else
        FindNext();
}

void TfFindReplaceDlg::showEvent(QShowEvent *event)
{
    SetTranslucent(false);
    const QString findText = m_find->currentText();
    const QString replaceText = m_replace->currentText();
    // Reloading the histories can change the edit texts, so the texts are saved before and
    // restored after.
    m_find->Reload();
    m_replace->Reload();
    m_find->setEditText(findText);
    m_replace->setEditText(replaceText);
    UpdateButtons();
    m_find->setFocus();
    m_find->lineEdit()->selectAll();
    // Each showing starts uncancelled.
    m_cancelled = false;
    QDialog::showEvent(event);
}

void TfFindReplaceDlg::hideEvent(QHideEvent *event)
{
    SetTranslucent(false);
    m_find->AddToHistory();
    // The replacement history grows only in replace mode.
    if (m_replaceMode)
        m_replace->AddToHistory();
    QDialog::hideEvent(event);
}

bool TfFindReplaceDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        SetTranslucent(false);
    return QDialog::eventFilter(watched, event);
}

void TfFindReplaceDlg::SetTranslucent(bool on)
{
    setWindowOpacity(on ? kTranslucentOpacity : 1.0);
}

// Keeps a replacement prompt's match visible: a dialog over the caret moves
// to the side of it away from the screen's middle.
void TfFindReplaceDlg::MoveAwayFromCaret()
{
    TqsSyntaxMemoBase *editor = ActiveEditor();
    if (!editor)
        return;
    const int pos = editor->OffsetToPos(editor->CaretOffset());
    const QPoint local(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, long(pos))),
                       int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, long(pos))));
    const QPoint caret = editor->viewport()->mapToGlobal(local);
    const QRect frame = frameGeometry();
    // The frame is grown by one pixel, so a caret on its right or bottom edge counts as covered. A
    // caret outside the frame leaves the dialog where it is.
    if (!frame.adjusted(0, 0, 1, 1).contains(caret))
        return;
    const QScreen *screen = this->screen();
    // Without a screen, a fixed 1024 by 768 area is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The dialog goes 25 pixels to the side of the caret away from the screen's centre. For
    // example, a caret at x 1500 with the centre at 960 puts the dialog's right edge 25 pixels
    // left of the caret.
    const int left = caret.x() > area.center().x() ? caret.x() - frame.width() - 25 : caret.x() + 25;
    // The same rule applies vertically.
    const int top = caret.y() > area.center().y() ? caret.y() - frame.height() - 25 : caret.y() + 25;
    move(left, top);
}

// The menu is filled on the first press that finds it empty; a missing file
// leaves it empty and is looked for again next time.
void TfFindReplaceDlg::ShowRegexMenu()
{
    if (m_regexMenu->isEmpty()) {
        // The list is kept for as long as the menu holds its items.
        m_regexList = LoadRegexFile(m_settings.RegexFile());
        for (const TqsRegexRec &rec : m_regexList) {
            QAction *item = m_regexMenu->addAction(rec.Name);
            // Object names come from the entry's line index, for example "mnuRegex3".
            item->setObjectName(QStringLiteral("mnuRegex%1").arg(rec.LineIndex));
            const QString expression = rec.Expression;
            // Picking an entry puts its expression in the find combo and turns on regular
            // expressions.
            connect(item, &QAction::triggered, this, [this, expression] {
                m_find->setEditText(expression);
                m_regex->setChecked(true);
                UpdateButtons();
            });
        }
    }
    if (m_regexMenu->isEmpty())
        return;
    const QPoint below = m_regexButton->mapToGlobal(QPoint(m_regexButton->width(), m_regexButton->height()));
    // The menu opens below the button, with its right edge at the button's right edge.
    m_regexMenu->popup(QPoint(below.x() - m_regexMenu->sizeHint().width(), below.y()));
}

} // namespace skelmar
