#include "sites/SiteDialogRules.h"

#include "base/UserPrompt.h"
#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_SkelmarSites.h"

#include <QFileInfo>

namespace skelmar {

TqsNewSiteField CheckNewSite(const TqsNewSiteInput &input, const QString &sitesFolder, IUserPrompt &prompt)
{
    QString why;
    if (!IsValidSiteName(input.name, &why)) {
        prompt.ShowMessage(MessageKind::Warning, why);
        return TqsNewSiteField::Name;
    }
    if (!input.recreating && SiteExists(sitesFolder, input.name) &&
        prompt.Ask(MessageKind::Warning, sitetexts::sOverwriteSite.toString(), PromptButtons::YesNo) !=
            PromptAnswer::Yes)
        return TqsNewSiteField::Name;
    const QString root = input.rootFolder.trimmed();
    if (root.isEmpty()) {
        prompt.ShowMessage(MessageKind::Warning, sitetexts::sEnterRootFolder.toString());
        return TqsNewSiteField::RootFolder;
    }
    if (!QFileInfo(root).isDir()) {
        prompt.ShowMessage(MessageKind::Warning, sitetexts::sRootFolderMissing.toString());
        return TqsNewSiteField::RootFolder;
    }
    return TqsNewSiteField::None;
}

QString SiteNameFromFolder(const QString &folder)
{
    QString path = folder.trimmed();
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
        path.chop(1);
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

TqsMappingRec CleanMapping(const QString &mapFrom, const QString &mapTo)
{
    TqsMappingRec mapping{mapFrom.trimmed(), mapTo.trimmed()};
    if (mapping.MapFrom.isEmpty() || mapping.MapTo.isEmpty())
        mapping = TqsMappingRec{};
    return mapping;
}

bool LinkFilterAcceptsChar(QChar c)
{
    if (c == u';' || c == u'\b')
        return true;
    static const QString kSwallowed = QStringLiteral(" *.\"/:<>?\\|");
    return !kSwallowed.contains(c);
}

} // namespace skelmar
