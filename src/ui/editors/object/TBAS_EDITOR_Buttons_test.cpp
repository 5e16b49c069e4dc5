// The tool buttons' rules over plain editor states: the node kinds, the
// buttons a database is needed for, the page rules, the toggles that are
// never shown, and the hints that follow the page.
#include "ui/editors/object/TBAS_EDITOR_Buttons.h"

#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The base state of these tests: a single object loaded and its page shown, but not in edit mode,
// so save and undo start disabled. The tests then switch the fields they are about.
TBasEditorState ShownObject(TObjectEditorType Page = GenData_Editor)
{
    TBasEditorState s;
    s.HasDatabase = true;
    s.NodeKind = validgc_SingleObject;
    s.Page = Page;
    s.PageShown = true;
    s.ObjectLoaded = true;
    // The index is the TObjectEditorType value. Entries 0 and 1 stay false from the member's
    // initializer.
    for (int p = 2; p < 12; ++p)
        s.PageAllowed[p] = true;
    return s;
}

TEST(BasEditorButtons, TagsAreUniqueAndPagesMapBothWays)
{
    // The set's insert answers false for a tag it holds already, so two rows with one tag fail
    // here. Hints, rules and commands are looked up by tag alone and could not tell such rows
    // apart.
    std::set<qint32> tags;
    for (const TBasButton& b : BasEditorButtons())
        EXPECT_TRUE(tags.insert(b.Tag).second) << b.Tag;
    // One row per enumerator of BasTag::TTag. A new button therefore changes this number too.
    EXPECT_EQ(tags.size(), 60u);
    // Page to tag and back must give the same page, so two pages sharing a tag would fail.
    for (int page = 1; page < 12; ++page)
        EXPECT_EQ(BasPageOfTag(BasTagOfPage(TObjectEditorType(page))), TObjectEditorType(page)) << page;
    // Tag 102 is a button but no page; TBAS_EDITOR::RunCommand needs NoEditor here to go on to its
    // command switch.
    EXPECT_EQ(BasPageOfTag(102), NoEditor);
}

TEST(BasEditorButtons, WithoutDatabaseEveryButtonIsDisabled)
{
    TBasEditorState s = ShownObject();
    // With edit mode on, save and undo would be enabled, so the missing database alone has to turn
    // them off.
    s.InEditMode = true;
    s.HasDatabase = false;
    for (const TBasButton& b : BasEditorButtons())
        EXPECT_FALSE(BasButtonEnabled(b.Tag, s)) << b.Name;
}

TEST(BasEditorButtons, NodeKindsDecideTheNodeButtons)
{
    // Starts from the bare defaults, not from ShownObject: no object is loaded and no page shown,
    // so visibility here rests on the node kind and the page.
    TBasEditorState query;
    query.HasDatabase = true;
    query.NodeKind = validgc_ObjectQuery;
    query.Page = GenDataGrid_Editor;
    EXPECT_FALSE(BasButtonVisible(135, query));  // TB_NewLoc
    for (qint32 tag : {188, 191, 192})
        EXPECT_TRUE(BasButtonVisible(tag, query)) << tag;
    const TBasEditorState single = ShownObject();
    EXPECT_TRUE(BasButtonVisible(135, single));
    for (qint32 tag : {188, 191, 192})
        EXPECT_FALSE(BasButtonVisible(tag, single)) << tag;
}

TEST(BasEditorButtons, EditCycleButtons)
{
    // Save and undo share one expected column. The last case stays in edit mode and still expects
    // all three disabled, because a table that is not editable outranks the mode.
    const struct {
        const char* Case;
        bool Edit, ReadOnly, Editable;
        bool EditEnabled, SaveEnabled;
    } cases[] = {
        {"browsing", false, false, true, true, false},
        {"editing", true, false, true, true, true},
        {"read-only object", false, true, true, false, false},
        {"table not editable", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        TBasEditorState s = ShownObject();
        s.InEditMode = c.Edit;
        s.ObjectReadOnly = c.ReadOnly;
        s.Editable = c.Editable;
        EXPECT_EQ(BasButtonEnabled(102, s), c.EditEnabled) << c.Case;
        EXPECT_EQ(BasButtonEnabled(103, s), c.SaveEnabled) << c.Case;
        EXPECT_EQ(BasButtonEnabled(104, s), c.SaveEnabled) << c.Case;
    }
    // Entering default general data is not "shown": save waits for its end.
    TBasEditorState defaults = ShownObject();
    defaults.InEditMode = true;
    defaults.DefaultEntry = true;
    EXPECT_FALSE(BasButtonEnabled(103, defaults));
    EXPECT_TRUE(BasButtonEnabled(119, defaults));
    // The same button ends the entry, and says so.
    EXPECT_EQ(BasButtonHint(119, defaults), GetResString(2446));
    // The expected text comes from the same lookup as the hint, so the wording itself is not fixed
    // here.
    EXPECT_EQ(BasButtonHint(119, ShownObject()), GetResString(2210));
}

TEST(BasEditorButtons, NeverShownButtonsAndUnknownTags)
{
    TBasEditorState s = ShownObject(Layer_Editor);
    s.InEditMode = true;
    for (qint32 tag : {107, 108, 110, 118})
        EXPECT_FALSE(BasButtonVisible(tag, s)) << tag;
    // Visible and enabled are separate rules: tag 118 is hidden and yet enabled.
    EXPECT_TRUE(BasButtonEnabled(118, s));
    // 105 and 186 are gaps in the tag numbers, 0 and 999 lie outside them. Unknown tags must give
    // plain false answers, not fail.
    for (qint32 tag : {105, 186, 0, 999}) {
        EXPECT_EQ(FindBasButton(tag), nullptr) << tag;
        EXPECT_FALSE(BasButtonVisible(tag, s)) << tag;
        EXPECT_FALSE(BasButtonEnabled(tag, s)) << tag;
    }
    // The filter details are the well page's own.
    TBasEditorState well = ShownObject(Well_Editor);
    well.WellDetailKind = 8;
    // SetControlStatus skips tag 165 for the same reason, so this answer does not reach the
    // button.
    EXPECT_FALSE(BasButtonEnabled(165, well));
}

TEST(BasEditorButtons, PageButtonsFollowTheObjectType)
{
    TBasEditorState s = ShownObject();
    // Clears the whole array, so a page button that still shows does so without PageAllowed.
    s.PageAllowed = {};
    EXPECT_TRUE(BasButtonVisible(151, s));  // general data always
    for (qint32 tag : {155, 156, 157, 158, 159, 127, 152, 153, 154})
        EXPECT_FALSE(BasButtonVisible(tag, s)) << tag;
    s.PageAllowed[Sample_Editor] = true;
    EXPECT_TRUE(BasButtonVisible(156, s));
    EXPECT_TRUE(BasButtonEnabled(156, s));
    s.PageShown = false;  // nothing reachable without a shown page
    EXPECT_FALSE(BasButtonEnabled(156, s));
}

TEST(BasEditorButtons, NavigationInsertAndDuplicateByPage)
{
    // LayerKind goes into LayerEditKind: 1 mask, 2 grid, 3 class data. The cases of other pages
    // carry the default 1.
    const struct {
        TObjectEditorType Page;
        quint8 LayerKind;
        bool Navigate, Insert, Duplicate;
    } cases[] = {
        {GenData_Editor, 1, false, false, false},   {Layer_Editor, 1, true, true, true},
        {Layer_Editor, 2, true, true, true},        {Layer_Editor, 3, false, false, false},
        {Sample_Editor, 1, true, true, true},       {GWSingle_Editor, 1, true, true, true},
        {ObjectLink_Editor, 1, true, true, false},  {DynMesData_Editor, 1, false, false, false},
        {Pumpingtest_Editor, 1, true, true, false},
    };
    for (const auto& c : cases) {
        TBasEditorState s = ShownObject(c.Page);
        s.LayerEditKind = c.LayerKind;
        EXPECT_EQ(BasButtonVisible(121, s), c.Navigate) << int(c.Page) << "/" << int(c.LayerKind);
        EXPECT_EQ(BasButtonVisible(122, s), c.Insert) << int(c.Page) << "/" << int(c.LayerKind);
        EXPECT_EQ(BasButtonVisible(123, s), c.Duplicate) << int(c.Page) << "/" << int(c.LayerKind);
    }
    // The mask editor answers first, else the grid in its edit mode.
    TBasEditorState s = ShownObject(Layer_Editor);
    s.HasMaskEditor = true;
    s.MaskCanNext = true;
    s.GridInEditMode = false;
    EXPECT_TRUE(BasButtonEnabled(121, s));
    // MaskCanPrev is still false: each direction follows its own answer of the mask, so next can
    // be enabled while previous is not.
    EXPECT_FALSE(BasButtonEnabled(120, s));
    s.HasMaskEditor = false;
    s.HasObjectGrid = true;
    EXPECT_FALSE(BasButtonEnabled(121, s));
    // The state holds no answer per direction for a grid; its edit mode decides.
    s.GridInEditMode = true;
    EXPECT_TRUE(BasButtonEnabled(121, s));
}

TEST(BasEditorButtons, LayerEditKindsAndWellDetails)
{
    // Together these lines fix the order of the choice: class data first, then the table name in
    // any case, then the text flag, and the mask when none applies. So "ortkern" with the text
    // flag gives 2, not 0.
    EXPECT_EQ(BasLayerEditKind(false, QStringLiteral("ortkern"), true), 2);
    EXPECT_EQ(BasLayerEditKind(false, QStringLiteral("OrtKern"), false), 2);
    EXPECT_EQ(BasLayerEditKind(true, QStringLiteral("ORTKERN"), false), 3);
    EXPECT_EQ(BasLayerEditKind(false, QStringLiteral("DEMOLAY"), true), 0);
    EXPECT_EQ(BasLayerEditKind(false, QStringLiteral("DEMOLAY"), false), 1);
    // 9 is no valid kind, so it falls back by the version flag, while 15 is valid and stays.
    EXPECT_EQ(BasNormalWellDetailKind(9, true), 3);
    EXPECT_EQ(BasNormalWellDetailKind(9, false), 4);
    EXPECT_EQ(BasNormalWellDetailKind(15, false), 15);
    TBasEditorState well = ShownObject(Well_Editor);
    well.WellsHaveVersions = true;
    EXPECT_FALSE(BasButtonVisible(167, well));  // TB_ASBGet
    well.WellsHaveVersions = false;
    EXPECT_TRUE(BasButtonVisible(167, well));
    // A versioned table type counts for its button like the plain one: 29 brings up tag 164, while
    // tag 161 finds nothing of its own in the list.
    well.WellTableTypes = {29};  // the versioned casings
    EXPECT_TRUE(BasButtonVisible(164, well));
    EXPECT_FALSE(BasButtonVisible(161, well));
}

TEST(BasEditorButtons, HintsFollowThePage)
{
    // Texts are set by resource number, so each expectation below shows which number the rule
    // picks for that state.
    TestResourceTable texts;
    texts.Set(2138, QStringLiteral("Edit object data"));
    texts.Set(2445, QStringLiteral("Stop editing"));
    texts.Set(2156, QStringLiteral("Previous layer"));
    texts.Set(5622, QStringLiteral("Previous record"));
    texts.Set(2139, QStringLiteral("Layer table"));
    texts.Set(2300, QStringLiteral("Choose table"));
    texts.Set(3333, QStringLiteral("Go to Object %s"));
    TBasEditorState s = ShownObject(Layer_Editor);
    EXPECT_EQ(BasButtonHint(102, s), QStringLiteral("Edit object data"));
    EXPECT_EQ(BasButtonHint(120, s), QStringLiteral("Previous layer"));
    EXPECT_EQ(BasButtonHint(116, s), QStringLiteral("Layer table"));
    s.InEditMode = true;
    EXPECT_EQ(BasButtonHint(102, s), QStringLiteral("Stop editing"));
    // Edit mode stays on from above; the page alone changes the two hints.
    s.Page = Sample_Editor;
    EXPECT_EQ(BasButtonHint(120, s), QStringLiteral("Previous record"));
    EXPECT_EQ(BasButtonHint(116, s), QStringLiteral("Choose table"));
    EXPECT_TRUE(BasButtonHint(188, s).isEmpty());
    s.Page = GenDataGrid_Editor;
    s.FocusedObjectName = QStringLiteral("Demo 2");
    // The quotes around the name come from the hint rule; the resource text has a bare %s.
    EXPECT_EQ(BasButtonHint(188, s), QStringLiteral("Go to Object 'Demo 2'"));
}

}  // namespace
