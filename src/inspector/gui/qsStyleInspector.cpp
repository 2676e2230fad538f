/*
 * Shows the properties of one style definition as a two-column grid and edits the values of the
 * rule currently shown. The rows come from TqsInspectorModel, seen through a sort proxy, so
 * methods map between proxy and source indexes. The value column is kept current, and its in-place
 * editor is opened only while focus is inside the inspector. ShowRule brings a rule in, either
 * rebuilding rows for a new definition or only refreshing their values. Edits flow back through
 * Apply, which updates the model and the held rule and reports the new value by signal. An
 * optional preview widget sits under the grid in a splitter.
 */
#include "inspector/gui/qsStyleInspector.h"

#include "inspector/InspectorTexts.h"
#include "inspector/InspectorValues.h"
#include "inspector/gui/InspectorDelegate.h"
#include "inspector/gui/InspectorModel.h"
#include "inspector/gui/InspectorValueEditor.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The preview keeps at least this height while shown.
constexpr int kMinPreviewHeight = 31;
// The height the preview panel gets each time it is shown; the minimum above only bounds it
// afterwards.
constexpr int kPreviewHeight = 50;

bool IsValueRow(TqsInspectorRowKind kind)
{
    // Group rows carry no value; a row of any other kind can open an editor and take Apply.
    return kind != TqsInspectorRowKind::Group;
}

} // namespace

TqsStyleInspector::TqsStyleInspector(QWidget *parent)
    : QWidget(parent), m_model(new TqsInspectorModel(this)), m_sorted(new TqsInspectorSortModel(this)),
      m_delegate(new TqsInspectorDelegate(this))
{
    setObjectName(QStringLiteral("qsStyleInspector"));
    // The view sees only the proxy; every index handed to the model goes through ToSource first.
    m_sorted->setSourceModel(m_model);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("grdInspector"));
    m_view->setModel(m_sorted);
    m_view->setItemDelegate(m_delegate);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editors are opened by the inspector itself, for the current row while
    // the inspector has the focus: one that opened while the user types in
    // the style sheet would take the keyboard away.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAllColumnsShowFocus(true);
    m_view->setUniformRowHeights(true);
    m_view->setIndentation(12);
    m_view->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->header()->setStretchLastSection(true);
    m_view->header()->resizeSection(0, 130);
    m_view->header()->setSectionsMovable(false);
    // The grid stays disabled until ShowRule brings a rule, and ClearRule disables it again.
    m_view->setEnabled(false);

    m_previewPanel = new QWidget(this);
    m_previewPanel->setObjectName(QStringLiteral("pnlRulePreview"));
    m_previewPanel->setMinimumHeight(kMinPreviewHeight);
    m_previewPanel->setBackgroundRole(QPalette::Base);
    m_previewPanel->setAutoFillBackground(true);
    auto *previewLayout = new QVBoxLayout(m_previewPanel);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_previewPanel->hide();

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("splRulePreview"));
    m_splitter->setHandleWidth(4);
    // Non-collapsible children keep the preview at its minimum height while shown, however the
    // handle is dragged.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_previewPanel);
    // Extra height goes to the grid; the preview keeps its size when the inspector is resized.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { CurrentRowChanged(current); });
    connect(qApp, &QApplication::focusChanged, this, &TqsStyleInspector::FocusChanged);
    // The view switches on the grid's context menu.
    m_categorizedAction = new QAction(texts::sInspectorCategorized.toString(), this);
    m_categorizedAction->setObjectName(QStringLiteral("actInspectorCategorized"));
    m_categorizedAction->setCheckable(true);
    m_sortAssignedAction = new QAction(texts::sInspectorSortAssigned.toString(), this);
    m_sortAssignedAction->setObjectName(QStringLiteral("actInspectorSortAssigned"));
    m_sortAssignedAction->setCheckable(true);
    // The check mark starts from the proxy's own setting, not a stored one.
    m_sortAssignedAction->setChecked(m_sorted->SortAssigned());
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->addAction(m_categorizedAction);
    m_view->addAction(m_sortAssignedAction);
    // Both actions emit the full pair of options, so a listener can store both from either signal.
    connect(m_categorizedAction, &QAction::triggered, this, [this](bool on) {
        SetCategorized(on);
        Q_EMIT ViewOptionsChanged(m_categorized, SortAssignedValues());
    });
    connect(m_sortAssignedAction, &QAction::triggered, this, [this](bool on) {
        SetSortAssignedValues(on);
        Q_EMIT ViewOptionsChanged(m_categorized, SortAssignedValues());
    });
    // A press on an open group goes on to its first property.
    connect(m_view, &QTreeView::pressed, this, [this](const QModelIndex &index) {
        // Pressing either cell of an expanded group that has children makes the first child's
        // value cell current; CurrentRowChanged may then open its editor.
        const QModelIndex row = index.siblingAtColumn(0);
        if (TqsInspectorModel::KindOf(row) == TqsInspectorRowKind::Group && m_view->isExpanded(row) &&
            m_sorted->rowCount(row) > 0)
            m_view->setCurrentIndex(m_sorted->index(0, 1, row));
    });
}

TqsStyleInspector::~TqsStyleInspector()
{
    // Disconnected here, before the child widgets are torn down, so focus leaving a dying child
    // cannot reach FocusChanged on a half-destroyed inspector.
    disconnect(qApp, &QApplication::focusChanged, this, &TqsStyleInspector::FocusChanged);
}

// --- settings ---

void TqsStyleInspector::SetAssignedPropColor(const QColor &color)
{
    // A repaint is enough here, whereas SetMinRowHeight asks for a relayout because it changes row
    // sizes.
    m_delegate->AssignedColor = color;
    m_view->viewport()->update();
}

void TqsStyleInspector::SetMinRowHeight(int pixels)
{
    m_delegate->MinRowHeight = pixels;
    m_view->doItemsLayout();
}

void TqsStyleInspector::SetCategorized(bool on)
{
    // The check mark is set even for an unchanged mode, so callers can resync the menu. Rows are
    // rebuilt only on a real change with rows present, keeping the focused property.
    m_categorizedAction->setChecked(on);
    if (on == m_categorized)
        return;
    m_categorized = on;
    if (m_model->rowCount() > 0)
        Rebuild(FocusedPropertyName());
}

bool TqsStyleInspector::SortAssignedValues() const
{
    return m_sorted->SortAssigned();
}

void TqsStyleInspector::SetSortAssignedValues(bool on)
{
    m_sortAssignedAction->setChecked(on);
    m_sorted->SetSortAssigned(on);
}

// --- operations ---

void TqsStyleInspector::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    // The same definition with rows built returns early; with no rows, the same pointer still goes
    // through, so a definition set before any build is not lost.
    if (definition == m_definition && m_model->rowCount() > 0)
        return;
    m_definition = definition;
    // Lets the next rule expand a group once the rows exist.
    m_firstRuleAfterDefinition = true;
    // Before the first rule the rows wait for it: built then, they are
    // ordered and focused for that rule at once.
    if (m_ruleShown || m_model->rowCount() > 0)
        Rebuild(FocusedPropertyName());
}

void TqsStyleInspector::ShowRule(const TqsCssRule &rule)
{
    // Rules match by count and text; an empty rule never matches, so showing an empty rule again
    // still runs.
    const bool same = m_ruleShown && rule.Count() > 0 && rule.Count() == m_rule.Count() &&
                      rule.GetText() == m_rule.GetText();
    if (same)
        return;
    m_rule = rule;
    m_ruleShown = true;
    m_view->setEnabled(true);
    // A full rebuild is needed when the model holds another definition or no rows; with no name
    // given, Rebuild makes the first row current.
    if (m_model->Definition() != m_definition || m_model->rowCount() == 0) {
        Rebuild(QString());
    } else {
        // The rows stay; only the values that change are set.
        if (m_model->SetRuleValues(m_rule))
            m_sorted->Resort();
        // Another rule entered from the editor starts at the top, where its
        // values are; the row being edited in the grid keeps its place.
        if (!m_hasFocus && m_sorted->rowCount() > 0) {
            // Column 1 is the value cell of the first row.
            m_view->setCurrentIndex(m_sorted->index(0, 1));
            m_view->scrollToTop();
        }
        Q_EMIT RulePreviewChanged(GetRuleText());
    }
    // Auto-expansion happens only in the categorized view and only for a rule with declarations.
    if (m_firstRuleAfterDefinition && m_categorized && m_rule.Count() > 0)
        ExpandForFirstRule();
    m_view->viewport()->update();
}

void TqsStyleInspector::ExpandForFirstRule()
{
    // If any top-level row is already expanded, nothing changes and the flag stays set, so the
    // check repeats for later rules.
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        if (m_view->isExpanded(m_sorted->index(r, 0)))
            return;
    }
    // The first declaration decides. If its property's row sits under a group, that group is
    // expanded; if the property has no row or is top-level, the first top-level row is expanded.
    const QModelIndex property = m_model->PropertyIndex(m_rule.At(0).property);
    const QModelIndex group = property.isValid() ? property.parent() : QModelIndex();
    const QModelIndex target = group.isValid() ? ToProxy(group) : m_sorted->index(0, 0);
    m_view->expand(target);
    m_firstRuleAfterDefinition = false;
}

void TqsStyleInspector::ClearRule()
{
    m_rule.Clear();
    m_ruleShown = false;
    // The rows are kept, so the next ShowRule under the same definition only sets values.
    m_model->ClearValues();
    m_sorted->Resort();
    m_view->setEnabled(false);
    Q_EMIT RulePreviewChanged(QString());
}

QString TqsStyleInspector::GetRuleText() const
{
    return m_rule.GetText();
}

QString TqsStyleInspector::FocusedPropertyName() const
{
    // Groups and an empty grid report no property.
    const QModelIndex current = ToSource(m_view->currentIndex());
    if (!current.isValid() || TqsInspectorModel::KindOf(current) == TqsInspectorRowKind::Group)
        return {};
    return ReportedProperty(current);
}

QString TqsStyleInspector::ReportedProperty(const QModelIndex &sourceIndex) const
{
    // The name is read from column 0's Property role, whichever column is current.
    return sourceIndex.siblingAtColumn(0).data(inspector_role::Property).toString();
}

void TqsStyleInspector::Rebuild(const QString &focusName)
{
    // Expansion is remembered by caption over two levels, because the model's indexes are gone
    // after Build; rows sharing a caption are restored together.
    QStringList expanded;
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        const QModelIndex index = m_sorted->index(r, 0);
        if (m_view->isExpanded(index))
            expanded << index.data().toString();
        for (int c = 0; c < m_sorted->rowCount(index); ++c) {
            const QModelIndex child = m_sorted->index(c, 0, index);
            if (m_view->isExpanded(child))
                expanded << child.data().toString();
        }
    }
    m_model->Build(m_definition, m_categorized, m_shortcutRows);
    // With no definition, the grid keeps what Build made and listeners hear that no property is
    // focused.
    if (!m_definition) {
        Q_EMIT OnProperty(QString());
        return;
    }
    m_model->SetRuleValues(m_rule);
    // The proxy's sort setting is applied again over the new rows.
    m_sorted->SetSortAssigned(m_sorted->SortAssigned());
    FitCaptionColumn();
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        const QModelIndex index = m_sorted->index(r, 0);
        // A group's caption runs over both columns.
        m_view->setFirstColumnSpanned(r, QModelIndex(),
                                      TqsInspectorModel::KindOf(index) == TqsInspectorRowKind::Group);
        // Rows are matched to the remembered captions by text; a caption no longer present is
        // ignored.
        if (expanded.contains(index.data().toString()))
            m_view->expand(index);
        for (int c = 0; c < m_sorted->rowCount(index); ++c) {
            const QModelIndex child = m_sorted->index(c, 0, index);
            if (expanded.contains(child.data().toString()))
                m_view->expand(child);
        }
    }
    // A focus name with no row falls back to the first row.
    const QModelIndex focus =
        focusName.isEmpty() ? QModelIndex() : ToProxy(m_model->PropertyIndex(focusName));
    const QModelIndex target = focus.isValid() ? focus : m_sorted->index(0, 0);
    if (target.isValid()) {
        m_view->setCurrentIndex(target.siblingAtColumn(1));
        // A focused row is always expanded, and so is the first row in the flat view; in the
        // categorized view the first group is left as the user had it.
        if (focus.isValid() || !m_categorized)
            m_view->expand(target);
        m_view->scrollTo(target);
    }
    Q_EMIT OnProperty(FocusedPropertyName());
    Q_EMIT RulePreviewChanged(GetRuleText());
}

void TqsStyleInspector::FitCaptionColumn()
{
    // Wide enough for the longest property name, but the values keep at
    // least half of the grid.
    const QFontMetrics metrics(m_view->font());
    int widest = 0;
    for (const QString &name : m_definition->PropertyNames)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    // Example: a widest name of 90 px with indentation 12 wants 90 + 24 + 8 = 122; a 200 px
    // viewport gives room max(80, 100) = 100, so the column gets 100. Rebuild calls this only
    // after checking m_definition.
    const int wanted = widest + 2 * m_view->indentation() + 8;
    const int room = std::max(80, m_view->viewport()->width() / 2);
    m_view->header()->resizeSection(0, std::min(wanted, room));
}

// --- rows ---

QModelIndex TqsStyleInspector::ToSource(const QModelIndex &proxyIndex) const
{
    return proxyIndex.isValid() ? m_sorted->mapToSource(proxyIndex) : QModelIndex();
}

QModelIndex TqsStyleInspector::ToProxy(const QModelIndex &sourceIndex) const
{
    return sourceIndex.isValid() ? m_sorted->mapFromSource(sourceIndex) : QModelIndex();
}

QModelIndex TqsStyleInspector::SourceIndexOf(const QString &property, const QString &childCaption) const
{
    const QModelIndex row = m_model->PropertyIndex(property);
    // An empty caption returns the property row itself; a caption with no matching child gives an
    // invalid index, so RowValue returns empty and ApplyValue does nothing.
    if (!row.isValid() || childCaption.isEmpty())
        return row;
    // Only direct children are searched, by exact caption.
    for (int c = 0; c < m_model->rowCount(row); ++c) {
        const QModelIndex child = m_model->index(c, 0, row);
        if (child.data().toString() == childCaption)
            return child;
    }
    return {};
}

bool TqsStyleInspector::FocusProperty(const QString &property)
{
    const QModelIndex index = ToProxy(m_model->PropertyIndex(property));
    if (!index.isValid())
        return false;
    // Focus is moved into the grid first so that, once it is inside, the current-row change can
    // open the value editor.
    m_view->setFocus();
    m_view->setCurrentIndex(index.siblingAtColumn(1));
    m_view->scrollTo(index);
    return true;
}

QString TqsStyleInspector::RowValue(const QString &property, const QString &childCaption) const
{
    const QModelIndex index = SourceIndexOf(property, childCaption);
    return index.isValid() ? m_model->ValueOf(index) : QString();
}

void TqsStyleInspector::ApplyValue(const QString &property, const QString &value, const QString &childCaption)
{
    const QModelIndex index = SourceIndexOf(property, childCaption);
    if (index.isValid())
        Apply(index, value);
}

void TqsStyleInspector::CurrentRowChanged(const QModelIndex &current)
{
    // A column-0 index is moved to column 1 and the method returns; the move re-enters here with
    // the column-1 index, which does the rest.
    if (current.isValid() && current.column() == 0) {
        // The value column is always the current one, so the view closes the
        // editor of the row it leaves.
        m_view->setCurrentIndex(current.siblingAtColumn(1));
        return;
    }
    Q_EMIT OnProperty(FocusedPropertyName());
    // The editor opens only while focus is inside, a rule is shown and the row carries a value.
    if (m_hasFocus && m_ruleShown && current.isValid() && IsValueRow(TqsInspectorModel::KindOf(current)))
        m_view->edit(current);
}

void TqsStyleInspector::FocusChanged(QWidget *old, QWidget *now)
{
    // Focus counts as inside when the new focus widget is the inspector or any descendant, such as
    // an open editor or the preview widget.
    const auto inside = [this](QWidget *w) { return w && (w == this || isAncestorOf(w)); };
    const bool in = inside(now);
    Q_UNUSED(old);
    // Only transitions count; moving between the grid and its editor sends nothing.
    if (in == m_hasFocus)
        return;
    m_hasFocus = in;
    if (!in) {
        Q_EMIT OnExit();
        return;
    }
    Q_EMIT OnEnter();
    const QModelIndex current = m_view->currentIndex();
    // The value editor is reopened on entry unless the row already has one open.
    if (m_ruleShown && current.isValid() && IsValueRow(TqsInspectorModel::KindOf(current)) &&
        !m_view->indexWidget(current))
        m_view->edit(current);
}

// --- the in-place editor ---

QWidget *TqsStyleInspector::CreateValueEditor(QWidget *parent, const QModelIndex &proxyIndex)
{
    // The index is persistent and in column 0, so the handlers below still reach the row after the
    // proxy resorts, and they check validity in case the row is gone.
    const QPersistentModelIndex source(ToSource(proxyIndex).siblingAtColumn(0));
    if (!m_definition || !source.isValid() || !IsValueRow(TqsInspectorModel::KindOf(source)))
        return nullptr;
    auto *editor = new TqsInspectorValueEditor(parent);
    connect(editor, &TqsInspectorValueEditor::EntryChosen, this, [this, editor, source](int entry) {
        if (source.isValid())
            ChooseEntry(*editor, source, entry);
    });
    connect(editor, &TqsInspectorValueEditor::SpinStepped, this, [this, editor, source](int step) {
        if (source.isValid())
            Spin(*editor, source, step);
    });
    connect(editor, &TqsInspectorValueEditor::EditButtonClicked, this, [this, editor, source] {
        if (source.isValid())
            OpenPicker(*editor, source);
    });
    return editor;
}

void TqsStyleInspector::LoadValueEditor(TqsInspectorValueEditor &editor, const QModelIndex &proxyIndex)
{
    const QModelIndex source = ToSource(proxyIndex).siblingAtColumn(0);
    if (!m_definition || !source.isValid())
        return;
    const TqsInspectorRowKind kind = TqsInspectorModel::KindOf(source);
    const QString forms = source.data(inspector_role::Forms).toString();
    // The pick list is filled once per editor, and later loads refresh only the value; Child rows
    // pass false as the third argument and other kinds pass true.
    if (editor.PickList().isEmpty()) {
        editor.SetPickList(
            InspectorPickList(*m_definition, forms, kind != TqsInspectorRowKind::Child),
            m_definition->PropertyInitialValue(source.data(inspector_role::Property).toString()));
    }
    const QString value = m_model->ValueOf(source);
    editor.SetValue(value);
    // The loaded value also becomes the baseline that CommitValueEditor compares against, so
    // closing an untouched editor applies nothing.
    editor.SetValueBeforeEditing(value);
    const bool simple = kind == TqsInspectorRowKind::Simple || kind == TqsInspectorRowKind::Child;
    // The buttons appear only on Simple and Child rows with EnablePropEdBtns on. The spin also
    // needs ShowsSpinButton to accept the value and forms, and the edit button needs a colour or
    // font form with its picker function set.
    editor.SetSpinVisible(EnablePropEdBtns && simple && ShowsSpinButton(value, forms));
    const TqsInspectorEditorKind editorKind = EditorKindOf(forms);
    const bool picker = (editorKind == TqsInspectorEditorKind::Color && ShowColorPicker) ||
                        (editorKind == TqsInspectorEditorKind::Font && ShowFontPicker);
    editor.SetEditButtonVisible(EnablePropEdBtns && simple && picker);
}

void TqsStyleInspector::CommitValueEditor(TqsInspectorValueEditor &editor, const QModelIndex &proxyIndex)
{
    const QModelIndex source = ToSource(proxyIndex).siblingAtColumn(0);
    const QString value = editor.Value();
    // Apply runs only when the text differs from the baseline, which then moves, so committing the
    // same text twice applies once.
    if (source.isValid() && value != editor.ValueBeforeEditing()) {
        editor.SetValueBeforeEditing(value);
        Apply(source, value);
    }
}

void TqsStyleInspector::ChooseEntry(TqsInspectorValueEditor &editor, const QModelIndex &sourceIndex,
                                    int entry)
{
    // An index outside the pick list is ignored.
    if (entry < 0 || entry >= editor.PickList().size())
        return;
    const TqsCssDisplayValue &chosen = editor.PickList().at(entry);
    const QString before = editor.ValueBeforeEditing();
    // An action entry is not a value: the editor shows the earlier value again, and the entry's
    // text goes to Apply, where CustomActionKind can turn it into a produced value.
    if (chosen.Kind == TqsDisplayValueKind::dvAction) {
        editor.SetValue(before);
        Apply(sourceIndex, chosen.Text);
        return;
    }
    bool apply = false;
    // PickedEntryValue reports through apply whether this entry applies at once; otherwise only
    // the editor text changes, and a later commit applies it.
    const QString value = PickedEntryValue(chosen, before, apply);
    editor.SetValue(value);
    if (apply && value != before) {
        editor.SetValueBeforeEditing(value);
        Apply(sourceIndex, value);
    }
}

void TqsStyleInspector::Spin(TqsInspectorValueEditor &editor, const QModelIndex &sourceIndex, int step)
{
    const QString forms = sourceIndex.siblingAtColumn(0).data(inspector_role::Forms).toString();
    const std::optional<QString> value = SpinValue(editor.Value(), forms, step, DefaultLengthUnit);
    // When SpinValue cannot step the value, the spin buttons are hidden and nothing changes.
    if (!value) {
        editor.SetSpinVisible(false);
        return;
    }
    // A step applies at once and moves the baseline, so the commit on close does not apply it
    // again.
    editor.SetValue(*value);
    editor.SetValueBeforeEditing(*value);
    Apply(sourceIndex, *value);
}

void TqsStyleInspector::OpenPicker(TqsInspectorValueEditor &editor, const QModelIndex &sourceIndex)
{
    const QString forms = sourceIndex.siblingAtColumn(0).data(inspector_role::Forms).toString();
    // Any forms not of the colour kind use the font picker.
    const PickerFunction &picker =
        EditorKindOf(forms) == TqsInspectorEditorKind::Color ? ShowColorPicker : ShowFontPicker;
    if (!picker)
        return;
    const QModelIndex proxy = ToProxy(sourceIndex).siblingAtColumn(1);
    // The picker is placed at the value cell's bottom-left, in screen coordinates.
    const QPoint below = m_view->viewport()->mapToGlobal(m_view->visualRect(proxy).bottomLeft());
    const QPersistentModelIndex row(sourceIndex);
    QPointer<TqsStyleInspector> self(this);
    QPointer<TqsInspectorValueEditor> shown(&editor);
    // The callback can run after this call returns. A gone inspector, a gone row or an empty
    // choice ends it; a gone editor only skips the editor update.
    picker(editor.Value(), below, [self, shown, row](const QString &chosen) {
        if (!self || !row.isValid() || chosen.isEmpty())
            return;
        if (shown) {
            shown->SetValue(chosen);
            shown->SetValueBeforeEditing(chosen);
        }
        self->Apply(row, chosen);
    });
}

// --- applying a value ---

void TqsStyleInspector::Apply(const QModelIndex &sourceIndex, QString value)
{
    // Nothing applies without a definition and a shown rule.
    if (!m_definition || !m_ruleShown)
        return;
    const QModelIndex row = sourceIndex.siblingAtColumn(0);
    const TqsInspectorRowKind kind = TqsInspectorModel::KindOf(row);
    if (!IsValueRow(kind))
        return;
    const QString property = ReportedProperty(row);
    const QString forms = row.data(inspector_role::Forms).toString();
    // A custom action replaces the value with what RunCustomAction produces from the row's current
    // value; a failed action leaves everything as it was.
    const TqsCustomStyleAction action = TqsStyleDefinition::CustomActionKind(value.trimmed());
    if (action != TqsCustomStyleAction::csaNone) {
        QString produced;
        if (!m_definition->RunCustomAction(action, m_model->ValueOf(row), produced))
            return;
        value = produced;
    }
    value = value.trimmed();
    // Validation only reports through OnValidate, and the value below is applied whatever the
    // result; empty values skip it.
    if (AutoValidate && !value.isEmpty()) {
        QString error;
        const bool valid = ValidateRowValue(*m_definition, property, kind == TqsInspectorRowKind::Child,
                                            forms, value, error);
        Q_EMIT OnValidate(property, value, error, valid);
    }
    // A shortcut row's value is spread to its children; other rows whose forms take font names get
    // their names quoted.
    if (kind == TqsInspectorRowKind::Shortcut)
        m_model->DistributeToChildren(row, value);
    else if (FormsTakeFontNames(forms))
        value = QuoteFontNames(value);
    m_model->SetValueOf(row, value);
    QString reported = value;
    // A child's change is reported as its parent's value, rebuilt from all children; the parent is
    // written only when the rebuilt value differs.
    if (kind == TqsInspectorRowKind::Child) {
        const QModelIndex parent = row.parent();
        const QString rebuilt = m_model->RebuiltFromChildren(parent);
        if (rebuilt != m_model->ValueOf(parent))
            m_model->SetValueOf(parent, rebuilt);
        reported = m_model->ValueOf(parent);
    }
    // An empty reported value removes the property's declaration from the rule when present; any
    // other value sets it.
    if (reported.isEmpty()) {
        const int at = m_rule.IndexOf(property);
        if (at >= 0)
            m_rule.Delete(at);
    } else {
        m_rule.SetValue(property, reported);
    }
    Q_EMIT RulePreviewChanged(GetRuleText());
    Q_EMIT OnPropertyUpdated(property, reported);
}

// --- rule preview ---

void TqsStyleInspector::SetRulePreviewWidget(QWidget *widget)
{
    // A different earlier widget is deleted, while passing the same widget again keeps it; passing
    // null deletes the old one and leaves the panel empty.
    if (m_preview && m_preview != widget)
        delete m_preview;
    m_preview = widget;
    if (widget) {
        // Reparented into the panel, so the panel deletes it with the inspector.
        widget->setParent(m_previewPanel);
        m_previewPanel->layout()->addWidget(widget);
    }
    // Re-applies the stored flag, so a preview switched on before any widget existed appears now.
    SetShowPreview(m_showPreview);
}

void TqsStyleInspector::SetShowPreview(bool on)
{
    m_showPreview = on;
    const bool shown = on && m_preview;
    // Sizes are set only when visibility changes, so a repeated call keeps the user's split.
    if (shown == m_previewPanel->isVisible())
        return;
    m_previewPanel->setVisible(shown);
    if (shown) {
        const int total = m_splitter->height();
        // Example: a 300 px splitter gives the grid 250 and the preview 50; a splitter under 50 px
        // gives the grid 0.
        m_splitter->setSizes({std::max(0, total - kPreviewHeight), kPreviewHeight});
        // The widget just shown receives the current rule text.
        Q_EMIT RulePreviewChanged(GetRuleText());
    }
}

bool TqsStyleInspector::RulePreviewShown() const
{
    // Follows the flag and the widget, not the panel's current visibility.
    return m_showPreview && m_preview;
}

} // namespace skelmar
