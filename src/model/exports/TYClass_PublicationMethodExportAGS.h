// The AGS 4 export of an object query (or of one object): the group TRAN
// from a one-row table the user fills in, the groups of the AGS
// configuration's layouts in its report order, GEOL and DETL from each
// object's standardised ground description, and the abbreviations of the
// legend and lexicon codes added to ABBR; one file, or one per object.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/exports/IQuarvoAgsLayoutLines.h"
#include "model/exports/TQuarvoAgsWriter.h"
#include "model/publications/TYClass_PublicationMethod.h"

#include <QStringList>
#include <functional>

class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Table;
class TYClass_UGL_Borehole;

// The groups of one file while it is made: the output lines and the
// abbreviation rows collected for ABBR (sorted, case ignored, no repeats).
struct TQuarvoAgsGeologyLists {
    QStringList Geol;
    QStringList Detl;
    QStringList Abbreviations;
    void AddAbbreviation(const QString& Line);
};

class TUGLConfigs;
class TYClass_Database;

// A description type the method's frame offers after "First borehole log":
// its full name and the data-source macro put behind the descriptor.
struct TQuarvoAgsDescriptionType {
    QString Name;
    QString Macro;
};
// The database's ground-description structure descriptor (its object
// types' definitions), empty without one.
QString AgsGroundDescriptionDescriptor(TYClass_Database* Database);
// The description types of the loaded configuration of that descriptor, in
// the order of its standards; none when it is not loaded.
QList<TQuarvoAgsDescriptionType> AgsDescriptionTypes(const QString& Descriptor, const TUGLConfigs* Configs);

class TYClass_PublicationMethodExportAGS : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodExportAGS, TYClass_PublicationMethod)
public:
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;

    void InitMethod() override;
    void Execute() override;
    bool GetExecuteEnabled() const override;
    qint32 MethodVUID() const override { return 73; }

    // The configuration folder + "AGSExport.AED".
    static QString DefaultConfigFile();
    // "TRAN_AGS" := "4.1" when the name holds "AGSExport_4-1" (case counts), else "4.0".
    void SetAGSVersion(const QString& FileName);
    QString AGSVersion() const;
    // The dictionary "%IMDAEV" of the two versions in the global registration.
    static void RegisterAGSVersionDictionary();
    // GEOL, DETL, TRAN and the groups of the configuration's layouts (stars
    // taken off); sorted, case ignored, no repeats.
    void PrepareBlockList();
    bool IsGroupSelected(const QString& Group) const;
    void SetGroupSelected(const QString& Group, bool Selected);

    // Progress, the run and its closing message (a warning with the first
    // legend error).
    void RunAGSExport();
    // Writes the file or files; ErrorText gets the first legend error. With
    // a location ID (single-object mode) only that object of the project.
    // Returns the number of files written.
    int ExportToAGS(const QString& ProjectID, QString& ErrorText, qint32 LocationID);
    // GEOL and DETL rows of one loaded object, and its abbreviation rows.
    void WriteObjectGeology(TYClass_QuarvoObject& Object, TQuarvoAgsGeologyLists& Lists, QString& Error);
    // The same for a ground description with its location ID.
    static void WriteBoreholeGeology(const QString& LocaID, const TYClass_UGL_Borehole& Borehole,
                                     TQuarvoAgsGeologyLists& Lists);
    // The legend classification of the object's layers; Error the message
    // of a failure (empty on success).
    void CalculateAGSLegend(TYClass_QuarvoObject& Object, const QString& DataSource, QString& Error);
    // The five TRAN lines (always written).
    QStringList TRANLines() const;
    // The configuration's order that would make a wrong file: an ABBR
    // layout before GEOL (its legend codes would have no ABBR rows). Empty
    // when sound; the run does not start otherwise.
    QStringList CheckConfiguration(IQuarvoAgsLayoutLines& Layouts);
    // The faults of a file's groups that come from the layouts: a group
    // without its HEADING, UNIT and TYPE rows, and GEOL or DETL rows whose
    // LOCA_ID (the objects' "LONGNAME") the LOCA group does not hold, as
    // when the LOCA layout takes its IDs from another field. One text per
    // fault; empty when sound.
    static QStringList CheckWrittenGroups(const QStringList& Lines);

    TYClass_Table* TRANTable() const { return FTRANTable.get(); }
    TYClass_Record* TRANRecord() const;
    void CreateTRANTable();
    QStringList& BlockList() { return FBlockList; }
    const QStringList& BlockList() const { return FBlockList; }

    QString UsedConfigFile;
    bool UseSingleFiles = false;
    bool UseBlockList = false;
    qint32 DescriptionItemIndex = -1;
    QString DescriptionTypeDesc;
    TExportMode ExportMode = em_Query;
    QString ExportFileName;
    // The files' bytes: Windows-1252 unless set to UTF-8.
    TQuarvoAgsEncoding Encoding = agsenc_CodePage;
    // The characters of the last run that the code page lacked (one entry per file).
    QStringList EncodingErrors;
    // The files of the last run.
    QStringList WrittenFiles;

    // The GEOL and DETL rows of one object of the export set; by default the
    // object is loaded (without sounding data) and WriteObjectGeology runs.
    std::function<void(IQuarvoPublicationNode& Object, TQuarvoAgsGeologyLists& Lists, QString& Error)>
        GeologyWriter;
    // The layouts of the configuration; by default the installed factory.
    TQuarvoAgsLayoutLinesFactory LayoutLines;
    // The clock of the TRAN date; the tests put their own.
    std::function<QDateTime()> Clock;
    // Messages of the run (information, warning); none in the tests.
    std::function<void(const QString& Text, const QString& Caption, bool Warning)> OnMessage;

private:
    void WriteDefaultObjectGeology(IQuarvoPublicationNode& Object, TQuarvoAgsGeologyLists& Lists,
                                   QString& Error);
    // The node's result objects; an object node without any is its own one.
    QList<IQuarvoPublicationNode*> ResultObjects() const;
    QString UniqueFileName(const QString& Name, QSet<QString>& Used) const;

    QuarvoPtr<TYClass_Table> FTRANTable;
    QStringList FBlockList;
};
