/*
 * Turns SEP1 files into new objects of a project. Execute finds the object type's filter, prepares
 * the linked types and hands the list to the file or the catalogue import. The catalogue import
 * sends raw lines through TSEPCatalogueCut, collects one object at a time in a temporary file and
 * gives that file to ImportSEPFiles, so both ways read and add objects with the same code.
 * Failures leave as EQuarvoError; a cancel ends the loops and returns the count reached.
 */
#include "ui/editors/object/QuarvoSEP1Import.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/legacy/SV_ImExFilters.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

bool IsSEPCodedLine(const QByteArray& Line)
{
    // No length check is needed: indexOf gives -1 for a line too short to hold the code at index
    // 4.
    for (const char* code : {"HY", "GE", "SE", "IG", "BV"})
        if (Line.indexOf(code) == 4) return true;
    return false;
}

// FCoded remembers whether the line before was coded. For uncoded, coded, coded, uncoded, uncoded
// the answers are false, false, false, true, false: the flag is cleared with the cut, so one
// object is closed once.
bool TSEPCatalogueCut::Step(const QByteArray& Line)
{
    if (IsSEPCodedLine(Line)) {
        FCoded = true;
        return false;
    }
    if (!FCoded) return false;
    FCoded = false;
    return true;
}

QList<QList<QByteArray>> SEPCatalogueObjects(const QList<QByteArray>& Lines)
{
    QList<QList<QByteArray>> objects;
    QList<QByteArray> current;
    TSEPCatalogueCut cut;
    for (const QByteArray& line : Lines) {
        // The finished group is taken out and current left empty before the line is appended,
        // which makes the closing line the first of the next group.
        if (cut.Step(line)) objects << std::exchange(current, {});
        current << line;
    }
    if (cut.HasCodedRecords()) objects << current;
    return objects;
}

namespace {

// The lines of a SEP1 file as the object reads them (the system's 8-bit
// code page, any line end).
QStringList ReadSEPLines(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(2074, {Path});
    QStringList lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines << DecodeSystemAnsi(line);
    }
    return lines;
}

}  // namespace

TQuarvoSEP1Import::TQuarvoSEP1Import(TYClass_Database& Database, const QString& ProjectID)
    : FDatabase(Database), FProjectID(ProjectID)
{
}

int TQuarvoSEP1Import::Execute(const QStringList& Files, const QString& ObjectTypeDesc, bool Catalogue)
{
    TQuarvoActionScope progress(true, 2450, 100, ydaOpt_AllowCancel);
    const TSVO_SEPFltrs* filters = QuarvoSEPFilters();
    // No filter list set and no entry for the type both end as null, and so in the same error,
    // before any file is opened.
    const TSVO_SEPFltr* filter = filters ? filters->GetFltr(ObjectTypeDesc) : nullptr;
    if (!filter) throw EQuarvoError::CreateResFmt(2246, {ObjectTypeDesc});
    OBJECT_PrepareLinkedObjectTypes(FDatabase, ObjectTypeDesc, nullptr, 0, 0, 0, FProjectID);
    return Catalogue ? ImportSEPCatalogue(Files, ObjectTypeDesc, *filter)
                     : ImportSEPFiles(Files, ObjectTypeDesc, *filter);
}

int TQuarvoSEP1Import::ImportSEPFiles(const QStringList& Files, const QString& ObjectTypeDesc,
                                      const TSVO_SEPFltr& Filter)
{
    TQuarvoActionScope progress(true, 2450, int(Files.size()) + 1, ydaOpt_AllowCancel);
    const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(FDatabase);
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    int added = 0;
    for (const QString& path : Files) {
        QuarvoActionTxtInc(path);
        if (QuarvoActionCancelled()) break;
        const QStringList lines = ReadSEPLines(path);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&FDatabase);
        object->RUNTIME_InitialisationNewInProject(FProjectID, -1, ObjectTypeDesc, *definitions);
        // The check comes before OBJECT_Add, so a file that cannot be read adds nothing, while the
        // objects of earlier passes are already added.
        if (object->IMPORT_ReadSEP1(lines, Filter) != 0) throw EQuarvoError::CreateResFmt(2074, {path});
        access->OBJECT_Add(
            nullptr, FDatabase, *object, FProjectID,
            AddObjectOption(DocumentOption_Update) | AddObjectOption(MeasurementOption_AddMissingDataTypes),
            FormulaCalculationOption(trecfcopt_ObjectTable) | FormulaCalculationOption(trecfcopt_ObjectEdit),
            {});
        ++added;
    }
    return added;
}

int TQuarvoSEP1Import::ImportSEPCatalogue(const QStringList& Files, const QString& ObjectTypeDesc,
                                          const TSVO_SEPFltr& Filter)
{
    TQuarvoActionScope progress(true, 2450, 2, ydaOpt_AllowCancel);
    int added = 0;
    for (const QString& path : Files) {
        QuarvoActionTxtInc(path);
        if (QuarvoActionCancelled()) break;
        QFile catalogue(path);
        if (!catalogue.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1686, {path});
        // One object at a time on the disk, removed on every way out.
        std::unique_ptr<QTemporaryFile> part;
        // Assigning the new file destroys the one before, and QTemporaryFile then removes it from
        // the disk.
        const auto startPart = [&] {
            part = std::make_unique<QTemporaryFile>(GetTempFolder() + QStringLiteral("QVRSEP_XXXXXX"));
            if (!part->open()) throw EQuarvoError::CreateResFmt(1686, {part->fileTemplate()});
        };
        const auto importPart = [&] {
            // ImportSEPFiles opens the part a second time by its name, so bytes still in this
            // file's write buffer would be missing from the object without the flush.
            if (!part->flush()) throw EQuarvoError::CreateResFmt(1686, {part->fileName()});
            added += ImportSEPFiles({part->fileName()}, ObjectTypeDesc, Filter);
        };
        startPart();
        TSEPCatalogueCut cut;
        bool cancelled = false;
        while (!catalogue.atEnd()) {
            const QByteArray line = catalogue.readLine();
            if (line.isEmpty() && catalogue.error() != QFileDevice::NoError)
                throw EQuarvoError::CreateResFmt(1686, {path});
            // The order matters: the gathered part is imported, a new one begun, and only then is
            // this line written, into the new part. On a cancel the new part is still empty and is
            // dropped.
            if (cut.Step(line)) {
                importPart();
                startPart();
                if (QuarvoActionCancelled()) {
                    cancelled = true;
                    break;
                }
            }
            if (part->write(line) != line.size()) throw EQuarvoError::CreateResFmt(1686, {part->fileName()});
        }
        if (catalogue.error() != QFileDevice::NoError) throw EQuarvoError::CreateResFmt(1686, {path});
        // The last object has no uncoded line after it to close it, so it is imported here. A part
        // holding just uncoded trailing lines is discarded.
        if (!cancelled && cut.HasCodedRecords()) importPart();
        if (cancelled) break;
    }
    return added;
}
