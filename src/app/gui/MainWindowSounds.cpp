// Event sounds of the main window: which of its events make which sound, and
// when they are held back (while the window is created or closes, while a
// layout is applied, while restored documents open).

#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "checker/u_StyleCheckerResults.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "preferences/EventSounds.h"
#include "preferences/gui/SoundPlayer.h"
#include "sites/gui/SiteWorkspace.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QStackedWidget>
#include <QTimer>

namespace skelmar {

void TfSKEditMain::SetSoundPlayer(std::unique_ptr<ISoundPlayer> player)
{
    m_soundPlayer = std::move(player);
    m_eventSounds.reset();
}

// The first step of creation: the Start sound plays at once.
void TfSKEditMain::StartSounds()
{
    if (!m_soundPlayer)
        m_soundPlayer = CreateSoundPlayer();
    m_eventSounds = std::make_unique<TqsEventSounds>(m_settings, *m_soundPlayer);
    m_eventSounds->Play(sound::Start);
}

void TfSKEditMain::ConnectSounds()
{
    if (!m_eventSounds)
        return;
    connect(m_documents, &DocumentCommands::PlaySound, this,
            qOverload<const QString &>(&TfSKEditMain::RaiseSound));
    if (m_ruleFlow) {
        connect(m_ruleFlow, &TqsRuleSelectionFlow::SoundRequested, this,
                qOverload<const QString &>(&TfSKEditMain::RaiseSound));
    }
    // A tab made active by the user; tabs that change while documents open
    // or close say nothing here.
    const auto followPane = [this](TqsStyleMemoTab *pane) {
        connect(pane, &TqsSyntaxMemoTabBase::OnChange, this, [this] { RaiseSound(sound::SwitchDoc); });
    };
    TqsEditorPanes *panes = m_documents->Panes();
    for (int p = 0; p < panes->PaneCount(); ++p)
        followPane(panes->Pane(p));
    connect(panes, &TqsEditorPanes::OnPaneCreated, this, followPane);
    connect(m_views, &QStackedWidget::currentChanged, this, [this] { RaiseSound(sound::SwitchView); });
    for (QDockWidget *panel : std::as_const(m_panels)) {
        connect(panel, &QDockWidget::topLevelChanged, this,
                [this](bool floating) { RaiseSound(floating ? sound::Undock : sound::Dock); });
    }
    if (m_sites) {
        connect(m_sites, &TqsSiteWorkspace::SiteOpened, this, [this](const QString &name) {
            RaiseSound(name.isEmpty() ? sound::CloseSite : sound::OpenSite);
        });
    }
}

void TfSKEditMain::RaiseSound(const QString &eventKey)
{
    const int event = SoundEventNumber(eventKey);
    if (event >= 0)
        RaiseSound(event);
}

void TfSKEditMain::RaiseSound(int event)
{
    if (!m_eventSounds || m_soundsMuted)
        return;
    const bool closing = m_closing || QCoreApplication::closingDown();
    switch (event) {
    case sound::CloseDoc:
    case sound::SwitchView:
        if (closing)
            return;
        break;
    case sound::Dock:
    case sound::Undock:
        if (!m_created || closing || m_loadingLayout)
            return;
        break;
    default:
        break;
    }
    if (m_soundPass.isEmpty())
        QTimer::singleShot(0, this, &TfSKEditMain::PlaySoundOfPass);
    m_soundPass.append(event);
}

void TfSKEditMain::RaiseCheckerOutcomeSound()
{
    if (!m_checkerResults)
        return;
    const bool found = m_checkerResults->TotalErrors() + m_checkerResults->TotalWarnings() > 0;
    RaiseSound(found ? sound::StyleCheckErr : sound::StyleCheckNoErr);
}

void TfSKEditMain::PlaySoundOfPass()
{
    const int event = ChooseSoundOfPass(m_soundPass);
    m_soundPass.clear();
    if (event >= 0 && m_eventSounds)
        m_eventSounds->Play(event);
}

// Only a window whose creation ran to its end says goodbye.
void TfSKEditMain::PlayExitSound()
{
    if (m_created && m_eventSounds)
        m_eventSounds->Play(sound::Exit);
}

} // namespace skelmar
