/*
 * Moves one measuring point onto another, so that the source's rows and measurements replace those
 * of the target and bear its INVID. The window lists the other points of the executed query, has
 * the chosen pair checked by CheckMeasuringPointMove, asks for confirmation and then calls
 * MoveMeasuringPoint. The move does not repeat the check, so a caller has to run it first. Both
 * find the tables through the same helpers, from the register type of the INVID and the object
 * type of its location. Deleting and moving run in one transaction, in an order that matters: the
 * target is emptied before anything takes its INVID.
 */
#include "ui/measurements/commands/TFrmMoveMP.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/Quarvo_MeasurementINVIDs.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_MesPoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// The object-type table types of the rows a measuring point has.
constexpr int kCasingTableType = 6;
constexpr int kFilterTableType = 8;
constexpr int kSampleTableType = 9;

// The database's own description decides when it knows the investigation type; the installed one
// is asked after that. mprt_Unknown means that neither knows it, or that there is no description
// at all.
TMesPointRegType RegTypeOf(TYClass_Database& Database, const QString& INVID)
{
    const QString invType = TQuarvoInvid::InvTypeOf(INVID);
    if (TYClass_MeasurementDescription* own = MeasurementDescriptionOf(Database))
        if (TMesPointRegType type = own->InvTypes()->GetRegType(invType); type != mprt_Unknown) return type;
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    return system ? system->InvTypes()->GetRegType(invType) : mprt_Unknown;
}

// The object type of the measuring point's object (the register keeps the
// object's own INVID, not its measuring points').
QString ObjectTypeOf(TYClass_Database& Database, const QString& INVID)
{
    const TQuarvoInvid invid = TQuarvoInvid::Parse(INVID);
    return Database.OBJECT_GetObjectTypeDesc(invid.ProjectID(), invid.LocationID());
}

// Empty when the database has no object type definitions. An empty descriptor is no error:
// TablesOf leaves such a table out, and the check treats two empty ones as equal.
QString TableDesc(TYClass_Database& Database, const QString& ObjectType, int TableType)
{
    TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(Database);
    QString desc;
    if (definitions) definitions->FindObjectTypeDataStructureDesc(ObjectType, TableType, desc);
    return desc;
}

// The physical table of an object type's table: only a descriptor that is
// an identifier names one.
QString ObjectTable(TYClass_Database& Database, const QString& Desc)
{
    // A table name cannot be a bound parameter and becomes part of the SQL text, so a descriptor
    // that is no identifier ends here with an error, which quotes at most 40 characters of it.
    if (!QuarvoDBObjectTypes::IsValidDescriptor(Desc))
        throw EQuarvoError::CreateResFmt(5931, {Desc.left(40)});
    return Database.YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + Desc);
}

// The casing table is kept apart from the others because its rows need a new TOURID besides the
// new identity.
struct TMoveTables {
    QString Casing;      // empty unless a filter
    QStringList Others;  // filter or sample table, and the register
};

// Whatever is not mprt_FilReg is handled as a sample, so unknown and location types must have been
// ruled out before. A filter descriptor FIL, for example, gives LOC_FIL and the register
// LOC_FILREG, each with the schema prefix, and the casing table separately.
TMoveTables TablesOf(TYClass_Database& Database, TMesPointRegType RegType, const QString& ObjectType)
{
    TMoveTables tables;
    TYDOBASDatabase& link = *Database.YDODatabase();
    if (RegType == mprt_FilReg) {
        const QString filter = TableDesc(Database, ObjectType, kFilterTableType);
        const QString casing = TableDesc(Database, ObjectType, kCasingTableType);
        if (!filter.isEmpty()) tables.Others << ObjectTable(Database, filter);
        if (!casing.isEmpty()) tables.Casing = ObjectTable(Database, casing);
        tables.Others << link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
    } else {
        const QString sample = TableDesc(Database, ObjectType, kSampleTableType);
        if (!sample.isEmpty()) tables.Others << ObjectTable(Database, sample);
        tables.Others << link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PRBREG"));
    }
    // A table the database lacks holds no row to move.
    QStringList present;
    for (const QString& t : tables.Others)
        if (link.TableInDBExists(t)) present << t;
    tables.Others = present;
    // An empty name then means "no casing" to the move, just as if the object type had none.
    if (!tables.Casing.isEmpty() && !link.TableInDBExists(tables.Casing)) tables.Casing.clear();
    return tables;
}

// The rows of the source INVID in the table take the target's identity,
// each its own free RECID of the target's location; in the casing table
// the tubes are mapped (the first to TargetTour when there is one).
void MoveRows(TYDOBASDatabase& Link, const QString& Table, const QString& Source, const TQuarvoInvid& Target,
              bool Casing, qint32 TargetTour)
{
    // The rows are read completely before the first UPDATE, because the numbering below needs to
    // know them all.
    QList<QStringList> rows;
    QList<bool> present;
    QStringList columns{QStringLiteral("RECID")};
    if (Casing) columns << QStringLiteral("TOURID");
    // SELECT * lets the query run on a table without TOURID; present then tells, column by column,
    // which ones were found.
    Link.ReadRowTexts(QStringLiteral("SELECT * FROM %1 WHERE INVID = :SRC ORDER BY RECID").arg(Table),
                      {{QStringLiteral("SRC"), Source}}, columns, present,
                      [&](const QStringList& Texts) { rows << Texts; });
    const QVariantMap location{{QStringLiteral("PRJ"), Target.ProjectID()},
                               {QStringLiteral("LOC"), Target.LocationID()}};
    // The free number is fetched once and counted up from there, not asked for again for each row.
    qint32 nextRec = Link.GetFreeID(Table, QStringLiteral("RECID"),
                                    QStringLiteral("PRJ_ID = :PRJ AND LOCID = :LOC"), location);
    std::map<QString, qint32> tours;
    qint32 nextTour = 0;
    // The target's casing rows are already deleted, so its own tube number may count as free
    // again. Starting above it keeps two tubes from getting one number: with TargetTour 3 and a
    // free number of 3, further tubes begin at 4.
    if (Casing && TargetTour >= 0 && present.value(1))
        nextTour = std::max(TargetTour + 1,
                            Link.GetFreeID(Table, QStringLiteral("TOURID"),
                                           QStringLiteral("PRJ_ID = :PRJ AND LOCID = :LOC"), location));
    // Each row by its old RECID; a source whose rows share one RECID moves
    // them together.
    std::map<QString, qint32> recIDs;
    // Old RECIDs 4, 4 and 9 with a first free number of 12 become 12, 12 and 13. A RECID that is
    // NULL arrives as an empty text and gets a number too.
    for (const QStringList& row : rows)
        if (!recIDs.count(row.value(0))) recIDs[row.value(0)] = nextRec++;
    // An updated row bears the target's INVID and no longer matches :SRC, so a later pass cannot
    // pick it up again, even if its new RECID equals an old one still to come.
    for (const auto& [oldRec, newRec] : recIDs) {
        QVariantMap params{{QStringLiteral("TPRJ"), Target.ProjectID()},
                           {QStringLiteral("TLOC"), Target.LocationID()},
                           {QStringLiteral("TINV"), Target.Text()},
                           {QStringLiteral("NREC"), newRec},
                           {QStringLiteral("SRC"), Source}};
        QString set = QStringLiteral("PRJ_ID = :TPRJ, LOCID = :TLOC, INVID = :TINV, RECID = :NREC");
        QString where = QStringLiteral("(INVID = :SRC)");
        // In SQL a comparison with NULL is never true, so rows without a RECID need a condition of
        // their own.
        if (oldRec.isEmpty()) {
            where += QStringLiteral(" AND RECID IS NULL");
        } else {
            where += QStringLiteral(" AND RECID = :OREC");
            params.insert(QStringLiteral("OREC"), oldRec.toLongLong());
        }
        // With no target tube (TargetTour is -1) or no TOURID column, the statement leaves TOURID
        // alone.
        if (Casing && TargetTour >= 0 && present.value(1)) {
            // The rows of one RECID belong to one tube: the first tube met
            // takes the target's, every further one a free number.
            QString sourceTour;
            for (const QStringList& row : rows)
                if (row.value(0) == oldRec) {
                    sourceTour = row.value(1);
                    break;
                }
            // The right side of the assignment is evaluated first, so tours is still empty for the
            // first tube. Tubes met in the order 1, 2 with TargetTour 5 and nextTour 8 become 5
            // and 8; another row of tube 1 finds its entry and gets 5 again.
            if (!tours.count(sourceTour)) tours[sourceTour] = tours.empty() ? TargetTour : nextTour++;
            set += QStringLiteral(", TOURID = :NTOUR");
            params.insert(QStringLiteral("NTOUR"), tours[sourceTour]);
        }
        Link.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(Table, set, where), params);
    }
}

}  // namespace

// Message is 0 when the move may go ahead, the resource number of the objection otherwise, and -1
// when an INVID cannot be read or its type is unknown. Args holds the descriptors of source and
// target where the text names them. Nothing is written.
TMoveMPCheck CheckMeasuringPointMove(TYClass_Database& Database, const QString& SourceINVID,
                                     const QString& TargetINVID)
{
    TQuarvoInvid parsed;
    if (!TQuarvoInvid::TryParse(SourceINVID, parsed) || !TQuarvoInvid::TryParse(TargetINVID, parsed))
        return {-1, {}};
    const TMesPointRegType source = RegTypeOf(Database, SourceINVID);
    const TMesPointRegType target = RegTypeOf(Database, TargetINVID);
    if (source == mprt_Unknown || target == mprt_Unknown) return {-1, {}};
    // Points of this register type cannot be moved at all, not even onto one of the same type, so
    // this comes before the comparison of the two.
    if (source == mprt_LocReg || target == mprt_LocReg) return {7638, {}};
    if (source != target) return {7639, {}};
    const QString sourceType = ObjectTypeOf(Database, SourceINVID);
    const QString targetType = ObjectTypeOf(Database, TargetINVID);
    auto compare = [&](int TableType, qint32 Message) -> TMoveMPCheck {
        const QString a = TableDesc(Database, sourceType, TableType);
        const QString b = TableDesc(Database, targetType, TableType);
        // Descriptors that differ only in case name the same table. Two object types that both
        // lack the table agree as well.
        if (a.compare(b, Qt::CaseInsensitive) != 0) return {Message, {a, b}};
        return {};
    };
    if (source == mprt_FilReg) {
        // The casing tables are compared only if the filter tables agree, so the user gets one
        // objection at a time.
        if (TMoveMPCheck c = compare(kFilterTableType, 7636); c.Message) return c;
        return compare(kCasingTableType, 7637);
    }
    return compare(kSampleTableType, 7640);
}

// Deletes the target's data, then gives the source's rows and measurements its INVID. An exception
// undoes what the steps have written and goes on to the caller; this includes one thrown by Step,
// which runs inside the transaction.
void MoveMeasuringPoint(TYClass_Database& Database, const QString& SourceINVID, const QString& TargetINVID,
                        const std::function<void(quint16 StepResID)>& Step)
{
    // Both must be INVIDs (EConvertError otherwise) before anything runs.
    static_cast<void>(TQuarvoInvid::Parse(SourceINVID));
    const TQuarvoInvid target = TQuarvoInvid::Parse(TargetINVID);
    const TMesPointRegType regType = RegTypeOf(Database, SourceINVID);
    // The tables are worked out before the transaction starts, so a descriptor that is refused
    // ends the call with nothing written.
    const TMoveTables targetTables = TablesOf(Database, regType, ObjectTypeOf(Database, TargetINVID));
    const TMoveTables sourceTables = TablesOf(Database, regType, ObjectTypeOf(Database, SourceINVID));
    TYDOBASDatabase& link = *Database.YDODatabase();
    auto step = [&](quint16 ResID) {
        // The progress window is optional; without one only the caller's Step hears of the steps.
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionResInc(ResID);
        if (Step) Step(ResID);
    };
    link.YDO_BeginTransaction();
    try {
        step(7643);
        // The target's measurements have to go before the last step gives the source's
        // measurements the same INVID; afterwards the two could not be told apart.
        MEASUREMENTS_DeleteINVID(Database, TargetINVID);
        step(7644);
        // The tube number must be read before the target's casing rows are deleted below. It stays
        // -1 when the query gives no number, as for a target without casing rows; 0 counts as a
        // real tube.
        qint32 tour = -1;
        if (!targetTables.Casing.isEmpty()) {
            const QString first = link.YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT MIN(TOURID) FROM %1 WHERE INVID = :INV").arg(targetTables.Casing),
                {{QStringLiteral("INV"), TargetINVID}});
            bool ok = false;
            const qint32 value = first.toInt(&ok);
            if (ok) tour = value;
        }
        QStringList deletes = targetTables.Others;
        if (!targetTables.Casing.isEmpty()) deletes.prepend(targetTables.Casing);
        // Deleting comes before moving: once moved, the source's rows bear the target's INVID and
        // this statement would remove them too.
        for (const QString& table : deletes)
            link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE INVID = :INV").arg(table),
                            {{QStringLiteral("INV"), TargetINVID}});
        step(7645);
        for (const QString& table : sourceTables.Others)
            MoveRows(link, table, SourceINVID, target, false, -1);
        if (!sourceTables.Casing.isEmpty())
            MoveRows(link, sourceTables.Casing, SourceINVID, target, true, tour);
        step(7646);
        // The measurements follow last, when the rows of the point itself already bear the
        // target's INVID.
        MEASUREMENTS_ChangeINVID(Database, SourceINVID, TargetINVID);
    } catch (...) {
        link.YDO_RollbackTransaction();
        throw;
    }
    link.YDO_CommitTransaction();
}

// ---- The window ---------------------------------------------------------------------------------

TFrmMoveMP::TFrmMoveMP(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_MoveMP;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TFrmMoveMP"));
    setWindowTitle(GetResString(7633));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(GetResString(7634), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* help = new QLabel(GetResString(7635), this);
    help->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(help);
    layout->addWidget(new QLabel(GetResString(6356) + QLatin1Char(':'), this));
    CurrentName = new QLabel(this);
    CurrentName->setObjectName(QStringLiteral("CurrentName"));
    CurrentName->setFont(bold);
    layout->addWidget(CurrentName);
    layout->addWidget(new QLabel(GetResString(7647) + QLatin1Char(':'), this));
    Targets = new QListWidget(this);
    Targets->setObjectName(QStringLiteral("Targets"));
    // The stretch factor gives the list the extra height when the window grows.
    layout->addWidget(Targets, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnOK = new QPushButton(GetResString(1651), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = new QPushButton(GetResString(1652), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    // OK is not tied to accept: BtnOKClick closes the window itself once the move has succeeded.
    // Cancel rejects at once.
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 360);
}

// Decides whether the window may open and fills the list of targets. An open method window or a
// database that takes no changes is reported to the user; a wrong node or a missing query result
// just returns false.
bool TFrmMoveMP::PrepareNode()
{
    // The move changes what every open method may show of both points.
    int open = 0;
    // This window is among the live ones and must not count itself; hidden ones do not matter.
    for (TQuarvoMethodForm* form : LiveForms())
        if (form != this && form->MethodVisible()) ++open;
    if (open >= 1) {
        ShowMessageDlg(GetResString(2570), GetResString(7633), mtInformation);
        return false;
    }
    auto* point = dynamic_cast<TYOMDB_MesPoint*>(YOMClass());
    FQuery = point ? dynamic_cast<TYOMDB_MesQuery*>(point->GetMesQueryKnoten()) : nullptr;
    TYClass_Database* db = point ? point->GetDatabase() : nullptr;
    if (!point || !FQuery || !db) return false;
    if (db->INFO_StateIsReadOnly() || db->INFO_StateQueriesOnly()) {
        ShowMessageDlg(GetResString(2612), GetResString(7633), mtInformation);
        return false;
    }
    TYClass_YQQuery* query = FQuery->ExecutedObjectQueryNeeded();
    if (!query) return false;
    FSourceINVID = point->INV_ID();
    // Emptied first, so that preparing the window again does not list the points twice.
    Targets->clear();
    for (int i = 0; i < query->ObjectCount(); ++i) {
        const TYClass_YQResultObject* object = query->ObjectAt(i);
        if (!object) continue;
        // The source cannot be its own target. Its entry supplies the name shown as the current
        // point.
        if (object->INVID() == FSourceINVID) {
            FSourceName = object->VisName();
            continue;
        }
        // Created with the list as parent, which adds the item and owns it. The INVID travels
        // along in the user role for BtnOKClick.
        auto* item = new QListWidgetItem(object->VisName(), Targets);
        item->setData(Qt::UserRole, object->INVID());
    }
    CurrentName->setText(FSourceName);
    if (Targets->count() > 0) Targets->setCurrentRow(0);
    // If the query has no other point there is nothing to move to, and OK stays disabled.
    BtnOK->setEnabled(Targets->count() > 0);
    return true;
}

void TFrmMoveMP::BtnOKClick()
{
    QListWidgetItem* item = Targets->currentItem();
    TYClass_Database* db = FQuery ? FQuery->GetDatabase() : nullptr;
    if (!item || !db) return;
    // The target by its INVID: two points may bear one name.
    const QString target = item->data(Qt::UserRole).toString();
    const QString targetName = item->text();
    const TMoveMPCheck check = CheckMeasuringPointMove(*db, FSourceINVID, target);
    // -1 has no text to show; the window simply stays open.
    if (check.Message < 0) return;
    if (check.Message > 0) {
        // Objections about tables carry the two descriptors and need the formatting call; the
        // others are plain texts.
        ShowMessageDlg(check.Args.isEmpty() ? GetResString(quint16(check.Message))
                                            : GetResStringFmt(quint16(check.Message),
                                                              {check.Args.value(0), check.Args.value(1)}),
                       GetResString(7633), mtInformation);
        return;
    }
    // Cancel is the default button, so pressing Enter without reading does not overwrite the
    // target.
    if (AskMessageDlg(GetResString(7642), GetResString(7633), MsgDlgButton(mbOK) | MsgDlgButton(mbCancel),
                      mbCancel, mtConfirmation) != mrOk)
        return;
    try {
        {
            // The inner block ends the progress display before the query is refreshed and the
            // closing message appears.
            TQuarvoActionScope progress(true, 7633, 5, 0);
            MoveMeasuringPoint(*db, FSourceINVID, target, OnStep);
        }
        // The executed result still shows the points as they were before the move, so it is run
        // again.
        TYOM_Elementar::ProcessClass_RefreshExecutedQuery(*FQuery);
        ShowMessageDlg(GetResStringFmt(7641, {FSourceName, targetName}), GetResString(7633), mtInformation);
    } catch (...) {
        // The window stays open: the user may choose another target.
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    // Reached only after success; the refusals and the error path above return and leave the
    // window open.
    accept();
}

void RegisterQuarvoMoveMPCommand()
{
    RegisterQuarvoMethodForm(CWT_MoveMP, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFrmMoveMP>(Parent);
    });
}

// Registering an empty factory under the same identifier takes the place of the one set above.
void UnregisterQuarvoMoveMPCommand()
{
    RegisterQuarvoMethodForm(CWT_MoveMP, nullptr);
}
