// The name of a result object after its loaded object was edited, through
// the adapter of a domain object: register numbers, general-data fields of
// a plain table, names of the class data (read from the database's register,
// so none without one), and the update macro.
#include "model/queries/object/TYQ_ChangedQuarvoObject.h"

#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

namespace {

class ChangedQuarvoObjectName : public ObjectsTest::ObjectsFixture {
protected:
    void SetUp() override
    {
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoQueriesClassRegistration();
        ObjectsFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"SHORTNAME"}}, "BOH", true)
            ->GetDescription()
            ->SetIsClassData(true);
        Core("LOCX", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH"}, {"REMARK"}});
        Type("BOH", {"LOC", "LOCX"});
        Object = NewObject("BOH");
        Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Well 7"), false, true);
        Object->GENDATA_SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("12.5"), false, true);
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Single = Query->SingleQueries()->AddQuery();
        Result = TY_Quarvo::CreateRoot<TYClass_YQResultObject>();
        Result->SetObjectIdent(QStringLiteral("ABC1230042???000"));
        Result->FoundBy = Single;
    }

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
    EXPECT_EQ(name, Object->TRANSLATE_GeneralData(QStringLiteral("[$DEPTH$] m"), 0, TransOpt(to_UseUILanguage),
                                                  Result->INVID(), QString()));
    EXPECT_TRUE(name.contains(QStringLiteral("12.5"))) << name.toStdString();
}

}  // namespace
