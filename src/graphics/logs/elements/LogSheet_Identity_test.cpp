// The identity of the sample column, the symbol log and the depth scale:
// class IDs, element idents written on create and load (also over a
// stored wrong one), names, help topics, styles and defaults.
#include "graphics/logs/elements/LogSheetTestFixture_test.h"

#include "core/TY_Resources.h"

namespace {

using namespace LogSheetTest;

class LogSheetIdentity : public LogSheetFixture {};

template <class T>
QuarvoPtr<T> StoredAndLoaded(T& Element)
{
    Element.GetBasic()->SetIdent(3);
    TQuarvoStream stream;
    Element.SaveQuarvoClassToStream(stream);
    TQuarvoStream in(stream.Bytes());
    QuarvoPtr<T> loaded = TY_Quarvo::CreateRoot<T>();
    loaded->LoadQuarvoClassFromStream(in);
    return loaded;
}

TEST_F(LogSheetIdentity, ClassesIdentsNamesAndHelp)
{
    struct TCase {
        TYClass_GraphicElementar* Element;
        qint32 ClassID;
        quint16 Ident;
        quint16 Name;
        qint32 Help, PositionHelp, Image;
        quint16 Reloaded;
    };
    AddSamples();
    AddSymbolLog();
    AddDepthScale();
    const TCase cases[] = {
        {Samples, 262, 18, 1069, 1155, 1157, 77, StoredAndLoaded(*Samples)->ElementType()},
        {Symbols, 199, 39, 1507, 1314, 1316, 40, StoredAndLoaded(*Symbols)->ElementType()},
        {Depth, 228, 16, 1214, 39, 61, 51, StoredAndLoaded(*Depth)->ElementType()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassID);
        EXPECT_EQ(c.Element->ClassType().RegisteredID, c.ClassID);
        EXPECT_EQ(c.Reloaded, c.Ident);
        c.Element->InitHelp();
        EXPECT_EQ(c.Element->HelpClassID(), c.Help);
        EXPECT_EQ(c.Element->GetBasic()->HelpClassID(), c.PositionHelp);
        EXPECT_EQ(c.Element->GetImageIndex(), c.Image);
        EXPECT_EQ(c.Element->GetObjName().left(GetResString(c.Name).size()), GetResString(c.Name));
        EXPECT_EQ(c.Element->GetUserClassName(), GetResString(c.Name));
        c.Element->GetBasic()->SetElementName(QStringLiteral("mine"));
        EXPECT_EQ(c.Element->GetUserClassName(), QStringLiteral("mine"));
        c.Element->GetBasic()->SetElementName(QString());
        // The symbol log and the scale follow the master vertically.
        if (c.Element != Samples) {
            c.Element->AddStyle(0x1F);
            c.Element->CheckStyle();
            EXPECT_FALSE(c.Element->CanMoveV());
            EXPECT_FALSE(c.Element->CanScaleV());
            EXPECT_TRUE(c.Element->CanMoveH());
        }
    }
    // A sample master says so in its name.
    Samples->Runtime.IsMaster = true;
    EXPECT_EQ(Samples->GetUserClassName(), GetResString(1069) + QLatin1Char(' ') + GetResString(1082));
}

TEST_F(LogSheetIdentity, TheDefaultSampleTextIsTheObjectsMacro)
{
    MakeSheet({{"10.00", "S"}}, {{"P1", "1.0", "2.5"}});
    AddSamples();
    Samples->SampleParams()->SampleText()->SampleTextMacro()->SetTextType(dstmt_default);
    CalculateSheet();
    QString macro;
    Samples->GetDefaultTextMacro(macro);
    EXPECT_EQ(macro, QStringLiteral("$INVZEND$"));
    EXPECT_EQ(Samples->SampleParams()->SampleText()->SampleTextMacro()->TextMacro(), macro);
    ASSERT_EQ(Samples->PictCount(), 1);
    // The bottom as the field shows it (no decimals here).
    EXPECT_EQ(Samples->GetPRBTxt(0), QStringLiteral("3"));
    EXPECT_EQ(Samples->GetPRBTxt(1), QString());
    EXPECT_EQ(Samples->INFO_GetDepthUnitSymbol(), QStringLiteral("m"));
}

}  // namespace
