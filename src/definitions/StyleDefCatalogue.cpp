#include "definitions/StyleDefCatalogue.h"

#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "definitions/DefinitionNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

struct IconResourceRec
{
    QStringView key;
    QStringView resource;
};

constexpr IconResourceRec kIconResources[] = {
    {u"w3c", u"IDB_SM_CSSDEF_W3C"},           {u"msie", u"IDB_SM_CSSDEF_MSIE"},
    {u"netscape", u"IDB_SM_CSSDEF_NETSCAPE"}, {u"opera", u"IDB_SM_CSSDEF_OPERA"},
    {u"webtv", u"IDB_SM_CSSDEF_WEBTV"},       {u"mozilla", u"IDB_SM_CSSDEF_MOZILLA"},
    {u"safe", u"IDB_SM_CSSDEF_SAFE"},         {u"mac", u"IDB_SM_CSSDEF_MAC"},
    {u"konq", u"IDB_SM_CSSDEF_KONQ"},
};
constexpr QStringView kDefaultIconResource = u"IDB_SM_CSSDEF_DEFAULT";

QStringList DefinitionFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.def")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The "icon" key of the "[definition]" section, read as an INI file.
QString ReadIconKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inDefinition = false;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDefinition = line.compare(QLatin1String("[definition]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inDefinition && eq > 0 &&
            line.left(eq).trimmed().compare(QLatin1String("icon"), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed().toLower();
    }
    return {};
}

void SortWithoutDuplicates(QStringList &list)
{
    std::sort(list.begin(), list.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list.erase(std::unique(
                   list.begin(), list.end(),
                   [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
               list.end());
}

} // namespace

TqsStyleDefCatalogue::TqsStyleDefCatalogue(const QString &cssDefDir, IUserPrompt *prompt)
    : m_folder(WithTrailingSeparator(cssDefDir)), m_prompt(prompt)
{}

TqsStyleDefCatalogue::~TqsStyleDefCatalogue() = default;

void TqsStyleDefCatalogue::Report(const QString &message) const
{
    if (m_prompt && !message.isEmpty())
        m_prompt->ShowMessage(MessageKind::Warning, message);
}

QString TqsStyleDefCatalogue::ResolveFile(const QString &path) const
{
    if (QFileInfo(path).isFile())
        return path;
    const QFileInfo info(path);
    const QDir dir = info.dir();
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

QString TqsStyleDefCatalogue::DefinitionFileName(const QString &displayName)
{
    const QString path = m_folder + displayName + QStringLiteral(".def");
    const QString resolved = ResolveFile(path);
    return resolved.isEmpty() ? path : resolved;
}

bool TqsStyleDefCatalogue::ListDefinitions(QStringList &list)
{
    if (!m_names) {
        QStringList names;
        for (const QString &file : DefinitionFiles(m_folder))
            names << DefinitionDisplayName(file);
        SortWithoutDuplicates(names);
        m_names = names;
    }
    list = *m_names;
    return !list.isEmpty();
}

bool TqsStyleDefCatalogue::AnyDefinitions() const
{
    return !DefinitionFiles(m_folder).isEmpty();
}

const TqsStyleDefCatalogue::TqsStyleDefRec *TqsStyleDefCatalogue::FindLoaded(const QString &displayName) const
{
    for (const TqsStyleDefRec &rec : m_definitions)
        if (rec.displayName.compare(displayName, Qt::CaseInsensitive) == 0)
            return &rec;
    return nullptr;
}

TqsStyleDefinition *TqsStyleDefCatalogue::GetDefinition(const QString &path)
{
    const QString displayName = DefinitionDisplayName(path);
    if (const TqsStyleDefRec *rec = FindLoaded(displayName))
        return rec->loaded ? rec->definition.get() : nullptr;
    const QString file = ResolveFile(path);
    if (file.isEmpty())
        return nullptr;

    TqsStyleDefRec rec{displayName, std::make_unique<TqsStyleDefinition>(), false};
    QString error;
    rec.loaded = rec.definition->LoadFromFile(file, &error);
    // A definition that did not load would make every property unknown, so
    // it is reported now and handed to nobody; it stays listed here so the
    // file is neither read nor reported again.
    if (!rec.loaded)
        Report(error);
    else if (!rec.definition->LoadProblems().isEmpty())
        Report(rec.definition->LoadProblems().join(QStringLiteral("\r\n")));
    m_definitions.push_back(std::move(rec));
    return m_definitions.back().loaded ? m_definitions.back().definition.get() : nullptr;
}

bool TqsStyleDefCatalogue::DefinitionFailed(const QString &path) const
{
    const TqsStyleDefRec *rec = FindLoaded(DefinitionDisplayName(path));
    return rec && !rec->loaded;
}

void TqsStyleDefCatalogue::FreeDefinitions()
{
    m_definitions.clear();
}

std::optional<QString> TqsStyleDefCatalogue::DefinitionIconKey(const QString &path)
{
    const QString displayName = DefinitionDisplayName(path);
    const QString file = ResolveFile(path);
    if (file.isEmpty())
        return std::nullopt;
    for (const TqsStyleDefIconRec &rec : m_iconKeys)
        if (rec.displayName.compare(displayName, Qt::CaseInsensitive) == 0)
            return rec.iconKey;
    m_iconKeys.push_back({displayName, ReadIconKey(file)});
    return m_iconKeys.back().iconKey;
}

QString TqsStyleDefCatalogue::DefinitionIconResource(const QString &iconKey)
{
    for (const IconResourceRec &rec : kIconResources)
        if (rec.key.compare(iconKey.trimmed(), Qt::CaseInsensitive) == 0)
            return rec.resource.toString();
    return kDefaultIconResource.toString();
}

bool TqsStyleDefCatalogue::LoadCheckDefinitions(const IDefinitionListStore &store, QStringList &paths)
{
    for (int n = 0;; ++n) {
        const QString name = store.ReadValue(kCheckDefinitionValuePrefix.toString() + QString::number(n));
        if (name.isEmpty())
            break;
        const QString path = DefinitionFileName(name);
        if (QFileInfo(path).isFile()) // a deleted definition is skipped, the next is still read
            paths << path;
    }
    SortWithoutDuplicates(paths);
    return !paths.isEmpty();
}

void TqsStyleDefCatalogue::SaveCheckDefinitions(IDefinitionListStore &store, const QStringList &paths)
{
    store.DeleteKey();
    int n = 0;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        store.WriteValue(kCheckDefinitionValuePrefix.toString() + QString::number(n++),
                         DefinitionDisplayName(path));
    }
}

void TqsStyleDefCatalogue::SaveDefaultCheckDefinitions(IDefinitionListStore &store)
{
    QStringList paths;
    for (QStringView name : kDefaultCheckDefinitions)
        paths << DefinitionFileName(name.toString());
    SaveCheckDefinitions(store, paths);
}

} // namespace skelmar
