// LAYERS_CheckSyntax and the SVQ_ information of layer queries: the coded
// layer fields of an object tested against the depth rules, their
// dictionaries and the object type's syntax class of layer queries.
#include "model/objects/TY_QuarvoObject.h"

#include "core/TVAL_Types.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QStringList>
#include <cmath>

// Returns the index of a failing record, or -1 when nothing failed or there is nothing to test.
// Without a log the run ends at the first failure; with one it goes through all records and
// returns the last failing index. If records 1 and 4 fail, the result is 1 without a log and 4
// with one.
int TYClass_QuarvoObject::LAYERS_CheckSyntax(const TYClass_Table& ALayerTable, QStringList* AErrorLog)
{
    if (ALayerTable.GetRecordCount() == 0) return -1;
    const TYClass_TableStructure* structure = ALayerTable.GetTableStructure();
    if (!structure) return -1;
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const bool withComponents = ALayerTable.HasLayerComponents();
    const int depthTo = structure->GetDepthToFldNr();
    // The upper depth is tested just for tables with components; otherwise -1 keeps it out of the
    // depth list and of the comparison in the field loop.
    const int depthFrom = withComponents ? structure->GetDepthFromFldNr() : -1;
    const int layerCnt = structure->GetDepthLayerCntFld();
    const int layerIDField = fields->FindFieldIndex(QStringLiteral("LAYERID"));
    QuarvoPtr<TYClass_IDList> depthFields = TY_Quarvo::CreateRoot<TYClass_IDList>();
    if (depthTo >= 0) depthFields->AddID(quint32(depthTo));
    if (depthFrom >= 0) depthFields->AddID(quint32(depthFrom));
    const IQuarvoLayerSyntaxClasses* syntax = QuarvoLayerSyntaxClasses();
    // The syntax class takes part only if it knows an operation for this pair of object type and
    // table. Asking once here spares the question for each record.
    const bool hasSyntaxClass =
        syntax && syntax->GetSyntaxOperationID(ObjectDescriptor(), structure->StructureDescriptor()) != -1;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const QString projectID = ProjectID();
    const QString objectID = TQuarvoInvid::LocationText(ObjectID());

    int result = -1;
    // Writes one line of nine columns joined by tabs; readers depend on their number and order.
    // Error number 7 is written as "0007", and a bottom depth that is no number as 0. It uses
    // AErrorLog without a test, so it must be called only after the check for a log.
    auto logLine = [&](const TYClass_Record& ARecord, const TYClass_FieldDef* AField, const QString& AText,
                       const TTY_ValidInfo& AInfo, const QString& AMessage) {
        const double bottom = depthTo >= 0 ? StrToFloatPoint(ARecord.GetValue(depthTo).trimmed()) : 0;
        const QStringList columns = {
            projectID,
            objectID,
            structure->StructureDescriptor(),
            FloatToStrFixedLocal(2, std::isnan(bottom) ? 0 : bottom),
            AField ? AField->Field_Long() : QString(),
            QString::number(AInfo.ErrorNumber).rightJustified(4, QLatin1Char('0')),
            AText,
            AText.mid(AInfo.ErrorStart, AInfo.ErrorLength),
            AMessage,
        };
        AErrorLog->append(columns.join(QLatin1Char('\t')));
    };

    for (int r = 0; r < ALayerTable.GetRecordCount(); ++r) {
        const TYClass_Record& record = *ALayerTable.GetRecord(r);
        // Starts behind the two key fields. Empty values are passed over, so a missing depth is
        // not reported by this loop.
        for (int i = 2; i < fields->Count(); ++i) {
            const QString text = record.GetValue(i);
            if (text.isEmpty()) continue;
            const TYClass_FieldDef* field = fields->Field(i);
            TTY_ValidInfo info;
            structure->PrepareValidationInfo(i, info);
            bool failed = false;
            // Depth fields are tested first, so that one with a dictionary still follows the depth
            // rules.
            if (i == depthTo || (depthFrom >= 0 && i == depthFrom)) {
                Edit_ValidateLayerDepths(*structure, record, info, *depthFields);
                if (!info.IsValid) {
                    // Number 0 makes sure that a depth failure reaches the log, because -1
                    // suppresses the line further down.
                    info.ErrorNumber = 0;
                    failed = true;
                }
            } else if (field->IsDicField() && registration &&
                       registration->CanUseDictionary(field->Field_Dic())) {
                info.InFieldDictionary = field->Field_Dic();
                // These dictionaries also judge a text by its layer, so they need top and bottom
                // and whether the record is a sub-layer. That holds when LAYERID exists and is not
                // "-1".
                if (registration->RegistrationItemIsSEP(field->Field_Dic())) {
                    ALayerTable.GetLayerTopBottom(&record, info.InLayerTop, info.InLayerBottom);
                    info.InLayerSubLayer =
                        layerIDField >= 0 && record.GetValue(layerIDField).trimmed() != QLatin1String("-1");
                }
                failed = !registration->ValidateDictionary(TVQC_Multi, text, info);
            }
            if (!failed) continue;
            // The record counts as failing even when the error number is -1 and no line is written
            // for it.
            result = r;
            if (!AErrorLog) return result;
            if (info.ErrorNumber != -1) logLine(record, field, text, info, info.ValidMessageByErrorNumber());
        }
        // The layer check runs once per layer, on the record whose component number is 0. In a
        // table without components or without that field, each record counts as a main layer.
        const bool mainLayer =
            !withComponents || layerCnt < 0 || StrToIntZero(record.GetValue(layerCnt)) == 0;
        if (hasSyntaxClass && mainLayer) {
            const QString message = syntax->SVQMain_CheckSchichtSyntaxGLS(
                SVQ_GetLayerQueryInfo(structure->StructureDescriptor()), ALayerTable, record);
            if (!message.isEmpty()) {
                result = r;
                if (!AErrorLog) return result;
                // The message is logged as the syntax class wrote it, without the columns of the
                // field lines.
                AErrorLog->append(message);
            }
        }
    }
    return result;
}

// Gathers what the syntax class needs to know about the object. The callback holds a pointer to
// this object, so the info must not be used after the object is gone.
TQuarvoObjectLayerQueryInfo TYClass_QuarvoObject::SVQ_GetLayerQueryInfo(const QString& ALayerTableDesc)
{
    TQuarvoObjectLayerQueryInfo info;
    info.ObjectID = ObjectID();
    info.ObjectDescriptor = ObjectDescriptor();
    info.BoreholeElevation = GENDATA_GetElevation();
    QString source = ALayerTableDesc;
    // For this object type a filled GISGW field takes the place of the layer table as source of
    // the water level, handed over as a macro.
    if (ObjectDescriptor().compare(QLatin1String("MOSNSTV2"), Qt::CaseInsensitive) == 0 &&
        !GENDATA_GetFieldContent(QStringLiteral("GISGW")).isEmpty())
        source = QStringLiteral("$GISGW$");
    double level = 0;
    // The flag has to be read before the level, which starts at 0 and says nothing on its own.
    info.HasGroundWaterLevel = GWATER_GetHighestValue(source, level);
    info.GroundWaterLevel = level;
    info.OnTranslateRecordData =
        [this](const QString& TextMacro, int TranslateLanguage, const QString& AUnitSystem,
               const TYClass_Record* TranslateRecord, const TYClass_TableStructure* TableStructure,
               const TLTO_CalculatedLocTypeVars& TheValueList, TQuarvoFieldType& CalcVarType,
               const QString& AnInvid, TSVO_TransOpts TransOpts) {
            // The caller gets the type of the result along with the text, taken from the macro
            // itself.
            CalcVarType = TRANSLATE_MacroFieldType(TextMacro, TableStructure);
            return TRANSLATE_RecordData(TextMacro, TranslateLanguage, TransOpts, AnInvid, &TheValueList,
                                        TableStructure, TranslateRecord, AUnitSystem);
        };
    return info;
}

bool TYClass_QuarvoObject::SVQ_CalcGLQTexte(const QString& ATXFormel, const TSVO_LayerPics* ALayerPics,
                                            TSVO_LayerTexts& AResTxte)
{
    if (!ALayerPics || ALayerPics->Count() == 0) return false;
    double elevation = GENDATA_GetElevation();
    if (std::isnan(elevation)) elevation = 0;
    TLTO_CalculatedLocTypeVars vars;
    QuarvoPtr<TYClass_TableStructure> emptyStructure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    for (const TSVO_LayerPic* picture : *ALayerPics) {
        // The entry is added before the values are looked at, so a picture without a parameter
        // record still has its text entry, left without content.
        TSVO_LayerText* text = AResTxte.Add(TSVO_LayerText::Create(picture->LG, nullptr));
        const auto* values = dynamic_cast<const TYClass_Record*>(picture->GLQParams.get());
        if (!values) continue;
        try {
            TLTO_DepthInfo depth;
            // Fields 3 and 4 of the parameter record hold top and bottom of the layer; with the
            // elevation they feed the layer variables that the formula may use.
            depth.Top = StrToFloatPoint(values->GetValue(3));
            depth.Bottom = StrToFloatPoint(values->GetValue(4));
            depth.Elevation = elevation;
            depth.AngleFactor = 1.0;
            depth.Decimals = 2;
            vars.SetLAYERInfo(depth);
        } catch (const std::exception&) {
            // A layer whose values cannot set the variables keeps the others.
        }
        text->TheText =
            TRANSLATE_RecordData(ATXFormel, 0, 0, QString(), &vars, emptyStructure.get(), values, QString());
    }
    return AResTxte.Count() > 0;
}
