#pragma once

// The catalogue of style definitions: which `.def` files the definitions
// folder holds, their display names, the definitions loaded so far (each
// loaded once and kept for the run), their icon keys and the list of
// definitions the style checker checks against.
//
// The catalogue owns the definitions it hands out; callers hold plain
// pointers that stay valid until FreeDefinitions() or the catalogue's end.

#include "definitions/u_StyleDefinition.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace skelmar {

class IUserPrompt;

// The registry-style key that holds the checker's definition list: values
// "StyleDefName0", "StyleDefName1", ... each naming one definition.
inline constexpr QStringView kCheckDefinitionsKey = u"Software\\Halvern\\Skelmar\\2.5\\StyleChecker\\CssDefs";
inline constexpr QStringView kCheckDefinitionValuePrefix = u"StyleDefName";

// The definition used when the stored active one is missing.
inline constexpr QStringView kDefaultActiveStyleDef = u"CSS Level 1";

// The definitions checked by default, in order.
inline constexpr QStringView kDefaultCheckDefinitions[] = {
    u"CSS Level 1", u"CSS Level 2", u"Internet Explorer 4", u"Netscape 4", u"Netscape 6.1", u"Opera 5"};

// The key of the checker list in the settings store; the front end supplies
// it so the catalogue does not depend on the store.
class IDefinitionListStore
{
public:
    virtual ~IDefinitionListStore() = default;
    // Empty when the value is missing.
    virtual QString ReadValue(const QString &valueName) const = 0;
    virtual void DeleteKey() = 0;
    virtual void WriteValue(const QString &valueName, const QString &data) = 0;
};

class TqsStyleDefCatalogue
{
public:
    // `cssDefDir` is the definitions folder; `prompt` receives load problems
    // (each definition's once) and may be null.
    explicit TqsStyleDefCatalogue(const QString &cssDefDir, IUserPrompt *prompt = nullptr);
    ~TqsStyleDefCatalogue();

    const QString &Folder() const { return m_folder; }

    // The file of a display name. When no file has exactly that name, a file
    // whose name differs only in case is used: names stored by another
    // system may not match the case of the files here.
    QString DefinitionFileName(const QString &displayName);

    // The sorted display names of the folder, read on first use and kept.
    bool ListDefinitions(QStringList &list);
    // A fresh look at the folder: is there any definition at all?
    bool AnyDefinitions() const;

    // The definition of a path, loaded on first request. Null when the file
    // is missing (nothing is remembered then) or could not be loaded; a file
    // that failed is reported once and not read again during the run.
    TqsStyleDefinition *GetDefinition(const QString &path);
    // True when `path` was requested and failed to load.
    bool DefinitionFailed(const QString &path) const;
    void FreeDefinitions();

    // The lower-cased, trimmed "icon" key of a definition; empty when the
    // file has none, nullopt when the file does not exist.
    std::optional<QString> DefinitionIconKey(const QString &path);
    static QString DefinitionIconResource(const QString &iconKey);

    bool LoadCheckDefinitions(const IDefinitionListStore &store, QStringList &paths);
    void SaveCheckDefinitions(IDefinitionListStore &store, const QStringList &paths);
    void SaveDefaultCheckDefinitions(IDefinitionListStore &store);

private:
    struct TqsStyleDefRec
    {
        QString displayName;
        std::unique_ptr<TqsStyleDefinition> definition;
        bool loaded = false;
    };
    struct TqsStyleDefIconRec
    {
        QString displayName;
        QString iconKey;
    };

    const TqsStyleDefRec *FindLoaded(const QString &displayName) const;
    QString ResolveFile(const QString &path) const;
    void Report(const QString &message) const;

    QString m_folder;
    IUserPrompt *m_prompt = nullptr;
    std::vector<TqsStyleDefRec> m_definitions;
    std::vector<TqsStyleDefIconRec> m_iconKeys;
    std::optional<QStringList> m_names;
};

} // namespace skelmar
