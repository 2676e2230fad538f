#pragma once

// At-rules whose blocks hold descriptors of their own (syntax, inherits,
// system ...) rather than properties: no definition lists those names, so
// the checker does not judge them and export copies them whole.

#include <QString>

namespace skelmar {

inline bool IsDescriptorAtRule(const QString &prelude)
{
    static const QLatin1StringView kDescriptorAtRules[] = {
        QLatin1StringView("@property"), QLatin1StringView("@counter-style"),
        QLatin1StringView("@font-palette-values"), QLatin1StringView("@font-feature-values"),
        QLatin1StringView("@view-transition")};
    for (QLatin1StringView atRule : kDescriptorAtRules) {
        if (prelude.startsWith(atRule, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace skelmar
