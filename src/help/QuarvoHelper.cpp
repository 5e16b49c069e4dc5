/*
 * Keeps the help package of the current language open and replaces it with a signed one from the
 * update server. TQuarvoHelpPackage reads one Qt help file; TY_QuarvoHelper owns the topic tree,
 * the open package and the text cache, and the functions at the end hold the one global helper.
 * CheckCurrentHelpZip compares the expected file name with the open one, so a change of language
 * takes effect when it is called. UpdateHelp goes from the download through signature, signed
 * comment and trial opening to the exchange of the files; a refusal before the exchange leaves the
 * installed files untouched.
 */
#include "help/QuarvoHelper.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "help/QuarvoHelpSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The program's own key for help packages, set by the release build
// (QUARVO_HELP_PUBLIC_KEY, the base64 line of a minisign public key); without
// one no downloaded package is accepted.
#ifdef QUARVO_HELP_PUBLIC_KEY
const char kProgramKey[] = QUARVO_HELP_PUBLIC_KEY;
#else
const char kProgramKey[] = "";
#endif

// The help-authoring marker: a help folder holding it is where pages are
// written, and an update there would overwrite the author's work.
const char kAuthoringMarker[] = ".authoring";
// Bounds both the signature that is downloaded and the installed one that is read back.
const qint64 kMaxSignatureBytes = 4096;

// The pointer is made on first use, so it does not depend on the order in which other files set up
// their globals. It is handed out by reference for the functions below to replace or clear it.
std::unique_ptr<TY_QuarvoHelper>& GlobalHelper()
{
    static std::unique_ptr<TY_QuarvoHelper> helper;
    return helper;
}

// The folder name in capitals serves twice: for the pages inside a package and for the loose pages
// in the help folder.
QString LanguageFolderOf(const QString& Language)
{
    return Language.toUpper();
}

// Removes the loose pages of a language folder: only files named like a
// page, never through a symbolic link; the folder goes when it is then empty.
void RemoveLanguagePages(const QString& Folder)
{
    const QFileInfo folder(QDir::cleanPath(Folder));
    // A folder that is itself a link is left alone, so pages in the place it points to are not
    // deleted.
    if (!folder.exists() || folder.isSymLink() || !folder.isDir()) return;
    // H, exactly ten digits and RTF in any case, such as H0000000056.RTF. Files under other names
    // stay.
    static const QRegularExpression page(QStringLiteral("^H[0-9]{10}\\.RTF$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QDir dir(folder.filePath());
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // QDir::System also lists broken links and special files. They are passed over and keep
        // the folder from being empty.
        if (f.isSymLink() || !f.isFile()) continue;
        if (page.match(f.fileName()).hasMatch()) QFile::remove(f.filePath());
    }
    // rmdir removes only an empty folder. It fails when other files are left, and that is
    // accepted, so the result is not looked at.
    dir.rmdir(folder.filePath());
}

}  // namespace

// --- TQuarvoHelpPackage -----------------------------------------------------

std::unique_ptr<TQuarvoHelpPackage> TQuarvoHelpPackage::Open(const QString& FileName, QString* Error)
{
    // Error may be null; the caller then learns of the failure only from the null pointer.
    const auto fail = [&](const QString& what) {
        if (Error) *Error = what;
        return std::unique_ptr<TQuarvoHelpPackage>();
    };
    if (!QFileInfo(FileName).isFile()) return fail(QStringLiteral("no such file"));
    // Reads the namespace straight from the file, before a collection is created for it. The
    // namespace is needed later to form the addresses of the pages.
    const QString ns = QHelpEngineCore::namespaceName(FileName);
    if (ns.isEmpty()) return fail(QStringLiteral("not a Qt help file"));
    std::unique_ptr<TQuarvoHelpPackage> p(new TQuarvoHelpPackage);
    p->FFileName = FileName;
    p->FNamespace = ns;
    // The collection is the package's own, in a private folder: the help
    // folder is not written and no other program's collection is read.
    p->FCollectionDir = std::make_unique<QTemporaryDir>();
    if (!p->FCollectionDir->isValid()) return fail(QStringLiteral("no temporary folder"));
    p->FEngine = std::make_unique<QHelpEngineCore>(p->FCollectionDir->filePath(QStringLiteral("help.qhc")));
    // Registering the package writes into the collection, so it must not be read-only.
    p->FEngine->setReadOnly(false);
    p->FEngine->setAutoSaveFilter(false);
    if (!p->FEngine->setupData() || !p->FEngine->registerDocumentation(FileName))
        return fail(p->FEngine->error().isEmpty() ? QStringLiteral("not a Qt help file")
                                                  : p->FEngine->error());
    return p;
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TQuarvoHelpPackage::~TQuarvoHelpPackage() = default;

// Path is relative to the virtual folder, for instance ENGLISH/H0000000001.html. The namespace
// becomes the host of the address. Empty data means that the package has no such page, which
// UpdateHelp relies on.
QByteArray TQuarvoHelpPackage::FileData(const QString& Path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(FNamespace);
    url.setPath(QLatin1Char('/') + QLatin1String(HelpVirtualFolder) + QLatin1Char('/') + Path);
    return FEngine->fileData(url);
}

QStringList TQuarvoHelpPackage::DocumentsForIdentifier(const QString& Identifier) const
{
    QStringList paths;
    const QString prefix = QLatin1Char('/') + QLatin1String(HelpVirtualFolder) + QLatin1Char('/');
    for (const QHelpLink& link : FEngine->documentsForIdentifier(Identifier)) {
        QString path = link.url.path();
        // The virtual folder is cut off, so the result can be passed to FileData as it is. Links
        // to another namespace are left out.
        if (link.url.host() == FNamespace && path.startsWith(prefix)) paths.append(path.mid(prefix.size()));
    }
    return paths;
}

QStringList TQuarvoHelpPackage::Files() const
{
    QStringList paths;
    const QString prefix = QLatin1Char('/') + QLatin1String(HelpVirtualFolder) + QLatin1Char('/');
    // Asks for the extension html only, so the list holds pages and no other files of the package.
    for (const QUrl& url : FEngine->files(FNamespace, QString(), QStringLiteral("html")))
        if (url.path().startsWith(prefix)) paths.append(url.path().mid(prefix.size()));
    return paths;
}

// --- TY_QuarvoHelper ---------------------------------------------------------

TY_QuarvoHelper::TY_QuarvoHelper()
{
    // Without a configuration the folder is empty: no package is opened and CanUpdate answers
    // false.
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (config) {
        UpdateServer = config->HelpUpdateServer;
        TestPublicKey = config->HelpUpdateTestKey;
    }
    Init(config ? config->LocalRTFFolder : QString());
}

// Does not read the configuration, so server and test key keep their initial values until the
// caller sets them.
TY_QuarvoHelper::TY_QuarvoHelper(const QString& HelpFolder)
{
    Init(HelpFolder);
}

TY_QuarvoHelper::~TY_QuarvoHelper() = default;

void TY_QuarvoHelper::Init(const QString& HelpFolder)
{
    FHelpFolder = HelpFolder;
    // File names are appended directly to the folder, so it must end in a slash. An empty folder
    // stays empty, since that is the sign for no help folder; a slash would turn it into the root
    // of the file system.
    if (!FHelpFolder.isEmpty() && !FHelpFolder.endsWith(QLatin1Char('/'))) FHelpFolder += QLatin1Char('/');
    FHelpRoot = std::make_unique<TY_QuarvoHelpRoot>();
    // Has to exist before CheckCurrentHelpZip, which locks the cache's mutex.
    FTextCache = std::make_shared<TQuarvoHelpTextCache>();
    CheckCurrentHelpZip();
}

QString TY_QuarvoHelper::HelpLanguage()
{
    // Every language other than German and Russian gets the English help.
    switch (CurrentResourceLanguage()) {
    case ystr_german: return QStringLiteral("german");
    case ystr_russian: return QStringLiteral("russian");
    default: return QStringLiteral("english");
    }
}

QString TY_QuarvoHelper::HelpPackageFileName() const
{
    return FHelpFolder.isEmpty() ? QString() : FHelpFolder + HelpLanguage() + QStringLiteral(".qch");
}

void TY_QuarvoHelper::CheckCurrentHelpZip()
{
    const QString name = HelpPackageFileName();
    // An unchanged name ends the check, so a file replaced under the same name is not noticed by
    // itself; UpdateHelp clears FHelpZipName for that reason. After a failed opening the name is
    // empty, and the next call tries again.
    if (!name.isEmpty() && name == FHelpZipName) return;
    FHelpZipName.clear();
    FHelpZip.reset();
    {
        // The texts belong to the package just closed. Clearing them and raising Generation under
        // one lock means that nobody holding the mutex sees the new count with the old texts.
        QMutexLocker lock(&FTextCache->Mutex);
        FTextCache->Texts.clear();
        ++FTextCache->Generation;
    }
    if (name.isEmpty()) return;
    std::unique_ptr<TQuarvoHelpPackage> package = TQuarvoHelpPackage::Open(name);
    if (!package) return;
    FHelpZip = std::move(package);
    FHelpZipName = name;
}

QList<TQuarvoSigningKey> TY_QuarvoHelper::Keys() const
{
    QList<TQuarvoSigningKey> keys;
    // A text that yields no key is left out, so the list can be empty, and CanUpdate is then
    // false.
    if (const auto key = TQuarvoSigningKey::FromBase64(QString::fromLatin1(kProgramKey))) keys.append(*key);
#ifndef NDEBUG
    // The key from the configuration counts only in builds without NDEBUG.
    if (const auto key = TQuarvoSigningKey::FromBase64(TestPublicKey)) keys.append(*key);
#endif
    return keys;
}

bool TY_QuarvoHelper::CanUpdate() const
{
    return !UpdateServer.isEmpty() && !FHelpFolder.isEmpty() && !Keys().isEmpty();
}

// Returns false in every case, so that a caller can give the reason and leave in one statement. An
// empty Argument selects the plain message without a placeholder.
bool TY_QuarvoHelper::Refuse(QString* Reason, quint32 MessageID, const QString& Argument)
{
    if (Reason)
        *Reason = Argument.isEmpty() ? GetResString(MessageID) : GetResStringFmt(MessageID, {Argument});
    return false;
}

bool TY_QuarvoHelper::UpdateHelp(QString* Reason)
{
    if (!CanUpdate()) return Refuse(Reason, 40901);
    // Checked before any transfer, so an author's folder costs no download.
    if (QFileInfo::exists(FHelpFolder + QLatin1String(kAuthoringMarker))) return Refuse(Reason, 40915);
    const QString language = HelpLanguage();
    QString base = UpdateServer;
    // Drops all slashes at the end, so that the address gets exactly one before "help" however the
    // server was entered.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString url = base + QStringLiteral("/help/90/") + language + QStringLiteral(".qch");

    // Both files into memory: nothing is written before they are verified.
    TQuarvoStream package;
    TQuarvoStream signature;
    {
        // The package under the progress window "Online update", whose cancel
        // button ends the transfer; a failed transfer raises there and is a
        // refusal here.
        TQuarvoHTTP http;
        // The limit must be set before the transfer starts. The same object is used for the
        // signature afterwards, with a much smaller limit.
        http.HTTPHelper().SetMaxBodyBytes(MaxPackageBytes);
        bool received = false;
        // The transfer's own message goes with the refusal: "could not be
        // downloaded" alone does not tell a wrong address from a server
        // that is down.
        QString transfer;
        try {
            received = http.Get(2387, url, &package);
        } catch (const EPlatformError& e) {
            received = false;
            transfer = e.Message();
        } catch (...) {
            received = false;
        }
        // Asked before the general failure, because a body that is too large also counts as not
        // received and would otherwise get the less exact message.
        if (!received && http.HTTPHelper().BodyTooLarge()) return Refuse(Reason, 40913);
        if (!received) {
            // Called here for its text only; the message of the transfer is then added on a line
            // of its own.
            Refuse(Reason, 40902);
            if (Reason && !transfer.isEmpty()) *Reason += QLatin1Char('\n') + transfer;
            return false;
        }
        http.HTTPHelper().SetMaxBodyBytes(kMaxSignatureBytes);
        try {
            received = http.GetSilent(2387, url + QStringLiteral(".minisig"), &signature);
        } catch (...) {
            received = false;
        }
        if (!received) return Refuse(Reason, 40903);
    }

    QString comment;
    // The starting value is a refusal, so an empty list of keys can't end as Valid.
    TQuarvoSignatureCheck check = TQuarvoSignatureCheck::OtherKey;
    for (const TQuarvoSigningKey& key : Keys()) {
        check = CheckQuarvoSignature(package.Bytes(), signature.Bytes(), key, comment);
        // Only OtherKey leads on to the next key. Any other result comes from the matching key or
        // from a malformed signature, and another key would not change it.
        if (check != TQuarvoSignatureCheck::OtherKey) break;
    }
    switch (check) {
    case TQuarvoSignatureCheck::Valid: break;
    case TQuarvoSignatureCheck::Malformed: return Refuse(Reason, 40903);
    case TQuarvoSignatureCheck::OtherKey: return Refuse(Reason, 40904);
    case TQuarvoSignatureCheck::FileMismatch: return Refuse(Reason, 40905);
    case TQuarvoSignatureCheck::CommentAltered: return Refuse(Reason, 40906);
    }
    // The signature alone does not tell what the file is for. The comment signed with it must name
    // a help package of format 1 in the language asked for, so a genuine German package is refused
    // for English.
    const TQuarvoHelpPackageComment signedAs = TQuarvoHelpPackageComment::Parse(comment);
    if (signedAs.Package != QLatin1String("help") || signedAs.Format != 1) return Refuse(Reason, 40907);
    if (signedAs.Language != language) return Refuse(Reason, 40908);
    const QString target = HelpPackageFileName();
    const QString signatureFile = target + QStringLiteral(".minisig");
    // Stays -1 when there is no signature file or no comment line in it; any sequence from 0 on is
    // then accepted.
    qint64 installed = -1;
    {
        QFile old(signatureFile);
        if (old.size() <= kMaxSignatureBytes && old.open(QIODevice::ReadOnly)) {
            const QByteArray text = old.readAll();
            // The line of its own, not the end of "untrusted comment: ".
            static const QByteArray line = "\ntrusted comment: ";
            const qsizetype at = text.indexOf(line);
            if (at >= 0) {
                const qsizetype from = at + line.size();
                // Without a line break after the comment, end is negative and mid with -1 takes
                // the rest of the text.
                const qsizetype end = text.indexOf('\n', from);
                installed = TQuarvoHelpPackageComment::Parse(
                                QString::fromUtf8(text.mid(from, end < 0 ? -1 : end - from)))
                                .Sequence;
            }
        }
    }
    // An equal sequence passes, so the same package can be installed again. With 7 installed, 7
    // and 8 are accepted and 6 is refused.
    if (signedAs.Sequence < 0 || signedAs.Sequence < installed) return Refuse(Reason, 40909);

    // The package opened from a private copy before it replaces anything.
    QTemporaryDir work;
    if (!work.isValid()) return Refuse(Reason, 40914, QDir::tempPath());
    const QString copy = work.filePath(language + QStringLiteral(".qch"));
    {
        // The block closes the file, and so writes out its buffer, before the copy is opened as a
        // package.
        QFile f(copy);
        if (!f.open(QIODevice::WriteOnly) || f.write(package.Bytes()) != package.Size())
            return Refuse(Reason, 40914, copy);
    }
    {
        // The trial package lives only in this block, so its engine has let go of the copy before
        // the temporary folder is removed.
        std::unique_ptr<TQuarvoHelpPackage> opened = TQuarvoHelpPackage::Open(copy);
        if (!opened) return Refuse(Reason, 40910);
        if (opened->Namespace() != HelpNamespace(language)) return Refuse(Reason, 40911);
        const QString folder = LanguageFolderOf(language) + QLatin1Char('/');
        const QStringList files = opened->Files();
        const QSet<QString> present(files.cbegin(), files.cend());
        bool complete = true;
        // Every topic of the tree needs its page, the invisible ones included. Pages of topics
        // that this program does not know do no harm.
        HelpRoot().ForEach([&](TY_QuarvoHelp* t) {
            complete = complete && present.contains(folder + HelpPageBaseName(t->HelpClassID) + ".html");
        });
        // Being listed is not enough for the root page: its data must be readable and not empty.
        if (opened->FileData(folder + HelpPageBaseName(TY_QuarvoHelpRoot::RootID) + ".html").isEmpty())
            return Refuse(Reason, 40912);
        if (!complete) return Refuse(Reason, 40912);
    }

    // Closed first, so that no reader holds the old file while it is replaced.
    FHelpZip.reset();
    // The cleared name also makes CheckCurrentHelpZip open the package again below, although the
    // file name is the same as before.
    FHelpZipName.clear();
    if (!QDir().mkpath(FHelpFolder)) {
        // The old package was closed above, so each failure from here on opens what lies in the
        // folder again before it returns.
        CheckCurrentHelpZip();
        return Refuse(Reason, 40914, FHelpFolder);
    }
    // The package goes first, so the signature with the new sequence is stored only after the
    // package it belongs to.
    for (const auto& [name, bytes] :
         {std::pair{target, package.Bytes()}, std::pair{signatureFile, signature.Bytes()}}) {
        // QSaveFile writes to a temporary file and renames it on commit, so a broken write leaves
        // the old file under its name.
        QSaveFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
            CheckCurrentHelpZip();
            return Refuse(Reason, 40914, name);
        }
    }
    CheckCurrentHelpZip();
    if (!FHelpZip) return Refuse(Reason, 40910);
    // Only now that the new package opened are the loose pages of the
    // language gone.
    RemoveLanguagePages(FHelpFolder + LanguageFolderOf(language));
    return true;
}

// Null before a helper is created or set and after FreeHelpSystem. The caller does not own the
// pointer, and it ends with the helper.
TY_QuarvoHelper* HelpSystem()
{
    return GlobalHelper().get();
}

// The constructor reads the configuration at this point, so that must be loaded first. A helper
// already present is destroyed once the new one is built.
void CreateHelpSystem()
{
    GlobalHelper() = std::make_unique<TY_QuarvoHelper>();
}

// Takes ownership and destroys the previous helper; a null pointer leaves the program without a
// help system.
void SetHelpSystem(std::unique_ptr<TY_QuarvoHelper> Helper)
{
    GlobalHelper() = std::move(Helper);
}

// Destroys the helper now instead of at the end of the program, and with it the open package and
// its temporary collection.
void FreeHelpSystem()
{
    GlobalHelper().reset();
}
