#pragma once

// The widget side of the registry helpers: saving and restoring a window's
// position, and the custom colours of the colour dialogs.

#include <QString>

class QWidget;

namespace skelmar {

// Replaces the record (key, "\", record name; the record name defaults to the
// form's object name) with the form's normal bounds and state.
bool SaveFormPosition(QWidget *form, const QString &key, const QString &recordName = QString());

// Puts the form back where it was, on the screen it was on, pulled inside that
// screen's work area. Without a record the form gets a default place unless
// keepWhenMissing asks to leave it as it is.
void RestoreFormPosition(QWidget *form, const QString &key, const QString &recordName = QString(),
                         bool keepWhenMissing = false);

// The 16 custom colours the colour dialogs share, kept under key\CustomColors.
void LoadColorDialogCustomColors(const QString &key);
bool SaveColorDialogCustomColors(const QString &key);

} // namespace skelmar
