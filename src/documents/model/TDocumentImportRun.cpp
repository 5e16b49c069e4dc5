/*
 * Imports files for a list of objects, one object after another. Run clears the results, applies
 * the rule to all files at once and passes each object to ImportObject, which picks its files,
 * reads its documents once and hands every file to ImportFile to be checked, stored and logged.
 * Counts and Lines are filled along the way, and Protocol joins them afterwards. A problem with
 * one file becomes a line; an exception ends the run and is kept in Error.
 */
#include "documents/model/TDocumentImportRun.h"

#include "core/TY_Resources.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// Backslashes become slashes first, since QFileInfo on Unix takes them for part of the name:
// "pics\B1.jpg" gives "B1.jpg" on every platform.
QString FileNameOf(const QString& File)
{
    QString path = File;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(path).fileName();
}

// completeBaseName cuts only the last suffix, so "B1_0.00-1.00.jpg" keeps its depths as
// "B1_0.00-1.00"; baseName would stop at "B1_0".
QString BaseNameOf(const QString& File)
{
    QString path = File;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(path).completeBaseName();
}

}  // namespace

TDocumentImportRun::TDocumentImportRun(TQuarvoDocumentStore& Store, TDocImportSettings Settings)
    : FStore(Store), FSettings(std::move(Settings))
{
}

void TDocumentImportRun::Line(const TDocImportTarget& Target, const QString& Message)
{
    Lines.append(Target.INVID + QStringLiteral(":--  ") + Target.DisplayName + QStringLiteral("  ----") +
                 Message);
}

void TDocumentImportRun::Run(const QList<TDocImportTarget>& Targets, const QStringList& Files)
{
    // A second Run on the same object starts from nothing; the callbacks stay as the caller set
    // them.
    Counts = TDocImportCounts();
    Lines.clear();
    Error = nullptr;
    Cancelled = false;
    try {
        // The rule runs once over every file; its results are grouped by
        // object once instead of one scan per object.
        QuarvoPtr<TYClass_DocImportDepths> results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
        // Without the option bit or without a rule the results stay empty, and each object is
        // looked up by its plain file name.
        const bool byRule = (FSettings.Options & dio_MultipleFiles) && FSettings.Rule;
        if (byRule) {
            results->ProcessExpression(Files, FSettings.Rule);
            for (const TDocImportRuleError& error : results->RuleErrors)
                Lines.append(GetResStringFmt(
                    21731, {error.FileName.isEmpty() ? FSettings.Rule->GetUserClassName() : error.FileName,
                            error.Message}));
        }
        // The lists hold plain pointers to the rule's results, so results has to outlive the loop
        // below.
        const auto byName = results->ResultsByObjectName();
        for (int i = 0; i < Targets.size(); ++i) {
            // Cancelling takes effect only between objects: what was stored before stays stored,
            // and Error stays null.
            if (Progress && !Progress(i, int(Targets.size()))) {
                Cancelled = true;
                break;
            }
            // The flag speaks for the whole run, not for this object: one match anywhere switches
            // the plain-name look-up off for all.
            ImportObject(Targets.at(i), Files, byName, byRule && results->Count() > 0);
        }
    } catch (...) {
        // Nothing thrown in the block above leaves Run, including what the callbacks throw, so a
        // caller has to look at Error.
        Error = std::current_exception();
    }
}

void TDocumentImportRun::ImportObject(const TDocImportTarget& Target, const QStringList& Files,
                                      const QHash<QString, QList<TYClass_DocImportDepth*>>& ByName,
                                      bool RuleMatched)
{
    const QString key = Target.Key.trimmed();
    // An empty key is passed over without a line in the protocol.
    if (key.isEmpty()) return;
    QList<QPair<QString, const TYClass_DocImportDepth*>> found;
    if (RuleMatched) {
        // An object the rule found nothing for gets an empty list here and ends in the "not found"
        // line below.
        for (const TYClass_DocImportDepth* result : ByName.value(DocImportObjectKey(key)))
            found.append({result->FileName(), result});
    } else {
        // Key "B1" and type "jpg" look for "B1.jpg" in any folder and in any case; the first hit
        // wins. The null result tells ImportFile that no rule data exists.
        const QString wanted = key + QLatin1Char('.') + FSettings.FileType;
        for (const QString& file : Files)
            if (FileNameOf(file).compare(wanted, Qt::CaseInsensitive) == 0) {
                found.append({file, nullptr});
                break;
            }
    }
    if (found.isEmpty()) {
        Line(Target, GetResStringFmt(2956, {key}));
        return;
    }
    // The owner's documents are read once for all its files.
    QuarvoPtr<TYClass_DocumentsOfObject> set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    // These three fields name the owner and have to be set before the read.
    set->LinkType = Target.LinkType;
    set->PRJID = Target.PRJID;
    set->INVID = Target.INVID;
    if (ReadDocuments)
        ReadDocuments(*set);
    else
        FStore.ReadDocumentsOfObject(*set, nullptr, nullptr);
    for (const auto& [file, result] : found)
        ImportFile(*set, Target, file, result);
    // Reached also when every file of the object only produced a line, but not when no file was
    // found or a store call threw.
    if (AfterObject) AfterObject(Target, *set);
}

void TDocumentImportRun::ImportFile(TYClass_DocumentsOfObject& Set, const TDocImportTarget& Target,
                                    const QString& File, const TYClass_DocImportDepth* Result)
{
    // An empty name gives the file's base name; an entered one is extended by the rule's result if
    // there is one ("Document" becomes "Document_0.00_1.00") and otherwise taken as it is.
    QString name = FSettings.DocumentName.trimmed();
    if (name.isEmpty())
        name = BaseNameOf(File);
    else if (Result)
        name = Result->GetDocumentName(name);

    TADCNewDocument document;
    document.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    TYClass_DocumentItem& item = *document.Item;
    const bool stored = FSettings.Options & dio_SaveAsFile;
    // Type and name have to be in the item before HasDocument compares them.
    item.SetADC_TYPE(FSettings.FileType);
    item.SetADC_NAME(name);
    item.SetADC_DESC(FSettings.Descriptor);
    item.SetADC_FILE(stored ? QString() : (LinkPath ? LinkPath(File) : File));
    item.SetADCLink_DatabaseName(FSettings.DatabaseName);
    item.SetADCLink_PRJID(Target.PRJID);
    item.SetADCLink_INVID(Target.INVID);
    if ((FSettings.Options & dio_Depth) && Result) {
        auto depth = std::make_unique<TADC_DepthInfo>();
        Result->DepthValue(QStringLiteral("DEPTHFROM"), depth->DepthTop);
        Result->DepthValue(QStringLiteral("DEPTHTO"), depth->DepthBottom);
        item.ADC_DepthInfo = std::move(depth);
    }

    // One look-up by name and type decides both "exists" and what a
    // replacement deletes.
    const QString folder = FSettings.FolderPath.trimmed();
    bool newer = false;
    qint32 existing = 0;
    const bool exists = Set.HasDocument(folder, item, true, newer, existing);
    // This comes before the file is touched, so a document already present counts as such even
    // when its file is gone.
    if (exists && !(FSettings.Options & dio_Overwrite)) {
        Line(Target, GetResStringFmt(3539, {name}));
        ++Counts.Present;
        return;
    }

    // The file can have gone since the folder was listed: a line, and the
    // run goes on.
    QString path = File;
    QFileInfo info(path);
    // Links are checked too: no link is made to a file that is not there.
    if (!info.isFile()) {
        Line(Target, FileNameOf(File) + QStringLiteral(": ") + GetResStringFmt(2956, {FileNameOf(File)}));
        return;
    }
    item.SetADC_DATETIME(ADC_DateTimeValue(info.lastModified()));
    if (stored) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            Line(Target, FileNameOf(File) + QStringLiteral(": ") + source.errorString());
            return;
        }
        item.SetData(source.readAll());
        // The recorded size is taken before ZipData, while the limit below is compared with the
        // data after it. Data of exactly the limit passes, and links are not measured.
        item.SetADC_SIZE(qint32(item.ADC_DATA()->Size()));
        if (FSettings.Options & dio_Zip) item.ZipData();
        if (FSettings.MaxSizeBytes > 0 && item.ADC_DATA()->Size() > FSettings.MaxSizeBytes) {
            Line(Target, GetResStringFmt(8329, {FormatByteSize(FSettings.MaxSizeBytes)}));
            ++Counts.SizeViolations;
            return;
        }
    }
    document.FolderPath.clear();
    // "Photos\Core" is put below the root node's name; if no node comes back, the folder path
    // stays empty.
    if (!folder.isEmpty()) {
        // The folders are made as user folders; the store files the node there.
        if (TYClass_DocumentStructureNode* node = Set.AddFullDocumentPath(
                Set.DocumentStructure()->RootNode()->NodeName() + QLatin1Char('\\') + folder))
            document.FolderPath = node->FullFolderName();
    }
    const bool replace = exists && existing != 0;
    if (replace) {
        FStore.ReplaceDocument(Set, document, existing);
    } else {
        std::vector<TADCNewDocument> documents;
        // The document is moved away here, so the protocol lines below use the separate name and
        // no longer the item.
        documents.push_back(std::move(document));
        FStore.AddDocuments(Set, documents);
    }
    // Committed: now the protocol.
    QString line = Target.INVID + QStringLiteral(":--  ") + Target.DisplayName + QLatin1Char('(') + name +
                   QStringLiteral(")  ----") + GetResString(1043);
    if (replace) line += QLatin1Char(' ') + GetResString(8326);
    Lines.append(line);
    ++Counts.Imported;
    if (replace) ++Counts.Replaced;
}

QStringList TDocumentImportRun::Protocol() const
{
    QStringList protocol;
    // A count of 0 gives no line; with all four at 0 the separator is dropped too and Lines stands
    // alone.
    auto summary = [&](quint32 ID, int Count) {
        if (Count > 0) protocol.append(GetResString(ID) + QStringLiteral(": ") + QString::number(Count));
    };
    summary(8337, Counts.Imported);
    summary(8338, Counts.Replaced);
    summary(8339, Counts.Present);
    summary(8340, Counts.SizeViolations);
    if (!protocol.isEmpty()) protocol.append(QString());
    return protocol + Lines;
}
