#pragma once

// TfNewSiteDlg: the "New Site" dialog, which collects what building a site
// needs (name, root folder, exclusions, alias, mapping, link options) and
// checks it before it closes. TfNewSiteAlias: the "Alias" dialog.

#include "sites/qsSkelmarSite.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsRegCombo;

class TfNewSiteDlg : public QDialog
{
    Q_OBJECT
public:
    TfNewSiteDlg(Settings &settings, IUserPrompt &prompt, const QString &sitesFolder,
                 QWidget *parent = nullptr);
    ~TfNewSiteDlg() override;

    QString SiteName() const;
    void SetSiteName(const QString &name);
    QString RootFolder() const;
    void SetRootFolder(const QString &folder);
    QStringList ExcludedFolders() const { return m_excluded; }
    void SetExcludedFolders(const QStringList &folders);
    QString ExcludePattern() const { return m_pattern; }
    void SetExcludePattern(const QString &pattern) { m_pattern = pattern; }
    QString Alias() const { return m_alias; }
    void SetAlias(const QString &alias) { m_alias = alias; }
    TqsMappingRec Mapping() const;
    void SetMapping(const TqsMappingRec &mapping);
    TqsGetLinkOptions LinkOptions() const;
    void SetLinkOptions(TqsGetLinkOptions options);
    bool Recreating() const { return m_recreating; }
    void SetRecreating(bool on) { m_recreating = on; }

    QLineEdit *NameField() const { return m_name; }
    TqsRegCombo *RootField() const { return m_root; }

    // The server mappings' lookups (one side from the other; empty when none
    // maps): picking a history entry of one mapping field fills the other.
    std::function<QString(const QString &from)> MappingToOf;
    std::function<QString(const QString &to)> MappingFromOf;

    // A root folder chosen or picked: fills an empty name from it.
    void RootFolderChosen(const QString &folder);
    void ShowExclusions();
    void ShowAlias();
    void accept() override;

signals:
    // The note's link: the Options dialog at its file types page.
    void FileTypesRequested();

private:
    Settings &m_settings;
    IUserPrompt &m_prompt;
    QString m_sitesFolder;
    QLineEdit *m_name = nullptr;
    TqsRegCombo *m_root = nullptr;
    TqsRegCombo *m_mapFrom = nullptr;
    TqsRegCombo *m_mapTo = nullptr;
    QCheckBox *m_skipComments = nullptr;
    QCheckBox *m_skipScripts = nullptr;
    QStringList m_excluded;
    QString m_pattern;
    QString m_alias;
    bool m_recreating = false;
};

class TfNewSiteAlias : public QDialog
{
    Q_OBJECT
public:
    explicit TfNewSiteAlias(QWidget *parent = nullptr);
    ~TfNewSiteAlias() override;
    QString Alias() const;
    void SetAlias(const QString &alias);
    void accept() override;

private:
    TqsRegCombo *m_alias = nullptr;
};

} // namespace skelmar
