/*
 * Fills the converter's own tables from a source object in two stages: values are copied by field
 * name, then dictionary codes are worked into the copied records. ConvertObject is the entry: it
 * picks a branch by conversion type, and the generic branch runs CONVERT_ObjectConvert for general
 * data, same-named tables and tables paired by type. The private transformer is shared state:
 * CONVERT_TransformTable works with whichever one CONVERT_InitTransformer installed last. Copying
 * has to come before transforming, because the transformation adds no records and reads what the
 * destination fields already hold.
 */
#include "model/conversion/TY_QuarvoObjectConverter.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSet>

QUARVO_CLASS_IMPL(TYClass_QuarvoObjectConverter)

namespace {

const QString kListSeparator = QStringLiteral(", ");

// Joins codes that share one field: "a" and "b" give "a, b", while an empty Current gives the new
// code alone, without a leading separator.
QString Appended(const QString& Current, const QString& Code)
{
    return Current.isEmpty() ? Code : Current + kListSeparator + Code;
}

}  // namespace

void TYClass_QuarvoObjectConverter::InitRuntime()
{
    inherited::InitRuntime();
    FDictTransformer.reset();
}

// Releases in the reverse order of InitRuntime: the own member goes while the inherited part is
// still up.
void TYClass_QuarvoObjectConverter::DoneRuntime()
{
    FDictTransformer.reset();
    inherited::DoneRuntime();
}

QuarvoPtr<TYClass_QuarvoObjectConverter>
TYClass_QuarvoObjectConverter::Database_Create(TYClass_Database* AParentDatabase)
{
    return CreateRuntime<TYClass_QuarvoObjectConverter>(AParentDatabase);
}

// The reset comes before the null test, so passing null is the way to leave the converter without
// a transformer; CONVERT_TransformTable then returns at once.
void TYClass_QuarvoObjectConverter::CONVERT_InitTransformer(const TYClass_DictCodeTransformer* ATransformer)
{
    FDictTransformer.reset();
    if (!ATransformer) return;
    FDictTransformer = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    FDictTransformer->AssignClass(ATransformer);
}

// Dictionaries run in their stored order for each record, and a later one sees what an earlier one
// wrote, since the current content is read back from the destination. Changing their order can
// therefore change appended lists and the fields that count as empty.
void TYClass_QuarvoObjectConverter::CONVERT_TransformTable(const TYClass_Table* ASource,
                                                           TYClass_Table* ADestination, bool AOnlyQualified)
{
    if (!FDictTransformer || !ASource || ASource->GetRecordCount() == 0 || !ADestination) return;
    const QString destinationDesc = ADestination->TableDescriptor();
    const QString sourceDesc = ASource->TableDescriptor();
    const TYClass_DictCodeTransformDictionaries* dictionaries =
        FDictTransformer->GetDictCodeTransformDictionaries();
    // Records of this table get two fixed values ahead of the dictionaries, so a dictionary aimed
    // at field 2 or 3 still has the last word.
    const bool soundingRegister = destinationDesc == QLatin1String("S3SNDREG");
    for (int r = 0; r < ASource->GetRecordCount() && r < ADestination->GetRecordCount(); ++r) {
        const TYClass_Record* source = ASource->GetRecord(r);
        TYClass_Record* destination = ADestination->GetRecord(r);
        const int fieldCount = ADestination->GetFieldDefsCount_Intf();
        // An index of -1, the answer for an unknown field name, reads as empty text, so the steps
        // below need no test of their own.
        const auto read = [&](int Field) { return Field >= 0 ? destination->GetValue(Field) : QString(); };
        // A field the structure lacks is never written.
        const auto write = [&](int Field, const QString& Value) {
            if (Field >= 0 && Field < fieldCount) destination->SetValue(Field, Value);
        };
        if (soundingRegister && fieldCount > 3) {
            destination->SetValueInt(2, 1);
            destination->SetValue(3, QStringLiteral("Messung"));
        }
        for (int d = 0; d < dictionaries->Count(); ++d) {
            const TYClass_DictCodeTransformDictionary* dictionary = dictionaries->DictionaryAt(d);
            // A dictionary applies if it names the destination table itself or if the whole
            // transformer is meant for that table; in the second case its own table name doesn't
            // matter. Both comparisons respect case.
            if (dictionary->InputTableName() != destinationDesc &&
                FDictTransformer->DstTabName() != destinationDesc)
                continue;
            const int destinationField = ADestination->FindFieldIndex(dictionary->OutputFieldName());
            QString sourceField = dictionary->InputFieldName();
            // An input name may carry its table: "TAB.FLD" is split at the first dot into "TAB",
            // which must equal the source table without regard to case, and "FLD", the field to
            // look up. A plain name fits whatever source table is given, unless AOnlyQualified is
            // set.
            const qsizetype dot = sourceField.indexOf(QLatin1Char('.'));
            if (dot >= 0) {
                if (sourceField.left(dot).compare(sourceDesc, Qt::CaseInsensitive) != 0) continue;
                sourceField = sourceField.mid(dot + 1);
            } else if (AOnlyQualified) {
                continue;
            }
            const int sourceIndex = ASource->FindFieldIndex(sourceField);
            // With no such source field there is nothing to translate: a default, if there is one,
            // is written directly, and the append, code and linked-action steps are passed over.
            if (sourceIndex < 0) {
                if (!dictionary->DefaultValue().isEmpty())
                    write(destinationField, dictionary->DefaultValue());
                continue;
            }
            QString value = source->GetValue(sourceIndex);
            const QString current = read(destinationField);
            if (dictionary->NeedDestEmpty() && !current.isEmpty()) continue;
            // From here on an empty source value counts as the default, so the default also goes
            // through the code items below.
            if (value.isEmpty()) value = dictionary->DefaultValue();
            int targetField = destinationField;
            QString targetValue = current;
            if (dictionary->GetDictCodeTransformItems()->Count() > 0) {
                bool useTags = false;
                QString alternative;
                QString code;
                // An empty code means no translation: the destination stays as it is, and
                // targetValue keeps the current content, so the linked action below can still run
                // for a field that was already filled.
                FDictTransformer->TranformCode(dictionary->InputFieldName(), value, useTags, alternative,
                                               code);
                if (!code.isEmpty()) {
                    // An alternative field receives the code instead of the normal one, which gets
                    // at most its default, and that just when it is empty. With useTags the code
                    // carries its origin: input name "FLD", code "G" and existing text "S" give
                    // "S, FLD: G".
                    if (!alternative.isEmpty()) {
                        if (current.isEmpty() && !dictionary->DefaultValue().isEmpty())
                            write(destinationField, dictionary->DefaultValue());
                        targetField = ADestination->FindFieldIndex(alternative);
                        if (useTags) code = dictionary->InputFieldName() + QStringLiteral(": ") + code;
                        targetValue = Appended(read(targetField), code);
                    } else {
                        targetValue = dictionary->AppendContent() ? Appended(current, code) : code;
                    }
                    write(targetField, targetValue);
                    // Read back rather than assumed: if the target field doesn't exist, the write
                    // was dropped, the read gives empty text and the linked action doesn't fire.
                    targetValue = read(targetField);
                }
            } else {
                targetValue = dictionary->AppendContent() ? Appended(current, value) : value;
                write(targetField, targetValue);
                targetValue = read(targetField);
            }
            // A filled target can set a second field. "ART=B" writes "B" into ART; "ART" without
            // an equals sign empties it. The split is at the first "=", so a value may itself
            // contain one.
            if (!targetValue.isEmpty() && !dictionary->LinkedAction().isEmpty()) {
                const QString action = dictionary->LinkedAction();
                const qsizetype equals = action.indexOf(QLatin1Char('='));
                const QString field = equals >= 0 ? action.left(equals) : action;
                const QString linked = equals >= 0 ? action.mid(equals + 1) : QString();
                write(ADestination->FindFieldIndex(field), linked);
            }
        }
    }
}

void TYClass_QuarvoObjectConverter::CONVERT_ObjectConvert(const TYClass_QuarvoObject& SourceObject,
                                                          const TYClass_ObjectConversion& AObjConversion)
{
    // Installed before the general data, which is the one table pair transformed with it; the
    // tables by type further down bring their own transformer.
    CONVERT_InitTransformer(AObjConversion.GetGenCodeTransformer());
    const TYClass_TableStructure* sourceGeneral = SourceObject.TABLES_FindGenDataStructure();
    const TYClass_TableStructure* ownGeneral = TABLES_FindGenDataStructure();
    if (sourceGeneral && ownGeneral) {
        const QString from = sourceGeneral->StructureDescriptor();
        const QString to = ownGeneral->StructureDescriptor();
        TABLES_AssignDataByFieldName(SourceObject, from, nullptr, to);
        CONVERT_TransformTable(SourceObject.TABLES_FindTable(from), TABLES_FindTable(to), false);
    }
    // Names of the tables copied in the first pass. The second pass skips them, so a same-named
    // table is copied once, by field name, and gets no code transformation.
    QSet<QString> handled;
    for (const TYClass_TableStructure* structure : ObjectTypeDataStructures()) {
        const int type = structure->GetDescription()->Tab_Type();
        // Types 2 and 19 are left to the pairs below, which can send them to a table of another
        // name.
        if (type == 1 || type == 2 || type == 19) continue;
        const QString descriptor = structure->StructureDescriptor();
        if (!SourceObject.TABLES_FindTable(descriptor)) continue;
        TABLES_AssignDataByFieldName(SourceObject, descriptor, nullptr, descriptor);
        handled.insert(descriptor);
    }
    // Source type and own type, worked through in this order. The last pair is the one that
    // crosses types.
    static constexpr int kTypePairs[][2] = {{4, 4},   {5, 5},   {6, 6}, {8, 8}, {7, 7},
                                            {10, 10}, {11, 11}, {9, 9}, {2, 2}, {19, 2}};
    const TYClass_DictCodeTransformers* further = AObjConversion.GetDictTransformers();
    for (const auto& pair : kTypePairs) {
        const TYClass_TableStructure* sourceStructure = SourceObject.TABLES_FindDataStructure(pair[0]);
        const TYClass_TableStructure* ownStructure = TABLES_FindDataStructure(pair[1]);
        if (!sourceStructure || !ownStructure) continue;
        const QString from = sourceStructure->StructureDescriptor();
        QString to = ownStructure->StructureDescriptor();
        // For source type 19 the destination is fixed by name. The own type 2 structure found
        // above acts as a precondition here; its descriptor is replaced.
        if (pair[0] == 19) {
            to = QStringLiteral("PORSCHS3");
            if (!TABLES_HasDataStructure(to)) continue;
        }
        if (handled.contains(to)) continue;
        const TYClass_Table* sourceTable = SourceObject.TABLES_FindTable(from);
        // Tested before the destination table is requested, so an empty source table doesn't call
        // for one.
        if (!sourceTable || sourceTable->GetRecordCount() == 0) continue;
        TYClass_Table* destination = TABLES_TableNeeded(to);
        if (!destination) continue;
        TABLES_AssignDataByFieldName(SourceObject, from, nullptr, to);
        // The transformer is chosen by the destination table's name. Without one the table keeps
        // the values just copied, and the transformer installed earlier isn't applied to it.
        if (const TYClass_DictCodeTransformer* transformer =
                further ? further->GetDictTransformer(to) : nullptr) {
            CONVERT_InitTransformer(transformer);
            CONVERT_TransformTable(sourceTable, TABLES_FindTable(to), false);
        }
    }
}

void TQuarvoObjectConversionRunner::ConvertObject(const TQuarvoConversionRun& ARun,
                                                  TYClass_QuarvoObjectConverter& AConverter,
                                                  TYClass_QuarvoObject& ASource, QStringList& AnErrList)
{
    TLayerStatistic local;
    // A run without statistics counts into a local object that is dropped on return, so the
    // conversions can take a reference in either case.
    TLayerStatistic& statistic = ARun.Statistic ? *ARun.Statistic : local;
    const TYClass_ObjectConversion* conversion = ARun.ObjectConversion;
    switch (ARun.ConversionType) {
    case tcvNoConversion: return;
    case tcvSah_Sep3:
        if (!conversion) throw EQuarvoError::CreateResFmt(21734, {ASource.ObjectDescriptor()});
        AConverter.CONVERT_ObjectConvert(ASource, *conversion);
        return;
    case tcvSep1_Sep3:
    case tcvMvp_Sep3:
    case tcvWolt_Sep3:
        // These conversions read transformer, options and further codes from the object
        // conversion, so a missing one raises before the converter is touched.
        if (!conversion) throw EQuarvoError::CreateResFmt(21734, {ASource.ObjectDescriptor()});
        AConverter.CONVERT_InitTransformer(conversion->GetGenCodeTransformer());
        // A result completed inside the source leaves the converter empty:
        // nothing may be stored for this object.
        if (AConverter.CONVERT_SEPToSEP3(ASource, AnErrList, statistic, conversion->GetObjectConvertOptions(),
                                         conversion->GetSvzCodeTransformer()) == scrInSource)
            throw EQuarvoError::CreateResFmt(21735, {ASource.GENDATA_GetLongName()});
        return;
    case tcvSep1_Mosn2:
        // The conversion is optional here: without one the converter's transformer stays as it
        // was, and the null pointer is passed on.
        if (conversion) AConverter.CONVERT_InitTransformer(conversion->GetGenCodeTransformer());
        AConverter.CONVERT_SEPToMOSN2(ASource, conversion);
        return;
    case tcvSep1_Felt:
        // Needs no object conversion; the codes come from the run's three lists, which are just
        // empty if the caller set none.
        AConverter.CONVERT_SEPToFELT(ASource, ARun.PetroConvList, ARun.GeneseConvList, ARun.StratConvList,
                                     AnErrList, statistic);
        return;
    case tcvSep1_City: AConverter.CONVERT_SEPToCity(ASource); return;
    }
}
