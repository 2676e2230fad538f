/*
 * Moves window placement and the colour dialog's custom colours between widgets and the settings
 * store. Saving turns a form's normal bounds and state into a binary record under key\record name.
 * Restoring decodes that record and gathers the screens and the form's current size rules.
 * ComputeFormPlacement then decides whether and where the form moves. The colour functions convert
 * between the dialog's colours and the 0xBBGGRR text lines kept by the store helpers.
 */
#include "settings/gui/u_RegProcsGui.h"

#include "settings/FormPlacement.h"
#include "settings/u_RegProcs.h"

#include <QColor>
#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace skelmar {

namespace {

const QString kFormData = QStringLiteral("FormData");

QString RecordKey(QWidget *form, const QString &key, const QString &recordName)
{
    // Example: key "Forms", an empty record name and object name "Main" give "Forms\Main".
    return key + QLatin1Char('\\') + (recordName.isEmpty() ? form->objectName() : recordName);
}

// The screens with the primary first, as the placement expects.
QList<ScreenArea> Screens()
{
    // Without a primary screen the list holds only the other screens, in the order the application
    // reports them.
    QList<ScreenArea> screens;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        screens.append({primary->geometry(), primary->availableGeometry()});
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

bool IsSizeable(const QWidget *form)
{
    // A form whose minimum and maximum sizes match is fixed-size, and the placement receives
    // sizeable = false.
    return form->minimumSize() != form->maximumSize();
}

// 0x00BBGGRR, the colour form the custom colour lines use.
quint32 ToBgr(const QColor &c)
{
    // Example: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}
QColor FromBgr(quint32 v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

bool SaveFormPosition(QWidget *form, const QString &key, const QString &recordName)
{
    const Qt::WindowStates states = form->windowState();
    const bool normal = !(states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // A minimised, maximised or full-screen form does not report its restore bounds in geometry,
    // so normalGeometry is saved instead.
    const QRect bounds = normal ? form->geometry() : form->normalGeometry();
    WindowPosRec rec{bounds.x(), bounds.y(), bounds.width(), bounds.height(), FormState::Normal};
    // Minimised wins when both flags are set, and full screen is saved as maximised.
    if (states & Qt::WindowMinimized)
        rec.state = FormState::Minimized;
    else if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        rec.state = FormState::Maximized;

    const QString recordKey = RecordKey(form, key, recordName);
    RegistryStore::Batch batch(RegistryStore::Instance(), RegRoot::CurrentUser);
    // Dropping the record first clears any other values under it. The batch commits the delete and
    // the write together, and its result is returned.
    RegDeleteKey(recordKey);
    RegWriteBinary(recordKey, kFormData, EncodeWindowPos(rec));
    return batch.Commit();
}

void RestoreFormPosition(QWidget *form, const QString &key, const QString &recordName, bool keepWhenMissing)
{
    FormPlacementInput input;
    if (const auto bytes = RegReadBinary(RecordKey(form, key, recordName), kFormData))
        input.record = DecodeWindowPos(*bytes);
    input.screens = Screens();
    input.current = form->geometry();
    input.sizeable = IsSizeable(form);
    input.keepWhenMissing = keepWhenMissing;

    const FormPlacement placement = ComputeFormPlacement(input);
    if (!placement.apply)
        return;
    form->setGeometry(placement.rect);
    if (placement.maximize)
        form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

void LoadColorDialogCustomColors(const QString &key)
{
    const QStringList lines = LoadCustomColorLines(key);
    // Lines that are missing or not "name=hex" fall back to white, 0xFFFFFF.
    for (int i = 0; i < kCustomColorCount && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, FromBgr(CustomColorLineValue(lines.value(i)).value_or(0xFFFFFF)));
}

bool SaveColorDialogCustomColors(const QString &key)
{
    QStringList lines;
    for (int i = 0; i < kCustomColorCount && i < QColorDialog::customCount(); ++i)
        lines << CustomColorLine(i, ToBgr(QColorDialog::customColor(i)));
    return SaveCustomColorLines(key, lines);
}

} // namespace skelmar
