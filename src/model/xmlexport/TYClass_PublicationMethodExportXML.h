// The XML export: one XML file per object of an object query (or of the one
// object of an object node), made by a template of the template
// configuration, optionally transformed by the template's style sheet,
// re-indented and written into the export folder or into one zip archive of
// the run, with a log that names the objects that had errors.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/xmlexport/TYClass_XML_Template.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include <QStringList>
class TQuarvoXslStyleSheet;

enum TExportTarget : quint8 { xmlET_File = 0, xmlET_ZipFile = 1 };

#define TYClass_XML_ExportOptionsFile_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, OverrideExisting, SetOverrideExisting, "OverrideExisting")

class TYClass_XML_ExportOptionsFile : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_ExportOptionsFile, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_ExportOptionsFile)
    void InitProperties() override;
};

#define TYClass_XML_ExportTargetOptions_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_XML_ExportOptionsFile, XML_ExportOptionsFile, "XML_ExportOptionsFile")

class TYClass_XML_ExportTargetOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_ExportTargetOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_ExportTargetOptions)
    void InitProperties() override;
};

#define TYClass_XML_ExportLogOptions_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, WriteLog, SetWriteLog, "WriteLog")

class TYClass_XML_ExportLogOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_ExportLogOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_ExportLogOptions)
    void InitProperties() override;
};

#define TYClass_XML_ExportOptions_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, TemplateName, SetTemplateName, "TemplateName")                    \
    X(VALUE, 2, TY_PropertyString, String, ExportFolder, SetExportFolder, "ExportFolder")                    \
    X(ENUM, 3, TY_PropertyByte, TExportTarget, ExportTarget, SetExportTarget, "ExportTarget")                \
    X(CHILD, 4, TYClass_XML_ExportTargetOptions, XML_ExportTargetOptions, "XML_ExportTargetOptions")         \
    X(CHILD, 5, TYClass_XML_ExportLogOptions, XML_ExportLogOptions, "XML_ExportLogOptions")

class TYClass_XML_ExportOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_ExportOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_ExportOptions)
    // The export folder defaults to "Export" in the program data folder
    // when that folder exists.
    void InitProperties() override;

    bool OverrideExisting() const
    {
        return XML_ExportTargetOptions()->XML_ExportOptionsFile()->OverrideExisting();
    }
    void SetOverrideExisting(bool Value)
    {
        XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(Value);
    }
    bool WriteLog() const { return XML_ExportLogOptions()->WriteLog(); }
    void SetWriteLog(bool Value) { XML_ExportLogOptions()->SetWriteLog(Value); }

    // The folder is set and exists.
    bool ExportFolderOK() const;
    // The run's base name + ".log" / ".zip": the folder, "Export_dd.mm.yyyy
    // (hh.mm.ss)", formed at the first question and kept as long as the
    // options live.
    QString ExportLogFileName();
    QString ExportZipFileName();
    // False only for single files when the file exists and may not be
    // overwritten.
    bool CanWriteFile(const QString& AName) const;
    // The folder with a trailing separator.
    QString FolderWithDelimiter() const;

    // The clock of the base name; the tests put a fixed one.
    std::function<QDateTime()> Clock;

private:
    QString BaseName();
    QString FBaseName;
};

// Loads the object of a project ID and location number into the document's
// LocObj, with the document's TabsetToLoad.
using TXmlExportObjectLoader = std::function<void(
    TYClass_XML_Document& ADocument, TYClass_Database* ADatabase, const QString& APrjID, qint32 ALocID)>;
// The loader of the program: the installed object loader (raises without
// one).
void XmlExportLoadObject(TYClass_XML_Document& ADocument, TYClass_Database* ADatabase, const QString& APrjID,
                         qint32 ALocID);

#define TYClass_PublicationMethodExportXML_ITEMS(X)                                                          \
    X(CHILD, 6, TYClass_XML_ExportOptions, ExportOptions, "ExportOptions")

class TYClass_PublicationMethodExportXML : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodExportXML, TYClass_PublicationMethod)
    QUARVO_ITEMS(TYClass_PublicationMethodExportXML)
    void InitProperties() override;
    // Loads the template configuration file when it exists.
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;

    void InitMethod() override;
    // An automated start takes "Template" and "ExportFolder" of its text
    // (when given) and marks AutoStart. Invalid without the chosen template
    // (8283 with its name) or without an existing export folder (8212).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    void Execute() override;
    bool GetExecuteEnabled() const override;
    qint32 MethodVUID() const override { return 43; }

    // Writes TemplateColl as the template configuration file (its folder is
    // made when missing).
    void SaveTemplateCollection();
    TYClass_XML_ExportOptions* GetExportOptions() const { return ExportOptions(); }
    // The first template whose DisplayName is the options' TemplateName.
    TYClass_XML_Document* GetCurrentTemplate() const;
    TYClass_XML_TemplateConfig* GetTemplateColl() const { return FTemplateColl.get(); }
    // The objects of the last run whose export failed or had errors.
    int FailedCount() const { return FFailedCount; }

    TExportMode ExportMode = em_Query;
    bool ExportRunning = false;
    bool AutoStart = false;
    QDateTime StartTime;
    int CurrentExportCount = 0;

    std::function<void(const QString& AFileName)> OnCanNotWriteFile;
    std::function<void(const QString& AFileName)> OnSingleItemStart;
    std::function<void(int APanelIndex, const QString& AText)> OnProgressTextMessage;
    std::function<void(int ARowNumber, qint64 AResultSize, int AImageIndex)> OnSingleItemFinish;
    // The handler takes over the error lines.
    std::function<void(int ARowNumber, std::unique_ptr<QStringList> AErrorData)> OnProgressEventErrorDoc;

    // The loader of the objects; by default the installed object loader.
    TXmlExportObjectLoader ObjectLoader;
    // The clock of the run and of the time estimate; the tests put their own.
    std::function<QDateTime()> Clock;

private:
    void QueryExport(TYClass_XML_Document& T);
    void SingleObjectExport(TYClass_XML_Document& T);
    // The file name of one object: folder + the cleaned name + extension.
    QString ObjectFileName(const TYClass_XML_Document& T, const QString& AName) const;
    void ExportObject(TYClass_XML_Document& T, const QString& AFileName, int ARowNumber,
                      IQuarvoPublicationNode& AObject, const QString& AName);
    void WriteDocument(TYClass_XML_Document& D, const QString& AFileName);
    QByteArray PostProcess(TYClass_XML_Document& D);
    // The compiled sheet of an existing file, compiled once per path and
    // modification time; null when the document names none or the file is
    // missing. Raises when the sheet does not compile.
    const TQuarvoXslStyleSheet* StyleSheetFor(const TYClass_XML_Document& D);
    void AddToZip(const QByteArray& Bytes, const QString& AEntryName);
    void CloseZip();
    void LogFailure(const QString& AFileName, const QStringList& ALines);
    void LoadObject(TYClass_XML_Document& D, const QString& APrjID, qint32 ALocID);
    QDateTime Now() const { return Clock ? Clock() : QDateTime::currentDateTime(); }

    QuarvoPtr<TYClass_XML_TemplateConfig> FTemplateColl;
    int FObjectsToWrite = 0;
    qint64 FLastEstimateSeconds = -1;
    int FFailedCount = 0;
    bool FHadErrors = false;
    struct TZip;
    std::shared_ptr<TZip> FZip;
    struct TSheet;
    QHash<QString, std::shared_ptr<TSheet>> FSheets;
};
