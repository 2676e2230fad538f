#include "checker/u_StyleCheckerTypes.h"

namespace skelmar {

bool IsCodeEnabled(const TqsStyleCheckerOptions &options, int code)
{
    if (code < kFirstCheckCode || code > kLastCheckCode)
        return false;
    const TqsCheckCodeRec &rec = kCheckCodes[code];
    switch (rec.gate) {
    case TqsCheckGate::Always:
        return true;
    case TqsCheckGate::LocalUrls:
        return options.CheckLocalURLs;
    case TqsCheckGate::RemoteUrls:
        return options.CheckRemoteURLs;
    case TqsCheckGate::UnsupportedPseudo:
        return options.ShowUnsupportedPseudo;
    case TqsCheckGate::UnsupportedSelectors:
        return options.ShowUnsupportedSelectors;
    case TqsCheckGate::DuplicateSelectors:
        return !options.AllowDuplicateSelectors;
    case TqsCheckGate::UnsafeColors:
        return options.WarnUnsafeColors;
    case TqsCheckGate::ByLevel:
        break;
    }
    switch (rec.level) {
    case TqsCheckLevel::Error:
        return options.ShowErrors;
    case TqsCheckLevel::Warning:
        return options.ShowWarnings;
    case TqsCheckLevel::Hint:
        return options.ShowHints;
    case TqsCheckLevel::Tip:
        return options.ShowBrowserTips;
    }
    return false;
}

QString LevelName(TqsCheckLevel level)
{
    switch (level) {
    case TqsCheckLevel::Error:
        return QStringLiteral("error");
    case TqsCheckLevel::Warning:
        return QStringLiteral("warning");
    case TqsCheckLevel::Hint:
        return QStringLiteral("hint");
    case TqsCheckLevel::Tip:
        return QStringLiteral("tip");
    }
    return QStringLiteral("error");
}

} // namespace skelmar
