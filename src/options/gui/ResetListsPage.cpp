// The Reset Lists page: clears the remembered lists the user ticks.

#include "options/OptionsPageTable.h"
#include "options/ResetLists.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPage.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace skelmar {

namespace {

// A page with one box per remembered list. Saving clears each ticked list and then unticks every
// box, so one OK acts once and does not clear the lists again on a later save.
class TqsResetListsPage : public TqsOptionsPage
{
public:
    TqsResetListsPage(TqsOptionsContext &context, QWidget *parent)
        : TqsOptionsPage(optionspage::ResetLists, context, parent)
    {
        auto *layout = new QVBoxLayout(this);
        // The order of these rows fixes the box names, chkResetList0 to chkResetList4.
        const std::pair<QString, TqsResetList> rows[] = {
            {tr("Recent files"), TqsResetList::RecentFiles},
            {tr("New selector classes/IDs"), TqsResetList::SelectorClasses},
            {tr("Open from Web URLs"), TqsResetList::OpenFromWebUrls},
            {tr("Find/replace text"), TqsResetList::FindReplaceTexts},
            {tr("New site root folders/project files"), TqsResetList::SiteRootFolders},
        };
        int index = 0;
        for (const auto &[text, list] : rows) {
            auto *box = new QCheckBox(text, this);
            box->setObjectName(QStringLiteral("chkResetList%1").arg(index++));
            layout->addWidget(box);
            m_boxes.push_back({box, list});
        }
        layout->addStretch();
        WatchControls();
    }

    // There is nothing to load: the boxes start unticked and Save leaves them unticked.
    void Load() override {}

    bool Save() override
    {
        // The host is told only if at least one list was actually cleared.
        bool any = false;
        for (const auto &[box, list] : m_boxes) {
            if (box->isChecked()) {
                ClearResetList(list);
                any = true;
            }
        }
        // Unticking after the save is not a change of the user's.
        for (const auto &[box, list] : m_boxes) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        // However many lists were cleared, the Histories effect is applied once.
        if (any)
            Host().ApplyOptions(TqsOptionsEffect::Histories);
        return true;
    }

private:
    std::vector<std::pair<QCheckBox *, TqsResetList>> m_boxes;
};

} // namespace

TqsOptionsPage *NewResetListsPage(TqsOptionsContext &context, QWidget *parent)
{
    return new TqsResetListsPage(context, parent);
}

} // namespace skelmar
