/*
 * Exports publication objects as XML files or as entries of one zip archive, driven by a chosen
 * template. Execute checks the folder, prepares a copy of the template and goes through the
 * query's objects or the single one. For each object, ExportObject copies the prepared template,
 * loads the data, runs the transformation and passes the document to WriteDocument, which has
 * PostProcess make the bytes and then stores them. Failures of an object are counted, logged and
 * reported through the callbacks while the run goes on. The options supply the folder, the target
 * and the file names shared by the log and the archive.
 */
#include "model/xmlexport/TYClass_PublicationMethodExportXML.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/xmlexport/TQuarvoXmlExportZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_XML_ExportOptionsFile)
QUARVO_ITEMS_IMPL(TYClass_XML_ExportOptionsFile)
QUARVO_CLASS_IMPL(TYClass_XML_ExportTargetOptions)
QUARVO_ITEMS_IMPL(TYClass_XML_ExportTargetOptions)
QUARVO_CLASS_IMPL(TYClass_XML_ExportLogOptions)
QUARVO_ITEMS_IMPL(TYClass_XML_ExportLogOptions)
QUARVO_CLASS_IMPL(TYClass_XML_ExportOptions)
QUARVO_ITEMS_IMPL(TYClass_XML_ExportOptions)
QUARVO_CLASS_IMPL(TYClass_PublicationMethodExportXML)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethodExportXML)

namespace {

// The image of a row written without errors.
constexpr int kImageExported = 364;

// An empty folder stays empty, because adding the slash would turn it into the root folder. A
// folder ending in "/" or "\" is returned as it is, so "C:\Data\" gets no second delimiter.
QString WithDelimiter(const QString& Folder)
{
    if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')) || Folder.endsWith(QLatin1Char('\\')))
        return Folder;
    return Folder + QLatin1Char('/');
}

}  // namespace

// ---- The options ---------------------------------------------------------------------------

void TYClass_XML_ExportOptionsFile::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default is set only when InitItems reports the item as created, so a value that is
    // already there is not overwritten.
    if (created.Created(QIdent::OverrideExisting)) SetOverrideExisting(true);
}

void TYClass_XML_ExportTargetOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_ExportLogOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::WriteLog)) SetWriteLog(true);
}

void TYClass_XML_ExportOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::ExportFolder)) {
        if (TYClass_QuarvoConfig* config = QuarvoConfig()) {
            const QString folder =
                WithDelimiter(config->ConfigSystem()->ProgramDataFolder()) + QStringLiteral("Export");
            // The default folder is proposed only when it exists; otherwise ExportFolder keeps its
            // value and ExportFolderOK decides later.
            if (QFileInfo(folder).isDir()) SetExportFolder(folder);
        }
    }
}

bool TYClass_XML_ExportOptions::ExportFolderOK() const
{
    return !ExportFolder().isEmpty() && QFileInfo(ExportFolder()).isDir();
}

QString TYClass_XML_ExportOptions::FolderWithDelimiter() const
{
    return WithDelimiter(ExportFolder());
}

QString TYClass_XML_ExportOptions::BaseName()
{
    // The time stamp is taken once and kept in FBaseName, so the log and the archive get the same
    // name although they are asked for at different moments. Dots stand between the hours, minutes
    // and seconds because Windows allows no colon in a file name: 14:05:09 becomes "(14.05.09)".
    if (FBaseName.isEmpty()) {
        const QDateTime now = Clock ? Clock() : QDateTime::currentDateTime();
        FBaseName = FolderWithDelimiter() + GetResString(5830) + QLatin1Char('_') +
                    now.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
                    now.time().toString(QStringLiteral("hh.mm.ss")) + QLatin1Char(')');
    }
    return FBaseName;
}

QString TYClass_XML_ExportOptions::ExportLogFileName()
{
    return BaseName() + QStringLiteral(".log");
}

QString TYClass_XML_ExportOptions::ExportZipFileName()
{
    return BaseName() + QStringLiteral(".zip");
}

// False only when single files are written, the file exists and overwriting is off. For a zip
// target the name just becomes an entry, so a file of that name in the folder is no obstacle.
bool TYClass_XML_ExportOptions::CanWriteFile(const QString& AName) const
{
    return !(ExportTarget() == xmlET_File && QFileInfo::exists(AName) && !OverrideExisting());
}

// ---- The method ----------------------------------------------------------------------------

struct TYClass_PublicationMethodExportXML::TSheet {
    // The time stamp of the file when it was compiled; StyleSheetFor compiles again when it
    // differs. Sheet stays null when the compilation failed.
    QDateTime Modified;
    std::unique_ptr<TQuarvoXslStyleSheet> Sheet;
};

struct TYClass_PublicationMethodExportXML::TZip {
    TQuarvoXmlExportZip Archive;
};

void TYClass_PublicationMethodExportXML::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PublicationMethodExportXML::InitRuntime()
{
    inherited::InitRuntime();
    // The collection is created even without a configuration or template file, so the other
    // methods then find no matching template rather than no collection.
    FTemplateColl = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    if (TYClass_QuarvoConfig* config = QuarvoConfig()) {
        const QString file = config->ConfigSystem()->XMLTemplateFile();
        if (QFileInfo::exists(file)) FTemplateColl->LoadQuarvoClassFromFile(file, true);
    }
}

void TYClass_PublicationMethodExportXML::DoneRuntime()
{
    // The archive, the compiled sheets and the templates are released before the base class ends
    // its own runtime part.
    FZip.reset();
    FSheets.clear();
    FTemplateColl.reset();
    inherited::DoneRuntime();
}

QString TYClass_PublicationMethodExportXML::GetUserClassName() const
{
    return GetResString(5703);
}

void TYClass_PublicationMethodExportXML::InitMethod()
{
    // Without a YOMClass the mode falls back to em_Query, and QueryExport then returns at once.
    inherited::InitMethod();
    ExportMode = YOMClass && YOMClass->PublicationNodeClassID() == QuarvoPublicationNode_Object
                     ? em_singleObject
                     : em_Query;
}

bool TYClass_PublicationMethodExportXML::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Only the check of this object itself is handled here; other classes go to the base class. In
    // automation mode the check also writes the parameters into the options, which must happen
    // before the template and the folder are tested below.
    if (AClass != this) return inherited::ClassIsValid(AClass, ValidInfo);
    TYClass_XML_ExportOptions& options = *ExportOptions();
    if (InAutomationMode()) {
        AutoStart = true;
        for (const QString& line : GetAutomationParams().split(QLatin1Char('\n'))) {
            // Splits at the first "=", so "ExportFolder=/data/a=b" gives the value "/data/a=b".
            // Lines without "=" or with nothing before it are skipped, and keys other than the two
            // below have no effect.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq <= 0) continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            if (key.compare(QLatin1String("Template"), Qt::CaseInsensitive) == 0)
                options.SetTemplateName(value);
            if (key.compare(QLatin1String("ExportFolder"), Qt::CaseInsensitive) == 0)
                options.SetExportFolder(value);
        }
    }
    if (!GetCurrentTemplate()) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage = GetResStringFmt(8283, {options.TemplateName()});
        return false;
    }
    if (!options.ExportFolderOK()) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage = GetResStringFmt(8212, {options.ExportFolder()});
        return false;
    }
    return true;
}

bool TYClass_PublicationMethodExportXML::GetExecuteEnabled() const
{
    return !ExportRunning && FTemplateColl && GetCurrentTemplate() && ExportOptions()->ExportFolderOK();
}

TYClass_XML_Document* TYClass_PublicationMethodExportXML::GetCurrentTemplate() const
{
    if (!FTemplateColl) return nullptr;
    const QString name = ExportOptions()->TemplateName();
    TYClass_XML_Documents* docs = FTemplateColl->GetXML_Documents();
    // The display name must match exactly, case included. With duplicate names the first document
    // wins, and the result still belongs to the collection.
    for (int i = 0; i < docs->Count(); ++i)
        if (docs->Document(i)->DisplayName() == name) return docs->Document(i);
    return nullptr;
}

void TYClass_PublicationMethodExportXML::SaveTemplateCollection()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!FTemplateColl || !config) return;
    const QString file = config->ConfigSystem()->XMLTemplateFile();
    ForceFileDirectory(file);
    FTemplateColl->SaveQuarvoClassToFile(file);
}

void TYClass_PublicationMethodExportXML::Execute()
{
    // A cancelled method or an unknown template ends the run silently, before counters, log or
    // files are touched.
    if (Cancel) return;
    TYClass_XML_Document* current = GetCurrentTemplate();
    if (!current) return;
    TYClass_XML_ExportOptions& options = *ExportOptions();
    FFailedCount = 0;
    FHadErrors = false;
    CurrentExportCount = 0;
    StartTime = Now();
    // Nothing is written into a folder that cannot take files: the run
    // stops before the first object.
    const QFileInfo folder(options.ExportFolder());
    if (options.ExportFolder().isEmpty() || !folder.isDir() || !folder.isWritable()) {
        if (OnCanNotWriteFile) OnCanNotWriteFile(options.ExportFolder());
        return;
    }
    // The log is created before the first object, since LogFailure and the closing line only
    // append to it.
    if (options.WriteLog()) CreateEmptyFile(options.ExportLogFileName());
    // The run works on a copy, so that cleaning the template for the run
    // never takes settings from the configuration a later save writes.
    QuarvoPtr<TYClass_XML_Document> run = Downcast<TYClass_XML_Document>(current->CreateCopy());
    // Preparing happens once, on the run's copy; ExportObject then copies this prepared document
    // for each object.
    run->PrepareDocument(true, Database);
    run->GetRootNode()->OptimizeMemory();
    // The archive is closed also when a run ends by an exception.
    struct TZipCloser {
        // After a normal end CloseZip has already emptied FZip and this does nothing. When an
        // exception leaves the run, the reset destroys the archive object, whose destructor
        // discards what was not yet written.
        TYClass_PublicationMethodExportXML& M;
        ~TZipCloser() { M.FZip.reset(); }
    } zipCloser{*this};
    if (ExportMode == em_Query)
        QueryExport(*run);
    else
        SingleObjectExport(*run);
    // The archive is written here, outside the handling of single objects: a failure leaves
    // Execute as an exception, and the closing line of the log is not reached.
    CloseZip();
    if (options.WriteLog() && !FHadErrors) AppendLineToFile(options.ExportLogFileName(), GetResString(8441));
}

QString TYClass_PublicationMethodExportXML::ObjectFileName(const TYClass_XML_Document& T,
                                                           const QString& AName) const
{
    // Only the name goes through MakeValidFileName; the folder is put in front unchanged.
    return ExportOptions()->FolderWithDelimiter() + MakeValidFileName(AName) + QLatin1Char('.') +
           T.DefaultFileExtension();
}

void TYClass_PublicationMethodExportXML::QueryExport(TYClass_XML_Document& T)
{
    if (!YOMClass) return;
    // The query must have run before its children are counted; an empty result is raised as an
    // error and not treated as a finished export.
    YOMClass->ExecutedObjectQueryNeeded();
    const int count = YOMClass->PublicationChildCount();
    if (count <= 0) throw EQuarvoError::CreateResFmt(8297, {YOMClass->PublicationCaption()});
    if (CancelRequested()) return;
    FLastEstimateSeconds = 0;
    FObjectsToWrite = count;
    // The end of the progress is sent however the loop ends.
    TQuarvoExportProgressScope progress(*this, count);
    for (int i = 0; i < count && !CancelRequested(); ++i) {
        IQuarvoPublicationNode* object = YOMClass->PublicationChild(i);
        if (!object) continue;
        const QString name = object->PublicationCaption();
        // The position keeps objects with the same caption apart: a third child "Oak" becomes "Oak
        // (3)" plus the extension. The row number given to ExportObject stays zero-based, here 2.
        const QString file =
            ObjectFileName(T, name + QStringLiteral(" (") + QString::number(i + 1) + QLatin1Char(')'));
        if (ExportOptions()->CanWriteFile(file)) {
            progress.Step(i, FObjectsToWrite, name);
            ExportObject(T, file, i, *object, name);
        } else {
            // A skipped object lowers the total used by the progress and the time estimate: of 10
            // objects with 2 skipped, 8 remain.
            FObjectsToWrite = std::max(0, FObjectsToWrite - 1);
            if (OnCanNotWriteFile) OnCanNotWriteFile(name);
        }
    }
}

void TYClass_PublicationMethodExportXML::SingleObjectExport(TYClass_XML_Document& T)
{
    if (!YOMClass) return;
    const QString name = YOMClass->PublicationCaption();
    FObjectsToWrite = 1;
    FLastEstimateSeconds = 0;
    const QString file = ObjectFileName(T, name);
    if (!ExportOptions()->CanWriteFile(file)) {
        if (OnCanNotWriteFile) OnCanNotWriteFile(name);
        return;
    }
    if (OnProgressTextMessage) OnProgressTextMessage(1, name);
    ExportObject(T, file, 0, *YOMClass, name);
}

void TYClass_PublicationMethodExportXML::LoadObject(TYClass_XML_Document& D, const QString& APrjID,
                                                    qint32 ALocID)
{
    // An ObjectLoader that is set replaces the installed loader completely.
    if (ObjectLoader) {
        ObjectLoader(D, Database, APrjID, ALocID);
        return;
    }
    XmlExportLoadObject(D, Database, APrjID, ALocID);
}

void XmlExportLoadObject(TYClass_XML_Document& ADocument, TYClass_Database* ADatabase, const QString& APrjID,
                         qint32 ALocID)
{
    // Fills the document's LocObj through the installed loader, limited to the document's
    // TabsetToLoad. Without a loader it raises, which ExportObject records as a failure of that
    // object.
    IQuarvoObjectLoader* loader = QuarvoObjectLoader();
    if (!loader) throw EQuarvoError::CreateStr(QStringLiteral("No object loader is installed."));
    loader->LoadQuarvoObject(*ADocument.LocObj(), ADatabase, APrjID, quint32(ALocID), ADocument.TabsetToLoad,
                             TLTO_TabSet(), 0, QString());
}

void TYClass_PublicationMethodExportXML::ExportObject(TYClass_XML_Document& T, const QString& AFileName,
                                                      int ARowNumber, IQuarvoPublicationNode& AObject,
                                                      const QString& AName)
{
    bool rowShown = false;
    try {
        // Each object gets its own copy, so data and errors of one object do not reach the next
        // and the template T stays as prepared.
        QuarvoPtr<TYClass_XML_Document> doc = Downcast<TYClass_XML_Document>(T.CreateCopy());
        doc->OutFileName = AFileName;
        LoadObject(*doc, AObject.PRJ_ID(), AObject.LOC_ID());
        if (OnSingleItemStart) OnSingleItemStart(AName);
        // Remembers that the row was announced. When loading fails, the handler below announces it
        // first, so that the error has a row to belong to.
        rowShown = true;
        doc->RowNumber = ARowNumber;
        doc->RunTransformation();
        WriteDocument(*doc, AFileName);
    } catch (...) {
        // One object that fails does not end the run: it is named in the
        // log and in the list, and counted.
        ++FFailedCount;
        FHadErrors = true;
        auto lines = std::make_unique<QStringList>();
        lines->append(QStringLiteral("PRJ_ID=") + AObject.PRJ_ID());
        lines->append(QStringLiteral("LOCID=") + QString::number(AObject.LOC_ID()));
        QStringList messages;
        GetQuarvoErrorLines(std::current_exception(), messages);
        lines->append(messages);
        // The log must be written before the lines are moved into the callback, which takes
        // ownership of them.
        LogFailure(AFileName, *lines);
        if (!rowShown && OnSingleItemStart) OnSingleItemStart(AName);
        if (OnProgressEventErrorDoc) OnProgressEventErrorDoc(ARowNumber, std::move(lines));
    }
}

void TYClass_PublicationMethodExportXML::LogFailure(const QString& AFileName, const QStringList& ALines)
{
    TYClass_XML_ExportOptions& options = *ExportOptions();
    if (!options.WriteLog()) return;
    // The file name without folder and last extension heads the block: "Oak 1.2 (3).xml" gives
    // "[Oak 1.2 (3)]".
    QStringList text{QLatin1Char('[') + QFileInfo(AFileName).completeBaseName() + QLatin1Char(']')};
    text.append(ALines);
    AppendLineToFile(options.ExportLogFileName(), text.join(QStringLiteral("\r\n")));
}

void TYClass_PublicationMethodExportXML::WriteDocument(TYClass_XML_Document& D, const QString& AFileName)
{
    ++CurrentExportCount;
    const qint64 elapsed = StartTime.secsTo(Now());
    // The estimate is refreshed only when the whole seconds have changed, so quick objects do not
    // flood the callback. With 10 s elapsed, 20 objects and a count of 4, the total is 10 * 20 / 5
    // = 40 and 30 s remain. At the tenth of 10 objects after 22 s the total is 20, less than the
    // elapsed time, so the result is held at 0.
    if (elapsed != FLastEstimateSeconds) {
        const qint64 total =
            qint64(std::nearbyint(double(elapsed) * FObjectsToWrite / double(CurrentExportCount + 1)));
        const qint64 remaining = std::max<qint64>(0, total - elapsed);
        if (OnProgressTextMessage)
            OnProgressTextMessage(2, GetResStringColon(8282) + QLatin1Char(' ') + DurationToStr(remaining));
        FLastEstimateSeconds = elapsed;
    }
    // Must run before HasError is asked below, because PostProcess adds its own errors to the
    // document.
    const QByteArray bytes = PostProcess(D);
    TYClass_XML_ExportOptions& options = *ExportOptions();
    if (options.ExportTarget() == xmlET_ZipFile) {
        AddToZip(bytes, QFileInfo(AFileName).fileName());
    } else {
        QFile file(AFileName);
        // A short write or a failed flush, as on a full disk, counts as a failure too; the
        // exception is handled in ExportObject.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush())
            throw EQuarvoError::CreateResFmt(1709, {AFileName});
        file.close();
    }
    // Whole kilobytes, rounded down: 1500 bytes are reported as 1, 900 bytes as 0.
    const qint64 size = bytes.size() / 1024;
    if (!D.HasError()) {
        if (OnSingleItemFinish) OnSingleItemFinish(D.RowNumber, size, kImageExported);
        return;
    }
    // The document is written all the same; its errors go to the list and
    // the log.
    ++FFailedCount;
    FHadErrors = true;
    std::unique_ptr<QStringList> summary = D.CreateSummaryErrorReport();
    LogFailure(AFileName, *summary);
    if (OnProgressEventErrorDoc) OnProgressEventErrorDoc(D.RowNumber, std::move(summary));
}

const TQuarvoXslStyleSheet* TYClass_PublicationMethodExportXML::StyleSheetFor(const TYClass_XML_Document& D)
{
    const QString name = D.PostProcXSLT();
    // No name, or a name that is no existing file, means no style sheet; PostProcess then writes
    // the document formatted.
    if (name.isEmpty()) return nullptr;
    const QFileInfo info(name);
    if (!info.isFile()) return nullptr;
    const QString path = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    // A reference into the cache, so the assignments below change the stored entry. The entry is
    // stored with its time before compiling: if ParseFile raises, the null Sheet remains, and
    // later objects get the error above until the file's time changes.
    std::shared_ptr<TSheet>& entry = FSheets[path];
    if (entry && entry->Modified == modified) {
        if (!entry->Sheet)
            throw EXmlError(QStringLiteral("The style sheet %1 could not be compiled").arg(path));
        return entry->Sheet.get();
    }
    entry = std::make_shared<TSheet>();
    entry->Modified = modified;
    // A sheet that does not compile is remembered as such, so that each
    // object reports it without compiling it again. It may read the files
    // beside it and below, nothing else.
    entry->Sheet = std::make_unique<TQuarvoXslStyleSheet>(TQuarvoXslStyleSheet::ParseFile(path));
    return entry->Sheet.get();
}

QByteArray TYClass_PublicationMethodExportXML::PostProcess(TYClass_XML_Document& D)
{
    // The element tree goes into one libxml2 document, which the style
    // sheet reads as it is.
    TQuarvoXmlDocument doc;
    {
        TQuarvoXmlNode top = doc.DocumentNode();
        TQuarvoXmlNode node;
        D.TYStoreXML(top, node);
        doc.SetEncoding(QStringLiteral("UTF-8"));
    }
    QByteArray bytes;
    try {
        // The plain bytes are taken first as a fallback: when the style sheet or the formatting
        // fails, the untransformed document is still written and the error is attached to it.
        bytes = doc.SaveToBytes();
        if (const TQuarvoXslStyleSheet* sheet = StyleSheetFor(D)) {
            const QString text = sheet->TransformToText(doc);
            try {
                bytes = TQuarvoXmlDocument::FormatText(text);
            } catch (const EXmlError&) {
                // Output that is no XML document (text output) is kept as
                // the sheet wrote it.
                bytes = text.toUtf8();
            }
        } else {
            bytes = doc.SaveToBytesFormatted(true);
        }
    } catch (const std::exception&) {
        QStringList messages;
        GetQuarvoErrorLines(std::current_exception(), messages);
        D.AddExportError(eet_XMLTransform, QStringLiteral("Root"), messages.join(QLatin1Char(' ')));
    }
    // The UTF-8 byte order mark goes in last, so it precedes whichever form of the bytes was
    // chosen.
    if (D.WriteBOM()) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

void TYClass_PublicationMethodExportXML::AddToZip(const QByteArray& Bytes, const QString& AEntryName)
{
    // The archive is opened with the first document, so a run that produces none opens no archive.
    // If Open raises, FZip stays set and each later AddEntry raises 1709, so those objects are
    // reported as failed too.
    if (!FZip) {
        FZip = std::make_shared<TZip>();
        FZip->Archive.Open(ExportOptions()->ExportZipFileName());
    }
    FZip->Archive.AddEntry(AEntryName, Bytes);
}

void TYClass_PublicationMethodExportXML::CloseZip()
{
    if (!FZip) return;
    // Moving empties FZip before Close can raise, so the cleanup in Execute finds nothing left to
    // release.
    const std::shared_ptr<TZip> zip = std::move(FZip);
    zip->Archive.Close();
}
