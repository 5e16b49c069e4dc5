/*
 * Offers ready-made single queries as a tree and turns lists of table relations into nested join
 * text. PrepareTemplates drives it: it empties the query's template list, adds templates for
 * object types, user joins, user SQL and system queries as the options ask, and finally prunes
 * empty nodes. Each template sits in AllTemplates while its tree node merely points to it, so the
 * list has to outlive the nodes. For object types the relations are collected first, then
 * YQ_BuildRelationsJoin makes the FROM text; the order of the relations decides which table each
 * join refers to.
 */
#include "model/queries/object/TYClass_YQQueryTemplates.h"

#include "model/queries/object/TYClass_YQQueryHelper.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"

#include <algorithm>

namespace {

// The program's own tables; the templates are written for them.
const QString& YQTplPrefix()
{
    static const QString p = QStringLiteral("QUARVO");
    return p;
}
// Gives the physical name, so LOCREG becomes QUARVO_LOC_LOCREG. User templates store such names,
// whereas the join forms further down store bare descriptors; the two must not be mixed within one
// template.
QString YQTplLocTable(const QString& Descriptor)
{
    return YQTplPrefix() + QStringLiteral("_LOC_") + Descriptor;
}
QString YQTplL()
{
    return YQTplLocTable(QStringLiteral("LOCREG"));
}

// Falls back on the descriptor when no display name exists, so that a tree node never ends up
// without a caption for that reason.
QString YQTplStructureName(const TYClass_TableStructure& S)
{
    const QString name = S.GetDescription()->DisplayNameCLDefault();
    return name.isEmpty() ? S.GetStructureDescriptor() : name;
}

// Adds a table once: if it is already present in any case, nothing changes and null is returned.
// baseRelations counts on this when the structure's own table is also a main table.
TYClass_TableRelation* YQTplAddRelation(TYClass_TableRelations& Relations, const QString& Table,
                                        TJoinLevel Level, const QString& PK1, const QString& PK2,
                                        const QString& FK1)
{
    for (int i = 0; i < Relations.Count(); ++i)
        if (Relations.RelationAt(i)->TableName().compare(Table, Qt::CaseInsensitive) == 0) return nullptr;
    TYClass_TableRelation* r = Relations.AddRelation();
    r->SetTableName(Table);
    r->SetJoinLevel(Level);
    r->SetPK1(PK1);
    r->SetPK2(PK2);
    r->SetFK1(FK1);
    return r;
}

// What the templates of one table structure of an object type share.
struct TYQTplContext {
    // Both are references, so the context must not outlive the query and tree it was built from.
    TYClass_YQQuery& Query;
    TYClass_QuarvoTree& Tree;
    TYQ_QueryResultType ResultType;
};

// Creates the template in AllTemplates and the node that points to it. AllTemplates must exist by
// then, which PrepareTemplates sees to. The data pointer also marks the node as a template, and
// that keeps it from being pruned at the end.
TYClass_YQSingleQuery* YQTplNewTemplate(TYQTplContext& C, TYClass_QuarvoTreeNode* Parent, const QString& Name,
                                        TYQ_SingleQueryType Kind, qint32 Image,
                                        TYClass_QuarvoTreeNode** Node = nullptr)
{
    TYClass_YQSingleQuery* t = C.Query.AllTemplates->AddQuery();
    t->SetQueryName(Name);
    t->TempTemplateName = Name;
    t->SetQueryType(Kind);
    TYClass_QuarvoTreeNode* node = C.Tree.GetItems()->AddChild(Parent, Name);
    node->SetImageIndex(Image);
    node->SetData(t);
    if (Node) *Node = node;
    return t;
}

// Lists the tables in the order of the relations, which is also the order in which they are
// joined.
QString YQTplDescription(const QString& DataPart, const TYClass_TableRelations& Relations)
{
    QStringList lines{GetResString(3983), QString(), DataPart, QString(), GetResString(3991), QString()};
    for (int i = 0; i < Relations.Count(); ++i)
        lines.append(Relations.RelationAt(i)->TableName());
    return lines.join(QLatin1Char('\n'));
}

// The template's tables, join and destination fields over its relations.
// PointTable is the table of the measuring points (empty for locations).
void YQTplSetUp(TYClass_YQSingleQuery& T, const TYClass_TableRelations& Relations, bool LevelTwoOnLOCREG,
                TYQ_QueryResultType ResultType, const QString& PointTable, const QString& DestPRJLOCTable)
{
    const QString l = YQTplL();
    T.SetQueryType(yqsqt_UserTemplate);
    for (int i = 0; i < Relations.Count(); ++i)
        T.Tables()->AddTable(Relations.RelationAt(i)->TableName());
    T.TemplateDef()->TemplateJoin()->SetFrom(YQ_BuildRelationsJoin(Relations, LevelTwoOnLOCREG));
    // The WHERE defaults point at the location register for both result types; the destination
    // fields differ and are set below.
    T.SetDefaultTemplateFieldsToTable(l, templateFields_Where);
    TYClass_YQTemplateDestFields* dest = T.TemplateDef()->TemplateDestFields();
    if (ResultType == yqqrt_loc) {
        T.SetDefaultTemplateFieldsToTable(l, templateFields_Dest);
        // Set after the defaults, so that the object ID is the INVID of the register whatever the
        // defaults put there.
        dest->SetDestOIDField(l + QStringLiteral(".INVID"));
        T.Visuals()->AddVisual(l + QStringLiteral(".LONGNAME"));
        return;
    }
    // If the points are the locations themselves, the long name is enough. Otherwise the second
    // arguments are the text after each field, so the parts read as SHORTNAME : INVNAME (INVZBEG -
    // INVZENDm).
    if (PointTable == l) {
        T.Visuals()->AddVisual(l + QStringLiteral(".LONGNAME"));
    } else {
        T.Visuals()->AddVisual(l + QStringLiteral(".SHORTNAME"), QStringLiteral(" : "));
        T.Visuals()->AddVisual(PointTable + QStringLiteral(".INVNAME"), QStringLiteral(" ("));
        T.Visuals()->AddVisual(PointTable + QStringLiteral(".INVZBEG"), QStringLiteral(" - "));
        T.Visuals()->AddVisual(PointTable + QStringLiteral(".INVZEND"), QStringLiteral("m)"));
    }
    // Identity comes from the table of the points, project and location from DestPRJLOCTable, and
    // the coordinates from the location register, as the points' own table is not asked for them.
    dest->SetDestINVIDField(PointTable + QStringLiteral(".INVID"));
    dest->SetDestOIDField(PointTable + QStringLiteral(".INVID"));
    dest->SetDestPRJIDField(DestPRJLOCTable + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(DestPRJLOCTable + QStringLiteral(".LOCID"));
    dest->SetDestXCOORDField(l + QStringLiteral(".XCOORD"));
    dest->SetDestYCOORDField(l + QStringLiteral(".YCOORD"));
    dest->SetDestEPSGField(l + QStringLiteral(".") + QStringLiteral("EPSG"));
}

bool YQTplIsMain(const QStringList& MainTables, const QString& Table)
{
    return MainTables.contains(Table, Qt::CaseInsensitive);
}

// Makes one node per creatable object type, below it one template per table, and below that one
// template per data type measured there. Without a measurement description the last level is left
// out.
void YQTplObjectTypeTemplates(TYQTplContext& C, const TYClass_ObjectTypeDefinitions& Defs,
                              const TYClass_MeasurementDescription* Description, TYClass_QuarvoTreeNode* Root)
{
    const QString l = YQTplL();
    for (int i = 0; i < Defs.ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* type = Defs.ObjectTypes()->ObjectType(i);
        if (!type || !type->CanCreate()) continue;
        const QString typeDesc = type->Descriptor();
        const QString typeName = type->DisplayNameCLDefault();
        std::vector<std::pair<QString, TYClass_TableStructure*>> mains;
        // Kind 1 selects the main tables of the type. Their physical names follow the location
        // register in the list, and duplicates are skipped without regard to case.
        Defs.AddQueryObjectTypeTables(typeDesc, mains, {1}, YQTplPrefix());
        // Every location lives in the location register: the joins start there.
        QStringList mainTables{l};
        for (const auto& m : mains)
            if (!YQTplIsMain(mainTables, YQTplLocTable(m.second->GetStructureDescriptor())))
                mainTables.append(YQTplLocTable(m.second->GetStructureDescriptor()));
        std::vector<std::pair<QString, TYClass_TableStructure*>> tables;
        // Kind 1 is included again, so the main tables get templates of their own as well.
        Defs.AddQueryObjectTypeTables(typeDesc, tables, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19},
                                      YQTplPrefix());
        // The order set here is the order of the nodes in the tree. Ignoring case keeps
        // descriptors that differ only in case side by side, and the stable sort leaves equal ones
        // as they came.
        std::stable_sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
            return a.second->GetStructureDescriptor().compare(b.second->GetStructureDescriptor(),
                                                              Qt::CaseInsensitive) < 0;
        });
        TYClass_QuarvoTreeNode* typeNode = C.Tree.GetItems()->AddChild(Root, typeName);
        typeNode->SetImageIndex(171);

        for (const auto& entry : tables) {
            const TYClass_TableStructure& s = *entry.second;
            const qint32 kind = qint32(s.GetDescription()->Tab_Type());
            const QString sTable = YQTplLocTable(s.GetStructureDescriptor());
            const bool sIsMain = YQTplIsMain(mainTables, sTable);
            auto baseRelations = [&](TYClass_TableRelations& R) {
                R.Prefix_LOC = YQTplPrefix() + QStringLiteral("_LOC_");
                // Among the main tables the location register alone gets a foreign key. A value
                // table can therefore not be joined to another main table by INVID, which is why
                // LevelTwoOnLOCREG exists.
                for (const QString& m : mainTables)
                    YQTplAddRelation(R, m, jl_Main, QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                                     m == l ? QStringLiteral("INVID") : QString());
                // Does nothing when the structure is itself a main table, as it is then in the
                // list already.
                YQTplAddRelation(R, sTable, jl_Level1, QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                                 QStringLiteral("INVID"));
            };
            auto relations = TY_Quarvo::CreateRoot<TYClass_TableRelations>();
            baseRelations(*relations);
            const QString tableName = YQTplStructureName(s);
            TYClass_QuarvoTreeNode* tableNode = nullptr;
            TYClass_YQSingleQuery* t =
                YQTplNewTemplate(C, typeNode, tableName, yqsqt_UserTemplate, s.GetImageIndex(), &tableNode);
            // This is the structure's own table if it is not a main table, otherwise the last main
            // table. The list holds at least the location register, so the index is valid.
            const QString lastTable = relations->RelationAt(relations->Count() - 1)->TableName();
            // Tables of kind 8 and 9 hold measuring points of their own; for the other kinds the
            // location is the point.
            const QString pointTable = (kind == 8 || kind == 9) ? sTable : l;
            YQTplSetUp(*t, *relations, false, C.ResultType, pointTable, lastTable);
            t->TempTemplateLocType = typeDesc;
            t->TempTemplateTabDesc = s.GetStructureDescriptor();
            t->TempTemplateTabType = kind;
            t->SetQueryDescription(YQTplDescription(
                GetResStringFmt(3992, {GetResString(2142), tableName, typeName}), *relations));

            // Data type templates are made for these three kinds only, and they need the
            // measurement description to find the data types.
            if (!(kind == 1 || kind == 8 || kind == 9) || !Description) continue;
            const TYClass_MeasurementInvType* inv =
                Description->InvTypes()->FindInvType(s.GetDescription()->GetInvTypeDesc());
            if (!inv) continue;
            for (const QString& dataTypeDesc : inv->DataTypes()->Strings()) {
                const TYClass_MeasurementDataType* dataType =
                    Description->DATATYPE_COMPLEX_FindDataType(dataTypeDesc);
                if (!dataType) continue;
                // A fresh list is needed for each data type, since the value table is appended to
                // it and must not show up in the next one.
                auto dtRelations = TY_Quarvo::CreateRoot<TYClass_TableRelations>();
                baseRelations(*dtRelations);
                const QString mes = YQTplPrefix() + QStringLiteral("_MES_") + dataType->Descriptor();
                QString valueTable;
                // With this option the values lie in a VAL01 table, whose PARAM_DESC then leads to
                // TAB_DESC of the third-level table. Otherwise a TAB01 table ends the chain and
                // needs no foreign key.
                if (dataType->Option_LDM()) {
                    valueTable = mes + QStringLiteral("VAL01");
                    YQTplAddRelation(*dtRelations, valueTable, jl_Level2, QStringLiteral("INVID"), QString(),
                                     QStringLiteral("PARAM_DESC"));
                    YQTplAddRelation(*dtRelations, YQTplPrefix() + QStringLiteral("_SYS_MESSTRS"), jl_Level3,
                                     QStringLiteral("TAB_DESC"), QString(), QString());
                } else {
                    valueTable = mes + QStringLiteral("TAB01");
                    YQTplAddRelation(*dtRelations, valueTable, jl_Level2, QStringLiteral("INVID"), QString(),
                                     QString());
                }
                const QString dtName = dataType->DisplayNameUIWithDescriptor();
                TYClass_YQSingleQuery* d = YQTplNewTemplate(C, tableNode, dtName, yqsqt_UserTemplate, 111);
                // For a main table the points are the locations, so both the value join and the
                // point fields refer to the location register. For kinds 8 and 9 outside the main
                // tables they refer to the structure's own table.
                YQTplSetUp(*d, *dtRelations, sIsMain, C.ResultType, sIsMain ? l : sTable, sTable);
                // Must follow YQTplSetUp, which sets the object ID to an INVID. One point can have
                // many samples, so SMPID takes its place here.
                d->TemplateDef()->TemplateDestFields()->SetDestOIDField(valueTable +
                                                                        QStringLiteral(".SMPID"));
                d->TempTemplateLocType = typeDesc;
                d->TempTemplateTabDesc = dataType->Descriptor();
                // The descriptor just stored belongs to a data type and not to a table structure;
                // this constant in place of a structure kind tells the two apart.
                d->TempTemplateTabType = YQDataTypeTemplateTabType;
                d->SetQueryDescription(
                    YQTplDescription(GetResStringFmt(3993, {GetResString(2142), tableName,
                                                            dataType->DisplayNameCLDefault(), typeName}),
                                     *dtRelations));
            }
        }
    }
}

// Adds a single template that offers all permitted tables at once. When the statement is built,
// GetQueryTables keeps those the user has referred to. Without definitions the three registers are
// still offered.
void YQTplUserJoins(TYQTplContext& C, const TYClass_ObjectTypeDefinitions* Defs, TYClass_QuarvoTreeNode* Root,
                    bool AddYLQ)
{
    TYClass_YQSingleQuery* t = YQTplNewTemplate(C, Root, GetResString(2412), yqsqt_UserJoin, 125);
    QStringList tables{QStringLiteral("LOCREG"), QStringLiteral("FILREG"), QStringLiteral("PRBREG")};
    if (Defs) {
        for (const TYClass_TableStructure* s : Defs->DefinitionsDataStructures()) {
            const int kind = int(s->GetDescription()->Tab_Type());
            // Location results accept listed kinds only, other results take everything except kind
            // 33. Kind 17, for example, is offered for measurements but not for locations.
            const bool take = C.ResultType == yqqrt_loc
                                  ? ((kind >= 1 && kind <= 16) || kind == 18 || kind == 19 || kind == 22 ||
                                     kind == 23 || (kind >= 26 && kind <= 32))
                                  : kind != 33;
            if (take && !tables.contains(s->GetStructureDescriptor(), Qt::CaseInsensitive))
                tables.append(s->GetStructureDescriptor());
        }
    }
    if (AddYLQ && C.ResultType == yqqrt_loc) tables.append(QStringLiteral("YLQLAYER"));
    t->Tables()->AddTables(tables);
}

// Bottom-up: a node whose children all went goes as well.
void YQTplRemoveEmptyNodes(TYClass_QuarvoTreeNodes& Nodes)
{
    // Runs from the last node to the first because Delete takes the node out of the collection;
    // the indexes still to be visited stay valid. The children are handled before the test, so
    // HasChildren already reflects what was removed. A node with a template stays even without
    // children.
    for (int i = Nodes.Count() - 1; i >= 0; --i) {
        TYClass_QuarvoTreeNode* n = Nodes.Node(i);
        YQTplRemoveEmptyNodes(*n->GetItems());
        if (!n->Data() && !n->HasChildren()) n->Delete();
    }
}

}  // namespace

// Wraps the text so far in brackets at each step, so the joins nest to the left. With L first and
// a main table A the result is (L LEFT JOIN A ON (L.PRJ_ID = A.PRJ_ID) AND (L.LOCID = A.LOCID)); a
// further table is joined to that whole bracket. An empty list gives an empty text, and a single
// relation just its table name.
QString YQ_BuildRelationsJoin(const TYClass_TableRelations& Relations, bool LevelTwoOnLOCREG)
{
    if (Relations.Count() == 0) return {};
    const TYClass_TableRelation* r0 = Relations.RelationAt(0);
    QString text = r0->TableName();
    for (int i = 1; i < Relations.Count(); ++i) {
        const TYClass_TableRelation* ri = Relations.RelationAt(i);
        const TYClass_TableRelation* rp = Relations.RelationAt(i - 1);
        const QString t = ri->TableName();
        switch (ri->JoinLevel()) {
        case jl_Main:
        case jl_Level1: {
            // A main table is tied to the relation before it, a first-level table to the very
            // first one. The LEFT JOIN keeps locations without a row in the main table, while the
            // INNER JOIN restricts the result to those that have one in the first-level table.
            const TYClass_TableRelation* on = ri->JoinLevel() == jl_Main ? rp : r0;
            text = QLatin1Char('(') + text +
                   (ri->JoinLevel() == jl_Main ? QStringLiteral(" LEFT JOIN ")
                                               : QStringLiteral(" INNER JOIN ")) +
                   t + QStringLiteral(" ON (") + on->TableName() + QLatin1Char('.') + on->PK1() +
                   QStringLiteral(" = ") + t + QLatin1Char('.') + ri->PK1() + QStringLiteral(") AND (") +
                   on->TableName() + QLatin1Char('.') + on->PK2() + QStringLiteral(" = ") + t +
                   QLatin1Char('.') + ri->PK2() + QStringLiteral("))");
            break;
        }
        case jl_Level2:
        case jl_Level3: {
            // Deeper levels join on one column, the FK1 of the relation before. A second-level
            // table switches to the location register on request, since a main table in between
            // has no FK1. The third level stays with its predecessor, the value table. If the
            // register is not found, the previous relation is used.
            if (ri->JoinLevel() == jl_Level2 && LevelTwoOnLOCREG)
                if (const TYClass_TableRelation* loc = Relations.GetRelation_LOCREG()) rp = loc;
            text = QLatin1Char('(') + text + QStringLiteral(" INNER JOIN ") + t + QStringLiteral(" ON ") +
                   rp->TableName() + QLatin1Char('.') + rp->FK1() + QStringLiteral(" = ") + t +
                   QLatin1Char('.') + ri->PK1() + QLatin1Char(')');
            break;
        }
        }
    }
    return text;
}

// The tree is not cleared here, and nodes of an earlier call point to templates that FreeAll drops
// from the list. The caller therefore has to pass a tree without such nodes.
void TYClass_YQQueryHelper::PrepareTemplates(TYClass_Database& Database, TYClass_YQQuery& Query,
                                             TYClass_QuarvoTree& Tree, TBuildQueryTemplateOptions Options)
{
    if (!Query.AllTemplates) Query.AllTemplates = TY_Quarvo::CreateRoot<TYClass_YQSingleQueries>();
    Query.AllTemplates->FreeAll();
    const auto has = [Options](TBuildQueryTemplateOption o) {
        return (Options & BuildQueryTemplateOption(o)) != 0;
    };
    TYQTplContext c{Query, Tree, Query.QueryResultType()};
    const auto* defs = ObjectTypeDefinitionsOf(Database);
    const auto* description = MeasurementDescriptionOf(Database);

    TYClass_QuarvoTreeNode* root = Tree.GetItems()->AddChild(nullptr, GetResString(5861));
    root->SetImageIndex(95);
    if (c.ResultType == yqqrt_loc && has(bqtop_AddLOCREG)) {
        // A default join names its tables by descriptor: the statement puts
        // the program's prefix before them.
        TYClass_YQSingleQuery* all = YQTplNewTemplate(c, root, GetResString(2316), yqsqt_DefaultJoin, 126);
        all->Tables()->AddTable(QStringLiteral("LOCREG"));
        all->Visuals()->AddVisual(QStringLiteral("LOCREG.LONGNAME"), {}, yqvs_AscSort);
        all->ResultFields()->AddResultField(QStringLiteral("LOCREG.LONGNAME"));
    }
    // Object type templates need the definitions; the user joins below accept a null pointer and
    // then offer fewer tables.
    if (defs) YQTplObjectTypeTemplates(c, *defs, description, root);
    if (has(bqtop_AddUserJoins)) YQTplUserJoins(c, defs, root, has(bqtop_AddYLQTabs));
    if (has(bqtop_AddUserSQL)) YQTplNewTemplate(c, root, GetResString(1949), yqsqt_UserSQL, 163);

    if (has(bqtop_AddSystemQueries)) {
        // System queries get a root of their own. If none of them passes the tests below, the
        // final pruning removes it again.
        TYClass_QuarvoTreeNode* sysRoot = Tree.GetItems()->AddChild(nullptr, GetResString(5862));
        sysRoot->SetImageIndex(95);
        if (const TYClass_YQSystemQueries* system = QuarvoSystemQueries()) {
            for (int i = 0; i < system->Count(); ++i) {
                const TYClass_YQSystemQuery* entry = system->SystemQueryAt(i);
                if (entry->HasLoadError()) continue;
                const TYClass_YQQuery* q = entry->YQQuery();
                // Only system templates with the result type of the query being edited fit; a
                // location query gets no measurement templates.
                if (q->QueryType() != yqyqt_SysTemplate || q->QueryResultType() != c.ResultType) continue;
                // The conditions stored with the system query are tested against this database, so
                // a query may be offered in one database and not in another.
                if (!Database.INFO_CheckConfigConditions(q->QueryConfig()->QueryConditions()->Strings()))
                    continue;
                for (int k = 0; k < q->SingleQueries()->Count(); ++k) {
                    const TYClass_YQSingleQuery* source = q->SingleQueries()->QueryAt(k);
                    TYClass_YQSingleQuery* t =
                        YQTplNewTemplate(c, sysRoot, source->QueryName(), source->QueryType(), 235);
                    // The template is a copy, since the source belongs to the shared system
                    // queries. The name is set once more afterwards, so it holds whatever the two
                    // assignments carried over.
                    t->AssignClass(source);
                    t->AssignRuntime(source);
                    t->TempTemplateName = source->QueryName();
                }
            }
        }
    }
    // Has to come last: type nodes and roots are created before it is known whether they will
    // receive a template.
    YQTplRemoveEmptyNodes(*Tree.GetItems());
}
