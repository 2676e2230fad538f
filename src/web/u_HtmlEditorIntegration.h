#pragma once

// The switches that make this program the style sheet editor of HTML editors
// of another desktop platform. Those programs never run here, but their
// settings live in the settings store like ours, so a store carried over
// keeps them and the switches read back what was set. No control shows them.

#include <QString>

namespace skelmar {

// Whether a path names this program ("skelmar", or the names it had on the
// other platform), by file name without regard to case.
bool IsOwnExecutableName(const QString &path);

// The editor registration: "Skelmar,<path>,1" in the value "css" of the
// editors key, under the local-machine and the current-user roots.
bool IsFrontPageCssEditor();
void SetFrontPageCssEditor(bool enable, const QString &executable);

// The ".css" group of the helper-application preferences of each version
// found: enabling puts this program first (and primary), keeping the other
// editors after it; disabling removes only this program, and the group when
// nothing else is left in it.
bool IsDreamweaverCssEditor();
void SetDreamweaverCssEditor(bool enable, const QString &executable);

// The preferences key of one version ("Dreamweaver 4" ...).
QString DreamweaverPreferencesKey(const QString &version);

} // namespace skelmar
