/*
 * Writes the SEP text of the objects below a publication node, either one numbered file per object
 * or one catalogue with an index file beside it. Execute loads the object of each child, skips
 * those without a SEP filter or already in SEP3, and gathers the lines the object produces.
 * SaveLines encodes them and puts them on disk. Database, YOMClass and OutputDestination have to
 * be set before the run, and WrittenFiles lists its results.
 */
#include "model/exports/TYClass_PublicationMethodExportSEP.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/legacy/SV_ImExFilters.h"
#include "model/exports/TQuarvoAgsWriter.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>

QUARVO_CLASS_IMPL(TYClass_PublicationMethodExportSEP)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethodExportSEP)

void TYClass_PublicationMethodExportSEP::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default is set only for a newly created item, so a value already there is not
    // overwritten.
    if (created.Created(QIdent::ExportType)) SetExportType(texpst_SingleFiles);
}

QString TYClass_PublicationMethodExportSEP::GetUserClassName() const
{
    return GetResString(2374);
}

QString TYClass_PublicationMethodExportSEP::SEPFileName(int Position)
{
    // Position 7 gives 00007.HY. Five digits are a minimum, so 123456 is not cut.
    return QStringLiteral("%1.HY").arg(Position, 5, 10, QLatin1Char('0'));
}

QString TYClass_PublicationMethodExportSEP::IndexFileName(const QString& CatalogFile)
{
    const QFileInfo info(CatalogFile);
    const QString suffix = info.suffix();
    // Only the last suffix is replaced: all.v2.cat gives all.v2.NHY. A name that is just a dot and
    // a suffix, such as .cat, has no base and is kept whole, giving .cat.NHY.
    const QString base = suffix.isEmpty() || info.fileName() == QLatin1Char('.') + suffix
                             ? CatalogFile
                             : CatalogFile.left(CatalogFile.size() - suffix.size() - 1);
    return base + QStringLiteral(".NHY");
}

void TYClass_PublicationMethodExportSEP::SaveLines(const QStringList& Lines, const QString& FileName)
{
    QByteArray bytes;
    for (const QString& line : Lines) {
        // Going by code points turns a surrogate pair into one question mark instead of two.
        for (char32_t c : QStringView(line).toUcs4()) {
            const int b = QuarvoWindows1252Byte(c);
            bytes += b < 0 ? '?' : char(b);
        }
        bytes += "\r\n";
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file as it
    // was.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EQuarvoError::CreateStr(QStringLiteral("The file %1 cannot be written.").arg(FileName));
}

QuarvoPtr<TYClass_QuarvoObject> TYClass_PublicationMethodExportSEP::LoadObject(const QString& ProjectID,
                                                                               qint32 LocationID)
{
    // A loader set on this method takes the place of the installed one completely.
    if (ObjectLoader) return ObjectLoader(Database, ProjectID, LocationID);
    IQuarvoObjectLoader* loader = QuarvoObjectLoader();
    if (!loader) throw EQuarvoError::CreateStr(QStringLiteral("No object loader is installed."));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(Database);
    TLTO_TabSet skip;
    skip.set(10);
    skip.set(11);
    loader->LoadQuarvoObject(*object, Database, ProjectID, quint32(LocationID), TLTO_TabSet(), skip, {},
                             QString());
    return object;
}

void TYClass_PublicationMethodExportSEP::Execute()
{
    // Cleared before the checks, so a run that ends early does not show the files of the run
    // before.
    WrittenFiles.clear();
    if (!YOMClass) return;
    // Without a chosen target the files would land in the working folder.
    if (OutputDestination.isEmpty())
        throw EQuarvoError::CreateStr(QStringLiteral("No target of the SEP export is chosen."));
    YOMClass->ExecutedObjectQueryNeeded();
    const int count = YOMClass->PublicationChildCount();
    TQuarvoExportProgressScope progress(*this, count);
    const bool catalog = ExportType() == texpst_Catalog;
    QStringList sep, index;
    const QString folder = OutputDestination;
    for (int i = 0; i < count; ++i) {
        if (CancelRequested()) break;
        IQuarvoPublicationNode* node = YOMClass->PublicationChild(i);
        // Numbers follow the node's position, so skipped objects leave gaps: if the second of
        // three is skipped, the files are 00001.HY and 00003.HY.
        const int n = i + 1;
        progress.Step(n, count, node->PublicationCaption());
        QuarvoPtr<TYClass_QuarvoObject> object = LoadObject(node->PRJ_ID(), node->LOC_ID());
        if (!object || object->IsSEP3()) continue;
        const TSVO_SEPFltrs* filters = QuarvoSEPFilters();
        if (!filters || !filters->GetFltr(object->ObjectDescriptor())) continue;
        if (catalog) {
            // Here sep goes on collecting over all objects, while the other branch empties it for
            // each file.
            object->EXPORT_WriteSEPToStrings(sep);
            index.append(SEPFileName(n));
        } else {
            sep.clear();
            object->EXPORT_WriteSEPToStrings(sep);
            // The destination is joined without a separator, so a folder has to end in a slash:
            // out/ gives out/00001.HY.
            const QString file = folder + SEPFileName(n);
            SaveLines(sep, file);
            WrittenFiles.append(file);
        }
    }
    // A cancel keeps what was collected.
    if (catalog) {
        // Both files are written even if no object qualified; they are then empty.
        SaveLines(sep, OutputDestination);
        SaveLines(index, IndexFileName(OutputDestination));
        WrittenFiles << OutputDestination << IndexFileName(OutputDestination);
    }
}
