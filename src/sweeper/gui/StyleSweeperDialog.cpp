/*
 * Builds and runs a dialog that edits one sweeper's settings. Build lays out a name field, four
 * tab pages of radio groups and check boxes, and a definition list. SetSweeper copies a
 * TqsSweeperSettings into those controls, and Settings reads them back into a new one. A radio
 * group's checked id is the number stored in the matching settings field, so the order of options
 * given to AddOptions fixes the saved values. OK goes through accept, which closes the dialog only
 * when Save has checked everything and written the file. Messages go through an IUserPrompt: the
 * one passed in, or one the dialog creates and owns.
 */
#include "sweeper/gui/StyleSweeperDialog.h"

#include "sweeper/SweeperTexts.h"
#include "widgets/gui/QtUserPrompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace skelmar {

namespace st = sweepertexts;

namespace {

// A label that selects an option when clicked.
class ClickLabel : public QLabel
{
public:
    // The callback is moved in and may be empty; an empty one leaves a click with only the label's
    // normal handling.
    ClickLabel(const QString &text, std::function<void()> onClick, QWidget *parent)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {}

protected:
    // Runs the callback only when the left button is released, then passes the event on so
    // QLabel's own handling still takes place.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_onClick)
            m_onClick();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

// Radio buttons in a box, with ids 0, 1, 2 ... in the order given.
QButtonGroup *AddOptions(QWidget *owner, QVBoxLayout *layout, const QString &title,
                         const QList<QPair<QString, QStringView>> &options)
{
    // The box is parented to owner, and so is the group, which is a QObject and not a widget, so
    // Qt deletes both with the page. The group only ties the buttons together for exclusive
    // checking and gives them ids.
    auto *box = new QGroupBox(title, owner);
    auto *boxLayout = new QVBoxLayout(box);
    auto *group = new QButtonGroup(owner);
    for (int i = 0; i < options.size(); ++i) {
        auto *button = new QRadioButton(options[i].second.toString(), box);
        // The object name, taken from the first of the pair, lets code find the button by name;
        // the visible text comes from the second.
        button->setObjectName(options[i].first);
        // The id is the position in the list, so the first option is id 0. Settings saves this id,
        // so reordering the options changes what saved values mean.
        group->addButton(button, i);
        boxLayout->addWidget(button);
    }
    layout->addWidget(box);
    return group;
}

// Checks the button with the given id, and falls back to id 0 when no button has that id. For
// example, a RuleFormat of 7 with three options checks the first option. A group with no buttons
// is left unchanged.
void Select(QButtonGroup *group, int id)
{
    QAbstractButton *button = group->button(id);
    if (!button)
        button = group->button(0);
    if (button)
        button->setChecked(true);
}

} // namespace

TfStyleSweeperDlg::TfStyleSweeperDlg(const SweeperFolders &folders, const QStringList &definitions,
                                     IUserPrompt *prompt, QWidget *parent)
    : QDialog(parent), m_folders(folders), m_definitions(definitions), m_prompt(prompt)
{
    // When no prompt is passed in, a QtUserPrompt parented to this dialog is created and kept in
    // m_ownPrompt; m_prompt points to whichever prompt is in use.
    if (!m_prompt) {
        m_ownPrompt = std::make_unique<QtUserPrompt>(this);
        m_prompt = m_ownPrompt.get();
    }
    setObjectName(QStringLiteral("TfStyleSweeperDlg"));
    setWindowTitle(st::sConfigTitle.toString());
    // Build must come first, because SetSweeper writes into the controls it creates.
    Build();
    // An empty name, default-constructed settings and isNew true start the dialog as a new sweeper
    // with an editable name.
    SetSweeper(QString(), TqsSweeperSettings(), true);
}

TfStyleSweeperDlg::~TfStyleSweeperDlg() = default;

void TfStyleSweeperDlg::Build()
{
    auto *layout = new QVBoxLayout(this);
    auto *nameRow = new QHBoxLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // Only characters a file name may hold.
    txtName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^/\\\\:*?\"<>|\\x00-\\x1f]*")), txtName));
    // The & marks the mnemonic, and setBuddy sends focus to the name field when the mnemonic is
    // used.
    auto *nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(txtName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(txtName);
    layout->addLayout(nameRow);

    // Tab order matters: Save switches to index 2 to show the properties page.
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgSweeper"));
    pages->addTab(BuildGeneralPage(), st::sPageGeneral.toString());
    pages->addTab(BuildSelectorsPage(), st::sPageSelectors.toString());
    pages->addTab(BuildPropertiesPage(), st::sPageProperties.toString());
    pages->addTab(BuildShorthandPage(), st::sPageShorthand.toString());
    layout->addWidget(pages);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // OK is routed to the overridden accept, so a failed Save keeps the dialog open; Cancel closes
    // without any checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfStyleSweeperDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfStyleSweeperDlg::reject);
    layout->addWidget(buttons);
}

QWidget *TfStyleSweeperDlg::BuildGeneralPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_ruleFormat = AddOptions(page, layout, tr("Rule format"),
                              {{QStringLiteral("optMultiLine"), st::sMultipleLines},
                               {QStringLiteral("optSingleLine"), st::sSingleLine},
                               {QStringLiteral("optConditional"), st::sSingleLineIfShort}});
    // "Single line if rule would be less than [N] characters after collapsing".
    QAbstractButton *conditional = m_ruleFormat->button(2);
    auto *row = new QHBoxLayout;
    txtRuleLength = new QLineEdit(page);
    txtRuleLength->setObjectName(QStringLiteral("txtRuleLength"));
    // The validator accepts 1 to 999, but the field can still be left empty. Settings stores any
    // text that is not a number as 40.
    txtRuleLength->setValidator(new QIntValidator(1, 999, txtRuleLength));
    txtRuleLength->setMaxLength(3);
    txtRuleLength->setMaximumWidth(60);
    // textEdited fires only when the user types, not on setText, so SetSweeper can fill the field
    // without switching the rule format to conditional. Typing a length selects option 2.
    connect(txtRuleLength, &QLineEdit::textEdited, this, [conditional] { conditional->setChecked(true); });
    row->addSpacing(24);
    row->addWidget(txtRuleLength);
    // Clicking the text after the field also selects the conditional option, since the text
    // belongs to that choice.
    row->addWidget(new ClickLabel(
        st::sCharactersAfterCollapsing.toString(), [conditional] { conditional->setChecked(true); }, page));
    row->addStretch();
    layout->addLayout(row);

    // The five options give ids 0 to 4. A stored value of 5 has no button, and SetSweeper shows it
    // as 0.
    m_colorFormat = AddOptions(page, layout, tr("Color format"),
                               {{QStringLiteral("optColorUnchanged"), st::sUnchanged},
                                {QStringLiteral("optColorHex"), st::sHexadecimal},
                                {QStringLiteral("optColorRgb"), st::sRgbNumbers},
                                {QStringLiteral("optColorRgbPercent"), st::sRgbPercent},
                                {QStringLiteral("optColorNamed"), st::sNamedColors}});
    chkRemoveExtraSpaces = new QCheckBox(st::sRemoveExtraSpaces.toString(), page);
    chkRemoveExtraSpaces->setObjectName(QStringLiteral("chkRemoveExtraSpaces"));
    chkRemoveOptSemiColons = new QCheckBox(st::sRemoveOptSemiColons.toString(), page);
    chkRemoveOptSemiColons->setObjectName(QStringLiteral("chkRemoveOptSemiColons"));
    layout->addWidget(chkRemoveExtraSpaces);
    layout->addWidget(chkRemoveOptSemiColons);
    layout->addStretch();
    return page;
}

QWidget *TfStyleSweeperDlg::BuildSelectorsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_selectorCase = AddOptions(page, layout, tr("Case"),
                                {{QStringLiteral("optSelCaseUnchanged"), st::sUnchanged},
                                 {QStringLiteral("optSelCaseUpper"), st::sUpper},
                                 {QStringLiteral("optSelCaseLower"), st::sLower}});
    m_selectorOrder = AddOptions(page, layout, tr("Order"),
                                 {{QStringLiteral("optSelOrderUnchanged"), st::sUnchanged},
                                  {QStringLiteral("optSelOrderLogical"), st::sLogical}});
    layout->addStretch();
    return page;
}

QWidget *TfStyleSweeperDlg::BuildPropertiesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_propertyCase = AddOptions(page, layout, tr("Case"),
                                {{QStringLiteral("optPropCaseUnchanged"), st::sUnchanged},
                                 {QStringLiteral("optPropCaseUpper"), st::sUpper},
                                 {QStringLiteral("optPropCaseLower"), st::sLower}});
    m_propertyOrder = AddOptions(page, layout, tr("Order"),
                                 {{QStringLiteral("optPropOrderUnchanged"), st::sUnchanged},
                                  {QStringLiteral("optPropOrderAscending"), st::sAscending},
                                  {QStringLiteral("optPropOrderGroup"), st::sByGroup}});
    cboGroupDef = new QComboBox(page);
    cboGroupDef->setObjectName(QStringLiteral("cboGroupDef"));
    cboGroupDef->addItems(m_definitions);
    // The list starts with no item selected; Settings saves an index of -1 as an empty
    // GroupDefName.
    cboGroupDef->setCurrentIndex(-1);
    // Id 2 is the third option above, "by group".
    QAbstractButton *byGroup = m_propertyOrder->button(2);
    // Choosing a definition selects the group order.
    connect(cboGroupDef, &QComboBox::activated, this, [byGroup] { byGroup->setChecked(true); });
    layout->addWidget(cboGroupDef);
    layout->addStretch();
    return page;
}

QWidget *TfStyleSweeperDlg::BuildShorthandPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    // Creates a check box, stores it into the member passed by reference and adds it to the page,
    // so the four members are set up in one place.
    auto add = [&](QCheckBox *&box, QStringView text, const char *name) {
        box = new QCheckBox(text.toString(), page);
        box->setObjectName(QLatin1String(name));
        layout->addWidget(box);
    };
    add(chkFont, st::sFont, "chkFont");
    add(chkBackground, st::sBackground, "chkBackground");
    add(chkMargin, st::sMargin, "chkMargin");
    add(chkPadding, st::sPadding, "chkPadding");
    layout->addStretch();
    return page;
}

void TfStyleSweeperDlg::SetSweeper(const QString &name, const TqsSweeperSettings &settings, bool isNew)
{
    m_isNew = isNew;
    txtName->setText(name);
    // Only a new sweeper's name can be edited. An existing sweeper is saved back under the name it
    // was loaded with.
    txtName->setReadOnly(!isNew);
    Select(m_ruleFormat, settings.RuleFormat);
    txtRuleLength->setText(QString::number(settings.ConditionalLineLen));
    // A stored 5 is shown as 0 (unchanged); any other value goes to Select, which also falls back
    // to 0 when the id has no button.
    Select(m_colorFormat, settings.ColorFormat == 5 ? 0 : settings.ColorFormat);
    chkRemoveExtraSpaces->setChecked(settings.RemoveExtraSpaces);
    chkRemoveOptSemiColons->setChecked(settings.RemoveOptSemiColons);
    Select(m_selectorCase, settings.SelectorCase);
    Select(m_selectorOrder, settings.SelectorOrder);
    Select(m_propertyCase, settings.PropertyCase);
    Select(m_propertyOrder, settings.PropertyOrder);
    // findText returns -1 for an empty name or one not in the list, which clears the selection, so
    // Save would then ask for a definition if the order is by group.
    cboGroupDef->setCurrentIndex(cboGroupDef->findText(settings.GroupDefName));
    chkFont->setChecked(settings.GroupFontProps);
    chkBackground->setChecked(settings.GroupBackgroundProps);
    chkMargin->setChecked(settings.GroupMarginProps);
    chkPadding->setChecked(settings.GroupPaddingProps);
}

QString TfStyleSweeperDlg::SweeperName() const
{
    // Leading and trailing spaces are dropped, so Save checks and stores the trimmed name.
    return txtName->text().trimmed();
}

TqsSweeperSettings TfStyleSweeperDlg::Settings() const
{
    TqsSweeperSettings settings;
    // checkedId is -1 when no button is checked, and qMax turns that into 0, the first option.
    settings.RuleFormat = qMax(0, m_ruleFormat->checkedId());
    bool ok = false;
    const int length = txtRuleLength->text().toInt(&ok);
    settings.ConditionalLineLen = ok ? length : 40; // a length that is not a number is saved as 40
    // The largest id here is 4, which fits in quint8.
    settings.ColorFormat = quint8(qMax(0, m_colorFormat->checkedId()));
    settings.RemoveExtraSpaces = chkRemoveExtraSpaces->isChecked();
    settings.RemoveOptSemiColons = chkRemoveOptSemiColons->isChecked();
    settings.SelectorCase = quint8(qMax(0, m_selectorCase->checkedId()));
    settings.SelectorOrder = quint8(qMax(0, m_selectorOrder->checkedId()));
    settings.PropertyCase = quint8(qMax(0, m_propertyCase->checkedId()));
    settings.PropertyOrder = quint8(qMax(0, m_propertyOrder->checkedId()));
    // An index of -1 is stored explicitly as an empty string, the value Save tests for a missing
    // definition.
    settings.GroupDefName = cboGroupDef->currentIndex() >= 0 ? cboGroupDef->currentText() : QString();
    settings.GroupFontProps = chkFont->isChecked();
    settings.GroupBackgroundProps = chkBackground->isChecked();
    settings.GroupMarginProps = chkMargin->isChecked();
    settings.GroupPaddingProps = chkPadding->isChecked();
    return settings;
}

// The checks run in this order, and the first failure shows a message and returns false without
// writing anything: a bad name, a declined overwrite, a read-only target, a missing group
// definition, then a failed write.
bool TfStyleSweeperDlg::Save()
{
    const QString name = SweeperName();
    if (name.isEmpty() || !IsValidSweeperName(name)) {
        m_prompt->ShowMessage(MessageKind::Warning, st::sEnterName.toString());
        txtName->setFocus();
        return false;
    }
    // Only a new sweeper asks before overwriting. An edited sweeper keeps its name, so its file is
    // expected to exist.
    if (m_isNew && SweeperExists(m_folders, name) &&
        m_prompt->Ask(MessageKind::Confirmation, st::sOverwriteSweeper.toString(), PromptButtons::YesNo) !=
            PromptAnswer::Yes)
        return false;
    // This check applies to new and existing sweepers alike, and the message names the sweeper.
    if (SweeperReadOnly(m_folders, name)) {
        m_prompt->ShowMessage(MessageKind::Error, st::sSweeperReadOnly.toString().arg(name));
        return false;
    }
    const TqsSweeperSettings settings = Settings();
    // Order 2, by group, needs a definition. The properties tab (index 2) is brought forward and
    // the list is given focus.
    if (settings.PropertyOrder == 2 && settings.GroupDefName.isEmpty()) {
        m_prompt->ShowMessage(MessageKind::Warning, st::sSelectDefinition.toString());
        pages->setCurrentIndex(2);
        cboGroupDef->setFocus();
        return false;
    }
    QString error;
    // SaveSweeper reports its failure reason in error, which is shown unchanged.
    if (!SaveSweeper(m_folders, name, settings, &error)) {
        m_prompt->ShowMessage(MessageKind::Error, error);
        return false;
    }
    return true;
}

void TfStyleSweeperDlg::accept()
{
    // Only a successful Save closes the dialog as accepted; otherwise it stays open for the user
    // to correct the input.
    if (Save())
        QDialog::accept();
}

} // namespace skelmar
