// The name of a result object after its loaded object was edited, through
// the adapter of a domain object: register numbers, general-data fields of
// a plain table, names of the class data (read from the database's register,
// so none without one), and the update macro.
#include "model/queries/object/TYQ_ChangedQuarvoObject.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

namespace {

// The queries' class registrations only: the domain objects' classes would
// stay in the registrations of the whole binary.
class ChangedQuarvoObjectName : public QueriesTest::TQueriesFixture {
protected:
    void SetUp() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto core = [&](const char* Desc, std::initializer_list<const char*> Fields) {
            auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(1);
            for (const char* f : Fields)
                s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
            return s;
        };
        TYClass_TableStructure* loc = core("LOC", {"PRJ_ID", "LOCID", "LONGNAME", "SHORTNAME"});
        loc->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
        loc->GetDescription()->SetIsMainTab(true);
        loc->GetDescription()->SetIsClassData(true);
        core("LOCX", {"PRJ_ID", "LOCID", "DEPTH", "REMARK"});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("LOC"));
        type->CoreTableNames()->AddString(QStringLiteral("LOCX"));
        Object = TYClass_QuarvoObject::Empty_Create();
        Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *Defs);
        Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Well 7"), false, true);
        Object->GENDATA_SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("12.5"), false, true);
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Single = Query->SingleQueries()->AddQuery();
        Result = TY_Quarvo::CreateRoot<TYClass_YQResultObject>();
        Result->SetObjectIdent(QStringLiteral("ABC1230042???000"));
        Result->FoundBy = Single;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_YQQuery> Query;
    TYClass_YQSingleQuery* Single = nullptr;
    QuarvoPtr<TYClass_YQResultObject> Result;
};

TEST_F(ChangedQuarvoObjectName, FieldsOfTheEditedObject)
{
    TYQ_ChangedQuarvoObject changed(*Object);
    bool inClass = true;
    EXPECT_TRUE(changed.FindGeneralDataField(QStringLiteral("DEPTH"), inClass));
    EXPECT_FALSE(inClass);
    EXPECT_TRUE(changed.FindGeneralDataField(QStringLiteral("LONGNAME"), inClass));
    EXPECT_TRUE(inClass);
    EXPECT_FALSE(changed.FindGeneralDataField(QStringLiteral("NOFIELD"), inClass));
    EXPECT_EQ(changed.GeneralDataContent(QStringLiteral("DEPTH")), QStringLiteral("12.5"));
    // No database: the register holds nothing.
    bool isNull = false;
    EXPECT_TRUE(changed.LocRegFieldContent(QStringLiteral("LONGNAME"), isNull).isEmpty());
    EXPECT_TRUE(isNull);

    const struct {
        const char* Field;
        const char* Extend;
    } visuals[] = {{"LOCREG.LOCID", " "}, {"LOCX.DEPTH", " m"}, {"LOCX.NOFIELD", "."}, {"LOC.PRJ_ID", ""}};
    for (const auto& v : visuals)
        Single->Visuals()->AddVisual(QLatin1String(v.Field), QLatin1String(v.Extend), yqvs_NoSort);
    QString name;
    EXPECT_TRUE(Query->GetChangedObjectName(*Result, changed, name));
    EXPECT_EQ(name, QStringLiteral("42 12.5 m.ABC123"));

    // A class-data name comes from the register only: here none, so no name.
    Single->Visuals()->FreeAll();
    Single->Visuals()->AddVisual(QStringLiteral("LOC.LONGNAME"), QString(), yqvs_NoSort);
    EXPECT_FALSE(Query->GetChangedObjectName(*Result, changed, name));
    EXPECT_TRUE(name.isEmpty());

    // The update macro is translated against the general data.
    Single->SetVisualUpdateMacro(QStringLiteral("[$DEPTH$] m"));
    EXPECT_TRUE(Query->GetChangedObjectName(*Result, changed, name));
    EXPECT_EQ(name, Object->TRANSLATE_GeneralData(QStringLiteral("[$DEPTH$] m"), 0,
                                                  TransOpt(to_UseUILanguage), Result->INVID(), QString()));
    EXPECT_TRUE(name.contains(QStringLiteral("12.5"))) << name.toStdString();
}

}  // namespace
