/*
 * Runs the syntax check of SEP3 descriptions against a small dictionary set up in code, and
 * compares error numbers, the node reported as bad and the message texts with expected values. The
 * dictionary is filled in the fixture's constructor, and GoogleTest makes a new fixture object for
 * each test, so no test sees changes made by another. The table test and the transition test go
 * through a shared helper that makes a tree, gives it the lookup and runs the check. The delimiter
 * test builds its tree by hand, because it has to pass an option mask.
 */
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "core/TY_QuarvoTree.h"
#include "model/dictionaries/CodedContentTestSupport.h"

namespace {

class SEP3CheckTest : public DictionariesTest::TCodedContentFixture {
protected:
    SEP3CheckTest()
    {
        // Type 1 main component (option 2), 2 attribute; transitions 10 and 11.
        auto& petro = AddDictionary("S3PETRO", {{"mS"}, {"fS"}, {"gS"}, {"u"}, {"t"}, {"G"}, {"x"}}, ",-()");
        AddType(petro, 1, "Haupt", SEP3Type::OptionMainComponent);
        AddType(petro, 2, "Attribut");
        AddType(petro, 3, "Zahl", 4);
        for (const char* c : {"mS", "fS", "gS", "G"})
            Types(petro, c, {1}, {10}, {2, 3});
        // G gets its types a second time, now with transition 11 instead of 10. "mS-G" has to fail
        // on that, and the codes allowed there must then be fS, gS and mS without G.
        Types(petro, "G", {1}, {11}, {2});
        for (const char* c : {"u", "t"})
            Types(petro, c, {2}, {}, {});
        Types(petro, "x", {1}, {}, {});
        // Goes to fS alone, which is why the number cases in the table, such as "fS(2.5)", are all
        // written with fS.
        Code(petro, "fS")->CodeTypes()->Attributes()->AddID(SEP3Type::NumberAttribute);
        Petro = &petro;
    }
    // Bad points at a node inside the returned tree, so the caller has to hold the tree for as
    // long as it uses Bad.
    QuarvoPtr<TQuarvoTreeSEP3> Check(const char* Text, TTY_ValidInfo& Info, TYClass_QuarvoTreeNode*& Bad,
                                     const char* Desc = "S3PETRO")
    {
        QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        tree->SetLookup(&Lookup);
        Bad = tree->CheckSyntax(QString::fromLatin1(Desc), false, QString::fromUtf8(Text), Info);
        return tree;
    }
    TYClass_Dictionary* Petro = nullptr;
};

TEST_F(SEP3CheckTest, FirstFailingCheckGivesNodeAndMessages)
{
    struct TCase {
        const char* Text;
        int Number;
        int Number2;
        // A nullptr means that no node may be reported, and goes with an error number of 0.
        const char* Node;  // "" for the root
        // The layer's bounds for the number checks: with 2.0 and 3.0, "fS(2.5)" passes, while 3.5
        // lies outside and gives 4038.
        double Top = 0, Bottom = 0;
    };
    const TCase cases[] = {
        {"mS,", 1853, 4008, ""},
        {",mS", 1853, 4009, ""},
        {"mS,,fS", 1853, 4010, ""},
        {"mS fS", 1853, 4010, ""},
        {"mS(u)fS", 4011, 0, ""},
        {"mS,-fS", 1853, 4012, ""},
        {"fS(mS-),u", 1853, 4013, ""},
        {"mS-)", 2650, 0, ""},
        {"mS((u))", 4002, 0, ""},
        {"mS()", 4002, 0, "\u009F"},
        {"mS,yy", 1857, 0, "yy"},
        // Marker characters are refused instead of read as structure.
        {"mS~fS", 1853, 0, ""},
        {"mS\u00B6fS", 1853, 0, ""},
        {"mS-G", 4018, 4019, "G"},
        {"mS-x", 4036, 0, "x"},
        {"mS-mS", 0, 0, nullptr},
        {"mS(t)", 0, 0, nullptr},
        {"mS(G)", 4025, 4026, "G"},
        {"fS(3.5)", 4038, 0, "3.5", 2.0, 3.0},
        {"fS(2.555)", 4039, 0, "2.555", 2.0, 3.0},
        {"fS(2.5)", 0, 0, nullptr, 2.0, 3.0},
        {"fS(5.0-4.0)", 4052, 0, "5.0"},
        {"fS(4.0-5.0)", 0, 0, nullptr},
        {"fS(1.0-2.0-3.0)", 4050, 0, "1.0"},
        {"mS,u", 4027, 4032, "u"},
        {"u,mS", 4031, 4032, "u"},
        {"mS,fS(u,t)", 0, 0, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TTY_ValidInfo info;
        info.InLayerTop = c.Top;
        info.InLayerBottom = c.Bottom;
        TYClass_QuarvoTreeNode* bad = nullptr;
        auto tree = Check(c.Text, info, bad);
        EXPECT_EQ(info.ErrorNumber, c.Number);
        EXPECT_EQ(info.ErrorNumber2, c.Number2);
        if (!c.Node) {
            EXPECT_EQ(bad, nullptr);
        } else {
            // An ASSERT ends the whole test, later cases included; going on would read through a
            // null pointer.
            ASSERT_NE(bad, nullptr);
            if (*c.Node)
                EXPECT_EQ(bad->Text(), QString::fromUtf8(c.Node));
            else
                EXPECT_EQ(bad, tree->GetItems()->GetFirstNode());
        }
    }
}

TEST_F(SEP3CheckTest, SkippingTheDelimiterCheck)
{
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&Lookup);
    tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), QStringLiteral("mS,"), 0, 0, false);
    TTY_ValidInfo info;
    // The option is a bit position and is shifted into a mask. The same text "mS," gives 1853 in
    // the table above, where the delimiter check runs.
    tree->CheckSyntaxSEP3(info, 1u << TQuarvoTreeSEP3::cop_NoTrennzeichen);
    EXPECT_NE(info.ErrorNumber, 1853);
}

TEST_F(SEP3CheckTest, TransitionErrorListsTheAllowedCodesAndItsMessage)
{
    Texts.Set(4018, QStringLiteral("No transition to '%s'."));
    Texts.Set(4019, QStringLiteral("The list shows the codes."));
    TTY_ValidInfo info;
    TYClass_QuarvoTreeNode* bad = nullptr;
    auto tree = Check("mS-G", info, bad);
    ASSERT_EQ(info.ErrorNumber, 4018);
    EXPECT_EQ(info.ErrorExtInfo, QStringLiteral("10"));
    EXPECT_EQ(TQuarvoTreeSEP3::GetErrorMsg(info),
              QStringLiteral("No transition to 'mS'.\r\rThe list shows the codes."));
    // This form leaves out the second message and the two carriage returns.
    EXPECT_EQ(TQuarvoTreeSEP3::GetErrorMsgKAB(info), QStringLiteral("No transition to 'mS'."));
    QStringList allowed;
    EXPECT_TRUE(tree->FillErrorShowList(info, allowed));
    // Sorted so that the comparison does not depend on the order in which the codes are found.
    allowed.sort();
    EXPECT_EQ(allowed, QStringList({QStringLiteral("fS"), QStringLiteral("gS"), QStringLiteral("mS")}));

    // A message without text shows its number, never a blank.
    TTY_ValidInfo empty;
    empty.ErrorNumber = 4014;
    EXPECT_EQ(TQuarvoTreeSEP3::GetErrorMsg(empty), QStringLiteral("4014\r\r"));
    TTY_ValidInfo none;
    none.ErrorMessage = QStringLiteral("as set");
    EXPECT_EQ(TQuarvoTreeSEP3::GetErrorMsg(none), QStringLiteral("as set"));
    QStringList list;
    EXPECT_FALSE(tree->FillErrorShowList(empty, list));
}

}  // namespace
