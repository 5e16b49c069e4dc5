// The runs of a layer query from outside: result rows and their
// descriptions for the execution command, the result signs of the logs,
// the syntax check of the object editor, the preview of one layer and the
// geothermal macro value.
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/queries/layer/IQuarvoInputPropertiesValues.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

namespace {

QString SVQFixed4(double Value)
{
    return FloatToStrFixedPoint(4, Value);
}

// Appends one row. The fixed columns are 0 project, 1 object, 2 record, 3 execution, 4 top, 5
// bottom, 6 thickness, 7 ID of the result, 8 value and 9 the mark for an ambiguous result.
// NotUnique is set but never cleared here, so it gathers over the rows of a run; the caller clears
// it once at the start.
void SVQResultRow(TYClass_Table& Table, const QString& ProjectID, qint32 ObjectID, qint32 RecID,
                  int Execution, const TSVO_YLQExecuteResult& R, bool WithDepths, bool WithThickness,
                  bool& NotUnique)
{
    TYClass_Record* row = Table.AppendRecord();
    row->SetValue(0, ProjectID);
    row->SetValue(1, QString::number(ObjectID));
    row->SetValue(2, QString::number(RecID));
    row->SetValue(3, QString::number(Execution));
    // Without depths, columns 4 to 6 are not written, so they cannot be mistaken for a layer at 0
    // m.
    if (WithDepths) {
        row->SetValue(4, SVQFixed4(R.SHG));
        row->SetValue(5, SVQFixed4(R.SLG));
        if (WithThickness) row->SetValue(6, SVQFixed4(R.SLG - R.SHG));
    }
    row->SetValue(7, QString::number(R.MainID));
    // A failed expression leaves the cell unwritten, which keeps it apart from a calculated 0.
    if (!R.ExprError) row->SetValue(8, SVQFixed4(R.ExprValue));
    row->SetValue(9, R.Unique ? QStringLiteral("0") : QStringLiteral("1"));
    if (!R.Unique) NotUnique = true;
}

// The depths of a layer picture's result parameters: 3 top, 4 bottom, 5 and
// 6 their elevations, 7 the thickness.
void SVQPictureDepths(TYClass_Record& Params, const TSVO_QSSchicht& S, double Elevation)
{
    // Depths count downwards from the borehole top, so elevations are differences: at elevation
    // 100, a layer from 2 to 5 m gets 98.00, 95.00 and the thickness 3.00.
    Params.SetValue(3, FloatToStrFixedPoint(2, S.HG));
    Params.SetValue(4, FloatToStrFixedPoint(2, S.LG));
    Params.SetValue(5, FloatToStrFixedPoint(2, Elevation - S.HG));
    Params.SetValue(6, FloatToStrFixedPoint(2, Elevation - S.LG));
    Params.SetValue(7, FloatToStrFixedPoint(2, S.LG - S.HG));
}

void SVQClearPictureParams(TYClass_Record& Params)
{
    // Cells 0 to 2 hold ID, name and value and are filled just when there is a result; clearing
    // first leaves them blank for an unassigned stretch.
    for (int i = 0; i <= 7; ++i)
        Params.SetValue(i, QString());
}

void SVQStyleOf(TLayerSign& Sign, const TYClass_GraphicSign* S)
{
    // Without a graphic sign nothing is added, and the layer sign stays as empty as the caller
    // cleared it.
    if (S)
        TSVO_QSSchicht::AddOneStyle(Sign, S->MainSignIndex(), S->Colors()->BackColor(),
                                    S->Colors()->SignColor());
}

}  // namespace

// ---- Signs ---------------------------------------------------------------------------------------

void TSVO_QSSchicht::AddOneStyle(TLayerSign& Sign, qint32 SignNr, quint32 BackColor, quint32 SignColor)
{
    // A layer sign takes four main signs; further ones are dropped without notice. GetClassSign
    // still lists their IDs and names in the record.
    if (Sign.MainSignsC >= 4) return;
    TCodeSignRef& e = Sign.MainSigns[size_t(Sign.MainSignsC++)];
    e.Index = SignNr;
    // A provisional value: MakeResultSign replaces it once the number of signs is known.
    e.Quantity = 1;
    e.BackColor = BackColor;
    e.SignColor = SignColor;
}

// Sets the quantity codes by the number of signs; row n - 1 of the table belongs to n signs, so
// two signs get 3 and 3. It has to run after the last AddOneStyle. With no sign the loop does not
// run and the table is not read.
void TSVO_QSSchicht::MakeResultSign(TLayerSign& Sign)
{
    static const quint8 codes[4][4] = {{1, 0, 0, 0}, {3, 3, 0, 0}, {3, 4, 4, 0}, {4, 4, 4, 4}};
    const int n = qBound(0, int(Sign.MainSignsC), 4);
    for (int i = 0; i < n; ++i)
        Sign.MainSigns[size_t(i)].Quantity = codes[n - 1][i];
}

void TSVO_QSSchicht::GetClassSign(const TYClass_SVQ_LayerQuery& Query,
                                  const TYClass_TableStructure& Structure, TLayerSign& Sign) const
{
    // AddOneStyle appends behind the signs already counted, so the sign has to be emptied first.
    ClearLayerSign(Sign);
    QStringList ids, names;
    QString value;
    const auto& decided = CalcLay->CalculatedLayers;
    for (int i = 0; i < decided.Count(); ++i) {
        const TSVQ_CalculatedSingleLayer* c = decided.At(i);
        // Layers that were decided as false are in the list as well. Several may be true at once,
        // and each true one with a definition adds its style, ID and name.
        if (!c->LayerTrue) continue;
        const TYClass_SVQ_Layer* l = Query.FindLayer(c->LayerID);
        if (!l) continue;
        const TYClass_GraphicSign* s = l->LayerSign();
        AddOneStyle(Sign, s->MainSignIndex(), s->Colors()->BackColor(), s->Colors()->SignColor());
        ids << QString::number(c->LayerID);
        names << l->LayerName();
        // The count is 1 just after the first sign was added, so the value is that of the first
        // true layer.
        if (Sign.MainSignsC == 1) value = c->ExprErr ? QString() : SVQFixed4(c->ExprValue);
    }
    // A value is shown just for a single hit. If layers 12 and 15 are both true, the record gets
    // "12; 15" and both names, but a blank value.
    if (Sign.MainSignsC != 1) value.clear();
    // Despite the const pointer this writes into the layer record itself. The three cells lie
    // behind the fields of the structure: with ten fields they are 10, 11 and 12. Items without a
    // record just get their sign.
    if (auto* record = const_cast<TYClass_Record*>(PLayerRecord)) {
        const int n = Structure.FieldDefs() ? Structure.FieldDefs()->Count() : 0;
        record->SetValue(n, ids.join(QStringLiteral("; ")));
        record->SetValue(n + 1, names.join(QStringLiteral("; ")));
        record->SetValue(n + 2, value);
        // The description attached to the record gets the same three texts, so both have to be
        // changed together.
        if (auto* description = QuarvoCast<TYClass_UGL_Description>(record->QuarvoTag)) {
            description->YLQ_ID = ids.join(QStringLiteral("; "));
            description->YLQ_NAME = names.join(QStringLiteral("; "));
            description->YLQ_RESULT = value;
        }
    }
    MakeResultSign(Sign);
}

// Turns one item of a generalisation into a sign and its parameters. The depths are filled in for
// every item; ID, name, value and colours need a packet, so a stretch without one yields an empty
// sign. A failed packet value leaves cell 2 blank.
void TSVO_QSSchicht::GetGeneralSign(const TYClass_SVQ_LayerQuery& Query, TLayerSign& Sign,
                                    double BoreholeElevation, TYClass_Record& Params) const
{
    ClearLayerSign(Sign);
    SVQClearPictureParams(Params);
    SVQPictureDepths(Params, *this, BoreholeElevation);
    if (const TYClass_SVQ_Paket* p = PaketID ? Query.FindPaket(PaketID) : nullptr) {
        SVQStyleOf(Sign, p->PaketSign());
        Params.SetValue(0, QString::number(p->PaketID()));
        Params.SetValue(1, p->PaketName());
        if (!PaketExprError) Params.SetValue(2, SVQFixed4(PaketExprValue));
    }
    MakeResultSign(Sign);
}

void TSVO_QSSchicht::GetFolgeSign(const TYClass_SVQ_LayerQuery& Query, TLayerSign& Sign,
                                  double BoreholeElevation, TYClass_Record& Params) const
{
    ClearLayerSign(Sign);
    SVQClearPictureParams(Params);
    SVQPictureDepths(Params, *this, BoreholeElevation);
    // Same pattern as for packets, but a sequence has no value of its own, so cell 2 stays blank.
    if (const TYClass_SVQ_Folge* f = FolgeID ? Query.FindFolge(FolgeID) : nullptr) {
        SVQStyleOf(Sign, f->FolgeSign());
        Params.SetValue(0, QString::number(f->FolgeID()));
        Params.SetValue(1, f->FolgeName());
    }
    MakeResultSign(Sign);
}

void TSVO_QSSchicht::GetGeothermicSign(const TYClass_SVQ_Geothermic* Geothermic, TLayerSign& Sign,
                                       double BoreholeElevation, TYClass_Record& Params) const
{
    ClearLayerSign(Sign);
    SVQClearPictureParams(Params);
    SVQPictureDepths(Params, *this, BoreholeElevation);
    // With an error both the value and the colours are left out. The displayed number comes from
    // GeothermicValueText, while the legend is searched with GeothermicValue; a value that finds
    // no legend sign still shows its number.
    if (!GeothermicValueError) {
        Params.SetValue(2, SVQFixed4(GeothermicValueText));
        if (Geothermic) SVQStyleOf(Sign, Geothermic->Legend()->FindLegendSign(GeothermicValue));
    }
    MakeResultSign(Sign);
}

// Runs one operation over a depth range and turns each resulting item into a sign, and into a
// picture if Pictures is given. For a classification it also writes the results into the layer
// records, which happens without Pictures as well. The items live in a local list and are freed at
// the end; pictures get what they need from it when they are created.
TSVQ_ClassError TYClass_SVQ_LayerQuery::SVQMain_CalcClassificationSign(
    TSVQ_Operation Kind, const TYClass_Table& LayerTable, double RangeFrom, double RangeTo, bool WholeLayer,
    int OperationID, const IQuarvoInputPropertiesValues* Values, TYClass_LogLayerQueryGeothermic* Display,
    TSVO_LayerPics* Pictures)
{
    TSVO_QSchichten list;
    TSVQ_ClassError status = glqce_opid;
    const TYClass_SVQ_Geothermic* geothermic = nullptr;
    switch (Kind) {
    case glqo_class:
        // The range is passed on as RangeTo before RangeFrom, the reverse of this method's own
        // parameters. Both are doubles, so a mix-up would compile without a warning.
        status =
            ClassifyLayerTable(OperationID, LayerTable, nullptr, true, RangeTo, RangeFrom, WholeLayer, list);
        break;
    case glqo_general:
        status = ExecuteGeneralisation(OperationID, LayerTable, true, RangeTo, RangeFrom, WholeLayer, list);
        break;
    case glqo_abfolge:
        status = ExecuteProfileType(OperationID, LayerTable, true, RangeTo, RangeFrom, WholeLayer, list);
        break;
    case glqo_geothermic: {
        QuarvoPtr<TYClass_LogLayerQueryGeothermic> defaults;
        // Without display settings of the caller, a default object is used. It lives to the end of
        // this case, so Display must not be read after it.
        if (!Display) {
            defaults = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
            Display = defaults.get();
        }
        status = ExecuteGeothermic(OperationID, Values, *Display, LayerTable, nullptr, true, RangeTo,
                                   RangeFrom, WholeLayer, list);
        // Looked up for its legend, from which GetGeothermicSign takes the colours.
        geothermic = FindGeothermic(OperationID);
        break;
    }
    default: return glqce_opid;
    }
    // Stricter than the result rows: glqce_calc also ends here, so a run with a failed value draws
    // nothing.
    if (status != glqce_OK) return status;
    const TYClass_TableStructure* structure = LayerTable.GetTableStructure();
    const double elevation = QuarvoObjectInfo.BoreholeElevation;
    auto picture = [&](const TSVO_QSSchicht& S, const TLayerSign& Sign, QuarvoPtr<TYClass_Record> Params) {
        if (!Pictures) return;
        TConsistencyRefPair references;
        InitDrawSignPair(references);
        // The picture is placed by RangeHG and RangeLG, while its parameters state the depths HG
        // and LG of the item.
        auto pic = QuarvoPtr<TSVO_LayerPic>(new TSVO_LayerPic(S.RangeHG, S.RangeLG, Sign, references));
        pic->GLQParams = std::move(Params);
        Pictures->Add(std::move(pic));
    };
    for (const auto& item : list.Schichten) {
        const TSVO_QSSchicht& m = *item->MSchicht;
        TLayerSign sign;
        // Needed for the case without a table structure, in which GetClassSign is not called and
        // an empty sign is drawn.
        ClearLayerSign(sign);
        if (Kind == glqo_class) {
            if (structure) m.GetClassSign(*this, *structure, sign);
            picture(m, sign, nullptr);
            if (structure)
                for (const auto& sub : item->SubSchichten) {
                    // Sub-layers get no picture of their own. GetClassSign is called for its
                    // second effect, the ID, name and value in their records; the sign is thrown
                    // away.
                    TLayerSign values;
                    sub->GetClassSign(*this, *structure, values);
                }
            continue;
        }
        // A new record for each item, because the picture takes it over; a shared one would show
        // the depths of the last item everywhere.
        QuarvoPtr<TYClass_Record> params = TY_Quarvo::CreateRoot<TYClass_Record>();
        if (Kind == glqo_general)
            m.GetGeneralSign(*this, sign, elevation, *params);
        else if (Kind == glqo_abfolge)
            m.GetFolgeSign(*this, sign, elevation, *params);
        else
            m.GetGeothermicSign(geothermic, sign, elevation, *params);
        picture(m, sign, std::move(params));
    }
    return status;
}

// ---- Result rows ---------------------------------------------------------------------------------

bool TYClass_SVQ_LayerQuery::SVQMain_CalcOperationLayer(TSVQ_Operation Kind, const TYClass_Table& LayerTable,
                                                        int OperationID, const QString& ProjectID,
                                                        int ExecutionNumber, TYClass_Table& ResultTable,
                                                        quint32 Options, bool& NotUnique)
{
    // SVQResultRow just sets this flag, so it has to be cleared before the first row and also on
    // the early returns.
    NotUnique = false;
    TSVO_QSchichten list;
    TSVQ_ClassError status;
    switch (Kind) {
    case glqo_class:
        // Without range mode the whole borehole is evaluated, and the two zeros are placeholders
        // for its limits.
        status = ClassifyLayerTable(OperationID, LayerTable, nullptr, false, 0, 0, true, list);
        break;
    case glqo_general:
        status = ExecuteGeneralisation(OperationID, LayerTable, false, 0, 0, true, list);
        break;
    case glqo_abfolge: status = ExecuteProfileType(OperationID, LayerTable, false, 0, 0, true, list); break;
    case glqo_calculation: status = ExecuteCalculation(OperationID, LayerTable, list); break;
    // Geothermal values per layer come through a calculation of that basis.
    default: return false;
    }
    // With glqce_calc the rows are still written and those with a failed value lack column 8, yet
    // the method returns false at the end. A false result therefore does not mean that the result
    // table is unchanged.
    if (status != glqce_OK && status != glqce_calc) return false;
    const qint32 objectID = QuarvoObjectInfo.ObjectID;
    for (const auto& item : list.Schichten) {
        const TSVO_QSSchicht& m = *item->MSchicht;
        TSVO_YLQExecuteResult r;
        switch (Kind) {
        case glqo_class: r = m.GetExecuteResult(); break;
        case glqo_abfolge: r = m.GetFolgeResult(); break;
        // Calculations share the general result with the packets.
        default: r = m.GetGeneralResult(); break;
        }
        // Items without a layer record get a row too, but without depths.
        SVQResultRow(ResultTable, ProjectID, objectID, m.RECID, ExecutionNumber, r, m.PLayerRecord != nullptr,
                     true, NotUnique);
        // Sub-layers have rows just in a classification, and bit 2 of Options suppresses them.
        if (Kind != glqo_class || (Options & 2)) continue;
        for (const auto& sub : item->SubSchichten)
            SVQResultRow(ResultTable, ProjectID, objectID, sub->RECID, ExecutionNumber,
                         sub->GetExecuteResult(), sub->PLayerRecord != nullptr,
                         !sub->HGTCalc && !sub->LGTCalc, NotUnique);
    }
    return status == glqce_OK;
}

// Writes one row for each definition an operation can yield, whether or not the run found it. The
// execution number is the same as in the result rows and links the two tables. Kinds without a
// branch here, such as the geothermal one, write nothing.
void TYClass_SVQ_LayerQuery::GetResultDescriptions(TSVQ_Operation Kind, int OperationID, int ExecutionNumber,
                                                   TYClass_Table& DescriptionTable) const
{
    auto row = [&](quint32 ID, const QString& Name, const QString& Expression, const QString& GUID) {
        TYClass_Record* r = DescriptionTable.AppendRecord();
        r->SetValue(0, QString::number(ExecutionNumber));
        r->SetValue(1, QString::number(ID));
        r->SetValue(2, Name);
        r->SetValue(3, Expression);
        r->SetValue(4, GUID);
    };
    if (Kind == glqo_calculation) {
        // A calculation is described by a single row under the ID of its basis, without a GUID.
        if (const TYClass_SVQ_Calculation* c = FindCalculation(OperationID))
            row(c->BasisID(), c->CalculationName(), c->Expression(), QString());
        return;
    }
    const TYClass_SVQ_Operation* op = Kind == glqo_class     ? FindClassification(OperationID)
                                      : Kind == glqo_general ? FindGeneralisation(OperationID)
                                      : Kind == glqo_abfolge ? FindProfileType(OperationID)
                                                             : nullptr;
    if (!op) return;
    // The three collections are brought to their common base so that one loop can serve them; the
    // later branches use Kind again to find the right type.
    const TY_Quarvo* all = Kind == glqo_class     ? static_cast<const TY_Quarvo*>(Definitions()->Layers())
                           : Kind == glqo_general ? static_cast<const TY_Quarvo*>(Definitions()->Pakete())
                                                  : static_cast<const TY_Quarvo*>(Definitions()->Folgen());
    QList<quint32> ids;
    if (op->MeansAll())
        for (int i = 0; i < all->Count(); ++i)
            ids << all->CollectionItemClass(i)->GetPVWord16(1);
    else
        ids = op->IDs()->IDs();
    // An ID that no longer has a definition gets no row.
    for (quint32 id : ids) {
        if (Kind == glqo_class) {
            if (const TYClass_SVQ_Layer* l = FindLayer(int(id)))
                row(id, l->LayerName(), l->LayerResult()->ResultExpression(),
                    QString::number(l->LayerResult()->ResultGUID()));
        } else if (Kind == glqo_general) {
            if (const TYClass_SVQ_Paket* p = FindPaket(int(id)))
                row(id, p->PaketName(), p->PaketResult()->ResultExpression(),
                    QString::number(p->PaketResult()->ResultGUID()));
        } else if (const TYClass_SVQ_Folge* f = FindFolge(int(id))) {
            row(id, f->FolgeName(), QString(), QString::number(f->FolgeResult()->ResultGUID()));
        }
    }
}

// ---- Entry points of the cache -------------------------------------------------------------------

QString TSVQ_LayerQueries::SVQMain_CheckSchichtSyntaxGLS(const TQuarvoObjectLayerQueryInfo& Info,
                                                         const TYClass_Table& LayerTable,
                                                         const TYClass_Record& Record)
{
    // Classifies one record with the syntax class of its object type and returns the name of the
    // first layer that is true. An empty text stands for each other outcome, be it a missing
    // syntax class, structure or operation or simply no hit, so the caller cannot tell them apart.
    TYClass_SVQ_LayerQuery* syntax = GetSyntaxClass(Info.ObjectDescriptor);
    const TYClass_TableStructure* structure = LayerTable.GetTableStructure();
    if (!syntax || !structure || !structure->Description()) return QString();
    const int id = GetSyntaxOperationID(Info.ObjectDescriptor, structure->Description()->Tab_Desc());
    if (id < 0) return QString();
    // The object's data have to be set before the classification, which runs on the same query
    // object.
    syntax->SVQMain_InitLayerQueryExecute(Info);
    TSVO_QSchichten list;
    // Passing the record limits the run to this one layer. The status is not used; what counts is
    // whether the list has an item.
    syntax->ClassifyLayerTable(id, LayerTable, &Record, false, 0, 0, true, list);
    if (list.Count() == 0) return QString();
    const TYClass_SVQ_Layer* first = list.At(0).MSchicht->FirstTrueLayer(*syntax);
    return first ? first->LayerName() : QString();
}

// Classifies one record and explains the outcome in Result as plain text lines, for the layer
// first and then for its sub-layers. Unlike the syntax check it fills and evaluates the list step
// by step, and the order is fixed: set the object's data, prepare the classification, add the
// record, evaluate. False means that the file, the table structure or the classification was not
// found; nothing is written to the outputs then.
bool TSVQ_LayerQueries::SVQMain_LayerQueryPreview(const QString& FileName, int ClassificationID,
                                                  const TQuarvoObjectLayerQueryInfo& Info,
                                                  const TYClass_Table& LayerTable,
                                                  const TYClass_Record& Record, QString& SignTable,
                                                  TLayerSign& Sign, QStringList& Result)
{
    TYClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(FileName);
    const TYClass_TableStructure* structure = LayerTable.GetTableStructure();
    if (!query || !structure || !query->FindClassification(ClassificationID)) return false;
    query->SVQMain_InitLayerQueryExecute(Info);
    query->PrepareClassification(ClassificationID);
    SignTable = query->SignDesc();
    TSVO_QSchichten list;
    query->AddLayerRecord(LayerTable, &Record, 0, 0, false, list);
    query->EvaluateClassification(ClassificationID, *structure, list);
    const TSVO_QMSchicht& item = list.At(0);
    // Besides the sign this also fills the ID, name and value cells of the item's layer record.
    item.MSchicht->GetClassSign(*query, *structure, Sign);
    const QString rule(120, QLatin1Char('-'));
    // One block has two parts with the same heading depths: the true layers with the value, then
    // the true clauses, each closed by a rule. Numbers use the local format because the text is
    // meant for reading.
    auto block = [&](const TSVO_QSSchicht& S, const QString& Label) {
        const QString head = Label + QStringLiteral(" (") + FloatToStrFixedLocal(2, S.HG) +
                             QStringLiteral(" - ") + FloatToStrFixedLocal(2, S.LG) + QLatin1Char(')');
        Result << head + QLatin1Char(' ') + GetResString(4089) + QLatin1Char(':') << QString();
        const TSVQ_CalculatedSingleLayer* firstTrue = nullptr;
        for (int i = 0; i < S.CalcLay->CalculatedLayers.Count(); ++i) {
            const TSVQ_CalculatedSingleLayer* c = S.CalcLay->CalculatedLayers.At(i);
            if (!c->LayerTrue) continue;
            // The value shown is that of the first true layer, even if there are several;
            // GetClassSign leaves the value blank in that case, so the two may differ.
            if (!firstTrue) firstTrue = c;
            const TYClass_SVQ_Layer* l = query->FindLayer(c->LayerID);
            // IDs are padded to four digits to keep the names aligned: 7 becomes 0007.
            Result << IntToStrZeroPad(c->LayerID, 4) + QStringLiteral(": ") +
                          (l ? l->LayerName() : QString());
        }
        Result << GetResString(4430) +
                      (firstTrue && !firstTrue->ExprErr
                           ? QStringLiteral(": ") + FloatToStrFixedLocal(2, firstTrue->ExprValue)
                           : QStringLiteral(": -"));
        Result << rule << QString();
        Result << head + QLatin1Char(' ') + GetResString(4085) + QLatin1Char(':') << QString();
        for (qint32 id : S.CalcLay->TrueClausels.Items()) {
            const TYClass_SVQ_Clausel* c = query->FindClausel(id);
            // A clause without a definition still appears with its number, followed by an empty
            // name.
            Result << IntToStrZeroPad(id, 4) + QStringLiteral(": ") + (c ? c->ClauselName() : QString());
        }
        Result << rule << QString();
    };
    block(*item.MSchicht, GetResString(2659));
    // The sub-layers are counted from 1 in the text but from 0 in the list.
    for (size_t n = 0; n < item.SubSchichten.size(); ++n)
        block(*item.SubSchichten[n], GetResString(2660) + QLatin1Char(' ') + QString::number(n + 1));
    return true;
}

// Returns the mean geothermal value of one layer as text. An empty text means that the kind is not
// 5, the query could not be loaded, the run did not end with glqce_OK or there is no positive
// value.
QString TSVQ_LayerQueries::SVQMain_LOCVAR_Macro(const QString& FileName, int Kind, int OperationID,
                                                const TQuarvoObjectLayerQueryInfo& Info,
                                                const TYClass_Table& LayerTable, const TYClass_Record& Record)
{
    if (Kind != 5) return QString();
    TYClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(FileName);
    if (!query) return QString();
    query->SVQMain_InitLayerQueryExecute(Info);
    auto display = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
    TSVO_QSchichten list;
    // Other than in the result rows, glqce_calc also counts as a failure here.
    if (query->ExecuteGeothermic(OperationID, nullptr, *display, LayerTable, &Record, false, 0, 0, true,
                                 list) != glqce_OK)
        return QString();
    double sum = 0;
    int n = 0;
    for (const auto& part : list.Schichten)
        if (!part->MSchicht->GeothermicValueError) {
            sum += part->MSchicht->GeothermicValue;
            ++n;
        }
    // A plain mean, not weighted by thickness: 1 m with 2.0 and 9 m with 3.0 give 2.5. A sum of 0
    // or less gives an empty text, and the test also keeps the division away from n = 0.
    return sum > 0 && n > 0 ? FloatToStrGeneralPoint(sum / n) : QString();
}

// Turns the legend of a geothermal definition into an in-memory dictionary registered under the
// descriptor, with one code for each legend item. The returned definition is the query's own
// object and not a copy.
TYClass_SVQ_Geothermic* TSVQ_LayerQueries::GeothermicLegendToDictionary(const QString& FileName,
                                                                        const QString& Descriptor,
                                                                        int GeothermicID)
{
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    TYClass_Dictionary* dic =
        registration ? registration->CreateInMemDic(Descriptor, Descriptor, 0, nullptr) : nullptr;
    TYClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(FileName);
    TYClass_SVQ_Geothermic* geo = query ? query->FindGeothermic(GeothermicID) : nullptr;
    // The definition is returned even if no dictionary could be made, so a non-null result does
    // not prove that the codes exist. Null means that the query or the definition was not found.
    if (!geo || !dic) return geo;
    const TYClass_RangeLegendItems* legend = geo->Legend();
    for (int i = 0; i < legend->Count(); ++i) {
        const TYClass_RangeLegendItem* item = legend->CollectionItemClass<TYClass_RangeLegendItem>(i);
        if (!item) continue;
        // The SortID serves as code and as long text, so a legend range is found in the dictionary
        // by this number, not by its limits.
        const QString text = QString::number(item->SortID);
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(text);
        code->SetDefaultLong(text);
        // Without a default definition the code stays in the dictionary but has no sign.
        if (TYClass_DictionaryCodeDef* def = code->DefaultCodeDef()) {
            TYClass_DictionaryCodeSign* sign = def->Sign();
            sign->SetIntensity(10);
            sign->SetSign1(item->Sign()->MainSignIndex());
            sign->SetBackColor(item->Sign()->Colors()->BackColor());
            sign->SetSignColor(item->Sign()->Colors()->SignColor());
        }
    }
    // Has to follow the last code, since the refresh works on the codes present at that moment.
    dic->REFRESH_CodesRuntimes();
    return geo;
}
