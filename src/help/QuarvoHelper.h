// The help system: the topic tree, the history and the open help package of
// the user language, the look-up of pages and the verified update of a
// package from the update server.
#pragma once

#include "help/QuarvoHelp.h"
#include "help/QuarvoHelpSignature.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

class QHelpEngineCore;
class QTemporaryDir;

// A Qt help package opened for reading: its namespace and its pages.
class TQuarvoHelpPackage {
public:
    // Null when the file is not a readable Qt help package (Error says why).
    static std::unique_ptr<TQuarvoHelpPackage> Open(const QString& FileName, QString* Error = nullptr);
    ~TQuarvoHelpPackage();

    const QString& FileName() const { return FFileName; }
    const QString& Namespace() const { return FNamespace; }
    // The file of the package's folder ("ENGLISH/H0000000056.html"); empty
    // when there is none.
    QByteArray FileData(const QString& Path) const;
    // The page paths the identifier names.
    QStringList DocumentsForIdentifier(const QString& Identifier) const;
    // Every HTML file of the package.
    QStringList Files() const;

private:
    TQuarvoHelpPackage() = default;
    QString FFileName;
    QString FNamespace;
    std::unique_ptr<QTemporaryDir> FCollectionDir;
    std::unique_ptr<QHelpEngineCore> FEngine;
};

// The plain texts of one package's pages for the full-text search.
struct TQuarvoHelpTextCache {
    QMutex Mutex;
    // Counts the changes of the open package: a worker whose package is no
    // longer the open one keeps its texts to itself.
    quint64 Generation = 0;
    QHash<qint32, QString> Texts;
};

class TY_QuarvoHelper {
public:
    // The help folder and the update settings of the configuration.
    TY_QuarvoHelper();
    // The help folder given (with or without a trailing separator).
    explicit TY_QuarvoHelper(const QString& HelpFolder);
    ~TY_QuarvoHelper();

    // The help folder, ending with "/"; empty when the help is not installed.
    const QString& HelpFolder() const { return FHelpFolder; }
    // "english", "german" or "russian" by the user language.
    static QString HelpLanguage();
    // The package file of the user language in the help folder.
    QString HelpPackageFileName() const;
    // Opens the package of the user language unless it is the one open.
    // Never fails: without a package the pages come from the folder.
    void CheckCurrentHelpZip();
    // Whether an update can be asked for: a server is set and a key known.
    bool CanUpdate() const;
    // Downloads the package of the user language with its signature,
    // verifies both and switches to it. False with the reason in Reason
    // when anything fails; the installed help is then unchanged.
    bool UpdateHelp(QString* Reason = nullptr);

    TY_QuarvoHelpRoot& HelpRoot() { return *FHelpRoot; }
    TY_QuarvoHelpHistory& HelpHistory() { return FHelpHistory; }
    // The open package; null when none is.
    const TQuarvoHelpPackage* HelpZip() const { return FHelpZip.get(); }
    const QString& HelpZipName() const { return FHelpZipName; }
    TQuarvoHelpTextCache& TextCache() { return *FTextCache; }
    // Shared with the searches running in workers.
    std::shared_ptr<TQuarvoHelpTextCache> SharedTextCache() const { return FTextCache; }

    // The update settings (the configuration's, or a test's).
    QString UpdateServer;
    // The base64 line of a public key accepted beside the program's own;
    // ignored in release builds.
    QString TestPublicKey;
    // Caps of a download, in bytes.
    qint64 MaxPackageBytes = 64ll * 1024 * 1024;

private:
    void Init(const QString& HelpFolder);
    bool Refuse(QString* Reason, quint32 MessageID, const QString& Argument = QString());
    // The accepted keys: the compiled-in one and, outside release builds,
    // the test key.
    QList<TQuarvoSigningKey> Keys() const;

    QString FHelpFolder;
    std::unique_ptr<TY_QuarvoHelpRoot> FHelpRoot;
    TY_QuarvoHelpHistory FHelpHistory;
    QString FHelpZipName;
    std::unique_ptr<TQuarvoHelpPackage> FHelpZip;
    std::shared_ptr<TQuarvoHelpTextCache> FTextCache;
};

// The full-text search of the open package in a worker: the page texts come
// from the package's text cache, or are read by the worker's own reader of
// the package file and kept there; the hits are the topic IDs in tree order.
// Without an open package the pages of the language folder are searched on
// the calling thread when the search starts (their reader lays out text
// documents, which belong to the GUI thread).
class TQuarvoHelpSearchTask {
public:
    TQuarvoHelpSearchTask();
    ~TQuarvoHelpSearchTask();
    TQuarvoHelpSearchTask(const TQuarvoHelpSearchTask&) = delete;
    TQuarvoHelpSearchTask& operator=(const TQuarvoHelpSearchTask&) = delete;

    // Starts a search of the reachable topics below From (a running one is
    // cancelled first).
    void Start(TY_QuarvoHelper& Helper, TY_QuarvoHelp& From, const QString& SearchBy);
    // Stops at the next page; the hits found so far are kept.
    void Cancel() { FCancel->store(true); }
    bool Running() const;
    // Waits for the end; the hits.
    QList<qint32> Wait();
    // The pages read so far.
    int Visited() const { return FVisited->load(); }

private:
    std::shared_ptr<std::atomic<bool>> FCancel = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> FVisited = std::make_shared<std::atomic<int>>(0);
    struct TRun;
    std::unique_ptr<TRun> FRun;
};

// The text of a package's HTML page as the full-text search reads it.
QString HelpPagePlainText(const QByteArray& Html);

// The program's help system; null before CreateHelpSystem and after
// FreeHelpSystem.
TY_QuarvoHelper* HelpSystem();
void CreateHelpSystem();
// Installs the help system made elsewhere (the tests'); null frees it.
void SetHelpSystem(std::unique_ptr<TY_QuarvoHelper> Helper);
void FreeHelpSystem();
