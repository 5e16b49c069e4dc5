// The save preparation of the edit object: the end depth of the customer
// type "PORVIK" against its deepest layer.
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_QuarvoEditObject.h"

#include "data/tables/table/TY_Table.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks that the end depth of a "PORVIK" object is raised to its deepest layer when it lies above
// it, and that nothing is proposed otherwise. The fixture builds an object with general data and
// two layer tables under a chosen type name. The single test runs a table of cases through the
// correction, applies it where there is one and asks again.
class EditObjectSave : public ObjectsTest::ObjectsFixture {
protected:
    // The customer type (or another one of the same tables): general data
    // with the end depth, and the two layer tables the rule reads.
    QuarvoPtr<TYClass_QuarvoEditObject> NewCustomerObject(const char* TypeDesc)
    {
        Core("PORVIK", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDE", "N", 10}}, "BOH", true);
        Core("PORSCHGE", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}});
        Core("PORSCHS3", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}});
        // The tables stay the same whatever the type is called, so the "BOHRUNG" case shows that
        // the rule depends on the type's name and not on its tables.
        Type(TypeDesc, {"PORVIK", "PORSCHGE", "PORSCHS3"});
        QuarvoPtr<TYClass_QuarvoEditObject> object = TYClass_QuarvoEditObject::Edit_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QString::fromLatin1(TypeDesc), *Defs);
        return object;
    }
    static void AddLayers(TYClass_QuarvoEditObject& Object, const char* Table,
                          std::initializer_list<const char*> Depths)
    {
        // The table is created even when the list of depths is empty.
        TYClass_Table* table = Object.TABLES_TableNeeded(QString::fromLatin1(Table));
        for (const char* depth : Depths)
            AddRow(*table, {"ABC123", "42", depth});
    }
};

TEST_F(EditObjectSave, ThePorvikEndDepthFollowsTheDeepestLayerOfBothTables)
{
    // General fills PORSCHGE and Sep3 fills PORSCHS3. In the third case the deepest values are 2
    // and 7.5, so an end depth of 3 becomes 7.5; in the sixth, 9 is already below 8 and stays.
    const struct {
        const char* Type;
        const char* EndDepth;
        std::initializer_list<const char*> General;
        std::initializer_list<const char*> Sep3;
        std::optional<double> Deepest;
    } cases[] = {
        {"PORVIK", "3", {"2", "5.25"}, {}, 5.25},
        {"porvik", "3", {"2", "5.25"}, {}, 5.25},
        {"PORVIK", "3", {"2"}, {"4", "7.5"}, 7.5},
        // An end depth that is not given is not less than the layers.
        {"PORVIK", "", {"1.5"}, {}, std::nullopt},
        {"PORVIK", "5.25", {"2", "5.25"}, {}, std::nullopt},
        {"PORVIK", "9", {"2", "5.25"}, {"8"}, std::nullopt},
        {"PORVIK", "3", {}, {}, std::nullopt},
        {"BOHRUNG", "3", {"2", "5.25"}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " end " << c.EndDepth);
        // Each case starts with new definitions, because NewCustomerObject defines the structures
        // again.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        QuarvoPtr<TYClass_QuarvoEditObject> object = NewCustomerObject(c.Type);
        object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QString::fromLatin1(c.EndDepth), false,
                                        true);
        AddLayers(*object, "PORSCHGE", c.General);
        AddLayers(*object, "PORSCHS3", c.Sep3);
        const auto correction = object->Edit_EndDepthCorrection();
        ASSERT_EQ(correction.has_value(), c.Deepest.has_value());
        // A case without a correction ends here, as there is no value to read or apply.
        if (!correction) continue;
        EXPECT_DOUBLE_EQ(correction->Deepest, *c.Deepest);
        object->Edit_ApplyEndDepthCorrection(*correction);
        // The depth is stored as text with two decimals, so the values in the cases have no more
        // than two and read back unchanged.
        EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE")), *c.Deepest);
        // 5.25 is not less than 5.25, so a corrected object has nothing left to correct.
        EXPECT_FALSE(object->Edit_EndDepthCorrection()) << "corrected once";
    }
}

}  // namespace
