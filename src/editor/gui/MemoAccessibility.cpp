#include "editor/gui/MemoAccessibility.h"

#include "editor/gui/qsSyntaxMemo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>

namespace skelmar {

namespace {

// The stand-in for an editor while no assistive technology is active: the
// widget's name, role and geometry, no text interface. Each one registers
// itself so that activation can drop it; Qt deletes it with its widget.
class IdleMemoAccessible : public QAccessibleWidget
{
public:
    explicit IdleMemoAccessible(QWidget *memo) : QAccessibleWidget(memo, QAccessible::EditableText)
    {
        All().append(this);
    }
    ~IdleMemoAccessible() override { All().removeOne(this); }

    static QList<IdleMemoAccessible *> &All()
    {
        static QList<IdleMemoAccessible *> all;
        return all;
    }
};

// Whether assistive technology is active: as the platform says at first,
// then as Qt reports each change to its observers.
bool &AssistiveTechnologyActive()
{
    static bool active = QAccessible::isActive();
    return active;
}

QAccessibleInterface *MemoAccessibleFactory(const QString &, QObject *object)
{
    if (AssistiveTechnologyActive() || !qobject_cast<TqsSyntaxMemoBase *>(object))
        return nullptr;
    return new IdleMemoAccessible(static_cast<QWidget *>(object));
}

class ActivationWatcher : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        AssistiveTechnologyActive() = active;
        if (!active)
            return;
        // Deleting unregisters each one, so work on a copy.
        const QList<IdleMemoAccessible *> standIns = IdleMemoAccessible::All();
        for (IdleMemoAccessible *standIn : standIns)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standIn));
    }
};

} // namespace

void InstallMemoAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MemoAccessibleFactory);
    static ActivationWatcher watcher;
    QAccessible::installActivationObserver(&watcher);
}

} // namespace skelmar
